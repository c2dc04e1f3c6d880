#pragma once
// The page of one album of the device library: cover, title, artist, the
// album's stars (kept on the device) and favourite mark (kept in the
// member's cloud), play all and shuffle, the add-to-playlist and information
// buttons, and the album's tracks in track order under a "track" tab. Stars
// and favourite show a change once the device or the cloud has accepted it;
// a refusal leaves them and says so. Answers and covers of an album shown
// before are dropped.
#include "core/stalereplyguard.h"
#include "core/abstractpage.h"

#include <QVariant>

#include <QJsonObject>
#include <QList>
#include <QPixmap>
#include <QString>

class CoverFetcher;
class QImage;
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
    void slot_loadImage(const QImage &p_image);

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_requestAlbumFavorite();
    void slot_openDlgInfo();
    void slot_addPlayListTrack();
    void slot_playlistClickedTrack();

private:
    void setInit();
    void setUIControl();
    QWidget *createHeader();
    QLayout *createStarRow();
    QLayout *createButtonRow();
    void getAlbumImgFromDB();
    void getAlbumKeyFromDB();
    void setTrackListFromDB();
    void showSubTabContent(const QString &p_code);
    void changeStarUI();
    void changeAlbumFavoritesUI();
    void requestGetStarRate();
    void requestSetStarRate(int p_asked);
    void requestGetAlbumFavorites();
    void setResultOfGetStarRate(const QJsonObject &p_reply);
    // A change shows once accepted: p_asked is what the click asked for.
    void setResultOfSetStarRate(int p_asked, const QJsonObject &p_reply);
    void setResultOfSetAlbumFavorites(bool p_flagAsked, const QJsonObject &p_reply);
    void downloadCover(const QUrl &p_url);
    // p_asked travels with the request to its answer.
    void send(int p_id, const QUrl &p_url, const QJsonObject &p_body, const QVariant &p_asked = QVariant());
    void setTitle(const QString &p_title);

    int op_type = 14;
    QString albumImg;
    QString albumTitle;
    int album_id = 0;
    QString album_key;
    QString artist;
    int cntStar = 0;
    bool flagFavorite = false;
    bool flagFavoriteChanging = false;
    // Which album the page shows; answers for an earlier one are dropped.
    StaleReplyGuard replyGuard;

    QPixmap pixmap_favOn;
    QPixmap pixmap_favOff;
    QPixmap pixmap_default;
    QPixmap pixmap_cover;
    CoverFetcher *covers = nullptr;
    Proc_MusicTrackActions *trackActions = nullptr;

    QLabel *lb_cover = nullptr;
    QLabel *lb_title = nullptr;
    QLabel *lb_artist = nullptr;
    QList<QPushButton *> list_star;
    QPushButton *btn_fav = nullptr;
    TopMenuBar *menubar = nullptr;
    QVBoxLayout *vl_tracks = nullptr;
};
