#pragma once
// Client of the Bugs open API. Each request goes out at once and answers
// through one of the signals below; one client may have several requests
// in flight, told apart by request id. A child of its creator, it lives as
// long as that one. Every request a caller waits for ends: lists answer
// with an empty list and the last-page flag on failure, details, genres and
// themes raise their failure signal.
#include "service/records/bugs/albumitemdata.h"
#include "service/records/bugs/artistitemdata.h"
#include "bugs/bugstag.h"
#include "bugs/tokeninfo.h"
#include "service/records/bugs/myalbumitemdata.h"
#include "service/records/bugs/pd_albumitemdata.h"
#include "service/records/bugs/trackitemdata.h"
#include "service/records/bugs/videoitemdata.h"
#include "core/networkhttp.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <QVariant>

namespace bugs {

class ProcBugsAPI : public QObject {
    Q_OBJECT
public:
    enum HttpRequestType {
        Get_Token = 0,
        Get_MemberInfo = 1,
        GetList_Genres = 2,
        GetList_Theme = 3,
        GetList_Tags_inTheme = 4,
        GetList_Tracks = 5,
        GetList_Albums = 6,
        GetList_Videos = 7,
        GetList_Artists = 8,
        GetList_PD_Albums = 9,
        GetList_My_Albums = 10,
        GetList_Items_Album = 11,
        GetList_Items_PD_Album = 12,
        GetList_Items_MyAlbum = 13,
        Get_AlbumInfo = 14,
        Get_PD_AlbumInfo = 15,
        Get_ArtistInfo = 16,
        Get_VideoInfo = 17,
        Favorite_Add_Album = 18,
        Favorite_Add_PD_Album = 19,
        Favorite_Add_Artist = 20,
        Favorite_Add_Track = 21,
        Favorite_Add_Playlist = 22,
        Favorite_Add_Video = 23,
        Favorite_Delete_Album = 24,
        Favorite_Delete_PD_Album = 25,
        Favorite_Delete_Artist = 26,
        Favorite_Delete_Track = 27,
        Favorite_Delete_Playlist = 28,
        Favorite_Delete_Video = 29,
    };
    Q_ENUM(HttpRequestType)

    // Option values go out as their enumerator's name, upper-cased,
    // lower-cased or unchanged as each request says.
    enum class BugsAritst_TrackSort { Popular = 0, Recent = 1, Word = 2 };
    Q_ENUM(BugsAritst_TrackSort)
    enum class BugsArtist_TrackFilter { All = 0, Release = 1, Join = 2 };
    Q_ENUM(BugsArtist_TrackFilter)
    enum class BugsArtist_Albumfilter { Release = 0, Join = 1, Compil = 2, JoinCompil = 3 };
    Q_ENUM(BugsArtist_Albumfilter)
    enum class BugsMyMusic_Sort { Recent = 0, Name = 1 };
    Q_ENUM(BugsMyMusic_Sort)
    enum class BugsPDAlbum_Sort { Recent = 0, Popular = 1 };
    Q_ENUM(BugsPDAlbum_Sort)
    enum class BugsSearch_Sort { exact = 0, popularity = 1, recent = 2, order = 3 };
    Q_ENUM(BugsSearch_Sort)

    explicit ProcBugsAPI(QObject *parent);

    // The client-information text sent as the User-Agent of Bugs requests:
    // client kind, name and version, the current device's token and version,
    // "PC" and "COMPANY", joined by "|".
    static QString makeClientInfo();

    // The login's authorization code for tokens, kept in User_Bugs (the
    // tokens themselves in the credential store); the session in `global`
    // is left to the caller. A reply without tokens is a failed login.
    void request_getToken();
    void request_getMemberInfo();
    TokenInfo loadToken_fromDB();
    void saveToken_toDB(const TokenInfo &p_token);
    // Clears the session in `global` and the stored tokens.
    void logout_deleteToken();
    void exec_sqlList(const QStringList &p_statements);

    // Lists chosen by a sub-path below the version ("chart/track/realtime/20151").
    void request_getList_tracks(const QString &api_subPath, int size, int page);
    void request_getList_albums(const QString &api_subPath, int size, int page);
    void request_getList_videos(const QString &api_subPath, int size, int page);

    void request_getList_albums_ofArtist(int artist_id, int size, int page, BugsArtist_Albumfilter filter);
    void request_getList_tracks_ofArtist(int artist_id, int size, int page, BugsArtist_TrackFilter filter,
                                         BugsAritst_TrackSort sort);

    void request_getList_myLikeTracks(int size, int page, BugsMyMusic_Sort sort);
    void request_getList_myLikeAlbums(int size, int page, BugsMyMusic_Sort sort);
    void request_getList_myLikeArtists(int size, int page, BugsMyMusic_Sort sort);
    void request_getList_myLikePDAlbums(int size, int page, BugsMyMusic_Sort sort);

    void request_getList_pdAlbums(int size, int page, BugsPDAlbum_Sort sort, const QString &tag_ids);
    void request_getList_myAlbums(int size, int page);

    void request_getList_itemsOfAlbum(int album_id);
    void request_getList_itemsOfPDAlbum(int es_album_id);
    // The page before the size, as the service takes them.
    void request_getList_itemsOfMyAlbum(int playlist_id, int page, int size);

    void request_getAlbumInfo(int album_id);
    void request_getPDAlbumInfo(int es_album_id);
    void request_getArtistInfo(int artist_id);
    void request_getVideoInfo(int mv_id);

    void request_getList_genres();
    void request_getList_themes();
    void request_getList_tagsInTheme(const QString &theme_code);

    // The sender of the five searches below: "search/<p_kind>" with the
    // query, size, page and sort as given.
    void request_search(const QString &p_query, int p_page, int p_size, const QString &p_sort,
                        const QString &p_kind, int p_id);
    // A sort the kind does not take is sent as exact.
    void request_search_track(const QString &query, int page, int size, BugsSearch_Sort sort);
    void request_search_album(const QString &query, int page, int size, BugsSearch_Sort sort);
    void request_search_artist(const QString &query, int page, int size, BugsSearch_Sort sort);
    void request_search_pdAlbum(const QString &query, int page, int size, BugsSearch_Sort sort);
    void request_search_video(const QString &query, int page, int size, BugsSearch_Sort sort);

    // The like of an item of p_kind ("album", "musicpd/album", ...): POST
    // adds it, DELETE takes it away (device_id in the form body or the URL).
    // The option object comes back unchanged (plus "likes_yn" on success)
    // with the answer of request id p_id.
    void request_addFavorite(int p_id, const QVariant &p_itemId, const QString &p_kind,
                             const QJsonObject &p_jsonObj_opt);
    void request_deleteFavorite(int p_id, const QVariant &p_itemId, const QString &p_kind,
                                const QJsonObject &p_jsonObj_opt);
    void request_addFavorite_album(int album_id, const QJsonObject &jsonObj_opt);
    void request_addFavorite_pdAlbum(int es_album_id, const QJsonObject &jsonObj_opt);
    void request_addFavorite_artist(int artist_id, const QJsonObject &jsonObj_opt);
    void request_addFavorite_track(int track_id, const QJsonObject &jsonObj_opt);
    void request_deleteFavorite_album(int album_id, const QJsonObject &jsonObj_opt);
    void request_deleteFavorite_pdAlbum(int es_album_id, const QJsonObject &jsonObj_opt);
    void request_deleteFavorite_artist(int artist_id, const QJsonObject &jsonObj_opt);
    void request_deleteFavorite_track(int track_id, const QJsonObject &jsonObj_opt);

signals:
    void signal_completeReq_getToken(bool flagSuccess, QString errorMsg);
    void signal_completeReq_getMemberInfo(QString errorMsg, QJsonObject jsonObj_member, QJsonObject jsonObj_product);

    void completeReq_list_genre_setDone();
    void completeReq_list_theme_setDone();
    void completeReq_list_tags_in_theme(QList<bugs::BugsTag> list_tag);

    void completeReq_list_tracks(QList<bugs::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage);
    void completeReq_list_albums(QList<bugs::AlbumItemData> list_album, bool flag_lastPage);
    void completeReq_list_videos(QList<bugs::VideoItemData> list_video, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage);
    void completeReq_list_artists(QList<bugs::ArtistItemData> list_artist, bool flag_lastPage);
    void completeReq_list_pd_albums(QList<bugs::PD_AlbumItemData> list_pd_album, bool flag_lastPage);
    void completeReq_list_my_albums(QList<bugs::MyAlbumItemData> list_my_album, bool flag_lastPage);
    void completeReq_list_items_of_album(QList<bugs::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                         bool flag_lastPage);
    void completeReq_list_items_of_pd_album(QList<bugs::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                            bool flag_lastPage);
    void completeReq_list_items_of_my_album(QList<bugs::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                            bool flag_lastPage);

    void completeReq_album(bugs::AlbumItemData data_album);
    void completeReq_pd_album(bugs::PD_AlbumItemData data_pd_album);
    void completeReq_artist(bugs::ArtistItemData data_artist);
    void completeReq_video(bugs::VideoItemData data_video, QJsonObject jsonObj_dataToPlay);

    void completeReq_favarite_track(QJsonObject jsonObj_opt);
    void failedReq_favorite_track(QJsonObject jsonObj_opt);
    void completeReq_favarite_album(QJsonObject jsonObj_opt);
    void failedReq_favorite_album(QJsonObject jsonObj_opt);
    void completeReq_favarite_artist(QJsonObject jsonObj_opt);
    void failedReq_favorite_artist(QJsonObject jsonObj_opt);
    void completeReq_favarite_pdAlbum(QJsonObject jsonObj_opt);
    void failedReq_favorite_pdAlbum(QJsonObject jsonObj_opt);
    void completeReq_favarite_video(QJsonObject jsonObj_opt);
    void failedReq_favorite_video(QJsonObject jsonObj_opt);

    // A detail, genre or theme request that failed; its waiting caller stops.
    void failedReq_album();
    void failedReq_pd_album();
    void failedReq_artist();
    void failedReq_video();
    void failedReq_list_genre();
    void failedReq_list_theme();

private:
    // Sends p_query (after "device_id") to the version path followed by
    // p_steps, each step one encoded segment; a step that cannot be one
    // sends nothing and ends as a failed reply.
    void requestApi(int p_id, const QStringList &p_steps, const QUrlQuery &p_query,
                    NetworkHttp::RequestMethod p_method, const QJsonObject &p_passData = QJsonObject());
    void send(int p_id, const QString &p_url, const QUrlQuery &p_query, NetworkHttp::RequestMethod p_method,
              const QJsonObject &p_passData);
    void failLater(int p_id, const QJsonObject &p_passData);
    static QUrlQuery deviceQuery();
    // "device_id" alone, by GET.
    void requestGet(int p_id, const QStringList &p_steps);
    // "device_id", then "size" and "page" where given (> 0).
    static QUrlQuery pageQuery(int p_size, int p_page);
    void requestPagedList(int p_id, const QStringList &p_steps, int p_size, int p_page, const QString &p_sort);
    void requestLike(int p_id, const QVariant &p_itemId, const QString &p_kind, NetworkHttp::RequestMethod p_method,
                     const QJsonObject &p_jsonObj_opt);

    void slot_responseHttp(int p_id, const QJsonObject &p_jsonObj, const QJsonObject &p_passData);
    void applyList(int p_id, const QJsonObject &p_jsonObj, bool p_ok);
    void applyDetail(int p_id, const QJsonObject &p_jsonObj, bool p_ok);
    void applyFavorite(int p_id, const QJsonObject &p_jsonObj, bool p_ok, QJsonObject p_passData);
    void applyGenres(const QJsonObject &p_jsonObj, bool p_ok);
    void applyThemes(const QJsonObject &p_jsonObj, bool p_ok);
    void applyTags(const QJsonObject &p_jsonObj, bool p_ok);
    void applyToken(const QJsonObject &p_jsonObj);
    void applyMemberInfo(const QJsonObject &p_jsonObj, bool p_ok);
};

} // namespace bugs
