#pragma once
// Base of the Bugs pages that list music-PD albums as a grid, 30 a
// request: the tiles, their clicks, "more" menus and likes. Pages say
// which albums they ask for.
#include "bugs/abstractbugstilelistall.h"

namespace bugs {

class AbstractBugsPDAlbumListAll : public AbstractBugsTileListAll<bugs::PD_AlbumItemData> {
    Q_OBJECT
public:
    AbstractBugsPDAlbumListAll(const QString &p_title, QWidget *parent);

public slots:
    void slot_applyResult_pd_albums(QList<bugs::PD_AlbumItemData> p_list, bool p_lastPage) override;
    void slot_clickedItemPD_Album(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    void updateFavorite_pd_album(const bugs::ItemPositionData &p_position) override;
};

} // namespace bugs
