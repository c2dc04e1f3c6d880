#pragma once
// The member's own page of the maker's cloud service: an invitation to log
// in while nobody is, the member once logged in.
#include <QJsonObject>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;

class SettingMyPage : public QWidget
{
    Q_OBJECT
public:
    explicit SettingMyPage(QWidget *parent = nullptr);

    // Shows the view that fits the member's state; called on every visit.
    void refreshLoginState();

signals:
    void signal_changeMyInfoData();
    void signal_clickedViewAll_music(QString p_viewAllMode);
    void signal_clickedViewAll_lirktube(QJsonObject p_jsonObject);

private slots:
    void slot_showLoginPage();
    void slot_getMyInfo_loginAfter();

private:
    void setUIControl();
    QWidget *createLoginBeforeWidget();

    QStackedWidget *stackedWidget_login = nullptr;
    QLabel *lb_nickname = nullptr;
};
