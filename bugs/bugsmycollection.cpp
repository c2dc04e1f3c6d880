/*
 * Shows the member's liked, recent and most played tracks and their own playlists. Three track
 * sections share one array and one request path, and the playlists have a parallel set of members.
 * setActivePage_bugs asks for each section that is not waiting; a request empties the section,
 * tags its client with the section's guard and raises its flag. A reply is taken only if it
 * belongs to both the present body and the latest request, and then it lowers the flag and fills
 * the section. Clicks, popups and favorite changes find their list by section number.
 */
#include "bugs/bugsmycollection.h"

#include "bugs/bugstrackdelegate.h"
#include "bugs/procbugsapi.h"
#include "core/constants.h"
#include "widget/flowlayout.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QListWidget>

namespace bugs {

namespace {
// Sections 1 to 3 double as positions in the tracks array, shifted by one, so they must stay
// consecutive and in the order the constructor fills it.
const int MINE_SECTION_LIKED = 1;
const int MINE_SECTION_RECENT = 2;
const int MINE_SECTION_MOST = 3;
const int MINE_SECTION_MYALBUM = 4;
const int MINE_MYALBUM_SIZE = 500;
const int MINE_PENDING_HEIGHT = 350; // five rows while they load
const int MINE_ROW_FLAGS = 3;        // like heart

const QString MINE_PATH_LIKED = QStringLiteral("mymusic/like/track");
const QString MINE_PATH_RECENT = QStringLiteral("mymusic/track/listened/recent");
const QString MINE_PATH_MOST = QStringLiteral("mymusic/track/listened/most");
} // namespace

BugsMyCollection::BugsMyCollection(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
    // Path and size are set once here; rebuilding the body resets only the guard and the flag, so
    // these stay valid.
    tracks[0].subPath = MINE_PATH_LIKED;
    tracks[0].size = 10;
    tracks[1].subPath = MINE_PATH_RECENT;
    tracks[1].size = 5;
    tracks[2].subPath = MINE_PATH_MOST;
    tracks[2].size = 5;
}

// Section 2 gives tracks[1]. Numbers outside 1 to 3, such as the playlists' 4, give null.
BugsMyCollection::TrackSection *BugsMyCollection::trackSection(int p_section)
{
    return p_section >= MINE_SECTION_LIKED && p_section <= MINE_SECTION_MOST ? &tracks[p_section - 1] : nullptr;
}

void BugsMyCollection::setUIControl()
{
    addSubTitleRow(tr("Favorite music"), tr("View All"), MINE_SECTION_LIKED);
    // The liked section gets a strip of tiles and the other two get list rows; requestTracks
    // clears whichever of the two a section has.
    tracks[0].strip = addHorizontalScroll_forAlbum();
    const QString titles[] = {tr("Recently played song"), tr("Mostly played song")};
    for (int section : {MINE_SECTION_RECENT, MINE_SECTION_MOST}) {
        // The titles start at section 2: section 2 takes titles[0], section 3 takes titles[1].
        addSubTitleRow(titles[section - MINE_SECTION_RECENT], tr("View All"), section);
        auto *delegate = new BugsTrackDelegate(section, MINE_ROW_FLAGS, this);
        connect(delegate, &BugsTrackDelegate::clicked, this, &BugsMyCollection::slot_clickedItemTrack_inList);
        tracks[section - 1].rows = addListWidget(delegate);
    }
    // With no button text and section 0, this heading has no "View All" page;
    // slot_clickBtn_subTitle_side ignores 0.
    addSubTitleRow(tr("My album"), QString(), 0);
    flow_myAlbum = addFlowLayout(0, 47);

    // What an earlier body still waits for is dropped when it comes: the
    // new body asks for every section.
    for (TrackSection &section : tracks) {
        // Guard and flag are reset as a pair. If replies were dropped with the flag still up,
        // setActivePage_bugs would go on waiting for a reply that is no longer accepted.
        section.guard.dropAll();
        section.flagReqRunning = false;
    }
    guard_myAlbum.dropAll();
    flagReqRunning_myAlbum = false;
}

void BugsMyCollection::setActivePage_bugs()
{
    if (!passLoginGate())
        return;
    // Each show asks anew, but a section whose request is still out waits
    // for it and keeps what it shows.
    for (int section : {MINE_SECTION_LIKED, MINE_SECTION_RECENT, MINE_SECTION_MOST})
        if (!trackSection(section)->flagReqRunning)
            requestTracks(section);
    if (!flagReqRunning_myAlbum)
        requestMyAlbums();
}

// Needs a section from 1 to 3, as the result of trackSection is used unchecked.
void BugsMyCollection::requestTracks(int p_section)
{
    TrackSection &section = *trackSection(p_section);
    section.flagReqRunning = true;
    // Comes before the new client is tagged below: earlier clients lose their standing first, then
    // the new one becomes the current one.
    section.guard.dropAll();
    // List and JSON array are emptied along with the widgets, because a click passes one index to
    // both.
    section.list.clear();
    section.jsonArr = QJsonArray();
    if (section.strip)
        UiUtil::clearLayout(section.strip);
    if (section.rows) {
        section.rows->clear();
        // Both list sections ask for five tracks, so this height matches a full reply; show()
        // brings the list back if it was hidden.
        section.rows->setFixedHeight(MINE_PENDING_HEIGHT);
        section.rows->show();
    }
    ProcBugsAPI *proc = newBugsClient(p_section);
    section.guard.tag(proc);
    connect(proc, &ProcBugsAPI::completeReq_list_tracks, this, &BugsMyCollection::slot_applyResult_tracks);
    proc->request_getList_tracks(section.subPath, section.size, 1);
}

void BugsMyCollection::requestMyAlbums()
{
    flagReqRunning_myAlbum = true;
    // Follows the same order as requestTracks: flag up, older replies dropped, old content
    // cleared, then the new client tagged and sent.
    guard_myAlbum.dropAll();
    list_myAlbum.clear();
    UiUtil::clearLayout(flow_myAlbum);
    ProcBugsAPI *proc = newBugsClient(MINE_SECTION_MYALBUM);
    guard_myAlbum.tag(proc);
    connect(proc, &ProcBugsAPI::completeReq_list_my_albums, this, &BugsMyCollection::slot_applyResult_my_albums);
    proc->request_getList_myAlbums(MINE_MYALBUM_SIZE, 1);
}

bool BugsMyCollection::isCurrentReply(const StaleReplyGuard &p_guard) const
{
    // The first test rejects clients of an earlier body, the second those of an earlier request.
    // It relies on sender(), so it has to be called from within a slot while the signal is being
    // delivered.
    return isReplyForBody(sender()) && p_guard.isCurrent(sender());
}

void BugsMyCollection::slot_applyResult_tracks(QList<bugs::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    const int sectionNo = sectionOf(sender());
    TrackSection *section = trackSection(sectionNo);
    if (!section || !isCurrentReply(section->guard))
        return;
    // Lowered only after the checks, so a late reply cannot release a section that still waits for
    // a newer one.
    section->flagReqRunning = false;
    // One page per section: the last-page flag does not matter.
    section->jsonArr = p_jsonArr;
    section->list.append(p_list);
    if (sectionNo == MINE_SECTION_LIKED)
        fillTiles_trackSquares(p_list, tidal::AbstractItem::Square_200x200, section->strip, sectionNo);
    else
        fillListWidget_tracks(p_list, section->rows, 0, sectionNo, true);
}

void BugsMyCollection::slot_applyResult_my_albums(QList<bugs::MyAlbumItemData> p_list, bool)
{
    if (!isCurrentReply(guard_myAlbum))
        return;
    flagReqRunning_myAlbum = false;
    // Up to 500 playlists come in one reply.
    const int start = list_myAlbum.size();
    list_myAlbum.append(p_list);
    fillTiles_myAlbums(p_list, tidal::AbstractItem::Square_186x186, flow_myAlbum, start, MINE_SECTION_MYALBUM);
}

void BugsMyCollection::slot_clickBtn_subTitle_side(int btnId)
{
    if (btnId == MINE_SECTION_LIKED) {
        emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_BUGS_MY_COLLECTION_LIKE_MUSIC}});
    } else if (btnId == MINE_SECTION_RECENT || btnId == MINE_SECTION_MOST) {
        PageInfo_TrackAllView info;
        // The full view reuses the path of the section itself, so section 3 opens
        // mymusic/track/listened/most and both show the same ranking.
        info.api_subPath = trackSection(btnId)->subPath;
        info.pathTitle = btnId == MINE_SECTION_RECENT ? tr("Recently played song") : tr("Mostly played song");
        movePage_trackAllView(info);
    }
}

void BugsMyCollection::slot_clickedItemTrackSqure(tidal::AbstractItem::ClickMode p_clickMode)
{
    auto *tile = qobject_cast<tidal::AbstractItem *>(sender());
    if (tile && tile->section() == MINE_SECTION_LIKED)
        proc_clickedItemTrackSqure(tracks[0].list, tracks[0].jsonArr, p_clickMode, tile->getIndex(),
                                   MINE_SECTION_LIKED);
}

void BugsMyCollection::slot_clickedItemTrack_inList(int p_index,
                                                    tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(sender());
    // A sender that is no track delegate counts as section 0 and is ignored below.
    const int sectionNo = delegate ? delegate->getSection() : 0;
    if (sectionNo == MINE_SECTION_RECENT || sectionNo == MINE_SECTION_MOST) {
        TrackSection &section = tracks[sectionNo - 1];
        proc_clickedItemTrack_inList(section.list, section.jsonArr, p_clickMode, p_index, sectionNo);
    }
}

void BugsMyCollection::slot_thumbnailDownloaded_fotListWidget_delegate()
{
    const int sectionNo = sectionOf(sender());
    // Only sections 2 and 3 have rows that can take a thumbnail, and only once the body is built.
    // Any other downloader is released here, deferred because it is still sending its signal.
    if (flagUiBuilt && (sectionNo == MINE_SECTION_RECENT || sectionNo == MINE_SECTION_MOST))
        setListWidgetThumbnail_fromDownloader(sender(), tracks[sectionNo - 1].rows, tracks[sectionNo - 1].list);
    else if (sender())
        sender()->deleteLater();
}

void BugsMyCollection::slot_clickedItemMyAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clickedItemMyAlbum(list_myAlbum, p_clickMode, tile->getIndex(), tile->section());
}

void BugsMyCollection::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                     int p_section)
{
    // The track sections are tried first; null leaves the playlists as the one other section with
    // a popup, and further numbers do nothing.
    if (TrackSection *section = trackSection(p_section))
        proc_optMorePopup_track(section->list, section->jsonArr, p_index, p_clickMode);
    else if (p_section == MINE_SECTION_MYALBUM)
        proc_optMorePopup_myAlbum(list_myAlbum, p_index, p_clickMode);
}

void BugsMyCollection::updateFavorite_track(const ItemPositionData &p_position)
{
    // A liked tile shows its own heart; rows are repainted.
    if (TrackSection *section = trackSection(p_position.section))
        applyLike_track(section->list, flagUiBuilt ? section->rows : nullptr, p_position);
}

} // namespace bugs
