/*
 * Shows a strip of new tracks and a short chart list, each loaded by its own client. setUIControl
 * builds both parts; setActivePage_bugs starts the requests, and both replies meet in
 * slot_applyResult_tracks, which sorts them by section number. Each section keeps a track list and
 * a JSON array side by side, and clicks and popups hand both on with an index. List, array and
 * widgets are therefore emptied and filled together. The request flags stop a second request while
 * one is out.
 */
#include "bugs/bugshome.h"

#include "bugs/bugstrackdelegate.h"
#include "bugs/convertdata.h"
#include "bugs/procbugsapi.h"
#include "core/constants.h"
#include "core/jsonutil.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMutexLocker>

namespace bugs {

namespace {
const int HOME_SECTION_NEWMUSIC = 1;
const int HOME_SECTION_CHART = 2;
const int HOME_NEWMUSIC_SIZE = 10;
const int HOME_CHART_SIZE = 5;
const int HOME_CHART_PENDING_HEIGHT = 350; // five rows while they load
const int HOME_CHART_DELEGATE_FLAGS = 11;  // like heart and chart position
} // namespace

BugsHome::BugsHome(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

void BugsHome::setActivePage_bugs()
{
    if (!passLoginGate())
        return;
    // Section 1 before section 2; one still waiting is not asked again.
    if (!flagReq_newMusic)
        requestNewMusic();
    if (!flagReq_chart)
        requestChart();
}

void BugsHome::requestNewMusic()
{
    // Raised before the request goes out, so an activation in the meantime does not ask twice;
    // slot_applyResult_tracks lowers it.
    flagReq_newMusic = true;
    list_newMusic.clear();
    jsonArr_newMusic = QJsonArray();
    UiUtil::clearLayout(hl_newMusic);
    ProcBugsAPI *proc = newBugsClient(HOME_SECTION_NEWMUSIC);
    connect(proc, &ProcBugsAPI::completeReq_list_tracks, this, &BugsHome::slot_applyResult_tracks);
    proc->request_getList_tracks("genre/track/total/all", HOME_NEWMUSIC_SIZE, 1);
}

void BugsHome::requestChart()
{
    flagReq_chart = true;
    list_chart.clear();
    jsonArr_chart = QJsonArray();
    listWidget_chart->clear();
    // Keeps the room of five rows, 70 pixels each, so that the emptied list does not change the
    // page's height while it waits.
    listWidget_chart->setFixedHeight(HOME_CHART_PENDING_HEIGHT);
    ProcBugsAPI *proc = newBugsClient(HOME_SECTION_CHART);
    connect(proc, &ProcBugsAPI::completeReq_list_tracks, this, &BugsHome::slot_applyResult_tracks);
    proc->request_getList_tracks("chart/track/realtime", HOME_CHART_SIZE, 1);
}

void BugsHome::setUIControl()
{
    // Held until the function returns, so it covers the whole build of the body.
    QMutexLocker locker(&mutex);
    // Replies of an earlier body are dropped: nothing waits any more.
    flagReq_newMusic = false;
    // A flag left up by a dropped reply would keep setActivePage_bugs from loading the section
    // into the new body.
    flagReq_chart = false;

    addSubTitleRow(tr("New Music"), tr("View All"), HOME_SECTION_NEWMUSIC);
    hl_newMusic = addHorizontalScroll_forAlbum();
    addSubTitleRow(tr("Bugs Chart"), tr("View All"), HOME_SECTION_CHART);
    // The delegate carries section 2, which slot_clickedItemTrack_inList reads back from its
    // sender.
    delegate_chart = new BugsTrackDelegate(HOME_SECTION_CHART, HOME_CHART_DELEGATE_FLAGS, this);
    connect(delegate_chart, &BugsTrackDelegate::clicked, this, &BugsHome::slot_clickedItemTrack_inList);
    listWidget_chart = addListWidget(delegate_chart);
}

void BugsHome::slot_applyResult_tracks(QList<bugs::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay, bool)
{
    if (!isReplyForBody(sender()))
        return;
    // Both requests end in this slot, so only the client's section number tells the replies apart.
    // Any other number changes nothing.
    const int section = sectionOf(sender());
    if (section == HOME_SECTION_NEWMUSIC) {
        flagReq_newMusic = false;
        jsonArr_newMusic = jsonArr_dataToPlay;
        list_newMusic.append(list_track);
        fillTiles_trackSquares(list_track, tidal::AbstractItem::Square_200x200, hl_newMusic, HOME_SECTION_NEWMUSIC);
    } else if (section == HOME_SECTION_CHART) {
        flagReq_chart = false;
        jsonArr_chart = jsonArr_dataToPlay;
        list_chart.append(list_track);
        // The list was emptied when the request went out, so rows start at 0 and five tracks take
        // indexes 0 to 4, matching list_chart.
        fillListWidget_tracks(list_track, listWidget_chart, 0, HOME_SECTION_CHART, true);
    }
}

void BugsHome::slot_clickBtn_subTitle_side(int btnId)
{
    if (btnId == HOME_SECTION_NEWMUSIC)
        emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_BUGS_HOME_MUSIC_RECENTLY}});
    else if (btnId == HOME_SECTION_CHART)
        emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_BUGS_HOME_MUSIC_CHART}});
}

void BugsHome::slot_clickedItemTrackSqure(tidal::AbstractItem::ClickMode p_clickMode)
{
    auto *tile = qobject_cast<tidal::AbstractItem *>(sender());
    // The index counts within the tile's own section, so it may be used on list_newMusic only
    // after the section is confirmed.
    if (tile && tile->section() == HOME_SECTION_NEWMUSIC)
        proc_clickedItemTrackSqure(list_newMusic, jsonArr_newMusic, p_clickMode, tile->getIndex(),
                                   HOME_SECTION_NEWMUSIC);
}

void BugsHome::slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    // The signal brings a row index but no section; that comes from the delegate which sent it.
    auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(sender());
    if (delegate && delegate->getSection() == HOME_SECTION_CHART)
        proc_clickedItemTrack_inList(list_chart, jsonArr_chart, p_clickMode, p_index, HOME_SECTION_CHART);
}

void BugsHome::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == HOME_SECTION_NEWMUSIC)
        proc_optMorePopup_track(list_newMusic, jsonArr_newMusic, p_index, p_clickMode);
    else if (p_section == HOME_SECTION_CHART)
        proc_optMorePopup_track(list_chart, jsonArr_chart, p_index, p_clickMode);
}

void BugsHome::slot_thumbnailDownloaded_fotListWidget_delegate()
{
    // The widget pointer is valid only once the body is built. A downloader with no row to serve
    // is released here, with deleteLater because its own signal is still being delivered.
    if (sectionOf(sender()) == HOME_SECTION_CHART && flagUiBuilt)
        setListWidgetThumbnail_fromDownloader(sender(), listWidget_chart, list_chart);
    else if (sender())
        sender()->deleteLater();
}

void BugsHome::updateFavorite_track(const ItemPositionData &p_position)
{
    if (p_position.section == HOME_SECTION_NEWMUSIC)
        applyLike_track(list_newMusic, nullptr, p_position);
    else if (p_position.section == HOME_SECTION_CHART)
        applyLike_track(list_chart, flagUiBuilt ? listWidget_chart : nullptr, p_position);
}

void BugsHome::slot_completedReg_favorite_track(QJsonObject p_jsonObj_opt)
{
    ItemPositionData position;
    // An object without a section falls back to 0, which matches neither list, so
    // updateFavorite_track ignores it.
    position.section = JsonUtil::getInt(p_jsonObj_opt, "section", 0);
    position.index = JsonUtil::getInt(p_jsonObj_opt, "index", 0);
    position.likes_yn = JsonUtil::getBool(p_jsonObj_opt, "likes_yn", false);
    position.data_id = JsonUtil::getString(p_jsonObj_opt, "data_id", "");
    updateFavorite_track(position);
}

} // namespace bugs
