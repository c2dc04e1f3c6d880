#pragma once
// What the section base needs from the layers above it: the shell's
// navigation and menu bars, the full-screen now-playing page, the item
// popup and the two playlist adders. The shell registers a factory that
// makes one set for each section; the base keeps the page history and the
// stack and talks to its parts only through this class.
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

class AbstractMainContent;
class PlayFullScreenRelation;
class Proc_AddLirktubeInPlayList;
class Proc_AddTackInPlayList;
class QWidget;
class TopMenuBar;
class TopNaviBar;

class AbstractMainContentParts : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<AbstractMainContentParts *(AbstractMainContent *p_content)>;

    // Called once by the shell before the first section is made.
    static void setFactory(Factory p_factory);
    // The registered factory's parts for p_content (a child of it); without
    // a factory the program cannot show a section, so this aborts.
    static AbstractMainContentParts *create(AbstractMainContent *p_content);

    explicit AbstractMainContentParts(QObject *parent)
        : QObject(parent)
    {
    }

    // The same objects, typed for the sections that use them...
    virtual TopNaviBar *topNaviBar() const = 0;
    virtual TopMenuBar *topMenuBar() const = 0;
    virtual PlayFullScreenRelation *playFullScreen() const = 0;
    virtual Proc_AddTackInPlayList *musicAdder() const = 0;
    virtual Proc_AddLirktubeInPlayList *lirktubeAdder() const = 0;
    // ...and as widgets, for the base's layout and stack.
    virtual QWidget *naviBarWidget() const = 0;
    virtual QWidget *menuBarWidget() const = 0;
    virtual QWidget *playFullScreenWidget() const = 0;

    virtual void setHistoryButtons(bool p_flagBack, bool p_flagNext) = 0;
    virtual void setRemoteBtnSelected(bool p_flagSelected) = 0;
    virtual void setNaviBarWidth(int p_width) = 0;
    // The full-screen page shows no section menu.
    virtual void showFullScreenMenu(const QString &p_pageCode) = 0;
    virtual void setMenuBarTransparent(bool p_flagTransparent) = 0;
    virtual int menuBarMainMenuCode() const = 0;
    virtual void setDataPlayFullScreen(const QJsonObject &p_data) = 0;

    // Every hover button of an item makes its popup anew (the previous one
    // goes); "more" then shows it at the pointer, "play" plays through it.
    virtual void newItemPopup(const QJsonObject &p_data) = 0;
    virtual void showItemPopupAtCursor() = 0;
    virtual void playItemPopup() = 0;
    // "addPlayList" opens the adder of the section (music or LirkTube).
    virtual void addItemToPlaylist(int p_mainMenuCode, const QJsonObject &p_data) = 0;
    // The adders' choices, handed back through the section's slots: a
    // playlist number (below 1: a new playlist) or a new playlist's name.
    virtual void choosePlaylistMusic(int p_playlistno) = 0;
    virtual void nameNewPlaylistMusic(const QString &p_name) = 0;
    virtual void choosePlaylistLirktube(int p_playlistno) = 0;
    virtual void nameNewPlaylistLirktube(const QString &p_name) = 0;

signals:
    void signal_clickedBack();
    void signal_clickedNext();
    void signal_clickedRemote(bool p_flagSelected);
    // A sub-menu of the menu bar, or a page the item popup opens.
    void signal_movePage(QJsonObject p_data);
    void signal_mustChangeMainMenuAndMovePage(int p_mainMenuCode, QJsonObject p_data);
};
