#pragma once
// One LirkTube playlist of the cloud: its header (cover, title, memo, five
// rating stars, owner or share label, tags, more, Play All, Shuffle Play)
// above one row per video (its first 30). Rows play, add their video to one
// of the member's playlists, switch its favourite mark and open its menu.
// Each setData and reload starts a new load: replies of an earlier one are
// dropped, so rows are never doubled or mixed with another playlist's.
#include "core/stalereplyguard.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QWidget>

#include <functional>

struct HttpResult;
class ClickableLabel;
class CoverFetcher;
class Data_LT_PlayList;
class Data_LT_Track;
class FlowLayout;
class ImageLabel;
class Linker;
class LirktubeDelegate;
class Proc_AddLirktubeInPlayList;
class QLabel;
class QListWidget;
class QPushButton;

namespace LirkTubeRequests {
struct Request;
}

class LirkTube_PlayList : public QWidget
{
    Q_OBJECT
public:
    explicit LirkTube_PlayList(QWidget *parent = nullptr);

    // A playlist object with the keys of Data_LT_PlayList.
    void setData(QJsonObject p_jsonData);

    // "Views 1,234Count"; empty below one view.
    static QString viewText(const QString &p_viewCount);

signals:
    void signal_changedMenuName(QString p_menuName);

private slots:
    void slot_delegateClicked(int p_index, int p_btnType);
    void slot_playlistClicked(int p_playlistno);
    void slot_newPlaylistNameEdited(QString p_name);
    void slot_clickedStar();
    void slot_clickedMore();
    void slot_clickedPlay();
    void slot_clickedShuffle();
    void slot_myPlaylistTrackChanged();

private:
    void setUIControl();
    QWidget *createHeader();
    QWidget *createTextColumn();

    void load();
    void showHeader();
    void refreshStars();
    void refreshTags();
    bool isOwnPlaylist() const;

    void applyRecord(const HttpResult &p_result);
    void applyTracks(const HttpResult &p_result);
    void applyFavorite(int p_row, const HttpResult &p_result);
    void applyStar(const HttpResult &p_result);

    void appendRow(int p_index);
    void fetchThumbnail(int p_index);
    void toggleFavorite(int p_row);
    bool isRow(int p_row) const { return p_row >= 0 && p_row < list_track.size(); }
    // Every video for p_row < 0, else the one of that row.
    QJsonArray deviceItems(int p_row) const;
    void requestPlay(const QJsonArray &p_items, bool p_flagShuffle);
    QJsonObject popupItem(int p_row, bool p_flagFavoriteId) const;
    void showVideoMenu(int p_row);
    // Sends p_request for the load under way; its handler runs only while
    // no later load started.
    void sendForLoad(const LirkTubeRequests::Request &p_request, std::function<void(const HttpResult &)> p_apply);

    const int HTTP_FAVORITE = 92;
    const int HTTP_PLAY = 95;
    const int HTTP_STAR = 97;
    const int HTTP_TRACKS = 98;
    const int HTTP_RECORD = 99;

    Linker *linker = nullptr;
    Data_LT_PlayList *data_playlist = nullptr;
    int playlistNo = 0;
    int savedStar = 0;
    QList<Data_LT_Track *> list_track;
    StaleReplyGuard loadGuard;

    LirktubeDelegate *delegate = nullptr;
    Proc_AddLirktubeInPlayList *proc_add = nullptr;
    CoverFetcher *thumbnails = nullptr;
    ImageLabel *lb_cover = nullptr;
    QLabel *lb_title = nullptr;
    QLabel *lb_memo = nullptr;
    QLabel *lb_owner = nullptr;
    QList<ClickableLabel *> list_star;
    FlowLayout *fl_tags = nullptr;
    QListWidget *listWidget = nullptr;
};
