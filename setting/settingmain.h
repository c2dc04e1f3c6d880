#pragma once
// Section of main-menu code 13, the settings: the settings menu at the
// left, one settings page at a time at the right. Pages are made on their
// first visit and kept (the input/output page alone is made anew on each
// visit); the section also shows the music and LirkTube pages My page
// leads to, and the folder browser in place of menu and pages.
#include "core/abstractmaincontent.h"

#include <QJsonObject>
#include <QString>

class AbstractFolderPage;
class LeftMenuBar;
class QScrollArea;
class SettingAppInfo;
class SettingCountry;
class SettingDisplay;
class SettingFriendPage;
class SettingHDMI;
class SettingInputOutput;
class SettingLanguage;
class SettingLib;
class SettingMyPage;
class SettingTimer;
class SettingVU;
class SettingVideo;

class SettingMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit SettingMain(QWidget *parent = nullptr);

    // The remote panel's buttons: the entry highlighted, then the move.
    void changedPageSetting_HDMI();
    void changedPageSetting_InputOutput();
    void changedPageSetting_Timer();
    void changedPageSetting_VU();

    // Tests: the parts of the section.
    LeftMenuBar *leftMenu() const { return leftMenuBar; }
    QWidget *menuArea() const;
    QWidget *folderPage() const;
    QWidget *container() const { return widget_container; }
    QWidget *currentPage() const;
    SettingInputOutput *inputOutputPage() const { return settingInputOutput; }

public slots:
    void slot_clickedViewAll(QString p_viewAllMode);
    void slot_clickedViewAll(QJsonObject p_jsonData);

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;
    void showBackground() override;
    void hideBackground() override;

private:
    void setUIControl();
    void moveToSettingPage(const QString &p_pageCode);
    void showPage(QWidget *p_page);
    template <class Page>
    Page *settingPage(Page *&p_page);
    bool routeSettingPage(const QString &p_code, const QJsonObject &p_data);
    bool routeDeviceOptionPage(const QString &p_code);
    bool routeHostedPage(const QString &p_code, const QJsonObject &p_data);
    void routePlayListInfo(const QJsonObject &p_data);
    // False where the model has no input/output page: the page shown stays.
    bool routeInputOutput();
    QWidget *hostedPage(QWidget *&p_page, int p_kind);

    LeftMenuBar *leftMenuBar = nullptr;
    QScrollArea *scrollArea_menu = nullptr;
    QWidget *widget_container = nullptr;
    // The code of the page the section shows, which a refused move keeps.
    QString shownPageCode;
    AbstractFolderPage *musicFolder = nullptr;

    SettingMyPage *settingMyPage = nullptr;
    SettingFriendPage *settingFriendPage = nullptr;
    SettingLib *settingLib = nullptr;
    SettingDisplay *settingDisplay = nullptr;
    SettingCountry *settingCountry = nullptr;
    SettingVideo *settingVideo = nullptr;
    SettingHDMI *settingHDMI = nullptr;
    SettingTimer *settingTimer = nullptr;
    SettingLanguage *settingLanguage = nullptr;
    SettingVU *settingVU = nullptr;
    SettingInputOutput *settingInputOutput = nullptr;
    SettingAppInfo *settingAppInfo = nullptr;
    QWidget *albumDetail = nullptr;
    QWidget *musicPlaylist = nullptr;
    QWidget *lirkTubePlaylist = nullptr;
    QWidget *metaInfo = nullptr;
    QWidget *artistInfo = nullptr;
    QWidget *myPlaylists = nullptr;
    QWidget *lirkTubeViewAll = nullptr;
};
