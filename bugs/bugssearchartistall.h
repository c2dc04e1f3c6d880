#pragma once
// Every Bugs artist found for a search word, 30 a request, as a grid.
#include "bugs/abstractbugstilelistall.h"

namespace bugs {

class BugsSearchArtistAll : public AbstractBugsTileListAll<bugs::ArtistItemData> {
    Q_OBJECT
public:
    explicit BugsSearchArtistAll(QWidget *parent = nullptr);

    void setActivePage_bugs() override;

public slots:
    void slot_applyResult_artists(QList<bugs::ArtistItemData> p_list, bool p_lastPage) override;
    void slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    void sendPage(ProcBugsAPI *p_client, int p_page) override;
    void updateFavorite_artist(const bugs::ItemPositionData &p_position) override;
};

} // namespace bugs
