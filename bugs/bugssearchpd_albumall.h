#pragma once
// Every Bugs music-PD album found for a search word, 30 a request, as a grid.
#include "bugs/abstractbugspdalbumlistall.h"

namespace bugs {

class BugsSearchPD_AlbumAll : public AbstractBugsPDAlbumListAll {
    Q_OBJECT
public:
    explicit BugsSearchPD_AlbumAll(QWidget *parent = nullptr);

    void setActivePage_bugs() override;

protected:
    void sendPage(ProcBugsAPI *p_client, int p_page) override;
};

} // namespace bugs
