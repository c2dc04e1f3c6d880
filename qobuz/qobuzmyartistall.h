/*
 * Supplies the artist part of a paged favourites list: the slots take replies and clicks, while
 * the private overrides let the base class request pages and manage the stored artists without
 * knowing their type.
 */
#pragma once
// Every favourite Qobuz artist of the user, as tiles, newest favourite
// first or by name.
#include "qobuz/abstractqobuzmylistall.h"

namespace qobuz {

class QobuzMyArtistAll : public AbstractQobuzMyListAll {
    Q_OBJECT
public:
    explicit QobuzMyArtistAll(QWidget *parent = nullptr);

public slots:
    void slot_applyResult_myFavoriteArtists(QList<qobuz::ArtistItemData> list_data, bool flag_lastPage) override;
    void slot_clickedItemArtist(tidal::AbstractItem::ClickMode clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;

private:
    void requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                     ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset) override;
    // Counts artists received so far, not the user's total.
    int countHeld() const override { return list_artist.size(); }
    void clearHeld() override { list_artist.clear(); }

    QList<ArtistItemData> list_artist;
};

} // namespace qobuz
