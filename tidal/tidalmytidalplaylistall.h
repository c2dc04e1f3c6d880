/*
 * Keeps the favourite playlists in one growing list and gives the base class the three things it
 * needs for paging: the request, the number held and a way to empty the list.
 */
#pragma once
// The member's TIDAL favourite playlists in full, as tiles, sorted by date added
// or by name.
#include "tidal/abstracttidalmylistall.h"

namespace tidal {

class TidalMyTidalPlaylistAll : public AbstractTidalMyListAll {
    Q_OBJECT
public:
    explicit TidalMyTidalPlaylistAll(QWidget *parent = nullptr);

public slots:
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;
    void slot_applyResult_myFavoritePlaylists(QList<tidal::PlaylistItemData> list, QJsonArray jsonArr_dataToPlay, bool flag_lastPage) override;
    void slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode clickMode) override;

private:
    void requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                     ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset) override;
    // Must match the records really held, since the indexes of new tiles start from the same size.
    int countHeld() const override { return list_playlist.size(); }
    void clearHeld() override { list_playlist.clear(); }

    QList<PlaylistItemData> list_playlist;
};

} // namespace tidal
