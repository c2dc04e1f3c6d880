/*
 * Shows four tabs of member lists to a logged-in user and a login notice to anyone else. Choosing
 * a tab, opening the page and logging in all lead to applySubTab, which asks the server for that
 * tab's list and turns the stack to its page. The request id comes back with the answer and
 * decides which layout the rows are rebuilt in. One guard object covers the requests of all tabs,
 * so an answer that is no longer current is dropped. A row can also ask to be taken out of its
 * list, which happens without a new request.
 */
#include "setting/settingfriendpage.h"

#include "core/constants.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "setting/friendapi.h"
#include "setting/friendprofileitem.h"
#include "setting/loginnotice.h"
#include "setting/rowscrollarea.h"
#include "widget/topmenubar.h"
#include "widget/uiutil.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Each id tells slot_responseHttp which list an answer belongs to. The last two, suggestions and
// search results, fill the same list.
const int FRIENDPAGE_HTTP_FRIEND_LIST = 99;
const int FRIENDPAGE_HTTP_RECEIVED_LIST = 98;
const int FRIENDPAGE_HTTP_SENT_LIST = 97;
const int FRIENDPAGE_HTTP_SUGGEST_LIST = 96;
const int FRIENDPAGE_HTTP_SEARCH_LIST = 95;

// The codes go to the menu bar with the tab names, come back when a tab is clicked, and are what
// contentStep holds, so the three uses must agree.
const QString FRIENDPAGE_TAB_FRIEND = QStringLiteral("friend");
const QString FRIENDPAGE_TAB_RECEIVE = QStringLiteral("receive");
const QString FRIENDPAGE_TAB_SEND = QStringLiteral("send");
const QString FRIENDPAGE_TAB_FIND = QStringLiteral("find");

const int FRIENDPAGE_SEARCH_MAX = 20;
const int FRIENDPAGE_SEARCH_INSET = 16;

// Turns both scroll bars off, so an area that wants one has to set its policy after this call, as
// wrapInScrollArea does. The style is bound to the object name so that widgets inside the area
// keep their own borders.
void makeBorderless(QScrollArea *p_area, const QString &p_objectName)
{
    p_area->setObjectName(p_objectName);
    p_area->setStyleSheet(QStringLiteral("#%1 { border:0px; }").arg(p_objectName));
    p_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    p_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    p_area->setWidgetResizable(true);
}

// No margins and no spacing, because RowScrollArea snaps to multiples of one row height counted
// from the top. With a spacing of 1 the third row would already start 2 pixels off, and the shift
// would grow with each row.
QVBoxLayout *createRowList()
{
    auto *list = new QVBoxLayout();
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    list->setAlignment(Qt::AlignTop);
    return list;
}

} // namespace

SettingFriendPage::SettingFriendPage(QWidget *parent)
    : AbstractPage(parent)
{
    setUIControl();
    // Covers a login while the page exists; a login made before that is picked up at the end of
    // setUIControl.
    connect(Linker::getInstance(), &Linker::signal_logined, this, &SettingFriendPage::slot_logined);
}

void SettingFriendPage::setUIControl()
{
    // The tab names are the service's own and stay as they are.
    const QJsonArray tabs{QJsonObject{{"name", "Friend List"}, {"code", FRIENDPAGE_TAB_FRIEND}},
                          QJsonObject{{"name", "Recieved Request"}, {"code", FRIENDPAGE_TAB_RECEIVE}},
                          QJsonObject{{"name", "Sended Request"}, {"code", FRIENDPAGE_TAB_SEND}},
                          QJsonObject{{"name", "Friend Search"}, {"code", FRIENDPAGE_TAB_FIND}}};
    topMenuBar = new TopMenuBar(TopMenuBar::FriendTabBar);
    topMenuBar->setDataTopMenuBar(QJsonObject(), tabs);
    connect(topMenuBar, &TopMenuBar::changedSubMenu, this, &SettingFriendPage::slot_changedSubTabUI);

    stackedWidget = new QStackedWidget();
    // The pages are added in the order of the tabs, and applySubTab selects them by these
    // positions: 0 friends, 1 received, 2 sent, 3 search.
    stackedWidget->addWidget(wrapInScrollArea(createListPage(&vl_friends)));
    stackedWidget->addWidget(wrapInScrollArea(createListPage(&vl_received)));
    stackedWidget->addWidget(wrapInScrollArea(createListPage(&vl_sent)));
    stackedWidget->addWidget(createSearchPage());

    auto *widget_scrollArea = new QWidget();
    widget_scrollArea->setObjectName(QStringLiteral("widget_scrollArea"));
    widget_scrollArea->setStyleSheet(QStringLiteral("#widget_scrollArea { border-left:1px solid #303030; }"));
    auto *vl_scroll = new QVBoxLayout(widget_scrollArea);
    vl_scroll->setContentsMargins(0, 0, 0, 0);
    vl_scroll->setSpacing(0);
    vl_scroll->addWidget(stackedWidget);

    scrollArea = new QScrollArea();
    makeBorderless(scrollArea, QStringLiteral("scrollArea"));
    scrollArea->setWidget(widget_scrollArea);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(topMenuBar);
    vl_total->addWidget(scrollArea);
    widget_loginNotice = new LoginNotice();
    vl_total->addWidget(widget_loginNotice, 0, Qt::AlignTop);
    // Comes last because showLoggedIn touches the menu bar, the scroll area and the notice, which
    // must all exist. It shows either the first two or the notice, never both.
    showLoggedIn(global.user.isLogined());
}

void SettingFriendPage::showLoggedIn(bool p_flagLoggedIn)
{
    topMenuBar->setVisible(p_flagLoggedIn);
    scrollArea->setVisible(p_flagLoggedIn);
    widget_loginNotice->setVisible(!p_flagLoggedIn);
}

void SettingFriendPage::slot_logined()
{
    showLoggedIn(true);
    // With no tab chosen yet, no list is requested here; setDataABSPage falls back to the friend
    // tab when the page is opened.
    if (!contentStep.isEmpty())
        applySubTab(contentStep);
}

// Returns the page and hands its layout out through p_list. The layout has to be set on the page,
// since fillList finds the rows through the layout's parent widget.
QWidget *SettingFriendPage::createListPage(QVBoxLayout **p_list)
{
    auto *page = new QWidget();
    *p_list = createRowList();
    page->setLayout(*p_list);
    return page;
}

QWidget *SettingFriendPage::createSearchPage()
{
    le_search = new QLineEdit();
    le_search->setContentsMargins(FRIENDPAGE_SEARCH_INSET, 0, 0, 0);
    // The left margin of 40 keeps the typed text clear of the icon that lies over the field.
    le_search->setTextMargins(40, 12, 12, 12);
    le_search->setFixedHeight(40);
    le_search->setMaxLength(FRIENDPAGE_SEARCH_MAX);
    le_search->setStyleSheet(QStringLiteral("font-size:15px;color:#333333;background-color:#FFFFFF;"));
    le_search->setPlaceholderText(tr("Search for friends by nickname."));
    connect(le_search, &QLineEdit::returnPressed, this, &SettingFriendPage::slot_searchFriend);

    QLabel *lb_icon = UiUtil::createImageLabel(QStringLiteral(":/images/icon_ser.png"), nullptr);
    lb_icon->setStyleSheet(QStringLiteral("background-color:rgba(100,0,0,0);padding-left:20px;"));
    auto *btn_search = new QPushButton(tr("Search"));
    btn_search->setStyleSheet(QStringLiteral("color:#B18658;font-size:18px;padding-right:20px;background-color:transparent;border:0px;"));
    btn_search->setCursor(Qt::PointingHandCursor);
    connect(btn_search, &QPushButton::clicked, this, &SettingFriendPage::slot_searchFriend);

    auto *gl_search = new QGridLayout();
    // The field ends as far from the page's right edge as it starts from its left.
    gl_search->setContentsMargins(0, 0, FRIENDPAGE_SEARCH_INSET, 0);
    gl_search->setSpacing(0);
    // Field, icon and button share one grid cell. The later ones lie on top, so the field has to
    // be added first, or it would cover the other two.
    gl_search->addWidget(le_search, 0, 0);
    gl_search->addWidget(lb_icon, 0, 0, Qt::AlignLeft);
    gl_search->addWidget(btn_search, 0, 0, Qt::AlignRight);

    // The field and the title stay in place above the rows, which scroll
    // by rows as the other lists do.
    auto *page = new QWidget();
    auto *vl_page = new QVBoxLayout(page);
    vl_page->setContentsMargins(0, 0, 0, 0);
    vl_page->setSpacing(0);
    vl_page->addSpacing(10);
    vl_page->addLayout(gl_search);
    vl_page->addSpacing(15);
    vl_page->addWidget(UiUtil::createTitleWidget(tr("Recommended Friends")));
    vl_page->addSpacing(15);
    // The stretch of 1 gives the list all the height that the field and the title leave over.
    vl_page->addWidget(wrapInScrollArea(createListPage(&vl_search)), 1);
    return page;
}

QWidget *SettingFriendPage::wrapInScrollArea(QWidget *p_content)
{
    // The area must be given the height of the rows it will hold, as it works out from that how
    // many fit. With rows of 80 and 500 pixels inside, six rows show and 20 pixels stay empty
    // below.
    auto *area = new RowScrollArea(FriendProfileItem::ROW_HEIGHT);
    makeBorderless(area, QStringLiteral("scrollArea_in"));
    // Where not every row fits, a bar tells there are more below.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    UiUtil::styleScrollBars(area);
    area->setWidget(p_content);
    auto *holder = new QWidget();
    auto *vl_holder = new QVBoxLayout(holder);
    vl_holder->setContentsMargins(0, 0, 0, 0);
    vl_holder->setSpacing(0);
    vl_holder->addWidget(area);
    return holder;
}

void SettingFriendPage::setDataABSPage(QJsonObject p_data)
{
    AbstractPage::setDataABSPage(p_data);
    showLoggedIn(global.user.isLogined());
    // Only an empty step falls back to the friend tab, so coming back to the page keeps the tab
    // used last unless the base class has set another. The list is requested again on each visit.
    if (contentStep.isEmpty())
        contentStep = FRIENDPAGE_TAB_FRIEND;
    applySubTab(contentStep);
}

// The request goes out before the page is turned, and the old rows stay in view until the answer
// replaces them. An unknown code is stored and passed to the menu bar, but requests nothing and
// leaves the stack on its page.
void SettingFriendPage::applySubTab(QString p_code)
{
    contentStep = p_code;
    topMenuBar->selectSubMenu(p_code);
    if (p_code == FRIENDPAGE_TAB_FRIEND) {
        requestList(FRIENDPAGE_HTTP_FRIEND_LIST, FriendApi::path_fetch, FriendApi::memberForm());
        stackedWidget->setCurrentIndex(0);
    } else if (p_code == FRIENDPAGE_TAB_RECEIVE) {
        requestList(FRIENDPAGE_HTTP_RECEIVED_LIST, FriendApi::path_receivedRequests, FriendApi::memberForm());
        stackedWidget->setCurrentIndex(1);
    } else if (p_code == FRIENDPAGE_TAB_SEND) {
        requestList(FRIENDPAGE_HTTP_SENT_LIST, FriendApi::path_sentRequests, FriendApi::memberForm());
        stackedWidget->setCurrentIndex(2);
    } else if (p_code == FRIENDPAGE_TAB_FIND) {
        // Clearing the field starts no search, because only the return key and the button are
        // connected. The tab thus opens with suggestions and an empty field.
        le_search->clear();
        requestSuggestions();
        stackedWidget->setCurrentIndex(3);
    }
    scrollArea->verticalScrollBar()->setValue(0);
}

void SettingFriendPage::requestSuggestions()
{
    requestList(FRIENDPAGE_HTTP_SUGGEST_LIST, FriendApi::path_suggest, FriendApi::memberForm());
}

void SettingFriendPage::slot_searchFriend()
{
    // Spaces at both ends are cut, so " kim " searches for "kim", and a field with only spaces
    // counts as empty and brings the suggestions back.
    const QString text = le_search->text().trimmed();
    if (text.isEmpty())
        requestSuggestions();
    else
        requestList(FRIENDPAGE_HTTP_SEARCH_LIST, FriendApi::path_search, FriendApi::memberForm(QStringLiteral("keyword"), text));
}

void SettingFriendPage::requestList(int p_id, const QString &p_path, const QUrlQuery &p_form)
{
    // The token is taken before the request leaves and is compared when the answer arrives. As the
    // five kinds of request share listGuard, the check works across tabs and not only within one
    // list.
    const StaleReplyGuard::Token token = listGuard.begin();
    NetworkHttp *http = NetworkHttp::create(this, [this, token](const HttpResult &p_result) {
        if (listGuard.isCurrent(token))
            slot_responseHttp(p_result.id, p_result.json);
    });
    FriendApi::post(http, p_id, p_path, p_form);
}

void SettingFriendPage::slot_changedSubTabUI(QJsonObject p_data)
{
    const QString code = p_data.value(KEY_PAGE_CODE).toString();
    // The tab is switched first, then announced. The signal carries a copy of the page's data with
    // the new code in it; the data the page holds is not changed by the insert.
    applySubTab(code);
    QJsonObject data = getDataJson();
    data.insert(KEY_CONTENT_STEP, code);
    emit clickedSubTab(data);
}

void SettingFriendPage::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // An answer without an "array" reads as an empty one, so its list is emptied and does not keep
    // the old rows.
    const QJsonArray entries = p_jsonObject.value("array").toArray();
    switch (p_id) {
    case FRIENDPAGE_HTTP_FRIEND_LIST:
        fillList(vl_friends, FriendProfileItem::Type_Friend, entries);
        break;
    case FRIENDPAGE_HTTP_RECEIVED_LIST:
        fillList(vl_received, FriendProfileItem::Type_Received, entries);
        break;
    case FRIENDPAGE_HTTP_SENT_LIST:
        fillList(vl_sent, FriendProfileItem::Type_Sent, entries);
        break;
    case FRIENDPAGE_HTTP_SUGGEST_LIST:
    case FRIENDPAGE_HTTP_SEARCH_LIST:
        fillList(vl_search, FriendProfileItem::Type_Stranger, entries);
        break;
    default:
        break;
    }
}

void SettingFriendPage::fillList(QVBoxLayout *p_list, int p_rowType, const QJsonArray &p_entries)
{
    // Rows taken out earlier stay hidden under the list until it is rebuilt.
    QWidget *holder = p_list->parentWidget();
    // The rows in view are direct children of the page as well, so this loop deletes them together
    // with the hidden ones, and a deleted widget drops out of its layout by itself. findChildren
    // returns a list of its own, so deleting while walking it is fine.
    for (FriendProfileItem *row : holder->findChildren<FriendProfileItem *>(QString(), Qt::FindDirectChildrenOnly))
        delete row;
    UiUtil::clearLayout(p_list);
    for (const QJsonValue &entry : p_entries) {
        auto *row = new FriendProfileItem(p_rowType);
        // Rows in the search list are left unconnected, and slot_removeRow does not look in
        // vl_search either, so such a row stays until the next suggestions or search.
        if (p_rowType != FriendProfileItem::Type_Stranger)
            connect(row, &FriendProfileItem::signal_removeItem, this, &SettingFriendPage::slot_removeRow);
        row->setData(entry.toObject());
        p_list->addWidget(row);
    }
}

void SettingFriendPage::slot_removeRow()
{
    // The row leaves the list that holds it, whichever tab is shown now.
    auto *row = qobject_cast<FriendProfileItem *>(sender());
    // sender() is null when the slot is called directly and not through a signal.
    if (!row)
        return;
    for (QVBoxLayout *list : {vl_friends, vl_received, vl_sent}) {
        // indexOf gives -1 for a list that does not hold the row, so the search goes on to the
        // next one.
        if (list->indexOf(row) >= 0) {
            // removeWidget only takes the row out of the layout. It remains a child of the page
            // and would still be drawn at its old place, hence the hide. It is not deleted here
            // because the row is still in the middle of sending the signal that led to this slot.
            list->removeWidget(row);
            row->hide();
            return;
        }
    }
}
