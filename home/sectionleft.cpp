/*
 * Builds a scrolling column of section entries with two playlist groups below them, which stay
 * hidden until a member's data arrives. A click runs through clickedMenu(), which turns away a
 * service whose login is still running, announces the menu code and then moves the selection mark.
 * requestProfilePlayList() sends two tagged requests whose replies meet in slot_responseHttp(),
 * where the request id picks the group to rebuild. The panel lists mirror what the two playlist
 * layouts hold, so both are cleared and filled together.
 */
#include "home/sectionleft.h"

#include "core/cloudapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "core/urlutil.h"
#include "home/menuitem.h"
#include "home/profileplaylistwidget.h"
#include "widget/focusfollower.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QJsonArray>
#include <QLabel>
#include <QMutexLocker>
#include <QScrollArea>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// Handed to request() and given back with the reply, these ids are how one slot tells the member's
// own profile from the friends' list.
enum SectionLeftRequestId {
    HTTP_FRIEND_FETCH = 98,
    HTTP_USER_GET = 99,
};

// The column's widths: the wide form with the entry names, the icons alone.
constexpr int kWideWidth = 240;
// Serves as the minimum width in both forms and as the maximum in the narrow one: the narrow
// column is fixed at 80, the wide one may lie between 80 and 240.
constexpr int kNarrowWidth = 80;

// Makes a string of one character from its code, not from its digits: 10 gives the single
// character with code 10, not the text "10". Compare codes with the result of this function.
QString leftMenuCode(int p_number)
{
    return QString(QChar(p_number));
}

// Margins and spacing are zero, so the gaps in the column come from the addSpacing() calls and the
// labels' own margins.
QVBoxLayout *createColumn()
{
    auto *layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// Hidden explicitly, so that showing the column does not bring the heading up; it appears once
// slot_responseHttp() shows it.
QLabel *createSectionLabel(const QString &p_text, const QString &p_objectName)
{
    auto *label = new QLabel(p_text);
    label->setObjectName(p_objectName);
    label->setContentsMargins(25, 10, 0, 10);
    label->setStyleSheet("font-size:15px;color:#888888;");
    label->hide();
    return label;
}

// The name is left empty for the lines between friends, which are made in a loop and are not
// looked up singly.
QWidget *createSeparator(const QString &p_objectName = QString())
{
    QWidget *line = UiUtil::createLine("#151515", 2);
    line->setObjectName(p_objectName);
    return line;
}

} // namespace

SectionLeft::SectionLeft(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
}

void SectionLeft::setupUi()
{
    setMaximumWidth(kWideWidth);
    setMinimumWidth(kNarrowWidth);

    // The layouts must exist before the first addMenuItem() call, which puts its entry into
    // vl_menu.
    vl_menu = createColumn();
    vl_myPlayList = createColumn();
    vl_friendPlayList = createColumn();

    // The codes have gaps, so a code is not a row: TIDAL has code 9 but is row 5 of list_menuItem.
    // Codes 9 and 11 are repeated in isLoginInProgress() and must be changed in both places.
    addMenuItem(tr("Music"), leftMenuCode(1), ":/images/main_icon_mus.png");
    addMenuItem(tr("Video"), leftMenuCode(4), ":/images/main_icon_vide.png");
    addMenuItem(tr("Radio"), leftMenuCode(5), ":/images/main_icon_rad.png");
    addMenuItem(tr("Lirk Tube"), leftMenuCode(6), ":/images/main_icon_yt.png");
    addMenuItem(tr("Podcast"), leftMenuCode(8), ":/images/main_icon_pot.png");
    addMenuItem(tr("TIDAL"), leftMenuCode(9), ":/images/main_icon_tidal.png");
    addMenuItem(tr("Bugs"), leftMenuCode(10), ":/images/main_icon_bugs.png");
    addMenuItem(tr("Qobuz"), leftMenuCode(11), ":/images/main_icon_qobuz.png");
    addMenuItem(tr("Setting"), leftMenuCode(13), ":/images/main_icon_set.png");

    line_myPlayList = createSeparator("line_myPlayList");
    line_friendPlayList = createSeparator("line_friendPlayList");
    line_myPlayList->hide();
    line_friendPlayList->hide();
    lb_myPlayList = createSectionLabel(tr("My Playlist"), "lb_myPlayList");
    lb_friendPlayList = createSectionLabel(tr("Friend playlist"), "lb_friendPlayList");

    // Each group keeps a layout of its own, so that clearing the playlists leaves the entries,
    // lines and headings in place. The top alignment keeps a short column from spreading over the
    // full height.
    auto *vl_column = createColumn();
    vl_column->setAlignment(Qt::AlignTop);
    vl_column->addLayout(vl_menu);
    vl_column->addSpacing(30);
    vl_column->addWidget(line_myPlayList);
    vl_column->addWidget(lb_myPlayList);
    vl_column->addLayout(vl_myPlayList);
    vl_column->addWidget(line_friendPlayList);
    vl_column->addWidget(lb_friendPlayList);
    vl_column->addLayout(vl_friendPlayList);
    vl_column->addSpacing(50);

    auto *widget_sectionLeft = new QWidget();
    widget_sectionLeft->setObjectName("widget_sectionLeft");
    widget_sectionLeft->setStyleSheet("#widget_sectionLeft:enabled { background-color:#000000; }");
    widget_sectionLeft->setLayout(vl_column);

    auto *widget_scrollArea = new QWidget();
    widget_scrollArea->setObjectName("widget_scrollArea");
    widget_scrollArea->setStyleSheet("#widget_scrollArea { border-left:1px solid #303030; }");
    auto *vl_scrollArea = new QVBoxLayout(widget_scrollArea);
    vl_scrollArea->setContentsMargins(0, 0, 0, 0);
    vl_scrollArea->addWidget(widget_sectionLeft);

    auto *scrollArea = new QScrollArea();
    scrollArea->setObjectName("scrollArea");
    scrollArea->setWidget(widget_scrollArea);
    // Lets the content follow the scroll area's width, so that a switch between 240 and 80 reaches
    // the entries. With both bars off, the column is still moved by the wheel and by the focus.
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet("#scrollArea { border:0px; }");
    // The column shows each stop the focus reaches in it, and goes back to
    // where it stood once the focus moves on in the window: the section
    // icons come back under the pointer. Where the wheel moved it, it stays.
    FocusFollower::giveBackPlace(scrollArea);

    auto *vl_total = createColumn();
    vl_total->addWidget(scrollArea);
    setLayout(vl_total);
}

// Appends to the list and the layout in the same order. The list row ends up in
// global.currMainMenuCode, so an entry put in the middle shifts the number of those after it.
void SectionLeft::addMenuItem(QString p_name, QString p_code, QString p_imagePath)
{
    auto *item = new MenuItem(p_name, p_code, p_imagePath, this);
    list_menuItem.append(item);
    vl_menu->addWidget(item);
    connect(item, &MenuItem::clicked, this, &SectionLeft::clickedMenu);
}

// Tells the user why nothing happens as well as returning true. The flags are raised and lowered
// by the session start of the two services; other sections are not held back.
bool SectionLeft::isLoginInProgress(const QString &p_menuCode)
{
    if (global.user_forQobuz.flagLoginInProgress && p_menuCode == leftMenuCode(11)) {
        ToastMsg::show(this, "", tr("Logging in to the QOBUZ service."));
        return true;
    }
    if (global.user_forTidal.flagLoginInProgress && p_menuCode == leftMenuCode(9)) {
        ToastMsg::show(this, "", tr("Logging in to the TIDAL service."));
        return true;
    }
    return false;
}

void SectionLeft::clickedMenu(QString p_menuCode)
{
    if (isLoginInProgress(p_menuCode))
        return;

    // Held while changedMenu is emitted. The mutex is not recursive, so a directly connected
    // receiver must not call clickedMenu() again from there. Such a receiver also still sees the
    // former row in global.currMainMenuCode.
    QMutexLocker locker(&mutex);
    emit changedMenu(p_menuCode);
    // Walks through the whole list, so the old mark goes wherever it was. A code that matches no
    // entry leaves nothing selected and the stored row unchanged.
    for (int row = 0; row < list_menuItem.size(); row++) {
        MenuItem *item = list_menuItem.at(row);
        item->setUnselected();
        if (item->getCode() == p_menuCode) {
            item->setSelected();
            // Stores the row, not the character code: Qobuz has code 11 and is stored as 7.
            global.currMainMenuCode = row;
        }
    }
}

// The narrow form keeps to its icon column: a section whose page asks for
// less room (the settings' full-screen view) would otherwise let it grow to
// the wide form's width, with only black beside the icons.
void SectionLeft::setWideMode()
{
    // Raises the upper limit alone; the minimum of 80 from setupUi() stays, so the layout may
    // still give the column less than 240.
    setMaximumWidth(kWideWidth);
    lb_myPlayList->setText(tr("My Playlist"));
    lb_friendPlayList->setText(tr("Friend Playlist"));
    setTextInfoVisible(true);
}

// The headings are shortened because their left margin of 25 leaves about 55 of the 80 pixels for
// text.
void SectionLeft::setNarrowMode()
{
    setMaximumWidth(kNarrowWidth);
    lb_myPlayList->setText(tr("My"));
    lb_friendPlayList->setText(tr("friend"));
    setTextInfoVisible(false);
}

// Reaches the entries and playlist panels that exist at the time of the call.
void SectionLeft::setTextInfoVisible(bool p_flagVisible)
{
    for (MenuItem *item : qAsConst(list_menuItem))
        item->setNameVisible(p_flagVisible);
    const QList<ProfilePlayListWidget *> panels = list_myPlayList + list_friendPlayList;
    for (ProfilePlayListWidget *panel : panels) {
        if (p_flagVisible)
            panel->showTextInfo();
        else
            panel->hideTextInfo();
    }
}

void SectionLeft::requestProfilePlayList()
{
    // Comes before the login check, so that a reply asked for before a logout cannot bring the
    // playlists back after it.
    replyGuard.dropAll();
    if (!global.user.isLogined()) {
        lb_myPlayList->hide();
        lb_friendPlayList->hide();
        line_myPlayList->hide();
        line_friendPlayList->hide();
        clearMyPlayList();
        clearFriendPlayList();
        return;
    }
    // The old panels stay on view until the matching reply arrives; the two replies may come in
    // either order, as each rebuilds its own group.
    requestMember(HTTP_USER_GET, CloudApi::path_userGet);
    requestMember(HTTP_FRIEND_FETCH, CloudApi::path_userFriendFetch);
}

void SectionLeft::requestMember(int p_id, const QString &p_path)
{
    QUrlQuery query;
    UrlUtil::addValue(query, "username", global.user.getUserName());
    // Parented, so that a reply can never reach a menu that is gone.
    auto *network = NetworkHttp::create(this, &SectionLeft::slot_responseHttp);
    // Tagged before it is sent, so that the reply is known as current until the next reload calls
    // dropAll().
    replyGuard.tag(network);
    network->request(p_id, CloudApi::url(global.api_legacyMod, p_path).toString(QUrl::FullyEncoded), query, true,
                     true);
}

void SectionLeft::clearMyPlayList()
{
    // The pointers go together with the widgets; otherwise the getters and setTextInfoVisible()
    // would reach panels taken out of the layout.
    list_myPlayList.clear();
    UiUtil::clearLayout(vl_myPlayList);
}

void SectionLeft::clearFriendPlayList()
{
    list_friendPlayList.clear();
    UiUtil::clearLayout(vl_friendPlayList);
}

// The panel starts without a parent and gets one when the caller adds it to a layout. A click on
// its title is passed straight on as signal_goPagePlayListDetail.
ProfilePlayListWidget *SectionLeft::createPlayListWidget(int p_type, const QJsonObject &p_profile)
{
    auto *panel = new ProfilePlayListWidget(p_type);
    connect(panel, &ProfilePlayListWidget::signal_clickedPlayListTitle, this,
            &SectionLeft::signal_goPagePlayListDetail);
    panel->setDataProfile(p_profile);
    return panel;
}

void SectionLeft::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    QObject *network = sender();
    // Released before the stale check, so that a dropped reply frees its request too, and by
    // deleteLater() because the object is still emitting. A call without a sender skips the guard.
    if (network)
        network->deleteLater();
    if (network && !replyGuard.isCurrent(network))
        return;

    if (p_id == HTTP_USER_GET) {
        clearMyPlayList();
        // A profile counts when its number is above 0; an empty reply or a number of 0 adds no
        // panel.
        if (!p_jsonObject.isEmpty() && JsonUtil::getInt(p_jsonObject, "no", 0) > 0) {
            line_myPlayList->show();
            lb_myPlayList->show();
            ProfilePlayListWidget *panel = createPlayListWidget(ProfilePlayListWidget::Own, p_jsonObject);
            list_myPlayList.append(panel);
            vl_myPlayList->addWidget(panel);
        }
    } else if (p_id == HTTP_FRIEND_FETCH) {
        clearFriendPlayList();
        if (p_jsonObject.contains("array")) {
            const QJsonArray friends = JsonUtil::getJsonArray(p_jsonObject, "array");
            line_friendPlayList->setVisible(!friends.isEmpty());
            lb_friendPlayList->setVisible(!friends.isEmpty());
            // Each friend adds a panel and a line below it, so three friends put six widgets into
            // the layout but three panels into the list.
            for (const QJsonValue &value : friends) {
                ProfilePlayListWidget *panel = createPlayListWidget(ProfilePlayListWidget::Friend, value.toObject());
                list_friendPlayList.append(panel);
                vl_friendPlayList->addWidget(panel);
                vl_friendPlayList->addWidget(createSeparator());
            }
        }
    }
}

void SectionLeft::slot_clickedProfileRow()
{
}
