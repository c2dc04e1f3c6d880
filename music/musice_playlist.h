#pragma once
// The page of one cloud music playlist, the member's own or a friend's:
// cover, name, description, owner or sharing state, tags, stars, heart and
// the tracks, which play on the device from wherever their files lie.
//
// One page serves every playlist. Each load has a generation: replies and
// covers of an earlier load are dropped, and the playlist's own changes
// (heart, stars) apply only to the playlist they were asked for. Hearts and
// stars change when the cloud has accepted them, never before.
#include "core/stalereplyguard.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

class ClickableLabel;
class Data_M_PlayList;
class FlowLayout;
class ImageLabel;
class Linker;
class MusicDelegate;
class NetworkHttp;
class QLabel;
class QListWidget;
class QPushButton;

namespace CloudApi {
struct Request;
}

class Musice_playlist : public QWidget
{
    Q_OBJECT
public:
    explicit Musice_playlist(QWidget *parent = nullptr);
    // Shows the playlist of the navigation data ("playListNo",
    // "flagPlayListMy") and asks the cloud for it.
    void setData(QJsonObject p_jsonData);

signals:
    void signal_changedMenuName(QString p_menuName);

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonData);
    void slot_delegateClicked(int p_index, int p_btnType);
    void slot_clickedStar();
    void slot_clickedHeart();
    void slot_clickedMore();
    void slot_clickedPlay();
    void slot_clickedShuffle();
    void slot_myPlaylistTrackChanged();

private:
    QWidget *createHeader();
    QWidget *createStarRow();
    QWidget *createButtonRow();
    QWidget *createPlayRow();

    void requestTracks();
    // Sends a cloud request of the shown playlist, tagged with its number
    // and the current load generation.
    NetworkHttp *sendCloudRequest(const CloudApi::Request &p_request);
    // True when the member may change the playlist; else the toast p_refusal.
    bool canChange(const QString &p_refusal);

    void setResult_playlist(const QJsonObject &p_reply);
    void setResult_playlistFavorite(const QJsonObject &p_reply, bool p_flagFavorite);
    void setResult_playlistStar(const QJsonObject &p_reply, int p_star);
    void setResult_trackFavorite(int p_index, const QJsonObject &p_reply, bool p_flagFavorite);

    void showHeader();
    void setOwnerText();
    void appendTrackRow(int p_index);
    void setFavoriteIcon();
    void setStarIcons();
    void setTags();
    // The favourite mark of a track, in the record and in its row.
    void setTrackFavorite(int p_index, bool p_flagFavorite);
    void requestTrackFavorite(int p_index);

    // Every track's play item for a negative index, else that track's.
    QJsonArray getPlayItemArray(int p_index) const;
    QJsonObject playlistOptionData() const;
    QJsonObject trackOptionData(int p_index) const;
    void requestPlay(const QJsonArray &p_items, bool p_flagShuffle);
    void playAll(bool p_flagShuffle);

    const int HTTP_PLAYLIST = 99;
    const int HTTP_PLAYLIST_FAVORITE = 96;
    const int HTTP_PLAYLIST_STAR = 97;
    const int HTTP_PLAY = 95;
    const int HTTP_TRACK_FAVORITE = 92;

    Linker *linker = nullptr;
    Data_M_PlayList *record = nullptr;
    MusicDelegate *delegate = nullptr;
    int playListNo = 0;
    StaleReplyGuard loadGuard;

    QPixmap pixmap_heartOn;
    QPixmap pixmap_heartOff;
    ImageLabel *lb_cover = nullptr;
    QLabel *lb_title = nullptr;
    QLabel *lb_memo = nullptr;
    QLabel *lb_owner = nullptr;
    QList<ClickableLabel *> list_star;
    QWidget *widget_star = nullptr;
    FlowLayout *flow_tags = nullptr;
    QPushButton *btn_heart = nullptr;
    QPushButton *btn_more = nullptr;
    QListWidget *listWidget_track = nullptr;
};
