#pragma once
// The Home page of the music section: five rows of tiles under their titles,
// each with a "View All": the albums the device played last, the albums
// added last to the library, the member's own and the friends' cloud
// playlists, and artists picked at random. Each row reloads on what can
// change it (device connected or powered, member logged in, playlists
// changed); a reply for a load that has been replaced changes nothing.
#include "core/stalereplyguard.h"
#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QUrl;

class MusicHome : public QWidget
{
    Q_OBJECT
public:
    explicit MusicHome(QWidget *parent = nullptr);

    // The five rows, top to bottom.
    enum Section { Sec_RecentPlayed, Sec_RecentAdded, Sec_MyPlaylist, Sec_FriendPlaylist, Sec_Artist, Sec_Count };
    static constexpr int RECENT_PLAYED_MAX = 30;
    static constexpr int RECENT_ADDED_MAX = 10;
    static constexpr int ARTIST_MAX = 20;

    // What the playlist rows show to a visitor without a member session:
    // "It is available after login." over a "login" button that opens the
    // login dialog over p_owner. p_height 0 leaves the height free.
    static QWidget *createLoginNotice(QWidget *p_owner, int p_height = 0);

signals:
    void signal_clickedViewAll(QString p_viewAllMode);

private slots:
    void slot_clickedViewAll();
    void responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_logined();
    void slot_connected();
    void slot_powerChanged();
    void slot_myPlaylistChanged();

private:
    struct HomeSection {
        QStackedWidget *stack = nullptr;
        QLabel *message = nullptr;
        QHBoxLayout *tiles = nullptr;
        int tilePage = 1;
        // Raised by every load; a reply tagged with an older one is dropped.
        StaleReplyGuard replyGuard;
    };

    QWidget *createSection(Section p_section, const QString &p_title, const QString &p_viewAllMode,
                           const QString &p_text, int p_textHeight);
    QWidget *createTitleRow(const QString &p_title, const QString &p_viewAllMode);
    QLabel *createTextPage(const QString &p_text, int p_height);
    QWidget *createTileRow(HomeSection &p_section, bool p_flagArtist);

    // Empties a row and starts its next load.
    void startLoad(Section p_section, int p_page);
    // A tile of kind Tile for p_data at the end of the row, built under the
    // row's widget so that its tree is styled once.
    template <class Tile>
    void appendTile(Section p_section, const QJsonObject &p_data);
    void showTilesIfAny(Section p_section);
    void sendRequest(Section p_section, int p_id, const QUrl &p_url, const QJsonObject &p_body, bool p_flagAuth);

    void loadDeviceSections();
    void loadMemberSections();
    void loadRecentPlayed();
    void loadRecentAdded();
    void loadArtists();
    void loadMyPlaylists();
    void loadFriendPlaylists();
    void loadPlaylists(Section p_section);

    void setResultOfRecentPlayed(const QJsonObject &p_reply);
    void setResultOfPlaylists(Section p_section, const QJsonObject &p_reply);

    QMutex mutex;
    HomeSection sections[Sec_Count];
};
