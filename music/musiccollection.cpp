/*
 * Fills three sections, the favourite tracks, the user's playlists and the friends' playlists,
 * from cloud requests, and has the device play a clicked track. slot_requestData() starts a cycle
 * by setting a new requestToken and sending three requests; their replies meet in
 * slot_responseHttp(), which drops those of an older cycle and hands the rest on by id. Both
 * playlist sections run through the same methods, which work on a PlaylistSection holding a stack
 * of login, message and tile pages. list_track and the rows of listWidget_track run in parallel,
 * so they are cleared and extended together. Signals of the Linker reload the whole page or a
 * single section.
 */
#include "music/musiccollection.h"

#include "core/cloudapi.h"
#include "core/constants.h"
#include "core/datapopup.h"
#include "core/deviceapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "login/dialoglogin.h"
#include "music/favoritetrackrow.h"
#include "music/networktrackitem.h"
#include "music/proc_addtackinplaylist.h"
#include "widget/delegate/musiccollectiontrackdelegate.h"
#include "widget/framefriendplaylist.h"
#include "widget/framemyplaylist.h"
#include "widget/uiutil.h"
#include "widget/verticalscrollarea.h"
#include "widget/focusringstyle.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Names the property in which a request carries its cycle's requestToken. The value is a time in
// milliseconds, not a UUID.
const char *COLLECTION_PROP_UUID = "uuid";
const int COLLECTION_TRACK_ROWS = 5;
// Only used to work out the height of the list; it does not set the height of the rows themselves.
const int COLLECTION_ROW_HEIGHT = 70;

QPushButton *collectionLoginButton(const QString &p_style)
{
    // Outside the class there is no tr() of its own, so the text is looked up in the QObject
    // translation context, not in that of MusicCollection.
    auto *button = new QPushButton(QObject::tr("login"));
    button->setFixedSize(140, 40);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(p_style);
    // Half of the 40 px height, and the same as the border-radius in the style sheets both callers
    // pass.
    FocusRingStyle::setShapeRadius(button, 20);
    return button;
}

} // namespace

MusicCollection::MusicCollection(QWidget *parent)
    : QWidget(parent)
{
    linker = Linker::getInstance();
    // A login reloads all three sections; the two signals below reload one section each.
    connect(linker, &Linker::signal_logined, this, &MusicCollection::slot_requestData);
    connect(linker, &Linker::signal_myPlaylistChanged, this, &MusicCollection::slot_myPlaylistChanged);
    connect(linker, &Linker::signal_favoriteTrackChanged, this, &MusicCollection::slot_favoriteTrackChanged);

    // Must exist before createTrackSection() runs further down, which hands it to the track list.
    delegate = new MusicCollectionTrackDelegate(this);
    connect(delegate, &MusicCollectionTrackDelegate::signal_clickedBtn, this, &MusicCollection::slot_delegateClicked);

    proc_addPlaylist = new Proc_AddTackInPlayList(this);
    // Adding a track to a playlist takes two steps: slot_delegateClicked() opens the choice, and
    // the answer comes back through one of these two signals, as an existing playlist's number or
    // a new name.
    connect(proc_addPlaylist, &Proc_AddTackInPlayList::signal_playlistClicked, this,
            &MusicCollection::slot_playlistClicked);
    connect(proc_addPlaylist, &Proc_AddTackInPlayList::signal_newPlaylistNameEdited, this,
            &MusicCollection::slot_newPlaylistNameEdited);

    auto *widget_sections = new QWidget();
    auto *vl_sections = new QVBoxLayout(widget_sections);
    vl_sections->setContentsMargins(0, 0, 0, 0);
    vl_sections->setSpacing(0);
    vl_sections->setAlignment(Qt::AlignTop);
    vl_sections->addWidget(createTrackSection());
    // The section is passed by reference and gets its stack, message and tiles here; the request
    // and result methods use these pointers without checking them.
    vl_sections->addWidget(createPlaylistSection(section_my, tr("My playlist"), PAGECODE_M_VA_MYPLAYLIST,
                                                 tr("There is no My Playlist."), 286));
    vl_sections->addWidget(createPlaylistSection(section_friend, tr("Friend playlist"), PAGECODE_M_VA_FRIENDPLAYLIST,
                                                 tr("There is no friend playlist."), 308));

    scrollArea = new VerticalScrollArea();
    scrollArea->setWidget(widget_sections);
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral("border:none;"));

    widget_loginNotice = createLoginNotice();

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(widget_loginNotice);
    vl_total->addWidget(scrollArea);
    // The page starts with its sections visible; checkLoginAndRequestData() swaps in the notice
    // when nobody is logged in.
    widget_loginNotice->hide();
}

QWidget *MusicCollection::createLoginNotice()
{
    auto *label = new QLabel(tr("You can use various services by logging in."));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-size:18px;color:#FFFFFF;"));
    QPushButton *button = collectionLoginButton(
        QStringLiteral("font-size:18px;color:#FFFFFF;background-color:#B18658;border-radius:20px;"));
    connect(button, &QPushButton::clicked, this, &MusicCollection::slot_clickedLogin);
    return UiUtil::createNotice(label, button, 30);
}

QWidget *MusicCollection::createTitleRow(const QString &p_title, const QString &p_viewAllMode)
{
    auto *label = new QLabel(p_title);
    label->setStyleSheet(QStringLiteral("font-size:22px;color:#FFFFFF;"));
    auto *button = new QPushButton(tr("View All"));
    // The button carries its own page code, so slot_clickedViewAll() can serve all three title
    // rows through sender(). The converted key is a temporary that lives until the end of this
    // statement, long enough for the call but not to be kept as a pointer.
    button->setProperty(KEY_VIEWALL_MODE.toUtf8().constData(), p_viewAllMode);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("background-color:transparent;font-size:16px;color:#CCCCCC;"));
    connect(button, &QPushButton::clicked, this, &MusicCollection::slot_clickedViewAll);
    return UiUtil::createTitleRow(label, button, QMargins(33, 20, 28, 10));
}

QWidget *MusicCollection::createTrackSection()
{
    listWidget_track = new QListWidget();
    FavoriteTrackRow::setUpList(listWidget_track, delegate);
    // Five rows of 70 px make 350 px, held even when fewer tracks arrive, so the sections below do
    // not move as the list fills.
    listWidget_track->setFixedHeight(COLLECTION_TRACK_ROWS * COLLECTION_ROW_HEIGHT);

    auto *widget = new QWidget();
    auto *vl_track = new QVBoxLayout(widget);
    vl_track->setContentsMargins(0, 0, 0, 0);
    vl_track->setSpacing(0);
    vl_track->addWidget(createTitleRow(tr("track"), PAGECODE_M_VA_COLLECTIONTRACK));
    auto *hl_list = new QHBoxLayout();
    hl_list->setContentsMargins(33, 0, 28, 0);
    hl_list->addWidget(listWidget_track);
    vl_track->addLayout(hl_list);
    return widget;
}

// Builds the three pages of one section and stores in p_section the parts that change later.
// Everything else, such as the login page, is fixed once built and needs no pointer.
QWidget *MusicCollection::createPlaylistSection(PlaylistSection &p_section, const QString &p_title,
                                                const QString &p_viewAllMode, const QString &p_emptyText, int p_height)
{
    auto *widget_login = new QWidget();
    auto *vl_login = new QVBoxLayout(widget_login);
    vl_login->setAlignment(Qt::AlignCenter);
    auto *lb_login = new QLabel(tr("It is available after login."));
    lb_login->setStyleSheet(QStringLiteral("font-size:18px;color:#FFFFFF;"));
    QPushButton *btn_login = collectionLoginButton(
        QStringLiteral("font-size:18px;color:#CCCCCC;border:1px solid #777777;border-radius:20px;"));
    connect(btn_login, &QPushButton::clicked, this, &MusicCollection::slot_clickedLogin);
    vl_login->addWidget(lb_login, 0, Qt::AlignCenter);
    vl_login->addSpacing(20);
    vl_login->addWidget(btn_login, 0, Qt::AlignCenter);

    p_section.message = new QLabel(p_emptyText);
    p_section.message->setAlignment(Qt::AlignCenter);
    p_section.message->setStyleSheet(QStringLiteral("font-size:18px;color:#FFFFFF;"));

    auto *widget_tiles = new QWidget();
    p_section.tiles = new QHBoxLayout(widget_tiles);
    p_section.tiles->setContentsMargins(0, 0, 0, 0);
    p_section.tiles->setSpacing(20);
    p_section.tiles->setAlignment(Qt::AlignLeft);
    auto *area = new QScrollArea();
    area->setWidget(widget_tiles);
    // The row keeps its own width and can be wider than the area, which is what makes dragging it
    // possible. In return its size must be updated by hand, as setResult_playlists() does with
    // adjustSize().
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setStyleSheet(QStringLiteral("border:none;"));
    // The row is dragged sideways with the left button; it has no scroll bar.
    QScroller::grabGesture(area, QScroller::LeftMouseButtonGesture);

    p_section.stack = new QStackedWidget();
    p_section.stack->setFixedHeight(p_height);
    // Pages are later selected by these enum values, so each must sit at its own index.
    // insertWidget() appends when the index lies beyond the end, so the pages have to be inserted
    // in ascending order.
    p_section.stack->insertWidget(Page_Login, widget_login);
    p_section.stack->insertWidget(Page_Message, p_section.message);
    p_section.stack->insertWidget(Page_Tiles, area);
    // Remains the page shown until requestPlaylists() runs with an access token.
    p_section.stack->setCurrentIndex(Page_Login);

    auto *widget = new QWidget();
    auto *vl_section = new QVBoxLayout(widget);
    vl_section->setContentsMargins(0, 0, 0, 0);
    vl_section->setSpacing(0);
    vl_section->addWidget(createTitleRow(p_title, p_viewAllMode));
    auto *hl_stack = new QHBoxLayout();
    hl_stack->setContentsMargins(33, 0, 28, 0);
    hl_stack->addWidget(p_section.stack);
    vl_section->addLayout(hl_stack);
    return widget;
}

void MusicCollection::checkLoginAndRequestData()
{
    if (global.user.isLogined()) {
        slot_requestData();
        return;
    }
    // Without a login no request is sent and the notice takes the place of all sections.
    widget_loginNotice->show();
    scrollArea->hide();
}

void MusicCollection::slot_requestData()
{
    // Set before the requests, as sendCycleRequest() stamps each with the current value. If a
    // cycle stamped 1000 is followed by one stamped 5000, a late reply still carrying 1000 is
    // dropped.
    requestToken = QDateTime::currentMSecsSinceEpoch();
    // signal_logined leads straight here, past checkLoginAndRequestData(), so the notice has to be
    // taken down in this method.
    widget_loginNotice->hide();
    scrollArea->show();
    requestFavoriteTracks();
    requestMyPlaylists();
    requestFriendPlaylists();
}

void MusicCollection::sendCycleRequest(int p_id, const QUrl &p_url, const QJsonObject &p_body, bool p_flagAuth)
{
    NetworkHttp *http = NetworkHttp::create(this, &MusicCollection::slot_responseHttp);
    // The stamp sits on the request object itself; slot_responseHttp() reads it back through
    // sender(). It is set before the request goes out, so no reply can arrive without it.
    http->setProperty(COLLECTION_PROP_UUID, requestToken);
    http->request(p_id, p_url.toString(QUrl::FullyEncoded), p_body, true, p_flagAuth);
}

void MusicCollection::requestFavoriteTracks()
{
    // The records stay children of the page until it goes.
    list_track.clear();
    // Cleared along with list_track because a clicked row number is used as an index into that
    // list; clearing only one would pair rows with the wrong records.
    listWidget_track->clear();
    const CloudApi::Request request = CloudApi::favoriteTracksFirst();
    sendCycleRequest(request.id, request.url, request.body, true);
}

void MusicCollection::requestMyPlaylists()
{
    requestPlaylists(section_my, false);
}

void MusicCollection::requestFriendPlaylists()
{
    requestPlaylists(section_friend, true);
}

void MusicCollection::requestPlaylists(PlaylistSection &p_section, bool p_flagFriend)
{
    // Without an access token the section keeps the page it shows, which is the login page at
    // first.
    if (global.user.getAccessToken().isEmpty())
        return;
    UiUtil::clearLayout(p_section.tiles);
    // The label for an empty section also serves as the progress text. setResult_playlists() later
    // replaces the text or moves on to the tiles.
    p_section.message->setText(tr("Retrieving information."));
    p_section.stack->setCurrentIndex(Page_Message);
    const CloudApi::Request request = p_flagFriend ? CloudApi::friendPlaylistsFirst() : CloudApi::myPlaylistsFirst();
    sendCycleRequest(request.id, request.url, request.body, true);
}

void MusicCollection::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // A reply of an earlier cycle belongs to lists no longer shown.
    if (!sender() || sender()->property(COLLECTION_PROP_UUID).toLongLong() != requestToken)
        return;
    // The reply to HTTP_PLAY, sent by requestPlay(), matches none of these ids and is ignored.
    if (p_id == HTTP_FAVORITE_TRACKS)
        setResult_favoriteTracks(p_jsonObject);
    else if (p_id == HTTP_MY_PLAYLISTS)
        setResult_myPlaylists(p_jsonObject);
    else if (p_id == HTTP_FRIEND_PLAYLISTS)
        setResult_friendPlaylists(p_jsonObject);
}

void MusicCollection::setResult_favoriteTracks(const QJsonObject &p_reply)
{
    const QJsonObject playlist = JsonUtil::getJsonObject(p_reply, QStringLiteral("playlist"));
    // The list was emptied when the request was sent, so a reply without tracks leaves it empty.
    if (!CloudApi::isPlaylistReply(p_reply) || !playlist.contains(QStringLiteral("tracks")))
        return;
    for (const QJsonValue &value : JsonUtil::getJsonArray(playlist, QStringLiteral("tracks"))) {
        const QJsonObject track = value.toObject();
        DataPopup *record = FavoriteTrackRow::recordOf(this, track);
        list_track.append(record);
        // count() is read before the row is added and so is the number of the new row: 0 for the
        // first track, 4 for the fifth.
        const int index = FavoriteTrackRow::appendRow(
            listWidget_track, FavoriteTrackRow::rowData(listWidget_track->count(), track, *record));
        // A copy is captured because the check runs when the cover arrives; comparing the member
        // with itself would always succeed. After a new cycle the same index may belong to another
        // track, whose row must not get this picture.
        const qint64 token = requestToken;
        FavoriteTrackRow::loadCover(this, listWidget_track, index, record->property("thumbnail").toString(),
                                    [this, token] { return token == requestToken; });
    }
}

void MusicCollection::setResult_myPlaylists(const QJsonObject &p_reply)
{
    setResult_playlists(section_my, p_reply, false);
}

void MusicCollection::setResult_friendPlaylists(const QJsonObject &p_reply)
{
    setResult_playlists(section_friend, p_reply, true);
}

void MusicCollection::setResult_playlists(PlaylistSection &p_section, const QJsonObject &p_reply, bool p_flagFriend)
{
    // requestPlaylists() has already brought the message page to the front, so on failure, as for
    // an empty result below, changing the text is enough.
    if (!CloudApi::isPlaylistListReply(p_reply)) {
        p_section.message->setText(p_flagFriend ? tr("I can't check my friend's playlist information.")
                                                : tr("My playlist information cannot be checked."));
        return;
    }
    if (JsonUtil::getInt(p_reply, QStringLiteral("totalcount")) == 0) {
        p_section.message->setText(p_flagFriend ? tr("There is no friend playlist.") : tr("There is no My Playlist."));
        return;
    }
    if (!p_reply.contains(QStringLiteral("playlists")))
        return;
    // Tiles are built under the row, so that their trees are styled once.
    QWidget *row = p_section.tiles->parentWidget();
    for (const QJsonValue &value : JsonUtil::getJsonArray(p_reply, QStringLiteral("playlists"))) {
        // The two tile classes are different pointer types, and the conditional operator needs a
        // common one, hence the casts to their base FrameWidget.
        FrameWidget *tile = p_flagFriend ? static_cast<FrameWidget *>(new FrameFriendPlayList(row))
                                         : static_cast<FrameWidget *>(new FrameMyPlayList(row));
        tile->setData(value.toObject());
        tile->setHover();
        p_section.tiles->addWidget(tile);
    }
    // The scroll area does not resize its widget, so without this the row would keep its earlier
    // size and cut off the new tiles. The page is switched only after that, when the row is
    // complete.
    p_section.tiles->parentWidget()->adjustSize();
    p_section.stack->setCurrentIndex(Page_Tiles);
}

void MusicCollection::slot_clickedViewAll()
{
    // Passes on the page code that createTitleRow() stored on the clicked button.
    if (sender())
        emit signal_clickedViewAll(sender()->property(KEY_VIEWALL_MODE.toUtf8().constData()).toString());
}

void MusicCollection::slot_delegateClicked(int p_index, int p_btnType)
{
    // A click on the row itself plays the track; the other two actions look up the record in
    // list_track under the same index.
    if (p_btnType == MusicCollectionTrackDelegate::BtnRow)
        requestPlay(p_index);
    else if (p_btnType == MusicCollectionTrackDelegate::BtnAddPlayList)
        FavoriteTrackRow::clickedAddPlaylist(this, proc_addPlaylist, list_track, p_index);
    else if (p_btnType == MusicCollectionTrackDelegate::BtnMenu)
        FavoriteTrackRow::clickedMore(this, list_track, p_index);
}

void MusicCollection::requestPlay(int p_index)
{
    // With five rows the indices 0 to 4 pass, while -1 and 5 end here without a request.
    if (p_index < 0 || p_index >= listWidget_track->count())
        return;
    const QJsonObject row = FavoriteTrackRow::rowAt(listWidget_track, p_index);
    // The item is rebuilt from the data stored in the row, not from list_track, and sent as an
    // array of one.
    const QJsonObject body = NetworkTrackItem::playBody(QJsonArray{FavoriteTrackRow::playItem(row)}, false);
    // Goes to the device rather than the cloud, hence the false authorisation flag where the list
    // requests pass true.
    sendCycleRequest(HTTP_PLAY, DeviceApi::controlUrl(DeviceApi::music_network_play), body, false);
}

void MusicCollection::slot_playlistClicked(int p_playlistno)
{
    // Only the playlist number arrives here, not the row clicked earlier, so the helper gets
    // proc_addPlaylist together with the records.
    FavoriteTrackRow::choosePlaylist(proc_addPlaylist, list_track, p_playlistno);
}

void MusicCollection::slot_newPlaylistNameEdited(QString p_name)
{
    FavoriteTrackRow::createPlaylist(proc_addPlaylist, list_track, p_name);
}

void MusicCollection::slot_myPlaylistChanged()
{
    // Reloads this section alone and keeps requestToken, so replies still awaited by the other
    // sections remain valid.
    requestMyPlaylists();
}

void MusicCollection::slot_favoriteTrackChanged()
{
    requestFavoriteTracks();
}

void MusicCollection::slot_clickedLogin()
{
    // Nothing is loaded here; that is left to signal_logined, which the constructor connects to
    // slot_requestData().
    Dialog::DialogLogin::askMember(this);
}
