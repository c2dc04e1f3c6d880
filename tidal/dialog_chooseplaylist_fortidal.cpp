/*
 * Fills a chooser with the member's playlists and reports the one clicked by a signal that fits
 * the kind of item being added. The request's result is appended to list_playlist and to the
 * visible rows together, so a clicked row number leads back to its record. setData has to run
 * before a click, since the key and kind it stores decide which signal goes out.
 */
#include "tidal/dialog_chooseplaylist_fortidal.h"

#include "tidal/convertdata.h"
#include "tidal/proccommon.h"
#include "widget/delegate/dlgchooseplaylistdelegate.h"

#include <QListWidget>

namespace tidal {

namespace {
const QString CHOOSER_DEFAULT_COVER = ":images/playlist-def.png";
const QString CHOOSER_NEW_COVER = ":/images/playlist_add_ico.png";
} // namespace

Dialog_ChoosePlaylist_forTidal::Dialog_ChoosePlaylist_forTidal(QWidget *parent)
    : AbstractCoverChoosePlaylistDialog(parent)
{
    // The dialog is the delegate's parent and so deletes it; setItemDelegate doesn't take
    // ownership.
    delegate = new DlgChoosePlaylistDelegate(this);
    connect(delegate, &DlgChoosePlaylistDelegate::clicked, this, &Dialog_ChoosePlaylist_forTidal::slot_clickedItem_inList);
    listWidget_playlist->setItemDelegate(delegate);
}

void Dialog_ChoosePlaylist_forTidal::setData(QVariant p_key, ItemType_forAddCollection p_type)
{
    key = p_key;
    itemType = p_type;
}

void Dialog_ChoosePlaylist_forTidal::requestPlaylists()
{
    auto *proc = new ProcCommon(this);
    // Connected before the request starts, so that the result can't be missed.
    connect(proc, &ProcCommon::completeReq_list_myCreatedPlaylists, this,
            &Dialog_ChoosePlaylist_forTidal::slot_applyResult_myCreatedPlaylists_forAddCollection);
    proc->request_list_myCreatedPlaylists(ProcCommon::DATE, ProcCommon::DESC, 50, 0, QJsonObject());
}

void Dialog_ChoosePlaylist_forTidal::slot_applyResult_myCreatedPlaylists_forAddCollection(
    QList<tidal::PlaylistItemData> p_list, QJsonArray, bool, QJsonObject)
{
    // Only the new records get rows. With 50 already held and 3 arriving, start is 50 and rows 50
    // to 52 are added.
    const int start = list_playlist.size();
    list_playlist.append(p_list);
    for (int row = start; row < list_playlist.size(); ++row) {
        const PlaylistItemData &data = list_playlist.at(row);
        const bool flagHasCover = !data.image.isEmpty() || !data.uuid.isEmpty();
        appendPlaylistRow(ConvertData::getObjectJson_playlistData(data),
                          flagHasCover ? CHOOSER_DEFAULT_COVER : CHOOSER_NEW_COVER, data.image, !data.image.isEmpty());
    }
}

void Dialog_ChoosePlaylist_forTidal::slot_clickedItem_inList(int index)
{
    if (index < 0 || index >= list_playlist.size())
        return;
    const QString uuid = list_playlist.at(index).uuid;
    // A row without a uuid names no playlist to add to, so the click ends here and the dialog
    // isn't completed.
    if (uuid.isEmpty())
        return;
    switch (itemType) {
    case ItemType_forAddCollection::Track:
        // Tracks and albums have integer ids, playlists a text uuid, hence the different reading
        // of key.
        emit signal_choosePlaylist_forTrack(uuid, key.toInt());
        break;
    case ItemType_forAddCollection::Album:
        emit signal_choosePlaylist_forAlbum(uuid, key.toInt());
        break;
    case ItemType_forAddCollection::Playlist:
        emit signal_choosePlaylist_forPlaylist(uuid, key.toString());
        break;
    case ItemType_forAddCollection::None:
        break;
    }
    slot_completeItems();
}

} // namespace tidal
