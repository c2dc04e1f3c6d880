#pragma once
// Client of the Qobuz web API. Every request creates its own NetworkHttp;
// every reply comes back to slot_responseHttp and leaves through one
// completion signal. The genre list is shared by all clients. The stored
// Qobuz login (table User_Qobuz) is kept here too: its password and token
// live in the credential store, the table holds their markers.
#include "qobuz/genreinfo.h"
#include "qobuz/userlogininfo.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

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

    explicit ProcCommon(QObject *parent);

    // Logs in with the record's e-mail and password; on success the Qobuz
    // session of `global` holds the login, the stored login follows the
    // record's flagSavedLoginInfo and the device gets the session.
    void request_login(const qobuz::UserLoginInfo &p_loginInfo);

    // The stored login, or a new record; a row without token drops the table.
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

signals:
    void successLogin();
    void failedLogin(QString errorMsg);

public slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObj);

private:
    void setResult_login(const QJsonObject &p_jsonObj);
    static void setResult_getListGenres(const QJsonObject &p_jsonObj);

    UserLoginInfo loginInfo;

    static QList<GenreInfo> list_genre;
};

} // namespace qobuz
