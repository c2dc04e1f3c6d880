#pragma once
// The page of one album of the device library: cover, title, artist, the
// album's stars (kept on the device) and favourite mark (kept in the
// member's cloud), play all and shuffle, the add-to-playlist and information
// buttons, and the album's tracks in track order under a "track" tab. Stars
// and favourite show a change at once and go back when it is refused.
#include "core/abstractpage.h"

#include <QJsonObject>
#include <QList>
#include <QPixmap>
#include <QString>

class ClickableLabel;
class FileDownloader;
class Proc_MusicTrackActions;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TopMenuBar;

class AlbumDetail : public AbstractPage
{
    Q_OBJECT
public:
    explicit AlbumDetail(QWidget *parent = nullptr);

    void setDataABSPage(QJsonObject p_data) override;
    QJsonObject getDataJson() override;

    static constexpr int HTTP_STAR_GET = 11;
    static constexpr int HTTP_STAR_SET = 12;
    static constexpr int HTTP_FAVORITE_SET = 58;
    static constexpr int HTTP_FAVORITE_GET = 59;

signals:
    void signal_clickedMovePage(QJsonObject p_data);
    void signal_changedMenuName(QString p_menuName);

public slots:
    void slot_changedSubTabUI(QJsonObject p_data) override;
    void slot_loadImage();

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_requestAlbumFavorite();
    void slot_clickedStar();
    void slot_openDlgInfo();
    void slot_playAll();
    void slot_playShuffle();
    void slot_addPlayListTrack();
    void slot_playlistClickedTrack();

private:
    void setInit();
    void setUIControl();
    QWidget *createHeader();
    QLayout *createStarRow();
    QLayout *createButtonRow();
    QLayout *createPlayRow();
    void getAlbumImgFromDB();
    void getAlbumKeyFromDB();
    void setTrackListFromDB();
    void showSubTabContent(const QString &p_code);
    void changeStarUI();
    void changeAlbumFavoritesUI();
    void requestGetStarRate();
    void requestGetAlbumFavorites();
    void setResultOfGetStarRate(const QJsonObject &p_reply);
    void setResultOfSetStarRate(const QJsonObject &p_reply);
    void setResultOfSetAlbumFavorites(const QJsonObject &p_reply);
    void send(int p_id, const QUrl &p_url, const QJsonObject &p_body);
    void setTitle(const QString &p_title);

    int op_type = 14;
    QString albumImg;
    QString albumTitle;
    int album_id = 0;
    QString album_key;
    QString artist;
    int cntStar = 0;
    int cntStar_previous = 0;
    bool flagFavorite = false;

    QPixmap pixmap_favOn;
    QPixmap pixmap_favOff;
    QPixmap pixmap_default;
    QPixmap pixmap_cover;
    FileDownloader *fileDownloader = nullptr;
    Proc_MusicTrackActions *trackActions = nullptr;

    QLabel *lb_cover = nullptr;
    QLabel *lb_title = nullptr;
    QLabel *lb_artist = nullptr;
    QList<ClickableLabel *> list_star;
    QPushButton *btn_fav = nullptr;
    TopMenuBar *menubar = nullptr;
    QVBoxLayout *vl_tracks = nullptr;
};
