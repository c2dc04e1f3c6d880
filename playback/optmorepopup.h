#pragma once
// The "more" menu of one item of the streaming-service pages and of the
// full-screen view: a small header (cover, two lines, optional stars) above
// the entries of the item's kind. It acts on nothing itself: the chosen
// entry goes back to the page that opened it, with the item's index and
// section, and the popup closes.
#include "widget/optmoretypes.h"

#include <QDialog>
#include <QJsonObject>
#include <QPixmap>
#include <QString>

class FileDownloader;
class QAction;
class QLabel;
class QMenu;
class StarPointWidget;

class OptMorePopup : public QDialog, public OptMoreTypes
{
    Q_OBJECT
public:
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
    // Both star answers show the rating they bring and end their request.
    void finishStarRequest(QObject *p_proc, int p_starRate);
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
