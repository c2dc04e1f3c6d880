#pragma once
// Every Bugs album found for a search word, 30 a request, as a grid.
#include "bugs/abstractbugstilelistall.h"

namespace bugs {

class BugsSearchAlbumAll : public AbstractBugsTileListAll<bugs::AlbumItemData> {
    Q_OBJECT
public:
    explicit BugsSearchAlbumAll(QWidget *parent = nullptr);

    void setActivePage_bugs() override;

public slots:
    void slot_applyResult_albums(QList<bugs::AlbumItemData> p_list, bool p_lastPage) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    void sendPage(ProcBugsAPI *p_client, int p_page) override;
    void updateFavorite_album(const bugs::ItemPositionData &p_position) override;
};

} // namespace bugs
