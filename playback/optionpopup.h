#pragma once
// The framed popup of one item (track, album, playlist, file, radio channel,
// video) that opens at the pointer from an item's "more" button: a header
// with cover, titles and five stars, and a menu that depends on the item's
// kind ("op_type"). It sends the device's play commands for the item's
// source ("mainMenuCode"), reads and writes the item's star rating, deletes
// cloud playlist entries and asks its host for page jumps.
#include "core/stalereplyguard.h"
#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

class DataPopup;
class FileDownloader;
class Linker;
class NetworkHttp;
class QAction;
class QLabel;
class QMenu;
class StarPointWidget;

class OptionPopup : public QDialog
{
    Q_OBJECT
public:
    explicit OptionPopup(QWidget *parent = nullptr);
    ~OptionPopup() override;

    void setDataPopup(QJsonObject p_data);
    // Moves the top-left corner to the global point and shows the popup.
    void showPopup(int x, int y);
    QJsonObject getDataJson() const;

signals:
    void signal_clickedMovePage(QJsonObject p_data);
    void signal_clickedMovePage_mustMainMenu(int mainMenuCode, QJsonObject p_data);
    void signal_clicked_play();

public slots:
    void slot_clickedPlay();

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_loadImage();
    void slot_clickedStar(int p_rating);
    void slot_gotoPage();
    void slot_clickedAddPlayList();
    void slot_clickedDelete();
    void slot_clicked_subAddLast();
    void slot_clicked_subAddEmpty();
    void slot_clicked_subAddCurrNext();
    void slot_clicked_subPlayFromCurr();
    void slot_clicked_subPlayFromCurrEmpty();
    void slot_clicked_subPlayFromCurrLast();

private:
    // The seven play entries.
    enum class PlayAction { Now, AddLast, AddEmpty, AddCurrNext, FromCurr, FromCurrEmpty, FromCurrLast };
    // Where the item's star rating lives.
    enum class RatingTarget { None, CloudPlaylist, Device, TubeTrack, TubePlaylist };

    void setUIControl();
    QAction *newAction(const QString &p_text, void (OptionPopup::*p_slot)(), const QString &p_pageCode = QString());
    void parseData(const QJsonObject &p_data);
    void setHeader();
    void setCover();
    void setMenu();
    void setSubMenu(bool p_flagFromHere);

    struct PlaySpec {
        int mode;                  // play mode the device is sent
        int requestId;
        QString unserved;          // shown for a source it does not serve
        QList<int> codes;          // source codes it serves
    };
    static PlaySpec playSpec(PlayAction p_action);
    void sendPlay(PlayAction p_action);
    QJsonArray playItems(bool p_flagForUsb, bool p_flagForNetwork) const;

    RatingTarget ratingTarget() const;
    int deviceRatingId() const;
    void requestRating();
    void requestSetRating(int p_rating);
    void applyStar(int p_star);

    NetworkHttp *newRequest(StaleReplyGuard::Token p_star = 0);
    NetworkHttp *sendJson(int p_id, const QUrl &p_url, const QJsonObject &p_body,
                          StaleReplyGuard::Token p_star = 0);
    NetworkHttp *sendForm(int p_id, const QUrl &p_url, const QUrlQuery &p_form,
                          StaleReplyGuard::Token p_star = 0);
    void handleReply(int p_id, const QJsonObject &p_jsonObject, bool flagCurrentStar);

    Linker *linker = nullptr;

    int mainMenuCode = 0;
    int op_type = 0;
    QString albumImg;
    int cntStar = 0;
    QString mainTitle;
    QString subTitle;
    QString playurl;
    bool isAlbum = false;
    int playListNo = 0;
    bool flagPlayListMy = false;
    QJsonObject jsonObj_data;
    QJsonObject jsonObj_playListInfo;
    QJsonArray jsonArr_playlistAdd;
    QList<DataPopup *> list_data;

    // Each star request takes a token; a reply that a later star click
    // overtook is dropped.
    StaleReplyGuard starGuard;
    int requestedStar = 0; // the rating the current star request asks for

    QPixmap pixmap_albumImgDefault;
    FileDownloader *fileDownloader = nullptr;
    QLabel *lb_albumImg = nullptr;
    QLabel *lb_title = nullptr;
    QLabel *lb_subTitle = nullptr;
    QWidget *widget_topAlbumInfo = nullptr;
    StarPointWidget *widget_star = nullptr;
    QMenu *menu = nullptr;
    QMenu *subMenu = nullptr;

    QAction *act_play = nullptr;
    QAction *act_addPlayList = nullptr;
    QAction *act_metaInfo = nullptr;
    QAction *act_goArtist = nullptr;
    QAction *act_goAlbum = nullptr;
    QAction *act_goPlayList = nullptr;
    QAction *act_subscribeInfo = nullptr;
    QAction *act_delete = nullptr;
    QAction *act_subAddLast = nullptr;
    QAction *act_subAddEmpty = nullptr;
    QAction *act_subAddCurrNext = nullptr;
    QAction *act_subPlayFromCurr = nullptr;
    QAction *act_subPlayFromCurrEmpty = nullptr;
    QAction *act_subPlayFromCurrLast = nullptr;
};
