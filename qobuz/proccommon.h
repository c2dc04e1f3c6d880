#pragma once
// Client of the Qobuz web API. Every request creates its own NetworkHttp;
// every reply comes back to slot_responseHttp and leaves through one
// completion signal. The genre list is shared by all clients. The stored
// Qobuz login (table User_Qobuz) is kept here too: its password and token
// live in the credential store, the table holds their markers.
#include "core/networkhttp.h"
#include "service/records/qobuz/albumitemdata.h"
#include "service/records/qobuz/artistitemdata.h"
#include "qobuz/genreinfo.h"
#include "service/records/qobuz/playlistitemdata.h"
#include "service/records/qobuz/trackitemdata.h"
#include "qobuz/userlogininfo.h"
#include "service/records/qobuz/videoitemdata.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <functional>

namespace qobuz {

class ProcCommon : public QObject {
    Q_OBJECT
public:
    // Request ids sent with each request and returned with its reply.
    enum HttpRequestType {
        GetList_Playlists = 10,
        GetList_Albums = 11,
        GetList_Artists = 12,
        GetList_Tracks = 13,
        GetList_Appearson = 14,
        GetList_LastRelease = 15,
        GetList_Videos = 16,
        GetList_Items_Playlist = 17,
        GetList_Items_Album = 18,
        GetList_My_Favorite_Playlists = 19,
        GetList_My_Favorite_Albums = 20,
        GetList_My_Favorite_Tracks = 21,
        GetList_My_Favorite_Videos = 22,
        GetList_My_Favorite_Artists = 23,
        Get_AlbumInfo = 24,
        Get_ArtistInfo = 25,
        Get_ArtistBioText = 26,
        GetAll_UserFavorites = 27,
        Favorite_Add_Album = 28,
        Favorite_Add_Artist = 29,
        Favorite_Add_Track = 30,
        Favorite_Add_Playlist = 31,
        Favorite_Add_Video = 32,
        Favorite_Delete_Album = 33,
        Favorite_Delete_Artist = 34,
        Favorite_Delete_Track = 35,
        Favorite_Delete_Playlist = 36,
        Favorite_Delete_Video = 37,
        GetList_My_Created_Playlists = 38,
        UserCreatePlaylist_Delete = 39,
        UserCreatePlaylist_Add_Tracks = 40,
        GetList_TrackIds_Playlist = 41,
        GetList_TrackIds_Album = 42,
        DeleteItems_in_MyCreatedPlaylist = 43,
        Search_GetList_Track = 44,
        Search_GetList_Artist = 45,
        Search_GetList_Album = 46,
        Search_GetList_Playlist = 47,
        Search_GetList_Video = 48,
        GetList_Genres = 1001,
        GetList_Moods = 1002,
        Login = 1900,
        Logout = 1901,
    };
    Q_ENUM(HttpRequestType)

    // Sort of the user's lists; their key names ("DATE", "ASC") are sent.
    enum DataOrderOption { NAME = 0, DATE = 1 };
    Q_ENUM(DataOrderOption)
    enum DataOrderDirection { DESC = 0, ASC = 1 };
    Q_ENUM(DataOrderDirection)
    enum class QobuzSearch_ContentType { Tracks = 0, Artists = 1, Albums = 2, Playlists = 3, Videos = 4 };
    Q_ENUM(QobuzSearch_ContentType)

    explicit ProcCommon(QObject *parent);

    // Paging keys "offset", "limit", "total" of p_jsonObj (of its "albums"
    // when it holds one): the last page when offset + limit >= total, so a
    // failed reply, which has none, is the last page too.
    static bool isLastPage(const QJsonObject &p_jsonObj);

    // Logs in with the record's e-mail and password; on success the Qobuz
    // session of `global` holds the login, the stored login follows the
    // record's flagSavedLoginInfo and the device gets the session.
    void request_login(const qobuz::UserLoginInfo &p_loginInfo);
    // Local first: the session of `global`, the stored login and its
    // secrets are gone before the service is told; its reply, whatever it
    // is, only brings successLogout.
    void request_logout();

    // The stored login, or a new record; a row without token drops the table.
    // The password is kept in the credential store under the account's
    // e-mail and its column written empty; a row that still holds one in
    // its column (written before) gives that one while the store has none,
    // and is written again in the form of now.
    // These three wait for the credential store (see SecretStore).
    UserLoginInfo loadLoginInfo_fromDB();
    // Replaces the one stored login.
    void saveLoginInfo_toDB(const qobuz::UserLoginInfo &p_loginInfo);
    void deleteLoginInfo_fromDB();

    // The same without waiting for the credential store, for the start-up
    // and reply handlers. p_done gets the stored login later, on
    // p_context's thread and only while p_context lives.
    using LoginInfoDone = std::function<void(const qobuz::UserLoginInfo &)>;
    static void loadLoginInfo_fromDBAsync(QObject *p_context, LoginInfoDone p_done);
    // The row is written once the store has taken the password and token.
    static void saveLoginInfo_toDBAsync(const qobuz::UserLoginInfo &p_loginInfo);
    // The row goes at once, the stored secrets once the store answers.
    static void deleteLoginInfo_fromDBAsync();

    // Nothing is sent while the list holds entries; no signal answers.
    void request_getListGenres();
    static int getCount_listGenre();
    // An entry with id 0 for an index outside the list.
    static GenreInfo getGenreInfo(int p_index);

    // ---- catalogue ----------------------------------------------------
    // p_path is a Qobuz method path ("album/getFeatured"). Albums send
    // "limit" and "offset" when >= 0; artists only when > 0.
    void request_getList_albums(const QString &p_path, const QString &p_type, int p_genre_id, int p_limit,
                                int p_offset);
    void request_getList_playlists(const QString &p_path, const QString &p_type, int p_genre_id, int p_limit,
                                   int p_offset);
    void request_getList_artists(const QString &p_path, int p_artist_id, int p_limit, int p_offset);
    void request_getList_tracks(const QString &p_path, int p_limit, int p_offset);
    // Each record carries the list's total in appearson_total.
    void request_getList_appearson(const QString &p_path, const QString &p_extra, int p_artist_id, int p_limit,
                                   int p_offset);
    // The latest release alone (completeReq_list_lastrelease), then the
    // other albums (completeReq_list_albums).
    void request_getList_lastrelease(const QString &p_path, const QString &p_extra, int p_artist_id, int p_limit,
                                     int p_offset);
    // The tracks with the album's own id, title, pictures and composer.
    void request_getList_items_of_album(const QString &p_album_id);
    void request_getList_items_of_playlist(const QString &p_playlist_id, int p_limit, int p_offset);
    // Only a reply that succeeded answers.
    void request_getAlbumInfo(const QString &p_album_id);
    void request_getArtistInfo(int p_artist_id);
    // Videos are no search type here: nothing is sent for them.
    void request_search(const QString &p_query, int p_limit, int p_offset, QobuzSearch_ContentType p_type);

    // ---- the user's favourites ----------------------------------------
    // The three answer through completeReq_listAll_myFavoritesIds, or
    // failedReq_userFavorites when the service refused.
    void request_listAll_myFavoritesIds();
    void request_getFavoriteStatus(const QString &p_type, const QString &p_item_id);
    void request_toggleFavorite(const QString &p_type, const QString &p_item_id);
    // Each answers through completeReq_favoriteChanged.
    void request_favorite_add_album(const QString &p_album_id);
    void request_favorite_add_artist(int p_artist_id);
    void request_favorite_add_track(int p_track_id);
    void request_favorite_add_playlist(const QString &p_playlist_id);
    void request_favorite_add_video(int p_video_id);
    void request_favorite_delete_album(const QString &p_album_id);
    void request_favorite_delete_artist(int p_artist_id);
    void request_favorite_delete_track(int p_track_id);
    void request_favorite_delete_playlist(const QString &p_playlist_id);
    void request_favorite_delete_video(int p_video_id);

    void request_getList_myFavoriteAlbums(DataOrderOption p_option, DataOrderDirection p_direction, int p_limit,
                                          int p_offset);
    void request_getList_myFavoriteArtists(DataOrderOption p_option, DataOrderDirection p_direction, int p_limit,
                                           int p_offset);
    void request_getList_myFavoriteTracks(DataOrderOption p_option, DataOrderDirection p_direction, int p_limit,
                                          int p_offset);
    void request_getList_myFavoritePlaylists(DataOrderOption p_option, DataOrderDirection p_direction, int p_limit,
                                             int p_offset);
    void request_getList_myFavoriteVideos(DataOrderOption p_option, DataOrderDirection p_direction, int p_limit,
                                          int p_offset);
    // p_jsonObj_opt comes back unchanged with the list.
    void request_getList_myCreatedPlaylists(DataOrderOption p_option, DataOrderDirection p_direction, int p_limit,
                                            int p_offset, const QJsonObject &p_jsonObj_opt);

    // ---- editing the user's playlists ---------------------------------
    // Each add ends in completeReq_add_items_in_myPlaylist with its outcome;
    // an album or playlist without tracks adds nothing and fails.
    void request_add_tracks_in_myPlaylist(const QString &p_playlist_id, const QString &p_track_ids);
    void request_add_track_in_myPlaylist(const QString &p_playlist_uuid_target, int p_track_id);
    void request_add_album_in_myPlaylist(const QString &p_playlist_uuid_target, const QString &p_album_id);
    // At most the playlist's first 99 tracks.
    void request_add_playlist_in_myPlaylist(const QString &p_playlist_uuid_target, const QString &p_playlist_id);
    // p_items: the positions of the rows, as decimal text.
    void request_delete_items_in_myPlaylist(const QString &p_playlist_id, const QStringList &p_items);
    void request_delete_myPlaylist(const QString &p_playlist_id, const QJsonObject &p_jsonObj_opt);

signals:
    void successLogin();
    void failedLogin(QString errorMsg);
    void successLogout();

    void completeReq_list_playlists(QList<qobuz::PlaylistItemData> list_playlist, QJsonArray jsonArr_dataToPlay,
                                    bool flag_lastPage);
    void completeReq_list_albums(QList<qobuz::AlbumItemData> list_album, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage);
    void completeReq_list_artists(QList<qobuz::ArtistItemData> list_artist, bool flag_lastPage);
    void completeReq_list_tracks(QList<qobuz::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage);
    void completeReq_list_appearson(QList<qobuz::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                    bool flag_lastPage);
    void completeReq_list_items_of_playlist(QList<qobuz::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                            bool flag_lastPage);
    void completeReq_list_items_of_album(QList<qobuz::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                         bool flag_lastPage);
    void completeReq_list_lastrelease(QList<qobuz::AlbumItemData> list_album, QJsonArray jsonArr_dataToPlay,
                                      bool flag_lastPage);
    void completeReq_list_myCreatedPlaylists(QList<qobuz::PlaylistItemData> list_playlist,
                                             QJsonArray jsonArr_dataToPlay, bool flag_lastPage,
                                             QJsonObject jsonObj_opt);
    // flagOk: the service accepted the change.
    void completeReq_add_items_in_myPlaylist(bool flagOk);
    void completeReq_list_trackIds_toAddPlaylist(QString playlist_uuid_target, QString track_ids);
    void completeReq_delete_items_in_myPlaylist(bool flagOk);
    // The playlist delete ended; flagOk: Qobuz deleted it. jsonObj_opt as sent.
    void completeReq_delete_myPlaylist(bool flagOk, QJsonObject jsonObj_opt);
    void completeReq_list_myFavoritePlaylists(QList<qobuz::PlaylistItemData> list_playlist,
                                              QJsonArray jsonArr_dataToPlay, bool flag_lastPage);
    void completeReq_list_myFavoriteAlbums(QList<qobuz::AlbumItemData> list_album, QJsonArray jsonArr_dataToPlay,
                                           bool flag_lastPage);
    void completeReq_list_myFavoriteTracks(QList<qobuz::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                           bool flag_lastPage);
    void completeReq_list_myFavoriteArtists(QList<qobuz::ArtistItemData> list_artist, bool flag_lastPage);
    void completeReq_list_myFavoriteVideos(QList<qobuz::VideoItemData> list_video, bool flag_lastPage);
    void completeReq_album(qobuz::AlbumItemData data_album);
    void completeReq_artist(qobuz::ArtistItemData data_artist);
    void completeReq_listAll_myFavoritesIds(QJsonObject jsonObj);
    // A favourite ids, status or toggle request the service refused.
    void failedReq_userFavorites();
    // A favourite added or deleted; flagOk: the service accepted it.
    void completeReq_favoriteChanged(bool flagOk);

public slots:
    // Replies of requests sent by hand to this slot; their pass-through
    // object is read from the sending NetworkHttp.
    void slot_responseHttp(int p_id, QJsonObject p_jsonObj);

protected:
    // One request of the web API. The path template's "%1" is the API base;
    // "%2", "%3", … are p_pathArgs, each put in as one encoded segment (an
    // empty, "." or ".." one sends nothing and ends as a failed reply).
    struct ApiRequest {
        int id = 0;
        QString pathTemplate;
        QStringList pathArgs;
        QUrlQuery query;
        NetworkHttp::HeaderOption_forQobuz option = NetworkHttp::Qobuz_X_Session;
        NetworkHttp::RequestMethod method = NetworkHttp::Get;
        QJsonObject passData;
    };
    void sendRequest(const ApiRequest &p_request);
    // "%1/" and a Qobuz method path given by a page, without its leading "/".
    static QString methodPathTemplate(const QString &p_methodPath);

private slots:
    void slot_getDone_trackIds_toAddPlaylist(QString playlist_uuid_target, QString track_ids);

private:
    // Every reply, with the pass-through object of its request.
    void handleReply(int p_id, const QJsonObject &p_jsonObj, const QJsonObject &p_passData);
    // A reply that failed before anything was sent, delivered from the event loop.
    void failLater(int p_id, const QJsonObject &p_passData);
    bool handleListReply(int p_id, const QJsonObject &p_reply, const QJsonObject &p_passData);
    bool handleChangeReply(int p_id, const QJsonObject &p_reply, const QJsonObject &p_passData);
    void setResult_tracksOfAlbum(const QJsonObject &p_reply);
    void setResult_tracksOfPlaylist(const QJsonObject &p_reply);
    void setResult_appearson(const QJsonObject &p_reply);
    void setResult_lastRelease(const QJsonObject &p_reply);
    void setResult_trackIdsToAdd(const QJsonObject &p_reply, const QJsonObject &p_passData, bool p_flagWrapped);

    static ApiRequest listRequest(int p_id, const QString &p_methodPath);
    static ApiRequest typedListRequest(int p_id, const QString &p_path, const QString &p_type, int p_genre_id,
                                       int p_limit, int p_offset);
    static ApiRequest artistExtraRequest(int p_id, const QString &p_path, const QString &p_extra, int p_artist_id,
                                         int p_limit, int p_offset);
    // A request whose path holds the user id of the Qobuz session as "%2".
    static ApiRequest userRequest(int p_id, const QString &p_pathTemplate, const QStringList &p_args = {});
    static ApiRequest favoriteStatusRequest(const QString &p_type, const QString &p_item_id,
                                            const QString &p_methodPath);
    static ApiRequest favoritesByMethodRequest(int p_id, const QString &p_type, DataOrderOption p_option,
                                               DataOrderDirection p_direction, int p_limit, int p_offset);
    static ApiRequest favoritesByUserRequest(int p_id, const QString &p_kind, DataOrderOption p_option,
                                             DataOrderDirection p_direction, int p_limit, int p_offset);
    void favoriteAdd(int p_id, const QString &p_kind, const QString &p_bodyKey, const QString &p_value);
    void favoriteDelete(int p_id, const QString &p_kind, const QString &p_value);
    void setResult_login(const QJsonObject &p_jsonObj);
    static void setResult_getListGenres(const QJsonObject &p_jsonObj);

    UserLoginInfo loginInfo;

    static QList<GenreInfo> list_genre;
};

} // namespace qobuz
