/*
 * Lists the tracks of one playlist on top of the paged base class. setJsonObject_forData stores
 * the playlist, setActivePage_bugs starts the load, and sendPage supplies the request for each
 * page, so the data must arrive before the activation.
 */
#include "bugs/bugsmyalbumdetail.h"

#include "bugs/convertdata.h"
#include "bugs/procbugsapi.h"
#include "widget/outsidetext.h"

#include <QLabel>
#include <QVBoxLayout>

namespace bugs {

namespace {
const int MYALBUM_SECTION_TRACKS = 1;
} // namespace

BugsMyAlbumDetail::BugsMyAlbumDetail(QWidget *parent)
    : AbstractBugsTrackListAll(QStringLiteral(" "), MYALBUM_SECTION_TRACKS, parent)
{
}

void BugsMyAlbumDetail::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    data_myAlbum = ConvertData::convertData_myAlbumData(p_jsonObj);
    flagNeedReload = true;
}

void BugsMyAlbumDetail::setUIControl()
{
    // Added before the base builds its part, so the bar comes first in the contents.
    box_contents->addWidget(createPlayAllShuffleBar(true, false), 0, Qt::AlignLeft);
    AbstractBugsTrackListAll::setUIControl();
}

void BugsMyAlbumDetail::setActivePage_bugs()
{
    // Every show (a new hand-over, the history, a new login) starts from
    // the first page.
    if (!passLoginGate())
        return;
    const QString title = data_myAlbum.title.isEmpty() ? QStringLiteral(" ") : data_myAlbum.title;
    // Without a positive id there is nothing to request: the page shows the title, or a blank for
    // an empty one, over an empty list.
    if (data_myAlbum.playlist_id > 0) {
        reloadList(title);
        return;
    }
    // No load follows on this path, so the mark set with the data is taken back here.
    flagNeedReload = false;
    OutsideText::setLabel(label_mainTitle, title);
    clearList();
}

void BugsMyAlbumDetail::sendPage(ProcBugsAPI *p_client, int p_page)
{
    connect(p_client, &ProcBugsAPI::completeReq_list_items_of_my_album, this,
            &BugsMyAlbumDetail::slot_applyResult_tracks);
    p_client->request_getList_itemsOfMyAlbum(data_myAlbum.playlist_id, p_page, PAGE_SIZE);
}

void BugsMyAlbumDetail::slot_btnClicked_playAll()
{
    proc_playAll_tracks(tracksToPlay(), false);
}

void BugsMyAlbumDetail::slot_btnClicked_playShuffle()
{
    proc_playAll_tracks(tracksToPlay(), true);
}

} // namespace bugs
