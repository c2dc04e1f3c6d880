#pragma once
// One Qobuz playlist: the header (wide cover, title, owner, description,
// subscription mark) and the playlist's tracks, loaded in pages of at most
// 99 as the list is wheeled down. The router hands it a playlist's own JSON
// form; the same playlist again loads nothing, unless its tracks failed.
#include "qobuz/abstractqobuzsubwidget.h"

class PlaylistImageDetailInfo_forQobuz;
class QLabel;
class QListWidget;

namespace qobuz {

class QobuzTrackDelegate;

class QobuzPlaylistDetail : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    // Sections of the page's "more" menus.
    enum Section { Section_Playlist = 1, Section_Tracks = 2 };

    explicit QobuzPlaylistDetail(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage() override;

public slots:
    void slot_detailInfo_btnClicked(AbstractImageDetailInfo_forQobuz::BtnClickMode clickMode) override;
    void slot_clickedItemTrack_inList(int index, tidal::AbstractTidalTrackDelegate::ClickMode clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;
    void slot_applyResult_items_of_playlist(QList<qobuz::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                            bool flag_lastPage) override;
    void slot_qobuz_completeReq_listAll_myFavoritesIds(QJsonObject jsonObj);

protected:
    enum Ownership { OtherPlaylist, OwnPlaylist };
    // An own playlist: rows without buttons, no subscription mark asked for.
    QobuzPlaylistDetail(Ownership p_ownership, QWidget *parent);

    const PlaylistItemData &playlist() const { return data_playlist; }
    void proc_wheelEvent_down() override;
    void proc_favoriteToggled(const QString &p_type, const QString &p_id, const QJsonObject &p_reply) override;

private:
    void clearTrackList();
    void request_nextPage();

    Ownership ownership = OtherPlaylist;
    PlaylistItemData data_playlist;
    QList<TrackItemData> list_track;
    QJsonArray jsonArr_dataToPlay;
    bool flagReqMore = false;
    bool flag_lastPage = false;
    // A page of tracks failed: the next visit loads the playlist again.
    bool flagIncomplete = false;

    QLabel *label_mainTitle = nullptr;
    PlaylistImageDetailInfo_forQobuz *playlistImageDetailInfo = nullptr;
    QobuzTrackDelegate *delegate = nullptr;
    QListWidget *listWidget_track = nullptr;
};

} // namespace qobuz
