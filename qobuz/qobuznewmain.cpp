/*
 * Shows a short preview of two featured lists, tracks as rows and albums as tiles. The list name
 * given at construction decides both API paths, and the same paths are handed on when the user
 * asks for the full list. The first activation sends both requests through one client; the replies
 * arrive in separate slots, in either order, and fill the records and the widgets. Clicks and menu
 * choices then find their record by section and index.
 */
#include "qobuz/qobuznewmain.h"

#include "core/filedownloader.h"
#include "qobuz/convertdata.h"
#include "qobuz/proccommon.h"
#include "qobuz/qobuztrackdelegate.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QListWidget>

namespace qobuz {

namespace {
// Sections of tiles, rows and menus. They are separate from the button ids below: New_Albums and
// NEW_BTN_TRACKS are both 2, so the two sets must not be mixed.
enum NewSection { New_Tracks = 1, New_Albums = 2 };
const int NEW_BTN_TRACKS = 2;
const int NEW_BTN_ALBUMS = 3;
const int NEW_ALBUM_LIMIT = 10;
const int NEW_TRACK_LIMIT = 5;
const int NEW_TRACK_LIST_HEIGHT = 350;
const int NEW_TRACK_OPTIONS = 4;
// Used twice: as the heading of the row and as part of the title of the "View All" page.
const char *const NEW_TITLE_TRACKS = "New Tracks";
const char *const NEW_TITLE_ALBUMS = "New Albums";
} // namespace

QobuzNewMain::QobuzNewMain(QWidget *parent)
    : QobuzNewMain("NEW", "new", parent)
{
}

// A p_listName of "top" gives "featured/top/albums" and "featured/top/tracks".
QobuzNewMain::QobuzNewMain(const QString &p_mainTitle, const QString &p_listName, QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent), mainTitle(p_mainTitle),
      path_albums(QStringLiteral("featured/%1/albums").arg(p_listName)),
      path_tracks(QStringLiteral("featured/%1/tracks").arg(p_listName))
{
    addMainTitle(mainTitle);
    addSubTitleRow(NEW_TITLE_TRACKS, tr("View All"), NEW_BTN_TRACKS);
    auto *delegate = new QobuzTrackDelegate(New_Tracks, NEW_TRACK_OPTIONS, this);
    connect(delegate, &tidal::AbstractTidalTrackDelegate::clicked, this, &QobuzNewMain::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    listWidget_track->setFixedHeight(NEW_TRACK_LIST_HEIGHT);
    addSubTitleRow(NEW_TITLE_ALBUMS, tr("View All"), NEW_BTN_ALBUMS);
    hl_albums = addHorizontalScroll_forAlbum();
}

void QobuzNewMain::setActivePage()
{
    AbstractQobuzSubWidget::setActivePage();
    if (flagLoaded)
        return;
    // Set before the requests go out, so that a second visit while the replies are still on their
    // way doesn't ask for the lists again.
    flagLoaded = true;
    list_album.clear();
    list_track.clear();
    jsonArr_dataToPlay = QJsonArray();
    listWidget_track->clear();
    UiUtil::clearLayout(hl_albums);
    auto *proc = new ProcCommon(this);
    // One client carries both requests; the two signals keep their replies apart.
    connect(proc, &ProcCommon::completeReq_list_albums, this, &QobuzNewMain::slot_applyResult_albums);
    connect(proc, &ProcCommon::completeReq_list_tracks, this, &QobuzNewMain::slot_applyResult_tracks);
    proc->request_getList_albums(path_albums, QString(), 0, NEW_ALBUM_LIMIT, 0);
    proc->request_getList_tracks(path_tracks, NEW_TRACK_LIMIT, 0);
}

void QobuzNewMain::slot_applyResult_albums(QList<qobuz::AlbumItemData> p_list, QJsonArray, bool)
{
    // The page shows one page of each list, however long the reply.
    p_list = p_list.mid(0, NEW_ALBUM_LIMIT - list_album.size());
    // Tile indexes go on from the albums already held, so that a tile's index is also its place in
    // list_album.
    const int start = list_album.size();
    list_album.append(p_list);
    createItems_album(p_list, tidal::AbstractItem::Square_200x200, hl_albums, start, New_Albums);
}

void QobuzNewMain::slot_applyResult_tracks(QList<qobuz::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    // With no rows held, a reply of 8 tracks is cut to 5. With 5 held the length is 0 and nothing
    // is added. The length can't turn negative, which mid() would take as "all the rest", because
    // what is appended never exceeds the room left.
    p_list = p_list.mid(0, NEW_TRACK_LIMIT - list_track.size());
    jsonArr_dataToPlay = p_jsonArr;
    const int start = list_track.size();
    list_track.append(p_list);
    fillListWidget_tracks(p_list, listWidget_track, start, New_Tracks, true);
}

QString QobuzNewMain::viewAllTitle(const QString &p_sectionTitle) const
{
    // The new page names its lists alone; the top page with its own title.
    if (mainTitle == QLatin1String("NEW"))
        return p_sectionTitle;
    // A main title "TOP" and the section "New Tracks" give "TOP - New Tracks".
    return QStringLiteral("%1 - %2").arg(mainTitle, p_sectionTitle);
}

void QobuzNewMain::slot_clickBtn_subTitle_side(int p_btnId)
{
    if (p_btnId == NEW_BTN_TRACKS) {
        PageInfo_TrackAllView page;
        // The preview's own path is passed on, so the full page shows the list the preview came
        // from.
        page.api_subPath = path_tracks;
        page.pathTitle = viewAllTitle(NEW_TITLE_TRACKS);
        movePage_trackAllView(page);
    } else if (p_btnId == NEW_BTN_ALBUMS) {
        PageInfo_AlbumAllView page;
        page.api_subPath = path_albums;
        page.pathTitle = viewAllTitle(NEW_TITLE_ALBUMS);
        movePage_albumAllView(page);
    }
}

void QobuzNewMain::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    // The clicked tile is the sender and knows its own index and section; a sender of another type
    // is ignored.
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clicked_itemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void QobuzNewMain::slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    proc_clicked_trackInList(list_track, jsonArr_dataToPlay, p_clickMode, p_index, New_Tracks);
}

void QobuzNewMain::slot_thumbnailDownloaded_fotListWidget_track()
{
    setListWidgetThumbnail_fromDownloader(qobject_cast<FileDownloader *>(sender()), listWidget_track, list_track);
}

void QobuzNewMain::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    // The index counts within its section: 3 is the fourth album or the fourth track, so the
    // section has to be looked at first.
    if (p_section == New_Albums)
        proc_optMore_albumInList(list_album, p_index, p_clickMode);
    else if (p_section == New_Tracks)
        proc_optMore_trackInList(list_track, jsonArr_dataToPlay, p_index, p_clickMode);
}

} // namespace qobuz
