/*
 * Fills the home page's five rows from four requests. setUIControl builds the rows first, since
 * requests and replies work on the entries of sections. Recent, own and friends' playlists are
 * asked for when a member is known, at construction or on login; one menu request, sent in either
 * case, feeds both the best and the recommended row. sendFor ties each request to a row and to the
 * apply method that turns its reply into tiles or a message.
 */
#include "lirktube/lirktubehome.h"

#include "core/global.h"
#include "core/httpresult.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "lirktube/lirktubehomesection.h"
#include "lirktube/lirktubemenubuttons.h"
#include "lirktube/lirktuberequests.h"
#include "login/dialoglogin.h"
#include "widget/framelirktube.h"
#include "widget/framelirktubeplaylist.h"

#include <QJsonArray>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The same for all five rows; the "type" beside it tells them apart.
const QString HOME_VIEWALL_MODE = QStringLiteral("viewAll_home_playList");
const QString HOME_STYLE_VIEWALL_MEMBER =
    QStringLiteral("QPushButton{background:transparent;color:#CCCCCC;font-size:20px;}QPushButton:hover{color:#B18658;}");
const QString HOME_STYLE_VIEWALL_MENU = QStringLiteral(
    "QPushButton{background-color:transparent;color:#CCCCCC;font-size:20px;}QPushButton:hover{color:#B18658;}");
const QString HOME_STYLE_LOGIN =
    QStringLiteral("background-color:transparent;color:#B18658;border-radius:20px; border:1px solid #B18658;");
// Cuts the row after the reply has come, whereas the recent count below is part of the request.
const int HOME_MAX_RECOMMENDED = 10;
const int HOME_RECENT_COUNT = 10;

// A count the cloud may send as a number or as its text.
} // namespace

LirkTubeHome::LirkTubeHome(QWidget *parent)
    : QWidget(parent)
{
    // Comes first because the slots and requests below reach into sections, which is filled here.
    setUIControl();
    Linker *linker = Linker::getInstance();
    connect(linker, &Linker::signal_logined, this, &LirkTubeHome::slot_logined);
    connect(linker, &Linker::signal_connected, this, &LirkTubeHome::slot_connected);
    connect(linker, &Linker::signal_myPlaylistChanged, this, &LirkTubeHome::slot_myPlaylistChanged);
    // Without a member's email the three member rows are not requested now; slot_logined does it
    // later.
    if (!global.user.getEmail().isEmpty())
        requestMemberSections();
    requestMenu();
}

void LirkTubeHome::setUIControl()
{
    QVBoxLayout *vl_sections = LirkTubeHomeSection::fillPage(this, 22);

    // Builds the properties of a "View All" button. The index is 0 for the recent, own and
    // recommended rows; the friends and best rows carry no index key at all.
    const auto viewAll = [](const QString &p_type, const QString &p_title, bool p_flagIndex) {
        QJsonObject data{{"viewAllMode", HOME_VIEWALL_MODE}, {"type", p_type}, {"title", p_title}};
        if (p_flagIndex)
            data.insert("index", 0);
        return data;
    };
    addSection(Recent, tr("Recent Played in LirkTube"), tr("No recently Played in LirkTube"),
               viewAll("recentPlay", tr("Recent Played in LirkTube"), true));
    addSection(MyPlaylists, tr("My playlist"), tr("There is no my playlist"), viewAll("myPlayList", tr("My playlist"), true));
    addSection(Friends, tr("Friends Playlist"), tr("There is no Friends Playlist."),
               viewAll("friendPlayList", tr("Friends Playlist"), false));
    addSection(Best, tr("LirkTube Best"), tr("Device connection is required."), viewAll("best", tr("LirkTube Best"), false));
    addSection(Recommended, tr("Lirk Cafe Recommended Music"), tr("No recommended list on LirkTube."),
               viewAll("recommend", tr("Lirk Cafe Recommended Music"), true));
    // Runs after the five addSection calls, as it lays out the rows they stored.
    for (LirkTubeHomeSection *row : sections)
        vl_sections->addWidget(row);
    // Shown once a reply brings something to show.
    sections[MyPlaylists]->hide();
    sections[Friends]->hide();
}

void LirkTubeHome::addSection(Section p_section, const QString &p_title, const QString &p_message,
                              const QJsonObject &p_viewAll)
{
    // The three rows whose content belongs to a member; this decides the button style and whether
    // a login height is given.
    const bool flagMember = p_section == Recent || p_section == MyPlaylists || p_section == Friends;
    LirkTubeHomeSection::Look look;
    look.title = p_title;
    look.message = p_message;
    look.viewAllStyle = flagMember ? HOME_STYLE_VIEWALL_MEMBER : HOME_STYLE_VIEWALL_MENU;
    look.messageHeight = p_section == Best ? 288 : 263;
    // Gives 288 for Recent, 263 for the two playlist rows, and 0 for Best and Recommended, which
    // show content without a login.
    look.loginHeight = !flagMember ? 0 : p_section == Recent ? 288 : 263;
    look.loginText = p_section == Recent ? tr("You can use it after Login") : tr("You can use it after Login.");
    look.loginStyle = p_section == Recent ? HOME_STYLE_LOGIN + QStringLiteral("font-size:18px;") : HOME_STYLE_LOGIN;
    const bool flagIndented = p_section == MyPlaylists || p_section == Friends;
    look.stackMargins = QMargins(0, flagIndented ? 5 : 0, 0, 10);

    auto *row = new LirkTubeHomeSection(look);
    sections[p_section] = row;
    QPushButton *button = row->viewAllButton();
    LirkTubeMenuButtons::setProperties(button, p_viewAll);
    connect(button, &QPushButton::clicked, this, &LirkTubeHome::slot_clickedViewAll);
    // A row may have no login button, so the pointer is tested before connecting.
    if (row->loginButton())
        connect(row->loginButton(), &QPushButton::clicked, this, &LirkTubeHome::slot_clickedLogin);
}

void LirkTubeHome::slot_clickedLogin()
{
    Dialog::DialogLogin::askMember(this);
}

void LirkTubeHome::slot_logined()
{
    // Only the member rows are asked for again; the menu was already requested by the constructor
    // and does not depend on the login.
    requestMemberSections();
}

void LirkTubeHome::slot_connected()
{
}

void LirkTubeHome::slot_myPlaylistChanged()
{
    // A change to the member's playlists reloads this one row and leaves the others as they are.
    requestMyPlaylists();
}

void LirkTubeHome::slot_clickedViewAll()
{
    if (const QObject *button = sender())
        emit signal_clickedViewAll(LirkTubeMenuButtons::viewAllOf(button));
}

void LirkTubeHome::requestMemberSections()
{
    requestRecent();
    requestMyPlaylists();
    requestFriends();
}

// The apply method comes as a member pointer, so the four requests share this one path and differ
// only in row, request and handler.
void LirkTubeHome::sendFor(Section p_waiting, const LirkTubeRequests::Request &p_request,
                           void (LirkTubeHome::*p_apply)(const HttpResult &))
{
    sections[p_waiting]->send(this, p_request, tr("Gathering Information"),
                              [this, p_apply](const HttpResult &p_result) { (this->*p_apply)(p_result); });
}

void LirkTubeHome::requestRecent()
{
    sendFor(Recent, LirkTubeRequests::recentTracks(HTTP_RECENT, 0, HOME_RECENT_COUNT), &LirkTubeHome::applyRecent);
}

void LirkTubeHome::requestMyPlaylists()
{
    sendFor(MyPlaylists, LirkTubeRequests::myPlaylistsJson(HTTP_MY_PLAYLISTS), &LirkTubeHome::applyMyPlaylists);
}

void LirkTubeHome::requestFriends()
{
    sendFor(Friends, LirkTubeRequests::homeFriendPlaylists(HTTP_FRIENDS), &LirkTubeHome::applyFriends);
}

void LirkTubeHome::requestMenu()
{
    // The request is tied to the Recommended row, although its reply fills Best too. Best keeps
    // its first message until applyBest runs.
    sendFor(Recommended, LirkTubeRequests::homeMenu(HTTP_MENU), &LirkTubeHome::applyMenu);
}

void LirkTubeHome::applyRecent(const HttpResult &p_result)
{
    const QJsonArray tracks = JsonUtil::getJsonArray(p_result.json, QStringLiteral("tracks"));
    // A failed request and an empty list end in the same message. Both return before clearTiles,
    // so the tiles are rebuilt only when there are tracks to show.
    if (!p_result.ok || tracks.isEmpty()) {
        sections[Recent]->showMessage(tr("No recently Played List"));
        return;
    }
    sections[Recent]->clearTiles();
    for (const QJsonValue &track : tracks)
        addVideoTile(Recent, track.toObject());
    sections[Recent]->showTiles();
}

void LirkTubeHome::applyMyPlaylists(const HttpResult &p_result)
{
    LirkTubeHomeSection *row = sections[MyPlaylists];
    // A refused reply adds no tiles and does not reveal the row, which setUIControl has hidden.
    if (!row->acceptMyPlaylistsReply(p_result))
        return;
    for (const QJsonValue &value : JsonUtil::getJsonArray(p_result.json, QStringLiteral("playlists"))) {
        const QJsonObject playlist = value.toObject();
        // The reply may hold playlists of other kinds; these are skipped, so the row can have
        // fewer tiles than the reply has entries.
        if (LirkTubeHomeSection::isTubePlaylist(playlist))
            addPlaylistTile(MyPlaylists, 23, playlist);
    }
    row->showTiles();
    row->show();
}

void LirkTubeHome::applyFriends(const HttpResult &p_result)
{
    LirkTubeHomeSection *row = sections[Friends];
    if (!row->acceptFriendsReply(p_result))
        return;
    for (const QJsonValue &playlist : JsonUtil::getJsonArray(p_result.json, QStringLiteral("playlists")))
        addPlaylistTile(Friends, 24, playlist.toObject());
    row->showTiles();
    // Reveals the row once its tiles are in place; showing it again on a later reply changes
    // nothing.
    row->show();
}

void LirkTubeHome::applyMenu(const HttpResult &p_result)
{
    // A failed menu leaves both rows with what they showed before.
    if (!p_result.ok)
        return;
    for (const QJsonValue &value : JsonUtil::getJsonArray(p_result.json, QStringLiteral("submenu"))) {
        const QJsonObject entry = value.toObject();
        const QString name = entry.value(QLatin1String("nm")).toString();
        // Compared with the plain text of the reply, not with tr(): a translated title would no
        // longer match. An entry with another name is passed over, and a row whose entry is absent
        // stays unchanged.
        if (name == QLatin1String("Lirk Tube Best"))
            applyBest(entry);
        else if (name == QLatin1String("Lirk Cafe Recommended Music"))
            applyRecommended(entry);
    }
}

void LirkTubeHome::applyBest(const QJsonObject &p_entry)
{
    LirkTubeHomeSection *row = sections[Best];
    // A missing "_URLs" gets its own message, distinct from a list that is there but has no
    // tracks.
    if (!p_entry.contains(QLatin1String("_URLs"))) {
        row->showMessage(tr("Unable to verify LirkTube Best Information."));
        return;
    }
    // For an empty array at(0) is undefined and becomes an empty object, so the number below falls
    // back to 0 and the track list is empty, which leads to the "no best" message.
    const QJsonObject first = JsonUtil::getJsonArray(p_entry, QStringLiteral("_URLs")).at(0).toObject();
    // Stored before the tracks are checked, so the shared number follows the latest entry even
    // when no tile is shown.
    global.tube_menuNo.no = JsonUtil::getInt(first, QStringLiteral("no"), 0);
    const QJsonArray tracks = JsonUtil::getJsonArray(first, QStringLiteral("tracks"));
    if (tracks.isEmpty()) {
        row->showMessage(tr("There is no LirkTube Best."));
        return;
    }
    row->clearTiles();
    for (const QJsonValue &track : tracks)
        addVideoTile(Best, track.toObject());
    row->showTiles();
}

void LirkTubeHome::applyRecommended(const QJsonObject &p_entry)
{
    LirkTubeHomeSection *row = sections[Recommended];
    const QJsonArray playlists = JsonUtil::getJsonArray(p_entry, QStringLiteral("_URLs"));
    if (playlists.isEmpty()) {
        row->showMessage(tr("No recommended list on LirkTube."));
        return;
    }
    row->clearTiles();
    // With 14 playlists the tiles come from 0 to 9; with 4, from all four.
    for (int i = 0; i < qMin(playlists.size(), HOME_MAX_RECOMMENDED); ++i)
        addPlaylistTile(Recommended, 24, playlists.at(i).toObject());
    row->showTiles();
}

void LirkTubeHome::addVideoTile(Section p_section, const QJsonObject &p_track)
{
    auto *tile = new FrameLirkTube(22, false, sections[p_section]->tileParent());
    // Switched on before setData, so it is already in force when the tile gets its track. Tiles of
    // the recent row go without it.
    if (p_section == Best)
        tile->enableTrackInfoRequest();
    tile->setData(p_track);
    tile->setHover();
    sections[p_section]->addTile(tile);
}

// Shared by three rows: the member's own playlists pass 23 as p_opType, friends' and recommended
// ones 24. The tile is created under the row's tile parent, which owns it from the start.
void LirkTubeHome::addPlaylistTile(Section p_section, int p_opType, const QJsonObject &p_playlist)
{
    auto *tile = new FrameLirkTubePlayList(p_opType, false, sections[p_section]->tileParent());
    tile->setData(p_playlist);
    tile->setHover();
    sections[p_section]->addTile(tile);
}
