/*
 * Fills a list with one page of the user's Qobuz playlists and turns a click on a row into the
 * signal that fits the item to add. Replies are appended to list_playlist and to the visible rows
 * in the same order, so a row's index is also its index in list_playlist. setData() has to come
 * before a click, because itemType starts as None and then no choice is signalled.
 */
#include "qobuz/dialog_chooseplaylist_forqobuz.h"

#include "qobuz/convertdata.h"
#include "qobuz/dlgchooseplaylistdelegate.h"
#include "qobuz/proccommon.h"

#include <QListWidget>

namespace qobuz {

namespace {

const QString kQobuzChooserCover = QStringLiteral(":images/playlist-def.png");
// The chooser offers one page of the user's playlists.
constexpr int kQobuzChooserPage = 99;

} // namespace

Dialog_ChoosePlaylist_forQobuz::Dialog_ChoosePlaylist_forQobuz(QWidget *parent)
    : AbstractCoverChoosePlaylistDialog(parent)
{
    auto *delegate = new DlgChoosePlaylistDelegate(this);
    connect(delegate, &DlgChoosePlaylistDelegate::clicked, this,
            &Dialog_ChoosePlaylist_forQobuz::slot_clickedItem_inList);
    listWidget_playlist->setItemDelegate(delegate);
}

void Dialog_ChoosePlaylist_forQobuz::setData(QVariant p_itemKey, ItemType_forAddCollection p_type)
{
    itemKey = p_itemKey;
    itemType = p_type;
}

void Dialog_ChoosePlaylist_forQobuz::requestPlaylists()
{
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::completeReq_list_myCreatedPlaylists, this,
            &Dialog_ChoosePlaylist_forQobuz::slot_applyResult_myCreatedPlaylists_forAddCollection);
    proc->request_getList_myCreatedPlaylists(ProcCommon::DATE, ProcCommon::DESC, kQobuzChooserPage, 0, QJsonObject());
}

void Dialog_ChoosePlaylist_forQobuz::slot_applyResult_myCreatedPlaylists_forAddCollection(
    QList<qobuz::PlaylistItemData> p_list, QJsonArray, bool, QJsonObject)
{
    const int start = list_playlist.size();
    // Replies add up to kQobuzChooserPage entries at most: with 60 held, a further reply adds up
    // to 39, and with 99 held it adds none.
    list_playlist.append(p_list.mid(0, qMax(0, kQobuzChooserPage - start)));
    for (int row = start; row < list_playlist.size(); ++row) {
        const PlaylistItemData &data = list_playlist.at(row);
        // The marker word stands for "no picture": nothing to fetch.
        const bool flagFetch = !data.image.isEmpty() && data.image != QLatin1String("qobuz_playlist");
        appendPlaylistRow(ConvertData::getObjectJson_playlistData(data), kQobuzChooserCover, data.image, flagFetch);
    }
}

void Dialog_ChoosePlaylist_forQobuz::slot_clickedItem_inList(int index)
{
    // The delegate's index is checked against the records, not the widget's rows.
    if (index < 0 || index >= list_playlist.size())
        return;
    const QString playlistId = list_playlist.at(index).id;
    // Track ids go out as int, the other two as text; None emits nothing but still reaches
    // slot_completeItems().
    switch (itemType) {
    case Track:
        emit signal_choosePlaylist_forTrack(playlistId, itemKey.toInt());
        break;
    case Album:
        emit signal_choosePlaylist_forAlbum(playlistId, itemKey.toString());
        break;
    case Playlist:
        emit signal_choosePlaylist_forPlaylist(playlistId, itemKey.toString());
        break;
    case None:
        break;
    }
    slot_completeItems();
}

} // namespace qobuz
