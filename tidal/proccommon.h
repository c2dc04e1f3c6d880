#pragma once
// Client of the TIDAL web API. Every request creates its own NetworkHttp;
// every reply comes back to slot_responseHttp, is turned into records and
// leaves through one completion signal. A client holds no state a request
// depends on; the genre and mood lists are shared by all clients.
#include "core/networkhttp.h"
#include "service/records/tidal/albumitemdata.h"
#include "service/records/tidal/artistitemdata.h"
#include "service/records/tidal/playlistitemdata.h"
#include "tidal/tokeninfo.h"
#include "service/records/tidal/trackitemdata.h"
#include "service/records/tidal/videoitemdata.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

namespace tidal {

class ProcCommon : public QObject {
    Q_OBJECT
public:
    // Request ids sent with each request and returned with its reply.
    enum HttpRequestType {
        Get_Token = 0,
        Get_refreshToken = 1,
        Get_Session = 2,
        Get_Subscription = 3,
        GetList_Playlists = 10,
        GetList_Albums = 11,
        GetList_Artists = 12,
        GetList_Tracks = 13,
        GetList_Videos = 14,
        GetList_Items_Playlist = 15,
        GetList_Items_Album = 16,
        GetList_My_Favorite_Playlists = 17,
        GetList_My_Favorite_Albums = 18,
        GetList_My_Favorite_Tracks = 19,
        GetList_My_Favorite_Videos = 20,
        GetList_My_Favorite_Artists = 21,
        Get_AlbumInfo = 22,
        Get_ArtistInfo = 23,
        Get_ArtistBioText = 24,
        GetAll_UserFavorites = 25,
        Favorite_Add_Album = 26,
        Favorite_Add_Artist = 27,
        Favorite_Add_Track = 28,
        Favorite_Add_Playlist = 29,
        Favorite_Add_Video = 30,
        Favorite_Delete_Album = 31,
        Favorite_Delete_Artist = 32,
        Favorite_Delete_Track = 33,
        Favorite_Delete_Playlist = 34,
        Favorite_Delete_Video = 35,
        GetList_My_Created_Playlists = 36,
        UserCreatePlaylist_Delete = 37,
        UserCreatePlaylist_Add_Tracks = 38,
        GetList_TrackIds_Playlist = 39,
        GetList_TrackIds_Album = 40,
        DeleteItems_in_MyCreatedPlaylist = 41,
        Search_GetList_Track = 42,
        Search_GetList_Artist = 43,
        Search_GetList_Album = 44,
        Search_GetList_Playlist = 45,
        Search_GetList_Video = 46,
        GetList_Genres = 1001,
        GetList_Moods = 1002,
        Login = 1900,
        Logout = 1901,
    };
    Q_ENUM(HttpRequestType)

    // Sent as their key names.
    enum DataOrderOption {
        NAME = 0,
        DATE = 1,
    };
    Q_ENUM(DataOrderOption)

    enum DataOrderDirection {
        DESC = 0,
        ASC = 1,
    };
    Q_ENUM(DataOrderDirection)

    enum TidalSearch_ContentType {
        Tracks = 0,
        Artists = 1,
        Albums = 2,
        Playlists = 3,
        Videos = 4,
    };
    Q_ENUM(TidalSearch_ContentType)

    // One genre or mood: its shown name and the identifier the list paths take.
    struct GenreMoodInfo {
        QString name;
        QString path;
    };

    explicit ProcCommon(QObject *parent);

    // ---- login, session and stored token
    // Exchanges Global::tidal_codeValue (with the login's PKCE verifier).
    void request_token_byAuthCode();
    void request_getRefreshToken();
    void request_getSession();
    void request_getSubscription(int userId);
    // Empties the stored token, sends the logout signed with the token in
    // memory, then clears the login in memory; successLogout follows the
    // reply, whatever it is.
    void request_logout();

    TokenInfo loadToken_fromDB();
    TokenInfo getToken_fromDB();
    void saveToken_toDB(const TokenInfo &p_token);
    void clearToken_inDB();
    // The same without waiting for the credential store: the token comes
    // later through p_done, on p_context's thread and never after p_context
    // is gone; the session passes and the reply handlers use these, so that
    // no event loop runs inside them. A token being saved is the one read.
    using TokenDone = std::function<void(const tidal::TokenInfo &p_token)>;
    static void loadToken_fromDBAsync(QObject *p_context, TokenDone p_done);
    static void getToken_fromDBAsync(QObject *p_context, TokenDone p_done);
    // The row is written once the store has taken the secrets, whatever
    // became of the object that asked; a clear in between drops it.
    static void saveToken_toDBAsync(const TokenInfo &p_token);
    void exec_sqlList(const QStringList &p_sqlList);

    // ---- catalogue lists; p_path is relative to the API base ("featured/new/albums")
    void request_list_playlists(QString p_path, int p_limit, int p_offset);
    void request_list_albums(QString p_path, int p_limit, int p_offset);
    void request_list_artists(QString p_path, int p_limit, int p_offset);
    void request_list_tracks(QString p_path, int p_limit, int p_offset);
    void request_list_videos(QString p_path, int p_limit, int p_offset);
    void request_list_items_of_playlist(QString p_uuid, int p_limit, int p_offset);
    void request_list_items_of_album(int p_albumId);

    // ---- the user's favourites and own playlists
    void request_list_myFavoritePlaylists(DataOrderOption p_order, DataOrderDirection p_direction, int p_limit,
                                          int p_offset);
    void request_list_myFavoriteAlbums(DataOrderOption p_order, DataOrderDirection p_direction, int p_limit,
                                       int p_offset);
    void request_list_myFavoriteTracks(DataOrderOption p_order, DataOrderDirection p_direction, int p_limit,
                                       int p_offset);
    void request_list_myFavoriteVideos(DataOrderOption p_order, DataOrderDirection p_direction, int p_limit,
                                       int p_offset);
    void request_list_myFavoriteArtists(DataOrderOption p_order, DataOrderDirection p_direction, int p_limit,
                                        int p_offset);
    // jsonObj_opt comes back unchanged with the reply.
    void request_list_myCreatedPlaylists(DataOrderOption p_order, DataOrderDirection p_direction, int p_limit,
                                         int p_offset, QJsonObject jsonObj_opt);

    // ---- single items
    void request_album(int p_albumId);
    void request_artist(int p_artistId);
    void request_artist_bioText(int p_artistId);

    // The only request on the first copy of the API base.
    void request_search(QString p_text, int p_limit, int p_offset, TidalSearch_ContentType p_type);

    // Nothing is sent while the list holds entries.
    void request_getListGenres();
    void request_getListMoods();
    static int getCount_listGenre();
    static int getCount_listMood();
    // An empty pair for an index outside the list.
    static GenreMoodInfo getGenreInfo(int p_index);
    static GenreMoodInfo getMoodInfo(int p_index);

    // The ids of the logged-in TIDAL user's favourite albums, tracks,
    // playlists, artists and videos.
    void request_listAll_myFavoritesIds();

    // ---- favourites; each reports its outcome through completeReq_changeFavorite
    void request_add_favoriteAlbum(int albumId);
    void request_add_favoriteArtist(int artistId);
    void request_add_favoriteTrack(int trackId);
    void request_add_favoritePlaylist(QString uuid);
    void request_add_favoriteVideo(int videoId);
    // POST with "countryCode" on the URL and one form item p_bodyKey = p_value.
    void request_add_favorite(HttpRequestType p_id, const QString &p_bodyKey, const QString &p_value,
                              const QString &p_pathWord);
    void request_delete_favoriteAlbum(int albumId);
    void request_delete_favoriteArtist(int artistId);
    void request_delete_favoriteTrack(int trackId);
    void request_delete_favoritePlaylist(QString uuid);
    void request_delete_favoriteVideo(int videoId);
    void request_delete_favorite(HttpRequestType p_id, const QString &p_value, const QString &p_pathWord);

    // ---- own playlists; the new tracks go to the start of the playlist
    void request_add_items_in_myPlaylist(QString uuid, QString itemIds);
    void request_add_track_in_myPlaylist(QString uuid, int trackId);
    // Fetch the track ids first (all pages of a playlist), then add them.
    void request_add_album_in_myPlaylist(QString uuid, int albumId);
    void request_add_playlist_in_myPlaylist(QString uuid, QString playlistUuid);
    // p_passData {"playlist_uuid_target"} comes back with the ids.
    void request_list_trackIds_ofAlbum(int albumId, QJsonObject passData);
    void request_list_trackIds_ofPlaylist(QString playlistUuid, QJsonObject passData);
    // p_indexes: item positions in the playlist, sent in the given order.
    void request_delete_items_in_myPlaylist(QString uuid, QStringList indexes);
    void request_delete_my_playlist(QString uuid, QJsonObject jsonObj_opt);

    // offset + limit >= totalNumberOfItems, each 0 when missing.
    static bool is_lastPage(const QJsonObject &p_jsonObj);

    // The chain this client serves has had, or runs, its one token refresh:
    // a failed genre list starts none of its own.
    void setFlagRefreshed(bool p_flag) { flagRefreshed = p_flag; }

signals:
    void signal_completeReq_getToken(bool flagSuccess, QString errorMsg);
    void signal_completeReq_getRefreshToken(bool flagSuccess, QString errorMsg);
    void signal_completeReq_getSession(QString errorMsg, QJsonObject jsonObj_session);
    // errorMsg empty on success; the subscription reply.
    void signal_completeReq_getSubscription(QString errorMsg, QJsonObject jsonObj_session);
    void signal_completeReq_getListGenre(bool flagSuccess, QString errorMsg);
    void successLogout();

    void completeReq_list_playlists(QList<tidal::PlaylistItemData> list_playlist, QJsonArray jsonArr_dataToPlay,
                                    bool flag_lastPage);
    void completeReq_list_albums(QList<tidal::AlbumItemData> list_album, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage);
    void completeReq_list_artists(QList<tidal::ArtistItemData> list_artist, bool flag_lastPage);
    void completeReq_list_tracks(QList<tidal::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage);
    void completeReq_list_videos(QList<tidal::VideoItemData> list_video, bool flag_lastPage);
    void completeReq_list_items_of_playlist(QList<tidal::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                            bool flag_lastPage);
    void completeReq_list_items_of_album(QList<tidal::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                         bool flag_lastPage);
    void completeReq_list_myCreatedPlaylists(QList<tidal::PlaylistItemData> list_playlist,
                                             QJsonArray jsonArr_dataToPlay, bool flag_lastPage,
                                             QJsonObject jsonObj_opt);
    void completeReq_list_myFavoritePlaylists(QList<tidal::PlaylistItemData> list_playlist,
                                              QJsonArray jsonArr_dataToPlay, bool flag_lastPage);
    void completeReq_list_myFavoriteAlbums(QList<tidal::AlbumItemData> list_album, QJsonArray jsonArr_dataToPlay,
                                           bool flag_lastPage);
    void completeReq_list_myFavoriteTracks(QList<tidal::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                           bool flag_lastPage);
    void completeReq_list_myFavoriteArtists(QList<tidal::ArtistItemData> list_artist, bool flag_lastPage);
    void completeReq_list_myFavoriteVideos(QList<tidal::VideoItemData> list_video, bool flag_lastPage);
    void completeReq_album(tidal::AlbumItemData data_album);
    void completeReq_artist(tidal::ArtistItemData data_artist);
    void completeReq_artist_bioText(QString bioText);
    // Keys "ALBUM", "TRACK", "PLAYLIST", "ARTIST", "VIDEO": arrays of ids.
    void completeReq_listAll_myFavoritesIds(QJsonObject jsonObj);

    void completeReq_add_items_in_myPlaylist(bool flagSuccess);
    void completeReq_list_trackIds_toAddPlaylist(QString playlist_uuid_target, QString track_ids);
    void completeReq_delete_items_in_myPlaylist(bool flagSuccess);
    void completeReq_delete_my_playlist(bool flagSuccess);
    // A favourite add (26-30) or delete (31-35) answered; a refused one lets
    // the view put the heart back.
    void completeReq_changeFavorite(int p_requestId, bool flagSuccess);

public slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObj);
    void slot_getDone_trackIds_toAddPlaylist(QString playlist_uuid_target, QString track_ids);
    // After the refresh a failed genre request started: genres and moods
    // again, and the session to the device.
    void slot_getToken(bool flagSuccess, QString errorMsg);

private:
    // A list page of a reply: the API objects and whether it is the last page.
    struct Page {
        QJsonArray items;
        bool lastPage = true;
    };

    // Sends p_url (with p_query by p_method); an invalid URL sends nothing
    // and ends, on the next turn of the event loop, as a failed reply.
    void send(int p_id, const QUrl &p_url, const QUrlQuery &p_query, NetworkHttp::RequestMethod p_method,
              const QJsonObject &p_passData = QJsonObject(),
              NetworkHttp::HeaderOption p_header = NetworkHttp::Tidal_AccessToken,
              const QHash<QString, QByteArray> &p_formLiterals = QHash<QString, QByteArray>());
    // "%1/..." on the second API base; each argument becomes one path segment.
    static QUrl apiUrl(const QString &p_template, const QStringList &p_segments = QStringList());
    // A caller's relative path on the second API base; invalid when it holds
    // "?", "#" or a "." or ".." step. Each step is taken as written or
    // percent-encoded ("genres/a%2Fb/tracks": three steps).
    static QUrl callerPathUrl(const QString &p_path);
    static QUrlQuery countryQuery();
    static void addPaging(QUrlQuery &p_query, int p_limit, int p_offset);
    void request_list(HttpRequestType p_id, const QString &p_path, int p_limit, int p_offset);
    void request_myList(HttpRequestType p_id, const QString &p_kindPath, DataOrderOption p_order,
                        DataOrderDirection p_direction, int p_limit, int p_offset,
                        QJsonObject p_passData = QJsonObject());

    void dispatch(int p_id, const QJsonObject &p_jsonObj, const QJsonObject &p_passData, int p_httpStatus = 0);
    void noteReplyDone();
    bool dispatch_lists(int p_id, const QJsonObject &p_jsonObj, const QJsonObject &p_passData);
    bool dispatch_search(int p_id, const QJsonObject &p_jsonObj);
    // Emits the records of a page through a list signal with or without
    // the array behind them.
    template <typename Record>
    void emitList(void (ProcCommon::*p_signal)(QList<Record>, QJsonArray, bool), const Page &p_page,
                  Record (*p_make)(const QJsonObject &))
    {
        emit(this->*p_signal)(convertPage(p_page, p_make), p_page.items, p_page.lastPage);
    }
    template <typename Record>
    void emitList(void (ProcCommon::*p_signal)(QList<Record>, bool), const Page &p_page,
                  Record (*p_make)(const QJsonObject &))
    {
        emit(this->*p_signal)(convertPage(p_page, p_make), p_page.lastPage);
    }
    template <typename Record>
    static QList<Record> convertPage(const Page &p_page, Record (*p_make)(const QJsonObject &))
    {
        QList<Record> out;
        for (const QJsonValue &v : p_page.items)
            out.append(p_make(v.toObject()));
        return out;
    }
    static Page directPage(const QJsonObject &p_jsonObj);
    static Page wrappedPage(const QJsonObject &p_jsonObj);
    static Page searchPage(const QJsonObject &p_jsonObj, const QString &p_kind);
    bool dispatch_session(int p_id, const QJsonObject &p_jsonObj, int p_httpStatus);
    void setResult_getToken(const QJsonObject &p_jsonObj);
    void setResult_getRefreshToken(const QJsonObject &p_jsonObj);
    void setResult_getListGenres(const QJsonObject &p_jsonObj);
    TokenInfo readToken_fromDB(bool p_flagDropWhenEmpty);
    static void readToken_fromDBAsync(bool p_flagDropWhenEmpty, QObject *p_context, TokenDone p_done);
    // An internal client without parent, released once its replies are in.
    static ProcCommon *makeInternalClient();
    bool dispatch_writes(int p_id, const QJsonObject &p_jsonObj, const QJsonObject &p_passData);
    void setResult_list_trackIds(int p_id, const QJsonObject &p_jsonObj, QJsonObject p_passData);
    void request_trackIdsPage_ofPlaylist(const QString &p_playlistUuid, int p_offset, const QJsonObject &p_passData);
    static void setResult_genreMood(QList<GenreMoodInfo> &p_list, const QJsonObject &p_jsonObj);

    // Requests sent and not yet answered, for releasing internal clients.
    int pendingReplies = 0;
    bool flagReleaseWhenIdle = false;
    // This client already runs the one refresh its chain may have.
    bool flagRefreshed = false;

    static QList<GenreMoodInfo> list_genre;
    static QList<GenreMoodInfo> list_mood;
};

} // namespace tidal
