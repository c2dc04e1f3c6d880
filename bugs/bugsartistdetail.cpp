/*
 * Gathers one artist's page from several replies: the artist record if its name is missing, a few
 * popular tracks, and two album lists. A visit first empties the records, rows and tiles, then
 * sends the requests through two clients tagged in loadGuard, and replies from untagged or dropped
 * clients are ignored. Section numbers tie each list to its clicks, menu choices, likes and "View
 * All" button, with albumsOf() turning a section into the matching album list.
 */
#include "bugs/bugsartistdetail.h"

#include "bugs/bugstrackdelegate.h"
#include "bugs/convertdata.h"
#include "bugs/procbugsapi.h"
#include "core/constants.h"
#include "widget/artistimagedetailinfo.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace bugs {

namespace {
// These numbers also serve as button ids for the sub title rows and as the section of clients,
// tiles and the track delegate, so they must stay distinct.
const int ARTIST_SECTION_ARTIST = 1;
const int ARTIST_SECTION_TRACKS = 2;
const int ARTIST_SECTION_RELEASE = 3;
const int ARTIST_SECTION_JOINCOMPIL = 4;
const int ARTIST_TRACK_DELEGATE_FLAGS = 3; // like heart
const int ARTIST_TRACK_COUNT = 5;
const int ARTIST_ALBUM_COUNT = 10;
// Height the emptied track list is given at the start of a visit, before its reply arrives.
const int ARTIST_PENDING_HEIGHT = 350;
} // namespace

BugsArtistDetail::BugsArtistDetail(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

void BugsArtistDetail::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    data_artist = ConvertData::convertData_artistData(p_jsonObj);
    flagNeedReload = true;
}

void BugsArtistDetail::setUIControl()
{
    // The label exists only from here on, so setJsonObject_forData leaves it alone and
    // setActivePage_bugs writes the name.
    lb_title = addMainTitleLabel("Artist Title");
    artistImageDetailInfo = new ArtistImageDetailInfo();
    connect(artistImageDetailInfo, &ArtistImageDetailInfo::signal_clicked, this,
            &BugsArtistDetail::slot_detailInfo_btnClicked);
    box_contents->addWidget(artistImageDetailInfo, 0, Qt::AlignTop);
    box_contents->addSpacing(30);

    // The section given here comes back as btnId in slot_clickBtn_subTitle_side.
    addSubTitleRow(tr("tracks"), tr("View All"), ARTIST_SECTION_TRACKS);
    delegate = new BugsTrackDelegate(ARTIST_SECTION_TRACKS, ARTIST_TRACK_DELEGATE_FLAGS, this);
    connect(delegate, &BugsTrackDelegate::clicked, this, &BugsArtistDetail::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    addSubTitleRow(tr("album"), tr("View All"), ARTIST_SECTION_RELEASE);
    hl_album_release = addHorizontalScroll_forAlbum();
    addSubTitleRow(tr("Join / Compilation album"), tr("View All"), ARTIST_SECTION_JOINCOMPIL);
    hl_album_joinCompil = addHorizontalScroll_forAlbum();
    flagNeedReload = true;
}

void BugsArtistDetail::setActivePage_bugs()
{
    // Login is tested before the flag is cleared, so a visit that stops at the gate loads on a
    // later one.
    if (!passLoginGate() || !flagNeedReload)
        return;
    flagNeedReload = false;
    // Comes before the new clients are tagged, or their own replies would be dropped with the old
    // ones.
    loadGuard.dropAll();
    OutsideText::setLabel(lb_title, data_artist.artist_nm);
    artistImageDetailInfo->initView_forBugs();
    jsonArr_tracks = QJsonArray();
    list_track.clear();
    listWidget_track->clear();
    listWidget_track->setFixedHeight(ARTIST_PENDING_HEIGHT);
    // Tiles and records go together, because a tile's index counts into its album list.
    UiUtil::clearLayout(hl_album_release);
    UiUtil::clearLayout(hl_album_joinCompil);
    list_album_release.clear();
    list_album_joinCompil.clear();
    // Without a usable id nothing is requested; the test stands after the clearing, so the former
    // artist's content is gone all the same.
    if (data_artist.artist_id <= 0)
        return;

    // This client carries the artist, track and own-album requests. Each answers through a signal
    // of its own, so its section matters only to the album reply.
    ProcBugsAPI *proc = newBugsClient(ARTIST_SECTION_RELEASE);
    loadGuard.tag(proc);
    // A name means the record came filled and can be shown at once; otherwise the header waits for
    // slot_applyResult_artistInfo.
    if (!data_artist.artist_nm.isEmpty()) {
        artistImageDetailInfo->setData_fromBugsData(data_artist);
    } else {
        connect(proc, &ProcBugsAPI::completeReq_artist, this, &BugsArtistDetail::slot_applyResult_artistInfo);
        proc->request_getArtistInfo(data_artist.artist_id);
    }
    connect(proc, &ProcBugsAPI::completeReq_list_tracks, this, &BugsArtistDetail::slot_applyResult_tracks);
    proc->request_getList_tracks_ofArtist(data_artist.artist_id, ARTIST_TRACK_COUNT, 1,
                                          ProcBugsAPI::BugsArtist_TrackFilter::All,
                                          ProcBugsAPI::BugsAritst_TrackSort::Popular);
    connect(proc, &ProcBugsAPI::completeReq_list_albums, this, &BugsArtistDetail::slot_applyResult_albums);
    proc->request_getList_albums_ofArtist(data_artist.artist_id, ARTIST_ALBUM_COUNT, 1,
                                          ProcBugsAPI::BugsArtist_Albumfilter::Release);

    // A second client is needed because both album lists arrive by the same signal and slot, and
    // only the client's section tells them apart.
    ProcBugsAPI *joined = newBugsClient(ARTIST_SECTION_JOINCOMPIL);
    loadGuard.tag(joined);
    connect(joined, &ProcBugsAPI::completeReq_list_albums, this, &BugsArtistDetail::slot_applyResult_albums);
    joined->request_getList_albums_ofArtist(data_artist.artist_id, ARTIST_ALBUM_COUNT, 1,
                                            ProcBugsAPI::BugsArtist_Albumfilter::JoinCompil);
}

bool BugsArtistDetail::isReplyOfCurrentArtist(QObject *p_sender) const
{
    return isReplyForBody(p_sender) && loadGuard.isCurrent(p_sender);
}

// Points at the member list itself, so callers append to it and change likes in place. Sections 1
// and 2 give null, which callers take as nothing to do.
QList<AlbumItemData> *BugsArtistDetail::albumsOf(int p_section)
{
    if (p_section == ARTIST_SECTION_RELEASE)
        return &list_album_release;
    if (p_section == ARTIST_SECTION_JOINCOMPIL)
        return &list_album_joinCompil;
    return nullptr;
}

void BugsArtistDetail::slot_applyResult_artistInfo(bugs::ArtistItemData p_artist)
{
    if (!isReplyOfCurrentArtist(sender()))
        return;
    data_artist = p_artist;
    OutsideText::setLabel(lb_title, p_artist.artist_nm);
    artistImageDetailInfo->setData_fromBugsData(p_artist);
}

void BugsArtistDetail::slot_applyResult_tracks(QList<bugs::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    if (!isReplyOfCurrentArtist(sender()))
        return;
    // The array is replaced while the records are appended. They still match, since both were
    // emptied for this visit and it sends a single track request; for the same reason the rows
    // start at 0.
    jsonArr_tracks = p_jsonArr;
    list_track.append(p_list);
    fillListWidget_tracks(p_list, listWidget_track, 0, ARTIST_SECTION_TRACKS, true);
}

void BugsArtistDetail::slot_applyResult_albums(QList<bugs::AlbumItemData> p_list, bool)
{
    if (!isReplyOfCurrentArtist(sender()))
        return;
    const int section = sectionOf(sender());
    QList<AlbumItemData> *albums = albumsOf(section);
    if (!albums)
        return;
    // Taken before the append, so the first new tile gets the index of the first new record: 0 for
    // an empty list.
    const int start = albums->size();
    albums->append(p_list);
    fillTiles_albums(p_list, tidal::AbstractItem::Square_200x200,
                     section == ARTIST_SECTION_RELEASE ? hl_album_release : hl_album_joinCompil, start, section);
}

void BugsArtistDetail::movePage_albumAllView(const QString &p_filterOpt, const QString &p_title)
{
    PageInfo_ofArtist info;
    info.artist_id = data_artist.artist_id;
    info.filterOpt = p_filterOpt;
    info.mainTitle = p_title;
    QJsonObject page = ConvertData::getObjectJson_pageInfo_ofArtist(info);
    // No sort order is set for albums, so the key is removed and the page data carries no empty
    // value for it.
    page.remove("sortOpt");
    movePage_withData(page, PAGECODE_BUGS_ALBUM_ALL_VIEW_OF_ARTIST);
}

void BugsArtistDetail::slot_clickBtn_subTitle_side(int btnId)
{
    // Each button works only once its own list holds something, so a click before the reply, or
    // for an artist without such entries, does nothing.
    if (btnId == ARTIST_SECTION_TRACKS && !list_track.isEmpty()) {
        PageInfo_ofArtist info;
        info.artist_id = data_artist.artist_id;
        info.filterOpt = "All";
        info.sortOpt = "Popular";
        info.mainTitle = tr("Song");
        movePage_withData(ConvertData::getObjectJson_pageInfo_ofArtist(info), PAGECODE_BUGS_TRACK_ALL_VIEW_OF_ARTIST);
    } else if (btnId == ARTIST_SECTION_RELEASE && !list_album_release.isEmpty()) {
        movePage_albumAllView("Release", tr("Album"));
    } else if (btnId == ARTIST_SECTION_JOINCOMPIL && !list_album_joinCompil.isEmpty()) {
        movePage_albumAllView("JoinCompil", tr("Participation/Configuration Album"));
    }
}

void BugsArtistDetail::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    auto *tile = qobject_cast<tidal::AbstractItem *>(sender());
    // albums is null when the sender is no tile, so the tile is dereferenced below only when it
    // exists.
    if (QList<AlbumItemData> *albums = tile ? albumsOf(tile->section()) : nullptr)
        proc_clickedItemAlbum(*albums, p_clickMode, tile->getIndex(), tile->section());
}

void BugsArtistDetail::slot_clickedItemTrack_inList(int p_index,
                                                    tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    auto *source = qobject_cast<tidal::AbstractTidalTrackDelegate *>(sender());
    if (source && source->getSection() == ARTIST_SECTION_TRACKS)
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, ARTIST_SECTION_TRACKS);
}

void BugsArtistDetail::slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    // updateFavorite_artist accepts only this same section, which keeps header likes apart from
    // those of tracks and albums.
    proc_detailInfo_btnClicked_artist(data_artist, jsonArr_tracks, ARTIST_SECTION_ARTIST, p_clickMode);
}

void BugsArtistDetail::slot_thumbnailDownloaded_fotListWidget_delegate()
{
    // Covers are applied only to the track list and only once it is built. For any other case the
    // sender is released with deleteLater, as deleting it directly would destroy an object still
    // emitting its signal.
    if (flagUiBuilt && sectionOf(sender()) == ARTIST_SECTION_TRACKS)
        setListWidgetThumbnail_fromDownloader(sender(), listWidget_track, list_track);
    else if (sender())
        sender()->deleteLater();
}

void BugsArtistDetail::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                     int p_section)
{
    // The index is read against the list its section names; section 1 matches neither branch and
    // is ignored.
    if (p_section == ARTIST_SECTION_TRACKS)
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
    else if (QList<AlbumItemData> *albums = albumsOf(p_section))
        proc_optMorePopup_album(*albums, p_index, p_clickMode);
}

void BugsArtistDetail::updateFavorite_track(const ItemPositionData &p_position)
{
    if (p_position.section == ARTIST_SECTION_TRACKS)
        applyLike_track(list_track, listWidget_track, p_position);
}

void BugsArtistDetail::updateFavorite_album(const ItemPositionData &p_position)
{
    if (QList<AlbumItemData> *albums = albumsOf(p_position.section))
        applyLike_album(*albums, p_position);
}

void BugsArtistDetail::updateFavorite_artist(const ItemPositionData &p_position)
{
    // The position carries its id as text, so the number is converted first. With artist 123 on
    // the page, a like for "124" changes nothing, even though both belong to section 1.
    if (p_position.section != ARTIST_SECTION_ARTIST || QString::number(data_artist.artist_id) != p_position.data_id)
        return;
    // Record and header are changed together, so later header clicks pass on the like state that
    // is on screen.
    data_artist.likes_yn = p_position.likes_yn;
    artistImageDetailInfo->setFavorite(p_position.likes_yn);
}

} // namespace bugs
