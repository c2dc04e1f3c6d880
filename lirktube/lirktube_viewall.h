#pragma once
// The "View All" list of a LirkTube row: one flowing grid of small tiles
// with the whole content of the row chosen by its type (recent, best,
// common or favourite videos, the member's, friends' or recommended
// playlists, one explore section), loaded in batches as the wheel turns
// down at the end, and played on the device for the video types.
// setData and the reload start a new load whose replies alone count.
#include "core/stalereplyguard.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>

#include <functional>

struct HttpResult;
class FlowLayout;
class QPushButton;
class QScrollArea;

namespace LirkTubeRequests {
struct Request;
}

class LirkTube_ViewAll : public QWidget
{
    Q_OBJECT
public:
    explicit LirkTube_ViewAll(QWidget *parent = nullptr);

    // {"type", "index"} of the row's "View All" button.
    void setData(QJsonObject p_jsonData);

    int tileCount() const;
    QList<QWidget *> tiles() const;
    bool isPlayBarShown() const;

private slots:
    void slot_clickedPlayAll();
    void slot_clickedPlayShuffle();
    void slot_myPlaylistChanged();

protected:
    void wheelEvent(QWheelEvent *p_event) override;

private:
    void setUIControl();
    void clearTiles();
    void enablePlayButtons(bool p_flagEnabled);
    void requestData();
    // False for a type the table does not name.
    bool requestFor(const QString &p_type);
    void sendForLoad(const LirkTubeRequests::Request &p_request, std::function<void(const HttpResult &)> p_apply);

    void applyPagedVideos(const HttpResult &p_result);
    void applyVideos(const HttpResult &p_result);
    void applyMyPlaylists(const HttpResult &p_result);
    void applyFriendPlaylists(const HttpResult &p_result);
    void applyRecommended(const HttpResult &p_result);
    void applyExplore(const HttpResult &p_result);
    void keepTotalCount(const QJsonObject &p_reply);

    void addVideoTile(const QJsonObject &p_track, bool p_flagTrackInfo = false);
    void addPlaylistTile(int p_opType, const QJsonObject &p_playlist);
    void requestPlay(bool p_flagShuffle);

    const int HTTP_PLAY = 91;
    const int HTTP_FAVORITE_TRACKS = 92;
    const int HTTP_COMMON = 93;
    const int HTTP_RECOMMEND = 94;
    const int HTTP_BEST = 95;
    const int HTTP_FRIENDS = 96;
    const int HTTP_MY_PLAYLISTS = 97;
    const int HTTP_RECENT = 98;
    const int HTTP_EXPLORE = 99;

    int index = -1;
    QString type;
    bool flagLoading = false;
    int totalCount = 0;
    int receivedCount = 0;
    // The member's playlists received so far, of any type: the next batch
    // starts there.
    int receivedPlaylists = 0;
    StaleReplyGuard loadGuard;

    QWidget *widget_playBar = nullptr;
    QList<QPushButton *> list_playButtons;
    QScrollArea *scrollArea = nullptr;
    FlowLayout *fl_tiles = nullptr;
};
