/*
 * Builds a page of two short lists, tracks as rows and albums as tiles, and passes their clicks to
 * the handlers of the base class. The constructor makes the empty widgets, the first activation
 * sends both requests, and the reply slots fill records and widgets together. A click brings back
 * an index that is looked up in list_track or list_album, so records and widgets have to stay in
 * step. The section number goes out with a "more" menu and comes back with the choice, which is
 * how the right list is found.
 */
#include "tidal/abstracttidalfeaturedmain.h"

#include "core/constants.h"
#include "tidal/proccommon.h"
#include "widget/delegate/tidaltrackdelegate.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QListWidget>

namespace tidal {

namespace {
// Sections and button ids are separate number ranges: 2 means the albums as a section but the
// tracks as a "View All" button.
const int FEATURED_SECTION_TRACKS = 1;
const int FEATURED_SECTION_ALBUMS = 2;
const int FEATURED_BTN_TRACKS = 2;
const int FEATURED_BTN_ALBUMS = 3;
const int FEATURED_TRACK_OPTIONS = 5;
const int FEATURED_TRACK_LIST_HEIGHT = 350;
const int FEATURED_ALBUMS_LIMIT = 10;
const int FEATURED_TRACKS_LIMIT = 5;
} // namespace

AbstractTidalFeaturedMain::AbstractTidalFeaturedMain(const FeaturedPaths &p_paths, QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent), paths(p_paths)
{
    addMainTitle(paths.pageTitle);

    addSubTitleRow(TIDAL_TITLE_NEW_TRACKS, tr("View All"), FEATURED_BTN_TRACKS);
    auto *delegate = new TidalTrackDelegate(FEATURED_SECTION_TRACKS, FEATURED_TRACK_OPTIONS, this);
    connect(delegate, &AbstractTidalTrackDelegate::clicked, this,
            &AbstractTidalFeaturedMain::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    listWidget_track->setFixedHeight(FEATURED_TRACK_LIST_HEIGHT);

    addSubTitleRow(TIDAL_TITLE_NEW_ALBUMS, tr("View All"), FEATURED_BTN_ALBUMS);
    hl_albums = addHorizontalScroll_forAlbum();
}

void AbstractTidalFeaturedMain::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    if (!flagNeedFirstLoad)
        return;
    // Cleared before the requests go out, so that an empty reply can set it again.
    flagNeedFirstLoad = false;
    // Records and widgets are emptied together because a retry also follows a visit where just one
    // list failed. Without this the list that did arrive would be shown twice.
    jsonArr_tracks = QJsonArray();
    list_track.clear();
    list_album.clear();
    listWidget_track->clear();
    UiUtil::clearLayout(hl_albums);

    // The load has to begin before newLoadClient() tags the client, or the replies would not count
    // as those of the current load.
    beginNewLoad();
    ProcCommon *proc = newLoadClient();
    connect(proc, &ProcCommon::completeReq_list_albums, this, &AbstractTidalFeaturedMain::slot_applyResult_albums);
    connect(proc, &ProcCommon::completeReq_list_tracks, this, &AbstractTidalFeaturedMain::slot_applyResult_tracks);
    proc->request_list_albums(paths.albumsPath, FEATURED_ALBUMS_LIMIT, 0);
    proc->request_list_tracks(paths.tracksPath, FEATURED_TRACKS_LIMIT, 0);
}

void AbstractTidalFeaturedMain::slot_applyResult_albums(QList<tidal::AlbumItemData> p_list, QJsonArray, bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // A failed list arrives empty: the next visit asks again.
    if (p_list.isEmpty())
        flagNeedFirstLoad = true;
    list_album.append(p_list);
    createList_itemAlbum(p_list, AbstractItem::Square_200x200, hl_albums, 0, FEATURED_SECTION_ALBUMS);
}

void AbstractTidalFeaturedMain::slot_applyResult_tracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr,
                                                        bool)
{
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // Either list alone can set the flag, and the next visit then loads both again.
    if (p_list.isEmpty())
        flagNeedFirstLoad = true;
    // The raw array is what gets played, and a row index is used for it and for list_track alike,
    // so both must hold the same tracks in the same order.
    jsonArr_tracks = p_jsonArr;
    list_track.append(p_list);
    fillTrackListWidget(p_list, listWidget_track, 0, FEATURED_SECTION_TRACKS, true);
}

void AbstractTidalFeaturedMain::slot_thumbnailDownloaded_fotListWidget_track()
{
    applyThumbnail_forTrackList(sender(), listWidget_track, list_track);
}

void AbstractTidalFeaturedMain::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    // The tile itself tells which record was clicked; when the sender is not a tile, nothing
    // happens.
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void AbstractTidalFeaturedMain::slot_clickedItemTrack_inList(int p_index,
                                                             tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    if (auto *delegate = qobject_cast<AbstractTidalTrackDelegate *>(sender()))
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, delegate->getSection());
}

void AbstractTidalFeaturedMain::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                              int p_section)
{
    if (p_section == FEATURED_SECTION_ALBUMS)
        proc_optMorePopup_album(list_album, p_index, p_clickMode);
    else if (p_section == FEATURED_SECTION_TRACKS)
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
}

QString AbstractTidalFeaturedMain::viewAllTitle(const QString &p_sectionTitle) const
{
    // The two-argument arg() fills both places in one pass, so a "%1" inside the page title is not
    // replaced by the section title.
    return paths.flagTitledByPage ? QString("%1 - %2").arg(paths.pageTitle, p_sectionTitle) : p_sectionTitle;
}

void AbstractTidalFeaturedMain::slot_clickBtn_subTitle_side(int btnId)
{
    if (btnId == FEATURED_BTN_TRACKS)
        movePage_trackAllView({paths.tracksPath, viewAllTitle(TIDAL_TITLE_NEW_TRACKS)});
    else if (btnId == FEATURED_BTN_ALBUMS)
        movePage_albumAllView({paths.albumsPath, viewAllTitle(TIDAL_TITLE_NEW_ALBUMS)});
}

} // namespace tidal
