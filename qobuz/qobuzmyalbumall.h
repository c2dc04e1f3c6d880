/*
 * Supplies the album part of a paged favourites list. The base class reaches the private overrides
 * through virtual calls, to request a page, count what is held and empty it.
 */
#pragma once
// Every favourite Qobuz album of the user, as tiles, newest favourite first
// or by name.
#include "qobuz/abstractqobuzmylistall.h"

namespace qobuz {

class QobuzMyAlbumAll : public AbstractQobuzMyListAll {
    Q_OBJECT
public:
    explicit QobuzMyAlbumAll(QWidget *parent = nullptr);

public slots:
    void slot_applyResult_myFavoriteAlbums(QList<qobuz::AlbumItemData> list_data, QJsonArray jsonArr,
                                           bool flag_lastPage) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;

private:
    void requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                     ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset) override;
    int countHeld() const override { return list_album.size(); }
    void clearHeld() override { list_album.clear(); }

    // A tile's index is a position in this list, so it may only grow at the end or be cleared
    // whole.
    QList<AlbumItemData> list_album;
};

} // namespace qobuz
