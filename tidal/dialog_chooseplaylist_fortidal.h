#pragma once
// The modal "Add to Playlist" chooser: the member's own TIDAL playlists,
// newest first (one page of 50), and the one chosen for a track, an album
// or a playlist. One dialog serves one choice.
#include "service/records/tidal/playlistitemdata.h"
#include "service/abstractcoverchooseplaylistdialog.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

namespace tidal {

class DlgChoosePlaylistDelegate;

class Dialog_ChoosePlaylist_forTidal : public AbstractCoverChoosePlaylistDialog {
    Q_OBJECT
public:
    enum class ItemType_forAddCollection { None = 0, Track = 1, Album = 2, Playlist = 3 };
    Q_ENUM(ItemType_forAddCollection)
    // The openers name the kinds as Dialog_ChoosePlaylist_forTidal::Track.
    static constexpr ItemType_forAddCollection None = ItemType_forAddCollection::None;
    static constexpr ItemType_forAddCollection Track = ItemType_forAddCollection::Track;
    static constexpr ItemType_forAddCollection Album = ItemType_forAddCollection::Album;
    static constexpr ItemType_forAddCollection Playlist = ItemType_forAddCollection::Playlist;

    explicit Dialog_ChoosePlaylist_forTidal(QWidget *parent = nullptr);

    // The item to add (track or album id, or playlist uuid), before exec().
    void setData(QVariant p_key, ItemType_forAddCollection p_type);
    QVariant getKey() const { return key; }
    ItemType_forAddCollection getItemType() const { return itemType; }

signals:
    void signal_choosePlaylist_forTrack(QString playlist_uuid_choose, int track_id);
    void signal_choosePlaylist_forAlbum(QString playlist_uuid_choose, int album_id);
    void signal_choosePlaylist_forPlaylist(QString playlist_uuid_choose, QString playlist_uuid);

public slots:
    void slot_clickedItem_inList(int index);
    void slot_applyResult_myCreatedPlaylists_forAddCollection(QList<tidal::PlaylistItemData> p_list,
                                                              QJsonArray p_jsonArr, bool p_flagLastPage,
                                                              QJsonObject p_jsonObjOpt);

protected:
    void requestPlaylists() override;

private:
    QVariant key = QString();
    ItemType_forAddCollection itemType = ItemType_forAddCollection::None;
    DlgChoosePlaylistDelegate *delegate = nullptr;
    QList<PlaylistItemData> list_playlist;
};

} // namespace tidal
