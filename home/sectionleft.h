#pragma once
// The left column of the home layout: the main sections, and under them the
// member's own and the friends' cloud playlists while a member is logged in.
// Menu codes are one-character strings whose character code is the
// main-menu number (QString(QChar(5)) for Radio).
#include "core/stalereplyguard.h"
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QString>
#include <QWidget>

class MenuItem;
class ProfilePlayListWidget;
class QLabel;
class QVBoxLayout;

class SectionLeft : public QWidget
{
    Q_OBJECT
public:
    explicit SectionLeft(QWidget *parent = nullptr);

    void addMenuItem(QString p_name, QString p_code, QString p_imagePath);
    void setWideMode();
    void setNarrowMode();
    void requestProfilePlayList();

    QList<MenuItem *> getMenuItems() const { return list_menuItem; }
    QList<ProfilePlayListWidget *> getMyPlayListWidgets() const { return list_myPlayList; }
    QList<ProfilePlayListWidget *> getFriendPlayListWidgets() const { return list_friendPlayList; }

signals:
    void changedMenu(QString menuCode);
    void signal_goPagePlayListDetail(QJsonObject p_jsonObject);

public slots:
    void clickedMenu(QString p_menuCode);
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_clickedProfileRow();

private:
    void setupUi();
    void setTextInfoVisible(bool p_flagVisible);
    void clearMyPlayList();
    void clearFriendPlayList();
    ProfilePlayListWidget *createPlayListWidget(int p_type, const QJsonObject &p_profile);
    void requestMember(int p_id, const QString &p_path);
    bool isLoginInProgress(const QString &p_menuCode);

    QList<MenuItem *> list_menuItem;
    QList<ProfilePlayListWidget *> list_myPlayList;
    QList<ProfilePlayListWidget *> list_friendPlayList;
    QVBoxLayout *vl_menu = nullptr;
    QVBoxLayout *vl_myPlayList = nullptr;
    QVBoxLayout *vl_friendPlayList = nullptr;
    QLabel *lb_myPlayList = nullptr;
    QLabel *lb_friendPlayList = nullptr;
    QWidget *line_myPlayList = nullptr;
    QWidget *line_friendPlayList = nullptr;
    QMutex mutex;
    // Replies to an earlier reload (or one made before a logout) are dropped.
    StaleReplyGuard replyGuard;
};
