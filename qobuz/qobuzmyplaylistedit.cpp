/*
 * Edits one playlist the user created. The playlist's JSON is converted and kept in data_playlist;
 * the header, the track request and the delete request then read from that record, so it has to be
 * set before they run. Setting it merely marks a reload and drops the old rows. Tracks and
 * deletions are asked for through ProcCommon clients, whose replies come back by signal.
 */
#include "qobuz/qobuzmyplaylistedit.h"

#include "qobuz/convertdata.h"
#include "qobuz/proccommon.h"
#include "qobuz/qobuzedittrackdelegate.h"
#include "widget/playlistimagedetailinfo_forqobuz.h"


namespace qobuz {

QobuzMyPlaylistEdit::QobuzMyPlaylistEdit(QWidget *parent)
    : QobuzMyPlaylistEditBase(parent)
{
    addMainTitleLabel(tr("Edit Playlist"));

    playlistImageDetailInfo = new PlaylistImageDetailInfo_forQobuz(this);
    playlistImageDetailInfo->setMyData(true);
    connect(playlistImageDetailInfo, &AbstractImageDetailInfo_forQobuz::signal_clicked, this,
            qOverload<AbstractImageDetailInfo_forQobuz::BtnClickMode>(&QobuzMyPlaylistEdit::slot_detailInfo_btnClicked));
    addDetailHeader(playlistImageDetailInfo);

    addEditRows(new QobuzEditTrackDelegate(this));
}

void QobuzMyPlaylistEdit::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    data_playlist = ConvertData::convertData_playlistData(p_jsonObj);
    // The rows still belong to the playlist shown before, so they go at once instead of waiting
    // for the reload.
    flagNeedReload = true;
    clearRows();
}

void QobuzMyPlaylistEdit::showPlaylistHeader()
{
    playlistImageDetailInfo->setData_fromQobuzData(data_playlist);
    // Ownership and hidden buttons are applied after the data, so these two calls have the last
    // word on how the header looks.
    playlistImageDetailInfo->setMyData(true);
    playlistImageDetailInfo->hideButtonRows();
}

void QobuzMyPlaylistEdit::requestItems()
{
    ProcCommon *proc = newLoadClient();
    connect(proc, &ProcCommon::completeReq_list_items_of_playlist, this,
            &QobuzMyPlaylistEdit::slot_applyResult_items_of_playlist);
    // The editor doesn't page: the limit is the playlist's track count and the offset 0, so 120
    // tracks are asked for in one request of 120.
    proc->request_getList_items_of_playlist(data_playlist.id, data_playlist.numberOfTracks, 0);
}

void QobuzMyPlaylistEdit::requestDelete(const QStringList &p_positions)
{
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::completeReq_delete_items_in_myPlaylist, this,
            &QobuzMyPlaylistEdit::slot_completeReq_delete_items_in_myPlaylist);
    proc->request_delete_items_in_myPlaylist(data_playlist.id, p_positions);
}

AbstractEditListDelegate::ItemEditData QobuzMyPlaylistEdit::editRow(const TrackItemData &p_track) const
{
    AbstractEditListDelegate::ItemEditData row;
    row.flagChecked = false;
    row.album_image = p_track.album_image_thumbnail;
    row.track_title = p_track.title;
    // Artists "A" and "B" become "A, B".
    row.artist_name = p_track.list_artist_name.join(QStringLiteral(", "));
    row.album_title = p_track.album_title;
    return row;
}

void QobuzMyPlaylistEdit::slot_detailInfo_btnClicked(AbstractImageDetailInfo_forQobuz::BtnClickMode p_clickMode)
{
    // The play array is empty because this class keeps no track JSON of its own.
    proc_detailInfo_playlist(data_playlist, QJsonArray(), 1, p_clickMode);
}

} // namespace qobuz
