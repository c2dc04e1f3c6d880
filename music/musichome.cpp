/*
 * Builds the Home page as a column of five rows and fills them with tiles. Each row is an entry of
 * the sections array, indexed by the Section enum, and holds a stack that shows either a text or
 * the tiles. A load empties its row with startLoad, then either appends tiles at once from
 * MusicListSource or sends a request whose reply comes back through responseHttp. The reply finds
 * its row by a property on the sender and is applied only if the row's guard still holds it
 * current. Linker signals start the reloads, and the constructor does the first ones.
 */
#include "music/musichome.h"

#include "core/constants.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "login/dialoglogin.h"
#include "music/musiclistsource.h"
#include "widget/focusringstyle.h"
#include "widget/frameartist.h"
#include "widget/framefriendplaylist.h"
#include "widget/framemyplaylist.h"
#include "widget/framerecentadd.h"
#include "widget/framerecentalbum.h"
#include "widget/uiutil.h"
#include "widget/verticalscrollarea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Dynamic property in which sendRequest stores the row's index on the request object and from
// which responseHttp reads it back.
const char *const HOME_PROP_SECTION = "homeSection";

// The page of a row's stack with the label that says why there are no
// tiles; the playlist rows have their login notice before it.
const int HOME_PAGE_TEXT = 0;
const int HOME_PAGE_PLAYLIST_TEXT = 1;

} // namespace

// Builds all five rows before the first load, because startLoad uses the stack and tile layout
// that createSection puts into the row's entry.
MusicHome::MusicHome(QWidget *parent)
    : QWidget(parent)
{
    {
        QMutexLocker locker(&mutex);
        Linker *linker = Linker::getInstance();
        connect(linker, &Linker::signal_connected, this, &MusicHome::slot_connected);
        connect(linker, &Linker::signal_logined, this, &MusicHome::slot_logined);
        connect(linker, &Linker::signal_devicePowerChanged, this, &MusicHome::slot_powerChanged);
        connect(linker, &Linker::signal_myPlaylistChanged, this, &MusicHome::slot_myPlaylistChanged);

        auto *widget_sections = new QWidget();
        auto *vl_sections = new QVBoxLayout(widget_sections);
        vl_sections->setContentsMargins(22, 0, 0, 22);
        vl_sections->setSpacing(0);
        vl_sections->setAlignment(Qt::AlignTop);
        vl_sections->addWidget(createSection(Sec_RecentPlayed, tr("Recently played album"), PAGECODE_M_VA_PLAYALBUM,
                                             tr("Device connection is required."), 288));
        vl_sections->addWidget(createSection(Sec_RecentAdded, tr("Recently added albums"), PAGECODE_M_VA_ADDEDALBUM,
                                             tr("There are no recently added albums."), 288));
        vl_sections->addWidget(createSection(Sec_MyPlaylist, tr("My playlist"), PAGECODE_M_VA_MYPLAYLIST,
                                             tr("There is no My Playlist."), 286));
        vl_sections->addWidget(createSection(Sec_FriendPlaylist, tr("Friend playlist"), PAGECODE_M_VA_FRIENDPLAYLIST,
                                             tr("There is no friend playlist."), 308));
        vl_sections->addWidget(createSection(Sec_Artist, tr("Recommended Artist"), PAGECODE_M_VA_RECOMMENDARTIST,
                                             tr("There are no recommended artists."), 245));
        // With setWidgetResizable(false) the scroll area leaves its widget at the widget's own
        // size, so that size is taken from the layout once the five rows are in it.
        widget_sections->adjustSize();

        auto *scrollArea = new VerticalScrollArea();
        scrollArea->setObjectName(QStringLiteral("scrollArea_home"));
        scrollArea->setWidget(widget_sections);
        scrollArea->setWidgetResizable(false);
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea->setStyleSheet(QStringLiteral("border:none;"));

        auto *vl_page = new QVBoxLayout(this);
        vl_page->setContentsMargins(0, 0, 0, 0);
        vl_page->setSpacing(0);
        vl_page->addWidget(scrollArea);
    }
    // Signals sent before the connections above never reached this page. If the member is already
    // logged in or the device already connected, the rows are therefore loaded here, otherwise
    // they would keep their initial page.
    if (global.user.isLogined())
        loadMemberSections();
    if (global.flagConnected)
        loadDeviceSections();
}

// Builds one row and fills in its entry of sections: stack, message, tiles and tilePage. The later
// load methods reach the row only through that entry. p_textHeight fixes the height of the whole
// stack, tiles included, so a row keeps its height when it switches pages.
QWidget *MusicHome::createSection(Section p_section, const QString &p_title, const QString &p_viewAllMode,
                                  const QString &p_text, int p_textHeight)
{
    HomeSection &section = sections[p_section];
    const bool flagPlaylist = p_section == Sec_MyPlaylist || p_section == Sec_FriendPlaylist;
    section.stack = new QStackedWidget();
    section.stack->setObjectName(QStringLiteral("stack_") + p_viewAllMode);
    section.stack->setFixedHeight(p_textHeight);
    // The notice goes in first so that it is page 0 and the text page 1, as the HOME_PAGE
    // constants expect. Changing the order of these addWidget calls means changing those
    // constants.
    if (flagPlaylist)
        section.stack->addWidget(createLoginNotice(this, p_textHeight));
    section.message = createTextPage(p_text, p_textHeight);
    section.stack->addWidget(section.message);
    // The count before the tile row is added is the index the tile row will get: 2 in a playlist
    // row (login notice, text, tiles) and 1 in the others (text, tiles).
    section.tilePage = section.stack->count();
    section.stack->addWidget(createTileRow(section, p_section == Sec_Artist));
    section.stack->setCurrentIndex(0);

    auto *widget = new QWidget();
    auto *vl_section = new QVBoxLayout(widget);
    vl_section->setContentsMargins(0, 0, 0, 0);
    vl_section->setSpacing(0);
    vl_section->addWidget(createTitleRow(p_title, p_viewAllMode));
    vl_section->addWidget(section.stack);
    return widget;
}

QWidget *MusicHome::createTitleRow(const QString &p_title, const QString &p_viewAllMode)
{
    auto *label = new QLabel(p_title);
    label->setStyleSheet(QStringLiteral("font-size:20px;color:#FFFFFF;margin-left:10px;"));
    auto *button = new QPushButton(tr("View All"));
    button->setObjectName(QStringLiteral("btn_viewAll"));
    // The button carries its own mode, so slot_clickedViewAll can serve the buttons of all the
    // rows without knowing which row was clicked.
    button->setProperty(KEY_VIEWALL_MODE.toUtf8().constData(), p_viewAllMode);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("#btn_viewAll { background-color:transparent;font-size:20px;color:#CCCCCC; }"
                                         " #btn_viewAll:hover { color:#B18658; }"));
    connect(button, &QPushButton::clicked, this, &MusicHome::slot_clickedViewAll);
    return UiUtil::createTitleRow(label, button, QMargins(0, 20, 28, 10));
}

QLabel *MusicHome::createTextPage(const QString &p_text, int p_height)
{
    auto *label = new QLabel(p_text);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-size:18px;color:#FFFFFF;"));
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    label->setFixedHeight(p_height);
    return label;
}

QWidget *MusicHome::createLoginNotice(QWidget *p_owner, int p_height)
{
    auto *label = new QLabel(tr("It is available after login."));
    label->setStyleSheet(QStringLiteral("background-color:transparent;color:#FFFFFF;font-size:18px;"));
    QPushButton *button = UiUtil::createRoundButton(
        tr("login"), QStringLiteral("#btn_login { background-color:transparent;font-size:18px;color:#FFFFFF;"
                                    "border:1px solid #B18658;border-radius:20px; }"));
    // The style given above selects by #btn_login, so it applies only while the object name
    // matches.
    button->setObjectName(QStringLiteral("btn_login"));
    FocusRingStyle::setOutline(button, QColor(0xB1, 0x86, 0x58));
    // p_owner is also the context of the connection: Qt drops it when p_owner is destroyed, so the
    // lambda never runs with a dangling pointer.
    connect(button, &QPushButton::clicked, p_owner, [p_owner] {
        Dialog::DialogLogin::askMember(p_owner);
    });
    QWidget *widget = UiUtil::createNotice(label, button, 30);
    if (p_height > 0)
        widget->setFixedHeight(p_height);
    return widget;
}

QWidget *MusicHome::createTileRow(HomeSection &p_section, bool p_flagArtist)
{
    auto *widget_tiles = new QWidget();
    p_section.tiles = new QHBoxLayout(widget_tiles);
    // Keeps the tile widget at the size its layout asks for, so it widens as tiles are appended.
    // The scroll area below does not resize it, and the part that overflows can be dragged into
    // view.
    p_section.tiles->setSizeConstraint(QLayout::SetFixedSize);
    p_section.tiles->setSpacing(p_flagArtist ? 0 : 20);
    if (p_flagArtist)
        p_section.tiles->setContentsMargins(0, 0, 0, 0);
    else
        p_section.tiles->setContentsMargins(10, 10, 0, 0);

    auto *area = new QScrollArea();
    area->setWidget(widget_tiles);
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setStyleSheet(QStringLiteral("background-color:transparent;border:none;"));
    // The row has no scroll bar: it is dragged sideways with the left button.
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    return area;
}

// Has to run before the load's own sendRequest: dropAll outdates the requests already tagged, and
// the new one is tagged after it. If a row is loaded twice quickly, the first reply is no longer
// current when it arrives and cannot add its tiles to those of the second load.
void MusicHome::startLoad(Section p_section, int p_page)
{
    HomeSection &section = sections[p_section];
    section.replyGuard.dropAll();
    UiUtil::clearLayout(section.tiles);
    section.stack->setCurrentIndex(p_page);
}

// Tile must be constructible from a parent widget and offer setData(QJsonObject) and setHover().
// The template is defined here, so it can be instantiated only in this source file.
template <class Tile>
void MusicHome::appendTile(Section p_section, const QJsonObject &p_data)
{
    QHBoxLayout *tiles = sections[p_section].tiles;
    auto *tile = new Tile(tiles->parentWidget());
    tile->setData(p_data);
    tile->setHover();
    tiles->addWidget(tile);
}

// Counts the items of the layout, so it relies on startLoad having emptied the row. With no tile
// appended, the text page chosen by startLoad stays in front.
void MusicHome::showTilesIfAny(Section p_section)
{
    HomeSection &section = sections[p_section];
    if (section.tiles->count() > 0)
        section.stack->setCurrentIndex(section.tilePage);
}

void MusicHome::sendRequest(Section p_section, int p_id, const QUrl &p_url, const QJsonObject &p_body,
                            bool p_flagAuth)
{
    NetworkHttp *http = NetworkHttp::create(this, &MusicHome::responseHttp);
    http->setProperty(HOME_PROP_SECTION, int(p_section));
    // The property and the tag are set before the request goes out, since responseHttp needs both
    // to accept the reply.
    sections[p_section].replyGuard.tag(http);
    http->request(p_id, p_url.toString(QUrl::FullyEncoded), p_body, true, p_flagAuth);
}

void MusicHome::loadDeviceSections()
{
    loadRecentPlayed();
    loadRecentAdded();
    loadArtists();
}

void MusicHome::loadMemberSections()
{
    loadMyPlaylists();
    loadFriendPlaylists();
}

void MusicHome::loadRecentPlayed()
{
    startLoad(Sec_RecentPlayed, HOME_PAGE_TEXT);
    sections[Sec_RecentPlayed].message->setText(tr("Retrieving information."));
    if (!global.flagConnected)
        return;
    const CloudApi::Request request = MusicListSource::recentAlbums();
    sendRequest(Sec_RecentPlayed, request.id, request.url, request.body, false);
}

// The albums are returned directly, so the row is filled before this method ends and no reply is
// involved. The message is not touched: with no albums, the text given in the constructor shows.
void MusicHome::loadRecentAdded()
{
    startLoad(Sec_RecentAdded, HOME_PAGE_TEXT);
    for (const QJsonValue &row : MusicListSource::recentlyAddedAlbums(this, RECENT_ADDED_MAX))
        appendTile<FrameRecentAdd>(Sec_RecentAdded, row.toObject());
    showTilesIfAny(Sec_RecentAdded);
}

void MusicHome::loadArtists()
{
    startLoad(Sec_Artist, HOME_PAGE_TEXT);
    for (const QJsonValue &row : MusicListSource::randomArtists(this, ARTIST_MAX))
        appendTile<FrameArtist>(Sec_Artist, row.toObject());
    showTilesIfAny(Sec_Artist);
}

void MusicHome::loadMyPlaylists()
{
    loadPlaylists(Sec_MyPlaylist);
}

void MusicHome::loadFriendPlaylists()
{
    loadPlaylists(Sec_FriendPlaylist);
}

void MusicHome::loadPlaylists(Section p_section)
{
    // Without a session the row keeps what it shows.
    if (global.user.getAccessToken().isEmpty())
        return;
    // Moves the row off the login notice on page 0 to its text page. This comes after the token
    // check, so a row without a session is not emptied.
    startLoad(p_section, HOME_PAGE_PLAYLIST_TEXT);
    sections[p_section].message->setText(tr("Retrieving information."));
    const CloudApi::Request request = p_section == Sec_MyPlaylist ? MusicListSource::myPlaylistsForHome()
                                                                  : MusicListSource::friendPlaylistsForHome();
    sendRequest(p_section, request.id, request.url, request.body, true);
}

// Takes the replies of all rows. It depends on sender(), so it works only when invoked by a
// signal; a direct call returns at once.
void MusicHome::responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (!sender())
        return;
    // A missing property reads as 0, which is Sec_RecentPlayed, so the range test alone would not
    // stop such a sender. The guard is asked as well, and it is indexed only after the range has
    // been checked.
    const int section = sender()->property(HOME_PROP_SECTION).toInt();
    if (section < 0 || section >= Sec_Count
        || !sections[section].replyGuard.isCurrent(sender()))
        return;
    // The request id and the row must agree; a reply with any other pairing is ignored and leaves
    // its row unchanged.
    if (p_id == MusicListSource::HTTP_RECENT_ALBUMS && section == Sec_RecentPlayed)
        setResultOfRecentPlayed(p_jsonObject);
    else if (p_id == MusicListSource::HTTP_MY_PLAYLISTS && section == Sec_MyPlaylist)
        setResultOfPlaylists(Sec_MyPlaylist, p_jsonObject);
    else if (p_id == MusicListSource::HTTP_FRIEND_PLAYLISTS && section == Sec_FriendPlaylist)
        setResultOfPlaylists(Sec_FriendPlaylist, p_jsonObject);
}

// The row is already on its text page from startLoad, so the failed and the empty case only need
// to change the text.
void MusicHome::setResultOfRecentPlayed(const QJsonObject &p_reply)
{
    QLabel *message = sections[Sec_RecentPlayed].message;
    QJsonArray albums;
    if (!MusicListSource::recentAlbumsOf(p_reply, albums)) {
        message->setText(tr("You cannot check the recently played album information."));
        return;
    }
    if (albums.isEmpty()) {
        message->setText(tr("There are no recently played albums."));
        return;
    }
    // Shows at most RECENT_PLAYED_MAX tiles: 45 albums give 30, 12 give 12. The int() makes a
    // temporary for qMin, which takes references, so the class constant needs no separate
    // definition.
    for (int i = 0; i < qMin(albums.size(), int(RECENT_PLAYED_MAX)); i++)
        appendTile<FrameRecentAlbum>(Sec_RecentPlayed, albums.at(i).toObject());
    showTilesIfAny(Sec_RecentPlayed);
}

// Serves both playlist rows, which differ in their texts and tile type. playlistsOf reports
// through total: below 0 the information could not be read, 0 means there are no playlists.
void MusicHome::setResultOfPlaylists(Section p_section, const QJsonObject &p_reply)
{
    const bool flagFriend = p_section == Sec_FriendPlaylist;
    QLabel *message = sections[p_section].message;
    int total = 0;
    const QJsonArray playlists = MusicListSource::playlistsOf(p_reply, total);
    if (total < 0) {
        message->setText(flagFriend ? tr("I can't check my friend's playlist information.")
                                    : tr("My playlist information cannot be checked."));
        return;
    }
    if (total == 0) {
        message->setText(flagFriend ? tr("There is no friend playlist.") : tr("There is no My Playlist."));
        return;
    }
    // A count without its list leaves the row as it is.
    if (!p_reply.contains(QStringLiteral("playlists")))
        return;
    // The number of tiles follows the list, not total: a total of 12 with 5 entries gives 5 tiles.
    for (const QJsonValue &playlist : playlists) {
        if (flagFriend)
            appendTile<FrameFriendPlayList>(p_section, playlist.toObject());
        else
            appendTile<FrameMyPlayList>(p_section, playlist.toObject());
    }
    sections[p_section].stack->setCurrentIndex(sections[p_section].tilePage);
}

void MusicHome::slot_clickedViewAll()
{
    if (sender())
        emit signal_clickedViewAll(sender()->property(KEY_VIEWALL_MODE.toUtf8().constData()).toString());
}

// Depends on the access token being set by the time the signal arrives; with an empty token
// loadPlaylists returns early and the login notice stays.
void MusicHome::slot_logined()
{
    loadMemberSections();
}

void MusicHome::slot_connected()
{
    loadDeviceSections();
}

void MusicHome::slot_powerChanged()
{
    loadDeviceSections();
}

// Reloads the member's own playlists only; the friends' row keeps its tiles. Without an access
// token this changes nothing.
void MusicHome::slot_myPlaylistChanged()
{
    loadMyPlaylists();
}
