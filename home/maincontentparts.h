#pragma once
// The shell's parts of every section: its navigation bar, its menu bar, the
// full-screen now-playing page, the item popup and the two playlist adders.
// install() registers them (and the streaming pages' item menu) with the
// lower layers that show them.
#include "core/abstractmaincontentparts.h"

#include <QPointer>

class OptionPopup;

class MainContentParts : public AbstractMainContentParts
{
    Q_OBJECT
public:
    // Registers the parts factory and the item-menu opener; called by the
    // main window (and by the test programs) before any section is made.
    static void install();

    explicit MainContentParts(AbstractMainContent *p_content);
    ~MainContentParts() override;

    TopNaviBar *topNaviBar() const override { return naviBar; }
    TopMenuBar *topMenuBar() const override { return menuBar; }
    PlayFullScreenRelation *playFullScreen() const override { return fullScreen; }
    Proc_AddTackInPlayList *musicAdder() const override { return adderMusic; }
    Proc_AddLirktubeInPlayList *lirktubeAdder() const override { return adderLirktube; }
    QWidget *naviBarWidget() const override;
    QWidget *menuBarWidget() const override;
    QWidget *playFullScreenWidget() const override;

    void setHistoryButtons(bool p_flagBack, bool p_flagNext) override;
    void setRemoteBtnSelected(bool p_flagSelected) override;
    void setNaviBarWidth(int p_width) override;
    void showFullScreenMenu(const QString &p_pageCode) override;
    void setMenuBarTransparent(bool p_flagTransparent) override;
    int menuBarMainMenuCode() const override;
    void setDataPlayFullScreen(const QJsonObject &p_data) override;

    void newItemPopup(const QJsonObject &p_data) override;
    void showItemPopupAtCursor() override;
    void playItemPopup() override;
    void addItemToPlaylist(int p_mainMenuCode, const QJsonObject &p_data) override;
    void choosePlaylistMusic(int p_playlistno) override;
    void nameNewPlaylistMusic(const QString &p_name) override;
    void choosePlaylistLirktube(int p_playlistno) override;
    void nameNewPlaylistLirktube(const QString &p_name) override;

private:
    void connectParts(AbstractMainContent *p_content);

    TopNaviBar *naviBar = nullptr;
    TopMenuBar *menuBar = nullptr;
    PlayFullScreenRelation *fullScreen = nullptr;
    Proc_AddTackInPlayList *adderMusic = nullptr;
    Proc_AddLirktubeInPlayList *adderLirktube = nullptr;
    QPointer<OptionPopup> itemPopup;
};
