#pragma once
// The modal "Add to Playlist" chooser of Qobuz: the user's own Qobuz
// playlists, most recently updated first (one page of 99), and the one
// chosen for a track, an album or a playlist. It adds nothing itself.
#include "service/records/qobuz/playlistitemdata.h"
#include "service/abstractcoverchooseplaylistdialog.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

namespace qobuz {

class DlgChoosePlaylistDelegate;

class Dialog_ChoosePlaylist_forQobuz : public tidal::AbstractCoverChoosePlaylistDialog {
    Q_OBJECT
public:
    enum ItemType_forAddCollection { None = 0, Track = 1, Album = 2, Playlist = 3 };
    Q_ENUM(ItemType_forAddCollection)

    explicit Dialog_ChoosePlaylist_forQobuz(QWidget *parent = nullptr);

    // The item to add: a track id (int), an album or playlist id (text).
    void setData(QVariant p_itemKey, ItemType_forAddCollection p_type);

signals:
    void signal_choosePlaylist_forTrack(QString playlist_id_choose, int track_id);
    // Qobuz album ids are text: the key goes on unchanged.
    void signal_choosePlaylist_forAlbum(QString playlist_id_choose, QString album_id);
    void signal_choosePlaylist_forPlaylist(QString playlist_id_choose, QString playlist_uuid);

public slots:
    void slot_clickedItem_inList(int index);
    void slot_applyResult_myCreatedPlaylists_forAddCollection(QList<qobuz::PlaylistItemData> p_list,
                                                              QJsonArray p_jsonArr, bool p_flagLastPage,
                                                              QJsonObject p_jsonObjOpt);

protected:
    void requestPlaylists() override;

private:
    QVariant itemKey = QString();
    ItemType_forAddCollection itemType = None;
    QList<PlaylistItemData> list_playlist;
};

} // namespace qobuz
