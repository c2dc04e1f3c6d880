/*
 * Fills a list of favourite tracks from the cloud page by page and sends play requests to the
 * device. The wheel and the viewport filler ask for the next page while the list is shorter than
 * the total; the reply sets that total and adds a record and a row per track. list_track and the
 * rows are cleared and extended together, so one index serves both. A cycle number ties replies
 * and cover loads to the rows they were meant for. Nothing is loaded until
 * slot_favoriteTrackChanged() first runs, because the total starts at 0.
 */
#include "music/musiclist_collectiontrack.h"

#include "core/cloudapi.h"
#include "core/datapopup.h"
#include "core/deviceapi.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "music/favoritetrackrow.h"
#include "music/networktrackitem.h"
#include "music/proc_addtackinplaylist.h"
#include "widget/customlistwidget.h"
#include "widget/delegate/musiccollectiontrackdelegate.h"
#include "widget/toastmsg.h"

#include "widget/uiutil.h"
#include "widget/viewportfiller.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Dynamic property that carries a request's cycle to slot_responseHttp(), which reads it from
// sender().
const char *TRACKLIST_PROP_CYCLE = "cycle";

} // namespace

MusicList_CollectionTrack::MusicList_CollectionTrack(QWidget *parent)
    : QWidget(parent)
{
    linker = Linker::getInstance();
    connect(linker, &Linker::signal_favoriteTrackChanged, this, &MusicList_CollectionTrack::slot_favoriteTrackChanged);

    delegate = new MusicCollectionTrackDelegate(this);
    connect(delegate, &MusicCollectionTrackDelegate::signal_clickedBtn, this,
            &MusicList_CollectionTrack::slot_delegateClicked);

    proc_addPlaylist = new Proc_AddTackInPlayList(this);
    connect(proc_addPlaylist, &Proc_AddTackInPlayList::signal_playlistClicked, this,
            &MusicList_CollectionTrack::slot_playlistClicked);
    connect(proc_addPlaylist, &Proc_AddTackInPlayList::signal_newPlaylistNameEdited, this,
            &MusicList_CollectionTrack::slot_newPlaylistNameEdited);

    listWidget = new CustomListWidget(this);
    FavoriteTrackRow::setUpList(listWidget, delegate);
    // Applies the same test as wheelEvent(): one page at a time, and none once the count has
    // reached the total.
    new ViewportFiller(listWidget, [this] {
        if (!flagLoading && listWidget->count() < total)
            requestPage();
    });

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(33, 0, 28, 0);
    vl_total->setSpacing(0);
    vl_total->setAlignment(Qt::AlignTop);
    vl_total->addWidget(createPlayButtons());
    vl_total->addWidget(listWidget);
}

QWidget *MusicList_CollectionTrack::createPlayButtons()
{
    QPushButton *btn_playAll = nullptr;
    QPushButton *btn_shuffle = nullptr;
    // Both buttons come back through the out pointers and are connected at once, so the helper has
    // to set both.
    QWidget *widget = UiUtil::createPlayButtonRow(tr("Play all"), tr("Shuffle play"), &btn_playAll, &btn_shuffle);
    connect(btn_playAll, &QPushButton::clicked, this, &MusicList_CollectionTrack::slot_clickedPlayAll);
    connect(btn_shuffle, &QPushButton::clicked, this, &MusicList_CollectionTrack::slot_clickedPlayShuffle);
    return widget;
}

void MusicList_CollectionTrack::slot_favoriteTrackChanged()
{
    // The records stay children of the page; a new cycle drops the replies
    // still on their way for the rows just cleared.
    list_track.clear();
    // Must be empty before requestPage(), which works out the page number from the row count.
    listWidget->clear();
    total = 0;
    cycle++;
    flagLoading = false;
    requestPage();
}

void MusicList_CollectionTrack::requestPage()
{
    // Set before the request goes out: the count does not change until the reply, so a second
    // wheel turn would ask for the same page again.
    flagLoading = true;
    // 0 rows ask for page 0, 30 rows for page 1, 60 for page 2. This holds as long as each page
    // before the last brings 30 tracks.
    const CloudApi::Request request = CloudApi::favoriteTracksPage(listWidget->count() / PAGE_SIZE);
    NetworkHttp *http = NetworkHttp::create(this, &MusicList_CollectionTrack::slot_responseHttp);
    http->setProperty(TRACKLIST_PROP_CYCLE, cycle);
    http->request(request.id, request.url.toString(QUrl::FullyEncoded), request.body, true, true);
}

void MusicList_CollectionTrack::wheelEvent(QWheelEvent *event)
{
    if (event->angleDelta().y() < 0 && !flagLoading && listWidget->count() < total)
        requestPage();
    // The base class ignores the event, so the turn travels on to the parent even when it has
    // requested a page.
    QWidget::wheelEvent(event);
}

void MusicList_CollectionTrack::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // Replies to play requests come here too and stop at the id test. A page reply of an earlier
    // cycle leaves before flagLoading is cleared, because by then the flag belongs to the newer
    // request.
    if (p_id != HTTP_PAGE || !sender() || sender()->property(TRACKLIST_PROP_CYCLE).toInt() != cycle)
        return;
    // Rows are added while flagLoading is still set, so nothing can ask for a page from a
    // half-grown count. The flag is then cleared even if the reply was refused, which lets the
    // same page be requested again while the total exceeds the count.
    setResult_page(p_jsonObject);
    flagLoading = false;
}

void MusicList_CollectionTrack::setResult_page(const QJsonObject &p_reply)
{
    if (!CloudApi::isPlaylistReply(p_reply))
        return;
    const QJsonObject playlist = JsonUtil::getJsonObject(p_reply, QStringLiteral("playlist"));
    // A page without "totalcount" keeps the earlier total; falling back to 0 would end the
    // loading.
    if (playlist.contains(QStringLiteral("totalcount")))
        total = JsonUtil::getInt(playlist, QStringLiteral("totalcount"));
    for (const QJsonValue &value : JsonUtil::getJsonArray(playlist, QStringLiteral("tracks"))) {
        const QJsonObject track = value.toObject();
        DataPopup *record = FavoriteTrackRow::recordOf(this, track);
        list_track.append(record);
        // The count before the append is the number of the new row.
        const int index =
            FavoriteTrackRow::appendRow(listWidget, FavoriteTrackRow::rowData(listWidget->count(), track, *record));
        // The lambda keeps this copy and compares it with the live cycle later. After a reload
        // they differ, and the index may by then belong to another track.
        const int rowCycle = cycle;
        FavoriteTrackRow::loadCover(this, listWidget, index, record->property("thumbnail").toString(),
                                    [this, rowCycle] { return rowCycle == cycle; });
    }
}

QJsonObject MusicList_CollectionTrack::playItem(int p_index) const
{
    const QJsonObject row = FavoriteTrackRow::rowAt(listWidget, p_index);
    QJsonObject item = FavoriteTrackRow::playItem(row);
    item.insert("isCloud", false);
    item.insert("isNetworkAdd", false);
    item.insert("isShare", false);
    // True when the row has no thumbnail path yet.
    item.insert("isThumbNailGetting", JsonUtil::getString(row, QStringLiteral("thumbnail")).isEmpty());
    for (const char *key : {"ext", "id", "pw", "rcloneServe", "smbParamPath"})
        item.insert(QLatin1String(key), QString());
    return item;
}

// Covers the rows loaded so far: with 30 of 100 tracks in the list, 30 items are sent.
QJsonArray MusicList_CollectionTrack::allPlayItems() const
{
    QJsonArray items;
    for (int i = 0; i < listWidget->count(); i++)
        items.append(playItem(i));
    return items;
}

void MusicList_CollectionTrack::requestPlay(const QJsonArray &p_items, bool p_flagShuffle)
{
    // The device's queue is never replaced by nothing.
    if (p_items.isEmpty()) {
        ToastMsg::show(this, QString(), tr("There is no track to play."));
        return;
    }
    NetworkHttp *http = NetworkHttp::create(this, &MusicList_CollectionTrack::slot_responseHttp);
    http->request(HTTP_PLAY, DeviceApi::controlUrl(DeviceApi::music_network_play).toString(),
                  NetworkTrackItem::playBody(p_items, p_flagShuffle), true, false);
}

void MusicList_CollectionTrack::slot_clickedPlayAll()
{
    requestPlay(allPlayItems(), false);
}

void MusicList_CollectionTrack::slot_clickedPlayShuffle()
{
    requestPlay(allPlayItems(), true);
}

void MusicList_CollectionTrack::slot_delegateClicked(int p_index, int p_btnType)
{
    if (p_btnType == MusicCollectionTrackDelegate::BtnRow) {
        // A row click plays that one track as a list of one item. An index outside the list is
        // ignored.
        if (p_index >= 0 && p_index < listWidget->count())
            requestPlay(QJsonArray{playItem(p_index)}, false);
    } else if (p_btnType == MusicCollectionTrackDelegate::BtnAddPlayList) {
        FavoriteTrackRow::clickedAddPlaylist(this, proc_addPlaylist, list_track, p_index);
    } else if (p_btnType == MusicCollectionTrackDelegate::BtnMenu) {
        FavoriteTrackRow::clickedMore(this, list_track, p_index);
    }
}

// Continues what BtnAddPlayList began with the same proc_addPlaylist; a typed name for a new list
// goes to slot_newPlaylistNameEdited() instead.
void MusicList_CollectionTrack::slot_playlistClicked(int p_playlistno)
{
    FavoriteTrackRow::choosePlaylist(proc_addPlaylist, list_track, p_playlistno);
}

void MusicList_CollectionTrack::slot_newPlaylistNameEdited(QString p_name)
{
    FavoriteTrackRow::createPlaylist(proc_addPlaylist, list_track, p_name);
}
