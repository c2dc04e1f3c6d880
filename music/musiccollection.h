#pragma once
// The My collection page: the member's first five favourite tracks, own
// playlists and the playlists friends share, each with a "View All", or a
// login invitation when nobody is logged in. Every request of one load
// carries the cycle's token; replies of an earlier cycle change nothing.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWidget>

class DataPopup;
class Linker;
class MusicCollectionTrackDelegate;
class Proc_AddTackInPlayList;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QStackedWidget;
class VerticalScrollArea;

class MusicCollection : public QWidget
{
    Q_OBJECT
public:
    explicit MusicCollection(QWidget *parent = nullptr);
    // Asks the cloud for the collection, or shows the login notice.
    void checkLoginAndRequestData();

signals:
    void signal_clickedViewAll(QString p_viewAllMode);

public slots:
    void slot_requestData();

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_clickedViewAll();
    void slot_delegateClicked(int p_index, int p_btnType);
    void slot_playlistClicked(int p_playlistno);
    void slot_newPlaylistNameEdited(QString p_name);
    void slot_myPlaylistChanged();
    void slot_favoriteTrackChanged();
    void slot_clickedLogin();

private:
    // The stacks of the two playlist sections.
    enum PlaylistPage { Page_Login = 0, Page_Message = 1, Page_Tiles = 2 };
    struct PlaylistSection {
        QStackedWidget *stack = nullptr;
        QLabel *message = nullptr;
        QHBoxLayout *tiles = nullptr;
    };

    QWidget *createLoginNotice();
    QWidget *createTitleRow(const QString &p_title, const QString &p_viewAllMode);
    QWidget *createTrackSection();
    QWidget *createPlaylistSection(PlaylistSection &p_section, const QString &p_title, const QString &p_viewAllMode,
                                   const QString &p_emptyText, int p_height);

    void requestFavoriteTracks();
    void requestMyPlaylists();
    void requestFriendPlaylists();
    void requestPlaylists(PlaylistSection &p_section, bool p_flagFriend);
    void sendCycleRequest(int p_id, const QUrl &p_url, const QJsonObject &p_body, bool p_flagAuth);

    void setResult_favoriteTracks(const QJsonObject &p_reply);
    void setResult_myPlaylists(const QJsonObject &p_reply);
    void setResult_friendPlaylists(const QJsonObject &p_reply);
    void setResult_playlists(PlaylistSection &p_section, const QJsonObject &p_reply, bool p_flagFriend);

    void requestPlay(int p_index);

    const int HTTP_FAVORITE_TRACKS = 99;
    const int HTTP_MY_PLAYLISTS = 98;
    const int HTTP_FRIEND_PLAYLISTS = 97;
    const int HTTP_PLAY = 96;

    Linker *linker = nullptr;
    MusicCollectionTrackDelegate *delegate = nullptr;
    Proc_AddTackInPlayList *proc_addPlaylist = nullptr;
    QList<DataPopup *> list_track;
    qint64 requestToken = 0;

    QWidget *widget_loginNotice = nullptr;
    VerticalScrollArea *scrollArea = nullptr;
    QListWidget *listWidget_track = nullptr;
    PlaylistSection section_my;
    PlaylistSection section_friend;
};
