/*
 * Shows one kind of tile in a scrolling grid, picked by the list type given on creation.
 * requestData() either sends a network request, answered in slot_responseHttp(), or reads the
 * local library at once; both ways end in appendTiles(). The tile count is also the offset of the
 * next library page, so the grid must hold just the rows read so far. Tiles are only ever
 * appended, so clearGrid() has to run before a reload or they would appear twice.
 */
#include "music/musiclist_group.h"

#include "core/global.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "music/musichome.h"
#include "music/musiclibraryquery.h"
#include "music/musiclistsource.h"
#include "widget/flowlayout.h"
#include "widget/frameartist.h"
#include "widget/framefriendplaylist.h"
#include "widget/framemusicartist.h"
#include "widget/framemusiccomposer.h"
#include "widget/framemusicgenre.h"
#include "widget/framemyplaylist.h"
#include "widget/framerecentadd.h"
#include "widget/framerecentalbum.h"
#include "widget/uiutil.h"
#include "widget/viewportfiller.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QHideEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

const int GROUP_PAGE_SIZE = 30;
const int GROUP_ARTIST_PAGE_SIZE = 32;
// This size and the next are whole reads, not pages: their types are not paged, so no later
// request brings rows beyond 30 or 50.
const int GROUP_RECENT_ADDED_SIZE = 30;
const int GROUP_SEARCH_SIZE = 50;

// Album search uses the same tile as recently added albums, so its rows are first passed through
// completedAlbumRow().
QJsonArray groupCompletedAlbums(const QJsonArray &p_rows)
{
    QJsonArray albums;
    for (const QJsonValue &row : p_rows)
        albums.append(MusicListSource::completedAlbumRow(row.toObject()));
    return albums;
}

} // namespace

MusicList_Group::MusicList_Group(int p_listType, QWidget *parent)
    : QWidget(parent)
    , listType(p_listType)
{
    // Created without a parent: setWidget() hands the grid to the scroll area, and adding the area
    // to vl_page hands that to the page.
    auto *widget_grid = new QWidget();
    widget_grid->setContentsMargins(23, 0, 5, 50);
    flowLayout = new FlowLayout(widget_grid, -1, 18, 20);

    scrollArea = new QScrollArea();
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QStringLiteral("#scrollArea { border:0px; }"));
    scrollArea->setWidgetResizable(true);
    // The bar is not drawn but still holds the scroll position, which clearGrid() sets back to 0.
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidget(widget_grid);
    new ViewportFiller(scrollArea, [this] {
        // The other types read from their start each time, so asking again would add the same
        // tiles twice.
        if (isPagedType())
            requestData();
    });

    auto *vl_page = new QVBoxLayout(this);
    vl_page->setContentsMargins(0, 0, 0, 0);
    vl_page->setSpacing(0);
    vl_page->addWidget(scrollArea);

    // The notice exists for the two playlist types alone; for the rest the pointer stays null,
    // which isLoginNoticeShown() allows for.
    if (isPlaylistType()) {
        widget_loginNotice = MusicHome::createLoginNotice(this);
        widget_loginNotice->hide();
        vl_page->addWidget(widget_loginNotice);
        connect(Linker::getInstance(), &Linker::signal_logined, this, &MusicList_Group::slot_logined);
    }
    if (listType == Type_MyPlaylist)
        connect(Linker::getInstance(), &Linker::signal_myPlaylistChanged, this,
                &MusicList_Group::slot_myPlaylistChanged);
}

bool MusicList_Group::isPlaylistType() const
{
    return listType == Type_MyPlaylist || listType == Type_FriendPlaylist;
}

bool MusicList_Group::isLoginNoticeShown() const
{
    return widget_loginNotice && !widget_loginNotice->isHidden();
}

// Call for playlist types only, as it uses widget_loginNotice without a test. Either the notice or
// the grid is shown, not both.
void MusicList_Group::showLoginNotice(bool p_flagShow)
{
    widget_loginNotice->setVisible(p_flagShow);
    scrollArea->setVisible(!p_flagShow);
}

void MusicList_Group::slot_logined()
{
    // A hidden grid reloads at its next visit anyway.
    if (isVisible())
        slot_myPlaylistChanged();
}

int MusicList_Group::tileCount() const
{
    return flowLayout->count();
}

void MusicList_Group::clearGrid()
{
    // Comes first so that a reply meant for the old contents cannot add its tiles to the emptied
    // grid.
    replyGuard.dropAll();
    UiUtil::clearLayout(flowLayout);
    flowLayout->setSpacing(18, 20);
    scrollArea->verticalScrollBar()->setValue(0);
}

void MusicList_Group::setSearchText(QString p_text)
{
    // Stored before requestData(), which reads it for the two search types.
    searchText = p_text;
    clearGrid();
    requestData();
}

void MusicList_Group::slot_myPlaylistChanged()
{
    clearGrid();
    requestData();
}

bool MusicList_Group::isPagedType() const
{
    // These are the types whose read takes an offset. Adding one that reads without an offset
    // would repeat its tiles at every turn of the wheel.
    return listType == Type_Genre || listType == Type_Artist || listType == Type_Composer
           || listType == Type_RecommendArtist;
}

void MusicList_Group::requestData()
{
    if (listType == Type_MyPlaylist || listType == Type_FriendPlaylist)
        flowLayout->setSpacing(18, 40);
    else if (listType == Type_RecommendArtist)
        flowLayout->setSpacing(0, 5);

    if (listType == Type_RecentPlayed || listType == Type_MyPlaylist || listType == Type_FriendPlaylist) {
        requestRemote();
        return;
    }
    // A turn of the wheel that arrives while a page is read asks for nothing more.
    if (flagReading)
        return;
    // Stays set through appendTiles(): until the tiles are in, the count has not moved and a
    // second read would fetch the same page.
    flagReading = true;
    appendTiles(readLibraryPage());
    flagReading = false;
}

QJsonArray MusicList_Group::readLibraryPage()
{
    // Genres read from 0, 30, 60 and artists from 0, 32, 64. An empty page adds no tiles and
    // leaves the offset where it was.
    const int offset = flowLayout->count();
    switch (listType) {
    case Type_Genre:
        return MusicListSource::genres(this, GROUP_PAGE_SIZE, offset);
    case Type_Artist:
        return MusicListSource::artistsByName(this, true, GROUP_ARTIST_PAGE_SIZE, offset);
    case Type_Composer:
        return MusicListSource::composers(this, GROUP_PAGE_SIZE, offset);
    case Type_RecentAdded:
        return MusicListSource::recentlyAddedAlbums(this, GROUP_RECENT_ADDED_SIZE);
    case Type_RecommendArtist:
        return MusicListSource::artistsByName(this, false, GROUP_ARTIST_PAGE_SIZE, offset);
    case Type_SearchAlbum:
        // An empty searchText sets no condition, so the first 50 albums by name are shown.
        return groupCompletedAlbums(MusicLibraryQuery::searchAlbums(this, searchText, GROUP_SEARCH_SIZE));
    case Type_SearchArtist:
        return MusicLibraryQuery::searchArtists(this, searchText, GROUP_SEARCH_SIZE);
    default:
        return QJsonArray();
    }
}

void MusicList_Group::requestRemote()
{
    if (isPlaylistType()) {
        // The member's lists: nothing to ask for without a session.
        showLoginNotice(!global.user.isLogined());
        if (!global.user.isLogined())
            return;
    }
    // Applies to the cloud playlists as well: without a device address no request is sent and the
    // grid stays as it is.
    if (global.device.getDeviceIP().isEmpty())
        return;
    CloudApi::Request request;
    if (listType == Type_RecentPlayed)
        request = MusicListSource::recentAlbums();
    else if (listType == Type_MyPlaylist)
        request = MusicListSource::myPlaylistsForGrid();
    else
        request = MusicListSource::friendPlaylistsForGrid();
    NetworkHttp *http = NetworkHttp::create(this, &MusicList_Group::slot_responseHttp);
    // Tagged before sending, so that slot_responseHttp() can tell this reply from one dropped by
    // clearGrid() or hideEvent().
    replyGuard.tag(http);
    http->request(request.id, request.url.toString(QUrl::FullyEncoded), request.body, true,
                  listType != Type_RecentPlayed);
}

void MusicList_Group::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // sender() is null when the slot is not run by a signal, and then there is no tag to check.
    if (!sender() || !replyGuard.isCurrent(sender()))
        return;
    if (p_id == MusicListSource::HTTP_RECENT_ALBUMS && listType == Type_RecentPlayed) {
        QJsonArray albums;
        // A reply that recentAlbumsOf() refuses leaves the grid unchanged.
        if (MusicListSource::recentAlbumsOf(p_jsonObject, albums))
            appendTiles(albums);
    } else if ((p_id == MusicListSource::HTTP_MY_PLAYLISTS && listType == Type_MyPlaylist)
               || (p_id == MusicListSource::HTTP_FRIEND_PLAYLISTS && listType == Type_FriendPlaylist)) {
        int total = 0;
        appendTiles(MusicListSource::playlistsOf(p_jsonObject, total));
    }
}

FrameWidget *MusicList_Group::createTile(QWidget *p_parent)
{
    // The album and playlist tiles take their smaller grid form.
    switch (listType) {
    case Type_Genre:
        return new FrameMusicGenre(p_parent);
    case Type_Artist:
        return new FrameMusicArtist(p_parent);
    case Type_Composer:
        return new FrameMusicComposer(p_parent);
    case Type_RecentPlayed:
        return new FrameRecentAlbum(true, p_parent);
    case Type_RecentAdded:
    case Type_SearchAlbum:
        return new FrameRecentAdd(true, p_parent);
    case Type_MyPlaylist:
        return new FrameMyPlayList(true, p_parent);
    case Type_FriendPlaylist:
        return new FrameFriendPlayList(true, p_parent);
    // Recommended artists and the artist search end here.
    default:
        return new FrameArtist(p_parent);
    }
}

void MusicList_Group::appendTiles(const QJsonArray &p_items)
{
    for (const QJsonValue &item : p_items) {
        // Built under the grid: a tile moved there afterwards would have its
        // whole tree styled again under the area's style sheet.
        FrameWidget *tile = createTile(flowLayout->parentWidget());
        tile->setData(item.toObject());
        tile->setHover();
        flowLayout->addWidget(tile);
    }
}

void MusicList_Group::hideEvent(QHideEvent *event)
{
    // A window minimised hides the page too, but the user has not left it.
    if (!event->spontaneous())
        replyGuard.dropAll();
    QWidget::hideEvent(event);
}

void MusicList_Group::wheelEvent(QWheelEvent *event)
{
    // The scroll area keeps the turns it can use; a turn that reaches the
    // page is one past the grid's end.
    if (event->angleDelta().y() < 0 && isPagedType())
        requestData();
    // Accepted in every case, so the turn does not travel on to the widgets that contain this
    // page.
    event->accept();
}
