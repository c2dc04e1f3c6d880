#pragma once
// The signed-in member's friends: the friend list, the requests received
// and sent, and the friend search with recommended friends, one sub-tab
// each. Every visit of a tab reloads its list from the member cloud.
#include "core/abstractpage.h"
#include "core/stalereplyguard.h"

#include <QJsonArray>
#include <QString>
#include <QUrlQuery>

class LoginNotice;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class TopMenuBar;

class SettingFriendPage : public AbstractPage
{
    Q_OBJECT
public:
    explicit SettingFriendPage(QWidget *parent = nullptr);

    // Opens the sub-tab of the message ("friend" when it names none).
    void setDataABSPage(QJsonObject p_data) override;
    // Shows the tab of p_code and asks for its list; an unknown code asks nothing.
    void applySubTab(QString p_code);
    // Fills the search list with the recommended friends.
    void requestSuggestions();
    // A plain widget holding p_content in a borderless scroll area
    // ("scrollArea_in") that shows whole rows, and a scroll bar where not
    // all of them fit.
    static QWidget *wrapInScrollArea(QWidget *p_content);

protected slots:
    void slot_changedSubTabUI(QJsonObject p_data) override;

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_removeRow();
    void slot_searchFriend();
    void slot_logined();

private:
    void setUIControl();
    // Nobody logged in sees the login notice in place of the tabs and lists.
    void showLoggedIn(bool p_flagLoggedIn);
    QWidget *createListPage(QVBoxLayout **p_list);
    QWidget *createSearchPage();
    void requestList(int p_id, const QString &p_path, const QUrlQuery &p_form);
    void fillList(QVBoxLayout *p_list, int p_rowType, const QJsonArray &p_entries);

    TopMenuBar *topMenuBar = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QVBoxLayout *vl_friends = nullptr;
    QVBoxLayout *vl_received = nullptr;
    QVBoxLayout *vl_sent = nullptr;
    QVBoxLayout *vl_search = nullptr;
    QLineEdit *le_search = nullptr;
    QScrollArea *scrollArea = nullptr;
    LoginNotice *widget_loginNotice = nullptr;
    // Only the answer to the latest list request fills a list: one for a
    // tab the user has left, or superseded by a newer search, fills none.
    StaleReplyGuard listGuard;
};
