#pragma once
// Base of every section that the left menu opens: the navigation bar and the
// section's menu bar at the top, the page stack below (the full-screen
// now-playing page first), the browser-like back and forward history and the
// blurred background behind the full-screen page. A section builds its pages
// and overrides movePageOnly, its router.
#include <QJsonObject>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>

class AbstractMainContentParts;
class Linker;
class PlayFullScreenRelation;
class Proc_AddLirktubeInPlayList;
class Proc_AddTackInPlayList;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class TopMenuBar;
class TopNaviBar;

class AbstractMainContent : public QWidget
{
    Q_OBJECT
public:
    explicit AbstractMainContent(QWidget *parent = nullptr);
    ~AbstractMainContent() override;

    // The search bar's text; the streaming sections search with it.
    virtual void search(QString text);

    void setDataPlayFullScreen(QJsonObject p_data);
    void setRemoteBtnSelected(bool flagSelected);

    int getCurrentIndex() const { return currentIndex; }
    QStringList getHistoryPageCodes() const { return list_pageCode; }
    QList<QJsonObject> getHistoryData() const { return list_pageData; }

signals:
    void changedSubMenu(QString p_subMenuCode);
    void signal_getCurrPlayData();
    void showRemoteWidget(bool);
    void signal_changeMyInfo();
    void signal_mustChangeMainMenuAndMovePage(int p_mainMenuCode, QJsonObject p_data);

public slots:
    // The one way to open a page: records it in the history, then shows it.
    void goToMoveNewOrderPage(QJsonObject p_data);

protected slots:
    void goToBackPage();
    void goToNextPage();
    // Records a history entry without showing anything: for pages that have
    // already switched their own sub-tab.
    void goToMoveNewOrderPage_subStep(QJsonObject p_data);
    virtual void slot_linker_connectedDevice();
    void slot_clickedHoverItem(QString p_code, QJsonObject p_jsonData);
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private slots:
    void slot_playlistClickedMusic(int p_playlistno);
    void slot_newPlaylistNameEditedMusic(QString p_name);
    void slot_playlistClickedLirktube(int p_playlistno);
    void slot_newPlaylistNameEditedLirktube(QString p_name);
    void slot_showBG(QPixmap pixmap);
    void slot_mustChangeMainMenuAndMovePage(int p_mainMenuCode, QJsonObject p_data);

protected:
    // Shows the page of a code without touching the history; every section
    // overrides it and calls this base version first.
    virtual void movePageOnly(QString pageCode, QJsonObject data);
    virtual void showBackground();
    virtual void hideBackground();
    // The navigation and menu bars over a background picture, or dark.
    void setTopAreaTransparent(bool flagTransparent);

    // Sends the radio favourite change fav (flag: asked on the favourites
    // page); the answer, accepted or not, is told to the radio pages.
    void requestRadioFavorite(bool flag, QJsonObject fav);
    // The device did not take the change fav; the radio section puts it back.
    virtual void radioFavoriteRefused(bool p_flagChangedInFavor, QJsonObject p_fav);

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // Creates a section page on first use and puts it into the page stack;
    // true when it was created now, so that the router connects it once.
    template <class Page, class... Args>
    bool createPageOnFirstUse(Page *&p_page, Args &&...p_args)
    {
        return createPageOnFirstUseBy(p_page, [&] { return new Page(std::forward<Args>(p_args)...); });
    }
    // The same for a page that p_make makes (a page of a room above).
    template <class Page, class Make>
    bool createPageOnFirstUseBy(Page *&p_page, Make p_make)
    {
        if (p_page)
            return false;
        p_page = p_make();
        addStackedPage(p_page);
        return true;
    }

    Linker *linker = nullptr;
    int mainMenuCode = -1; // the section constructors set their own code
    int currentIndex = -1;
    QStringList list_pageCode;
    QList<QJsonObject> list_pageData;
    QPixmap pixmap_banner;       // the LirkTube section's channel banner
    bool flagShowBanner = false; // the banner is drawn in the top area
    Proc_AddTackInPlayList *proc_addPlaylist_music = nullptr;
    Proc_AddLirktubeInPlayList *proc_addPlaylist_lirktube = nullptr;
    QLabel *lb_bg = nullptr;
    QLabel *lb_bgShade = nullptr;
    QLabel *lb_banner = nullptr;
    QWidget *widget_lirkTubeBG = nullptr;
    TopNaviBar *topNaviBar = nullptr;
    TopMenuBar *topMenuBar = nullptr;
    QVBoxLayout *vl_content = nullptr;
    QWidget *sectionContent = nullptr;
    QStackedWidget *stackedWidget_content = nullptr;
    PlayFullScreenRelation *playFullScreenRelation = nullptr;

private:
    void setupUi();
    void connectSignals();
    void addStackedPage(QWidget *p_page);
    void showHistoryEntry();

    // The bars, full-screen page, popup and adders, made by the shell.
    AbstractMainContentParts *parts = nullptr;
};
