#pragma once
// The "more" menu of one item of the streaming-service pages and of the
// full-screen view: a small header (cover, two lines, optional stars) above
// the entries of the item's kind. It acts on nothing itself: the chosen
// entry goes back to the page that opened it, with the item's index and
// section, and the popup closes.
#include <QDialog>
#include <QJsonObject>
#include <QPixmap>
#include <QString>

class FileDownloader;
class QAction;
class QLabel;
class QMenu;
class StarPointWidget;

class OptMorePopup : public QDialog
{
    Q_OBJECT
public:
    enum PopupMenuMode {
        None = 0,

        Music_Album = 21,
        Music_Playlist = 22,
        Music_Track = 23,

        Lirktube_Video = 41,

        Tidal_Album = 71,
        Tidal_Track = 72,
        Tidal_Playlist = 73,
        Tidal_Playlist_Created = 74,
        Tidal_Artist = 75,
        Tidal_Video = 76,
        Tidal_Track_inFullScreen = 77,

        Qobuz_Album = 81,
        Qobuz_Track = 82,
        Qobuz_Playlist = 83,
        Qobuz_Playlist_Created = 84,
        Qobuz_Artist = 85,
        Qobuz_Video = 86,
        Qobuz_Track_inFullScreen = 87,

        Bugs_Track = 91,
        Bugs_Track_withVideo = 92,
        Bugs_Album = 93,
        Bugs_PD_Album = 94,
        Bugs_MyAlbum = 95,
        Bugs_Video = 96,
        Bugs_Artist = 97,
        Bugs_Track_inFullScreen = 98,
        Bugs_Track_inFullScreen_withVideo = 99,
        Bugs_Video_inFullScreen = 100,
    };
    Q_ENUM(PopupMenuMode)

    enum ClickMode {
        Play_RightNow = 1,
        Play_RightNow_withReorder = 2,
        Add_MyCollection = 3,
        MetaInfo = 4,
        Go_Artist = 5,
        Go_Album = 6,
        Go_Playlist = 7,
        Go_Ref_Videos = 8,
        FileInfo = 9,
        Multi_Select = 10,
        Edit = 11,
        Delete = 12,
        SubscribInfo = 13,
        Add_Favorite = 14,
        Delete_Favorite = 15,
        SubMenu_QueueAdd_Last = 16,
        SubMenu_QueueAdd_Empty = 17,
        SubMenu_QueueAdd_CurrNext = 18,
        SubMenu_Play_FromHere = 19,
        SubMenu_Play_FromHere_procEmpty = 20,
        SubMenu_QueueAdd_FromHere_Last = 21,
        SubMenu_QueueAdd_Last_OnlyOne = 22,
        SubMenu_QueueAdd_Empty_OnlyOne = 23,
        SubMenu_Play_RightNow_OnlyOne = 24,
        SubMenu_QueueAdd_CurrNext_OnlyOne = 25,
    };
    Q_ENUM(ClickMode)

    struct HeaderData {
        QString main_title;
        QString sub_title;
        QString imageUrl;          // empty: the default cover
        bool flagProcStar = false; // show the star row and ask the star service
        QString data_pk;           // the item's id as text
    };

    explicit OptMorePopup(QWidget *parent = nullptr);

    // The menu text of an entry; empty for a value outside the enumeration.
    static QString textOfClickMode(ClickMode p_clickMode);

    // Called once, before showing.
    void setMenuData(PopupMenuMode p_mode, HeaderData p_header, int p_index, int p_section,
                     bool p_flagNoFavorite);
    void showPopup_atCursor();

signals:
    void signal_menuClicked(OptMorePopup::ClickMode p_clickMode, int p_index, int p_section);

private slots:
    void slot_loadImage();
    void slot_clicked_starPoint(int starRate);
    void slot_procStarData_complete_getStarRate(int starRate);
    void slot_procStarData_complete_setStarRate(int starRate);
    void slot_tidal_completeReq_listAll_myFavoritesIds(QJsonObject jsonObj);
    void slot_qobuz_completeReq_listAll_myFavoritesIds(QJsonObject jsonObj);

private:
    void setUIControl();
    void setHeaderUI();
    void setImage();
    void setStarRow();
    // Both star answers leave the row unlit and end their request.
    void finishStarRequest(QObject *p_proc);
    void setMenuItems();
    void addMenuItem(ClickMode p_clickMode);
    void addSubMenuItem(ClickMode p_clickMode);
    void addFavoritePair();
    // Shows the entry of the favourite pair that fits the member's ids.
    void applyFavoriteIds(const QJsonObject &p_jsonObj, const QString &p_key);
    QAction *newMenuAction(ClickMode p_clickMode);

    PopupMenuMode mode = None;
    int index = 0;
    int section = 0;
    int cntSubMenuItem = 0;
    QString main_title;
    QString sub_title;
    QString imageUrl;
    bool flagProcStar = false;
    QString data_pk;
    bool flagNoFavorite = false;

    QPixmap pixmap_albumImgDefault;
    FileDownloader *fileDownloader = nullptr;
    QLabel *lb_albumImg = nullptr;
    QLabel *lb_title = nullptr;
    QLabel *lb_subTitle = nullptr;
    StarPointWidget *starPointWidget = nullptr;
    QMenu *menu = nullptr;
    QMenu *subMenu = nullptr;
    QAction *act_addFavorite = nullptr;
    QAction *act_deleteFavorite = nullptr;
};
