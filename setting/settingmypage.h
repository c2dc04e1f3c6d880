#pragma once
// The member's own page of the maker's cloud service. Logged out it invites
// to log in; logged in it shows the profile (picture, nickname,
// introduction, photos), the member's music and LirkTube playlists, "Edit"
// and "Log out". The edit page beside the view changes nickname,
// introduction and password, deletes photos and the account.
#include "core/stalereplyguard.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class CoverFetcher;
class Linker;
class MyPageEditForm;
class MyPagePlaylistSection;
class QGridLayout;
class QHBoxLayout;
class QImage;
class QLabel;
class QStackedWidget;
struct HttpResult;

class SettingMyPage : public QWidget
{
    Q_OBJECT
public:
    explicit SettingMyPage(QWidget *parent = nullptr);

    // Shows the view that fits the member's state (and asks for the
    // member's data when logged in); called on every visit.
    void refreshLoginState();

signals:
    void signal_changeMyInfoData();
    void signal_clickedViewAll_music(QString p_viewAllMode);
    void signal_clickedViewAll_lirktube(QJsonObject p_jsonObject);

private slots:
    void slot_responseHttp(const HttpResult &p_result);
    void slot_getMyInfo_loginAfter();
    void slot_changePageEdit();
    void slot_logout();
    void slot_clickedViewAll_music();
    void slot_clickedViewAll_lirktube();
    void slot_myPlaylistChanged();
    void slot_saveMyInfo();
    void slot_deleteMyInfo();
    void slot_duplicateNickName();
    void slot_deletePhoto(QString p_imgPath);

private:
    void setUIControl();
    QWidget *createViewPage();
    QWidget *createProfilePanel();
    void createEditPage();
    void showLoggedIn(bool p_flagLoggedIn);

    void requestMyInfo();
    void requestMyMusicPlaylists();
    void requestMyLirkTubePlaylists();
    void requestSetLirkUserInfo(const QString &p_userName, const QString &p_email, const QString &p_accesskey);
    void clearLoginInfo();

    void responseMyInfo(const QJsonObject &p_reply);
    void resetProfile();
    void loadPhotos(const QStringList &p_urls);
    void slot_loadImageMainProfile(const QImage &p_image);
    void slot_loadImagePhotos(int p_index, const QImage &p_image);
    void responseMyMusicPlaylists(const QJsonObject &p_reply);
    void responseMyLirkTubePlaylists(const QJsonObject &p_reply);
    void responseNicknameCheck(const QJsonObject &p_reply);
    void responseDeletePhoto(const QJsonObject &p_reply);
    void responseSaveMyInfo(const QJsonObject &p_reply);
    void rewriteStoredPassword(const QString &p_digest);
    void responseDeleteMyInfo(const QJsonObject &p_reply);

    // Request ids, also the replies' dispatch.
    const int HTTP_MY_INFO = 99;
    const int HTTP_NICKNAME_CHECK = 98;
    const int HTTP_DELETE_PHOTO = 97;
    const int HTTP_SAVE_MY_INFO = 96;
    const int HTTP_MUSIC_PLAYLISTS = 88;
    const int HTTP_LIRKTUBE_PLAYLISTS = 77;
    const int HTTP_DELETE_MY_INFO = 55;

    Linker *linker = nullptr;
    QWidget *widget_loginBefore = nullptr;
    QWidget *widget_loginAfter = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QLabel *lb_image = nullptr;
    QLabel *lb_imageOutline = nullptr;
    QLabel *lb_nickname = nullptr;
    QLabel *lb_intro = nullptr;
    QHBoxLayout *hl_photos = nullptr;
    MyPagePlaylistSection *section_music = nullptr;
    MyPagePlaylistSection *section_lirktube = nullptr;
    MyPageEditForm *editForm = nullptr;
    CoverFetcher *coverFetcher = nullptr;

    QString currentNickname;
    // What the profile put in the nickname and introduction fields (cut to
    // their lengths): a save sends only what differs from these.
    QString filledNickname;
    QString filledBio;
    QString pendingPasswordDigest;
    // Each list answers only for its newest request.
    StaleReplyGuard guard_myInfo;
    StaleReplyGuard guard_music;
    StaleReplyGuard guard_lirktube;
};
