#pragma once
// The playlists the member created (section 1), then the member's
// favourite playlists (section 2), sorted by date added or by name. Each
// downward wheel step brings the next page: of the created playlists up to
// their last, then of the favourite ones.
#include "tidal/abstracttidalmylistall.h"

namespace tidal {

class TidalMyPlaylistAll : public AbstractTidalMyListAll {
    Q_OBJECT
public:
    enum Section { Section_Created = 1, Section_Favorite = 2 };

    explicit TidalMyPlaylistAll(QWidget *parent = nullptr);

public slots:
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;
    void slot_applyResult_myCreatedPlaylists(QList<tidal::PlaylistItemData> list_playlist,
                                             QJsonArray jsonArr_dataToPlay, bool flag_lastPage) override;
    void slot_applyResult_myFavoritePlaylists(QList<tidal::PlaylistItemData> list_playlist,
                                              QJsonArray jsonArr_dataToPlay, bool flag_lastPage) override;
    void slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode clickMode) override;

private:
    void request_nextPage() override;
    void request_myCreatedPlaylists();
    void requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                     ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset) override;
    int countHeld() const override { return list_favorite.size(); }
    void clearHeld() override;
    const QList<PlaylistItemData> *listOf(int p_section) const;

    // The last page of the created playlists has arrived.
    bool flag_lastPageCreated = false;
    QList<PlaylistItemData> list_created;
    QList<PlaylistItemData> list_favorite;
};

} // namespace tidal
