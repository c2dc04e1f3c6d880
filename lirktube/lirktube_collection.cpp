/*
 * Fills three rows of tiles from the cloud and puts a login prompt in their place when there is no
 * member. Each row follows one path: a request method hands a request and an apply method to
 * sendFor, the row's section object sends it, and the apply method builds tiles from the reply
 * unless the reply is turned down. The rows sit in an array indexed by Section, filled once while
 * the page is built, and both requests and replies find their row there. Linker signals refresh a
 * single row after a change, or all three after a login.
 */
#include "lirktube/lirktube_collection.h"

#include "core/global.h"
#include "core/httpresult.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "lirktube/lirktubehomesection.h"
#include "lirktube/lirktuberequests.h"
#include "login/dialoglogin.h"
#include "widget/framelirktube.h"
#include "widget/framelirktubeplaylist.h"
#include "widget/verticalscrollarea.h"
#include "widget/focusringstyle.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Goes into the favourites and own-playlists requests as their length; the friends request takes
// no count from here.
const int COLLECTION_FIRST_COUNT = 10;
// Ends with a semicolon because addSection appends a font size to it for the favourites row.
const QString COLLECTION_LOGIN_STYLE =
    QStringLiteral("background-color:transparent;color:#B18658;border-radius:20px; border:1px solid #B18658;");

// A count the cloud may send as a number or as its text.
} // namespace

// The connected slots use sections, whose entries stay null until setUIControl has filled them, so
// it has to run before control returns to the event loop. A login goes straight to
// slot_requestData and so skips the name and e-mail check of refreshData.
LirkTube_Collection::LirkTube_Collection(QWidget *parent)
    : QWidget(parent)
{
    Linker *linker = Linker::getInstance();
    connect(linker, &Linker::signal_logined, this, &LirkTube_Collection::slot_requestData);
    connect(linker, &Linker::signal_myPlaylistChanged, this, &LirkTube_Collection::slot_myPlaylistChanged);
    connect(linker, &Linker::signal_favoriteTrackChanged, this, &LirkTube_Collection::slot_favoriteTrackChanged);
    setUIControl();
}

void LirkTube_Collection::setUIControl()
{
    auto *widget_sections = new QWidget();
    widget_sections->setContentsMargins(22, 0, 0, 22);
    auto *vl_sections = new QVBoxLayout(widget_sections);
    vl_sections->setSpacing(0);
    vl_sections->setContentsMargins(0, 0, 0, 0);
    vl_sections->setAlignment(Qt::AlignTop);

    addSection(Favorites, tr("Track"), QStringLiteral("favoriteTrack"), tr("There is no favorite video on LirkTube."));
    addSection(MyPlaylists, tr("My Playlist"), QStringLiteral("myPlayList"), tr("There is no My Playlist."));
    addSection(Friends, tr("Friends Playlist"), QStringLiteral("friendPlayList"), tr("There is no Friends Playlist"));
    // The order of the Section values is the order of the rows from top to bottom. The loop runs
    // over the whole array, so a new value needs its own addSection call above, or a null widget
    // would be added here.
    for (LirkTubeHomeSection *row : sections)
        vl_sections->addWidget(row);

    scrollArea = new VerticalScrollArea();
    scrollArea->setWidget(widget_sections);
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("border:0px;"));

    widget_login = createLoginPrompt();

    auto *vl_page = new QVBoxLayout(this);
    vl_page->setContentsMargins(0, 0, 0, 0);
    vl_page->addWidget(scrollArea);
    vl_page->addWidget(widget_login);
    // Starts with the rows showing; refreshData then picks one of the two widgets, which share the
    // page layout.
    widget_login->hide();
}

QWidget *LirkTube_Collection::createLoginPrompt()
{
    auto *prompt = new QWidget();
    auto *label = new QLabel(tr("You can use various services through Login."));
    label->setStyleSheet(QStringLiteral("font-size: 18px; color: #ffffff;"));
    label->setAlignment(Qt::AlignCenter);
    auto *button = new QPushButton(tr("Login"));
    button->setObjectName(QStringLiteral("btn_login"));
    button->setFixedSize(140, 40);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("font-size:18px; color:#FFFFFF; background-color:#B18658; border-radius:20px; "
                                         "padding-left:44px; padding-right:44px;"));
    FocusRingStyle::setShapeRadius(button, 20);
    connect(button, &QPushButton::clicked, this, &LirkTube_Collection::slot_clickedLogin);
    auto *vl_prompt = new QVBoxLayout(prompt);
    vl_prompt->setContentsMargins(0, 0, 0, 0);
    vl_prompt->setSpacing(0);
    vl_prompt->setAlignment(Qt::AlignCenter);
    vl_prompt->addWidget(label, 0, Qt::AlignCenter);
    vl_prompt->addSpacing(30);
    vl_prompt->addWidget(button, 0, Qt::AlignCenter);
    return prompt;
}

// Describes the row in a Look, creates it and stores it under its Section value. The favourites
// row differs from the two playlist rows in its login height (288 against 263), its top margin (10
// against 5) and the larger login text.
void LirkTube_Collection::addSection(Section p_section, const QString &p_title, const QString &p_type,
                                     const QString &p_empty)
{
    LirkTubeHomeSection::Look look;
    look.title = p_title;
    look.message = p_empty;
    look.viewAllStyle =
        QStringLiteral("QPushButton{background:transparent;color:#CCCCCC;font-size:20px;}QPushButton:hover{color:#B18658;}");
    look.messageHeight = 263;
    look.loginHeight = p_section == Favorites ? 288 : 263;
    look.loginText = tr("You can use it after login.");
    look.loginStyle = p_section == Favorites ? COLLECTION_LOGIN_STYLE + QStringLiteral("font-size:18px;")
                                             : COLLECTION_LOGIN_STYLE;
    look.stackMargins = QMargins(0, p_section == Favorites ? 10 : 5, 0, 10);

    auto *row = new LirkTubeHomeSection(look);
    sections[p_section] = row;
    QPushButton *button = row->viewAllButton();
    // The button carries its own description as properties, which slot_clickedViewAll reads back
    // from the sender, so one slot serves the three rows. The names have to match on both sides.
    button->setProperty("viewAllMode", QStringLiteral("viewAll_home_playList"));
    button->setProperty("type", p_type);
    button->setProperty("title", p_title);
    // The other rows set no index; reading the missing property gives an invalid variant, whose
    // toInt is 0, so they send 0 as well.
    if (p_section == MyPlaylists)
        button->setProperty("index", 0);
    connect(button, &QPushButton::clicked, this, &LirkTube_Collection::slot_clickedViewAll);
    if (row->loginButton())
        connect(row->loginButton(), &QPushButton::clicked, this, &LirkTube_Collection::slot_clickedLogin);
}

bool LirkTube_Collection::isShowingLoginPrompt() const
{
    // Uses isHidden, which tells whether the widget itself was hidden. isVisible would also be
    // false while the tab or its window is not on screen, and the answer would then depend on
    // that.
    return !widget_login->isHidden() && scrollArea->isHidden();
}

void LirkTube_Collection::refreshData()
{
    // Both the name and the e-mail must be filled in; with one of them empty the prompt shows and
    // nothing is requested.
    const bool flagLogined = !global.user.getUserName().isEmpty() && !global.user.getEmail().isEmpty();
    widget_login->setVisible(!flagLogined);
    scrollArea->setVisible(flagLogined);
    if (flagLogined)
        slot_requestData();
}

void LirkTube_Collection::slot_requestData()
{
    // Repeats the switch made in refreshData because the login signal arrives here directly, while
    // the prompt may still be showing.
    widget_login->hide();
    scrollArea->show();
    requestFavorites();
    requestMyPlaylists();
    requestFriends();
}

void LirkTube_Collection::slot_myPlaylistChanged()
{
    requestMyPlaylists();
}

void LirkTube_Collection::slot_favoriteTrackChanged()
{
    requestFavorites();
}

void LirkTube_Collection::slot_clickedLogin()
{
    Dialog::DialogLogin::askMember(this);
}

void LirkTube_Collection::slot_clickedViewAll()
{
    // The sender is null when the slot is called as a plain function instead of through a signal.
    const QObject *button = sender();
    if (!button)
        return;
    emit signal_clickedViewAll(QJsonObject{{"viewAllMode", button->property("viewAllMode").toString()},
                                           {"index", button->property("index").toInt()},
                                           {"type", button->property("type").toString()},
                                           {"title", button->property("title").toString()}});
}

void LirkTube_Collection::sendFor(Section p_section, const LirkTubeRequests::Request &p_request,
                                  void (LirkTube_Collection::*p_apply)(const HttpResult &))
{
    // The apply method travels as a member pointer, so the three rows share this one sending path
    // and differ just in request and handler.
    sections[p_section]->send(this, p_request, tr("Gathering Information"),
                              [this, p_apply](const HttpResult &p_result) { (this->*p_apply)(p_result); });
}

void LirkTube_Collection::requestFavorites()
{
    // Playlist number 0 selects the favourites; the next two values ask for ten tracks starting at
    // position 0.
    sendFor(Favorites, LirkTubeRequests::playlistTracks(HTTP_FAVORITES, 0, 0, COLLECTION_FIRST_COUNT),
            &LirkTube_Collection::applyFavorites);
}

void LirkTube_Collection::requestMyPlaylists()
{
    sendFor(MyPlaylists, LirkTubeRequests::myPlaylistsRange(HTTP_MY_PLAYLISTS, 0, COLLECTION_FIRST_COUNT),
            &LirkTube_Collection::applyMyPlaylists);
}

void LirkTube_Collection::requestFriends()
{
    sendFor(Friends, LirkTubeRequests::friendPlaylistsFirst(HTTP_FRIENDS), &LirkTube_Collection::applyFriends);
}

void LirkTube_Collection::applyFavorites(const HttpResult &p_result)
{
    LirkTubeHomeSection *row = sections[Favorites];
    // A failed reply, a reply without "tracks" and a total of 0 all end in the same message. For
    // example, a reply with an empty "tracks" and a "totalcount" of 0 shows the text and builds no
    // tile.
    const bool flagTracks = p_result.ok && p_result.json.contains(QLatin1String("tracks"))
                            && LirkTubeHomeSection::countOf(p_result.json.value(QLatin1String("totalcount"))) > 0;
    if (!flagTracks) {
        row->showMessage(tr("There is no favorite video on LirkTube."));
        return;
    }
    // Clears the tiles of the last reply first, since this slot of the page is filled again on
    // each change and would otherwise grow by up to ten tiles each time.
    row->clearTiles();
    for (const QJsonValue &track : JsonUtil::getJsonArray(p_result.json, QStringLiteral("tracks"))) {
        auto *tile = new FrameLirkTube(22, false, row->tileParent());
        tile->setData(track.toObject());
        tile->setHover();
        row->addTile(tile);
    }
    row->showTiles();
}

void LirkTube_Collection::applyMyPlaylists(const HttpResult &p_result)
{
    LirkTubeHomeSection *row = sections[MyPlaylists];
    if (!row->acceptMyPlaylistsReply(p_result))
        return;
    for (const QJsonValue &value : JsonUtil::getJsonArray(p_result.json, QStringLiteral("playlists"))) {
        const QJsonObject playlist = value.toObject();
        // The filter runs after the cloud has cut the list to ten, so the row can show fewer tiles
        // than that: ten playlists with four of another kind give six tiles.
        if (!LirkTubeHomeSection::isTubePlaylist(playlist))
            continue;
        auto *tile = new FrameLirkTubePlayList(24, false, row->tileParent());
        tile->setData(playlist);
        tile->setHover();
        row->addTile(tile);
    }
    row->showTiles();
}

void LirkTube_Collection::applyFriends(const HttpResult &p_result)
{
    LirkTubeHomeSection *row = sections[Friends];
    // When the row turns the reply down, this method adds nothing and does not call showTiles.
    if (!row->acceptFriendsReply(p_result))
        return;
    for (const QJsonValue &playlist : JsonUtil::getJsonArray(p_result.json, QStringLiteral("playlists"))) {
        auto *tile = new FrameLirkTubePlayList(24, false, row->tileParent());
        tile->setData(playlist.toObject());
        tile->setHover();
        row->addTile(tile);
    }
    row->showTiles();
}
