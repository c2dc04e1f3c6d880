#pragma once
// A grid of tiles of one kind, the full list behind a "View All" and the
// genre, artist and composer tabs of the classification page. The list type
// chosen at construction fixes where the items come from (the library, the
// device or the cloud), which tile shows them, the grid's spacing and
// whether a downward wheel turn past the end reads the next page. Each
// refresh starts from an empty grid; a reply for an earlier refresh changes
// nothing, and so does a reply that arrives after the page was left. The
// playlist grids ask the cloud only for a logged-in member; without one
// they show the login notice of the music home instead, and load once a
// login happens while they are shown.
#include "core/stalereplyguard.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QWidget>

class FlowLayout;
class FrameWidget;
class QScrollArea;

class MusicList_Group : public QWidget
{
    Q_OBJECT
public:
    enum ListType {
        Type_Genre = 0,
        Type_Artist = 1,
        Type_Composer = 2,
        Type_RecentPlayed = 3,
        Type_RecentAdded = 4,
        Type_MyPlaylist = 5,
        Type_FriendPlaylist = 6,
        Type_RecommendArtist = 7,
        Type_SearchAlbum = 8,
        Type_SearchArtist = 9,
    };

    explicit MusicList_Group(int p_listType, QWidget *parent = nullptr);
    int getListType() const { return listType; }
    // Stores the text, clears the grid and reads the matches again.
    void setSearchText(QString p_text);
    QString getSearchText() const { return searchText; }
    // Runs the read or request of the list type, after the tiles shown.
    void requestData();
    int tileCount() const;
    // The login notice is shown in place of the grid (playlist grids only).
    bool isLoginNoticeShown() const;

public slots:
    // Clears the grid and reads or requests it again.
    void slot_myPlaylistChanged();

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_logined();

protected:
    void wheelEvent(QWheelEvent *event) override;
    // Leaving the page (another page shown in its place) drops the replies
    // still on their way; every visit refreshes the grid anyway.
    void hideEvent(QHideEvent *event) override;

private:
    void clearGrid();
    bool isPagedType() const;
    bool isPlaylistType() const;
    void showLoginNotice(bool p_flagShow);
    // The page of library rows after the tiles shown; empty for the
    // device and cloud types.
    QJsonArray readLibraryPage();
    void requestRemote();
    FrameWidget *createTile(QWidget *p_parent);
    void appendTiles(const QJsonArray &p_items);

    int listType = 0;
    QString searchText;
    // Raised by every refresh; replies tagged with an older one are dropped.
    StaleReplyGuard replyGuard;
    bool flagReading = false;
    FlowLayout *flowLayout = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *widget_loginNotice = nullptr;
};
