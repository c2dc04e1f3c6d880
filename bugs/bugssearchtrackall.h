#pragma once
// Every Bugs track found for a search word, 30 a request, with "Play all".
#include "bugs/abstractbugstracklistall.h"

namespace bugs {

class BugsSearchTrackAll : public AbstractBugsTrackListAll {
    Q_OBJECT
public:
    explicit BugsSearchTrackAll(QWidget *parent = nullptr);

    void setActivePage_bugs() override;

public slots:
    void slot_btnClicked_playAll() override;

protected:
    void setUIControl() override;
    void sendPage(ProcBugsAPI *p_client, int p_page) override;
};

} // namespace bugs
