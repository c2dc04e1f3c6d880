/*
 * Builds the requests to the TIDAL web API, turns their replies into signals and keeps the login
 * token in the local database. A request method picks an id and a URL and goes through send, or
 * creates the request itself when it has both a query and a form body; slot_responseHttp then
 * passes the reply to dispatch, where the id selects the signal. Adding an album or playlist
 * chains several such rounds, with the state carried in the pass data. Genre and mood lists and
 * the token save state are shared by all clients, while pendingReplies decides when an internal
 * client deletes itself.
 */
#include "tidal/proccommon.h"

#include "core/cloudapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/lirklog.h"
#include "core/secretpair.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"
#include "core/urlutil.h"
#include "tidal/convertdata.h"
#include "tidal/proclirkplay_withtidal.h"

#include <QCoreApplication>

#include <QMetaEnum>
#include <QMetaObject>
#include <QPointer>

namespace tidal {

// Both lists belong to the class, so a reply to one client fills them for all clients, and later
// list requests then send nothing.
QList<ProcCommon::GenreMoodInfo> ProcCommon::list_genre;
QList<ProcCommon::GenreMoodInfo> ProcCommon::list_mood;

namespace {

using JsonUtil::getInt;
using JsonUtil::getJsonArray;
using JsonUtil::getJsonObject;
using JsonUtil::getString;
using JsonUtil::isFlagOk;

// The enum must be registered with Q_ENUM for this to compile. The declared spelling of the
// enumerator is what goes on the wire, so renaming one changes the request.
template <typename Enum>
QString keyName(Enum p_value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(p_value));
}

// An index outside the list gives an empty entry, so a caller may ask before the list has arrived.
ProcCommon::GenreMoodInfo entryAt(const QList<ProcCommon::GenreMoodInfo> &p_list, int p_index)
{
    if (p_index < 0 || p_index >= p_list.size())
        return {};
    return p_list.at(p_index);
}

// A content type without a case of its own is searched as tracks; request_search relies on that
// when it picks the word for the "types" item.
int searchId(ProcCommon::TidalSearch_ContentType p_type)
{
    switch (p_type) {
    case ProcCommon::Artists:
        return ProcCommon::Search_GetList_Artist;
    case ProcCommon::Albums:
        return ProcCommon::Search_GetList_Album;
    case ProcCommon::Playlists:
        return ProcCommon::Search_GetList_Playlist;
    case ProcCommon::Videos:
        return ProcCommon::Search_GetList_Video;
    default:
        return ProcCommon::Search_GetList_Track;
    }
}

// Qt needs these types registered by name before it can carry them through a queued connection.
// The names must match the spelling used in the signal signatures.
void registerRecordTypes()
{
    // A static local is initialised once per process, so constructing further clients costs no new
    // registration.
    static const bool done = [] {
        qRegisterMetaType<QList<tidal::TrackItemData>>("QList<tidal::TrackItemData>");
        qRegisterMetaType<QList<tidal::AlbumItemData>>("QList<tidal::AlbumItemData>");
        qRegisterMetaType<QList<tidal::ArtistItemData>>("QList<tidal::ArtistItemData>");
        qRegisterMetaType<QList<tidal::PlaylistItemData>>("QList<tidal::PlaylistItemData>");
        qRegisterMetaType<QList<tidal::VideoItemData>>("QList<tidal::VideoItemData>");
        qRegisterMetaType<tidal::AlbumItemData>("tidal::AlbumItemData");
        qRegisterMetaType<tidal::ArtistItemData>("tidal::ArtistItemData");
        return true;
    }();
    Q_UNUSED(done)
}

} // namespace

ProcCommon::ProcCommon(QObject *parent)
    : QObject(parent)
{
    registerRecordTypes();
}

// ---- building and sending -----------------------------------------------

QUrl ProcCommon::apiUrl(const QString &p_template, const QStringList &p_segments)
{
    // One pass over the template, so that an encoded value ("%2F") is never
    // taken for a placeholder of the next one.
    QString path;
    // A placeholder is "%" and one digit from 1 to 9. With "/users/%1/favorites/%2" and the values
    // 42 and albums the path becomes "/users/42/favorites/albums".
    for (int i = 0; i < p_template.size(); ++i) {
        const QChar c = p_template.at(i);
        // digitValue gives -1 for a character that is no digit, and the end of the text is treated
        // alike, so a lone "%" or a "%0" is copied as it stands.
        const int n = i + 1 < p_template.size() ? p_template.at(i + 1).digitValue() : -1;
        if (c != QLatin1Char('%') || n < 1) {
            path += c;
            continue;
        }
        // A number beyond the given values, or a value that pathSegment turns into nothing, voids
        // the whole URL. send then reports a failed request instead of calling a shortened path.
        const QString segment = n <= p_segments.size() ? UrlUtil::pathSegment(p_segments.at(n - 1)) : QString();
        if (segment.isEmpty())
            return QUrl();
        path += segment;
        // The digit belongs to the placeholder and must not be copied after the value.
        ++i;
    }
    return CloudApi::url(global.tidal_api2, path);
}

// Unlike apiUrl, this takes a whole path from the caller, so it is split and encoded step by step.
// Empty steps vanish: "/a//b/" ends as "/a/b".
QUrl ProcCommon::callerPathUrl(const QString &p_path)
{
    // The query is built by the request method. A "?" or "#" in the path would start a query or
    // fragment of the caller's own, so such a path gives an empty URL.
    if (p_path.contains(QLatin1Char('?')) || p_path.contains(QLatin1Char('#')))
        return QUrl();
    QString path;
    for (const QString &step : p_path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // A step may come encoded already (a genre path made one segment):
        // decoded first, it is encoded once, and an encoded ".." is refused.
        const QString segment = UrlUtil::pathSegment(QUrl::fromPercentEncoding(step.toUtf8()));
        if (segment.isEmpty())
            return QUrl();
        path += QLatin1Char('/') + segment;
    }
    // An empty path, or one made of slashes alone, leaves no steps and is treated as a failure
    // rather than as the API root.
    if (path.isEmpty())
        return QUrl();
    return CloudApi::url(global.tidal_api2, path);
}

// Read from the current login on each call, so a change of user takes effect with the next
// request.
QUrlQuery ProcCommon::countryQuery()
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("countryCode"), global.user_forTidal.getCountryCode());
    return query;
}

// A negative number leaves its item out and the server's own default applies, while 0 is sent:
// limit -1 with offset 0 adds just "offset=0".
void ProcCommon::addPaging(QUrlQuery &p_query, int p_limit, int p_offset)
{
    if (p_limit >= 0)
        p_query.addQueryItem(QStringLiteral("limit"), QString::number(p_limit));
    if (p_offset >= 0)
        p_query.addQueryItem(QStringLiteral("offset"), QString::number(p_offset));
}

void ProcCommon::send(int p_id, const QUrl &p_url, const QUrlQuery &p_query, NetworkHttp::RequestMethod p_method,
                      const QJsonObject &p_passData, NetworkHttp::HeaderOption p_header,
                      const QHash<QString, QByteArray> &p_formLiterals)
{
    // Counted before the URL is checked, so a request that fails at once is counted too.
    // slot_getToken reads the counter right after its calls to learn whether anything was started.
    ++pendingReplies;
    if (!p_url.isValid() || p_url.isEmpty()) {
        // The caller still gets its completion, as for any failed request.
        QMetaObject::invokeMethod(
            this,
            [this, p_id, p_passData] {
                // Queued, so the failure signal arrives after the request method has returned, as
                // a network reply would. With this client as the context object, the call is
                // dropped if the client is destroyed first.
                dispatch(p_id, QJsonObject{{"flagOk", false}}, p_passData);
                // Comes after dispatch, because dispatch may start a follow-up request that has to
                // be counted before the client is judged idle.
                noteReplyDone();
            },
            Qt::QueuedConnection);
        return;
    }
    // Literals have to be set before the request is made, since request_forTidal takes the form
    // and sends it on.
    auto *http = NetworkHttp::create(this, &ProcCommon::slot_responseHttp);
    for (auto it = p_formLiterals.constBegin(); it != p_formLiterals.constEnd(); ++it)
        http->setFormLiteral(it.key(), it.value());
    http->request_forTidal(p_id, p_url.toString(QUrl::FullyEncoded), p_header, p_query, p_method, false,
                           p_passData);
}

// Ends one counted request. A client from makeInternalClient deletes itself when the count reaches
// zero; other clients stay with their owner.
void ProcCommon::noteReplyDone()
{
    // request_add_favorite can create a request that send did not count, so the counter is held at
    // zero instead of going negative.
    if (pendingReplies > 0)
        --pendingReplies;
    if (flagReleaseWhenIdle && pendingReplies == 0)
        deleteLater();
}

// The client has no parent and nobody else to delete it. Its release is checked when a reply ends,
// so the caller must start at least one request or delete the client itself, as slot_getToken
// does.
ProcCommon *ProcCommon::makeInternalClient()
{
    auto *proc = new ProcCommon(nullptr);
    proc->flagReleaseWhenIdle = true;
    return proc;
}

// ---- catalogue ----------------------------------------------------------

void ProcCommon::request_list(HttpRequestType p_id, const QString &p_path, int p_limit, int p_offset)
{
    // The id decides which list signal the reply ends in, so it has to fit the kind of records
    // found under p_path.
    QUrlQuery query = countryQuery();
    addPaging(query, p_limit, p_offset);
    send(p_id, callerPathUrl(p_path), query, NetworkHttp::Get);
}

// The path goes through callerPathUrl. One such as "genres?x=1" yields no URL, and the caller then
// receives completeReq_list_playlists as for a failed list.
void ProcCommon::request_list_playlists(QString p_path, int p_limit, int p_offset)
{
    request_list(GetList_Playlists, p_path, p_limit, p_offset);
}

void ProcCommon::request_list_albums(QString p_path, int p_limit, int p_offset)
{
    request_list(GetList_Albums, p_path, p_limit, p_offset);
}

void ProcCommon::request_list_artists(QString p_path, int p_limit, int p_offset)
{
    request_list(GetList_Artists, p_path, p_limit, p_offset);
}

void ProcCommon::request_list_tracks(QString p_path, int p_limit, int p_offset)
{
    request_list(GetList_Tracks, p_path, p_limit, p_offset);
}

void ProcCommon::request_list_videos(QString p_path, int p_limit, int p_offset)
{
    request_list(GetList_Videos, p_path, p_limit, p_offset);
}

// The replies wrap each track in an "item" object, which is why dispatch_lists reads this id with
// wrappedPage and the album tracks with directPage.
void ProcCommon::request_list_items_of_playlist(QString p_uuid, int p_limit, int p_offset)
{
    QUrlQuery query = countryQuery();
    addPaging(query, p_limit, p_offset);
    send(GetList_Items_Playlist, apiUrl("/playlists/%1/items", {p_uuid}), query, NetworkHttp::Get);
}

// No limit or offset is sent, so the size of the page is left to the server. The reply's own
// numbers tell whether it was the last one.
void ProcCommon::request_list_items_of_album(int p_albumId)
{
    send(GetList_Items_Album, apiUrl("/albums/%1/tracks", {QString::number(p_albumId)}), countryQuery(),
         NetworkHttp::Get);
}

// Shared by the favourites and the created playlists of the logged-in user. p_kindPath is joined
// to the template before the placeholders are filled, so its slash stays a separator and it must
// not contain a "%" followed by a digit.
void ProcCommon::request_myList(HttpRequestType p_id, const QString &p_kindPath, DataOrderOption p_order,
                                DataOrderDirection p_direction, int p_limit, int p_offset, QJsonObject p_passData)
{
    QUrlQuery query = countryQuery();
    query.addQueryItem(QStringLiteral("order"), keyName(p_order));
    query.addQueryItem(QStringLiteral("orderDirection"), keyName(p_direction));
    addPaging(query, p_limit, p_offset);
    // The id comes from the login in memory, so the login must be set before these lists are asked
    // for.
    const QString userId = QString::number(global.user_forTidal.getUserId());
    send(p_id, apiUrl("/users/%1/" + p_kindPath, {userId}), query, NetworkHttp::Get, p_passData);
}

void ProcCommon::request_list_myFavoritePlaylists(DataOrderOption p_order, DataOrderDirection p_direction,
                                                  int p_limit, int p_offset)
{
    request_myList(GetList_My_Favorite_Playlists, "favorites/playlists", p_order, p_direction, p_limit, p_offset);
}

void ProcCommon::request_list_myFavoriteAlbums(DataOrderOption p_order, DataOrderDirection p_direction, int p_limit,
                                               int p_offset)
{
    request_myList(GetList_My_Favorite_Albums, "favorites/albums", p_order, p_direction, p_limit, p_offset);
}

void ProcCommon::request_list_myFavoriteTracks(DataOrderOption p_order, DataOrderDirection p_direction, int p_limit,
                                               int p_offset)
{
    request_myList(GetList_My_Favorite_Tracks, "favorites/tracks", p_order, p_direction, p_limit, p_offset);
}

void ProcCommon::request_list_myFavoriteVideos(DataOrderOption p_order, DataOrderDirection p_direction, int p_limit,
                                               int p_offset)
{
    request_myList(GetList_My_Favorite_Videos, "favorites/videos", p_order, p_direction, p_limit, p_offset);
}

void ProcCommon::request_list_myFavoriteArtists(DataOrderOption p_order, DataOrderDirection p_direction,
                                                int p_limit, int p_offset)
{
    request_myList(GetList_My_Favorite_Artists, "favorites/artists", p_order, p_direction, p_limit, p_offset);
}

// jsonObj_opt travels with the request and comes back unchanged in
// completeReq_list_myCreatedPlaylists, which lets the receiver tell why it asked.
void ProcCommon::request_list_myCreatedPlaylists(DataOrderOption p_order, DataOrderDirection p_direction,
                                                 int p_limit, int p_offset, QJsonObject jsonObj_opt)
{
    request_myList(GetList_My_Created_Playlists, "playlists", p_order, p_direction, p_limit, p_offset, jsonObj_opt);
}

// completeReq_album is emitted for a good reply alone. A caller that shows a waiting state must
// not rely on this signal to end it; the same holds for request_artist.
void ProcCommon::request_album(int p_albumId)
{
    send(Get_AlbumInfo, apiUrl("/albums/%1", {QString::number(p_albumId)}), countryQuery(), NetworkHttp::Get);
}

void ProcCommon::request_artist(int p_artistId)
{
    send(Get_ArtistInfo, apiUrl("/artists/%1", {QString::number(p_artistId)}), countryQuery(), NetworkHttp::Get);
}

// A failure still emits completeReq_artist_bioText, with an empty text, so an artist without a
// biography and a failed request look alike to the receiver.
void ProcCommon::request_artist_bioText(int p_artistId)
{
    send(Get_ArtistBioText, apiUrl("/artists/%1/bio", {QString::number(p_artistId)}), countryQuery(),
         NetworkHttp::Get);
}

void ProcCommon::request_search(QString p_text, int p_limit, int p_offset, TidalSearch_ContentType p_type)
{
    const int id = searchId(p_type);
    // The word sent and the id of the reply must name the same kind, since searchPage reads that
    // kind's sub-object. Albums gives "ALBUMS" with Search_GetList_Album; a type without its own
    // id is turned into Tracks here.
    const TidalSearch_ContentType type = id == Search_GetList_Track ? Tracks : p_type;
    QUrlQuery query = countryQuery();
    query.addQueryItem(QStringLiteral("types"), keyName(type).toUpper());
    // As typed: a "%41" or "+" in it is the text itself, not an encoding.
    UrlUtil::addValue(query, QStringLiteral("query"), p_text);
    // Both numbers are sent as given, without the rule of addPaging that leaves negative ones out.
    query.addQueryItem(QStringLiteral("limit"), QString::number(p_limit));
    query.addQueryItem(QStringLiteral("offset"), QString::number(p_offset));
    send(id, CloudApi::url(global.tidal_api, QStringLiteral("/search")), query, NetworkHttp::Get);
}

// With the list already filled nothing is sent and no signal follows. Callers therefore check
// getCount_listGenre first and wait for the signal only when it is 0.
void ProcCommon::request_getListGenres()
{
    if (list_genre.isEmpty())
        send(GetList_Genres, apiUrl("/genres"), countryQuery(), NetworkHttp::Get);
}

// The same cache rule as for genres applies, but the reply just fills list_mood and emits no
// signal of its own.
void ProcCommon::request_getListMoods()
{
    if (list_mood.isEmpty())
        send(GetList_Moods, apiUrl("/moods"), countryQuery(), NetworkHttp::Get);
}

int ProcCommon::getCount_listGenre()
{
    return list_genre.size();
}

int ProcCommon::getCount_listMood()
{
    return list_mood.size();
}

ProcCommon::GenreMoodInfo ProcCommon::getGenreInfo(int p_index)
{
    return entryAt(list_genre, p_index);
}

ProcCommon::GenreMoodInfo ProcCommon::getMoodInfo(int p_index)
{
    return entryAt(list_mood, p_index);
}

// The reply is handed on as raw JSON, so the receiver has to pick the id lists out of it.
void ProcCommon::request_listAll_myFavoritesIds()
{
    const QString userId = QString::number(global.user_forTidal.getUserId());
    send(GetAll_UserFavorites, apiUrl("/users/%1/favorites/ids", {userId}), QUrlQuery(), NetworkHttp::Get);
}

// ---- favourites ---------------------------------------------------------

void ProcCommon::request_add_favoriteAlbum(int albumId)
{
    // Adding puts the id into the form body under a key that depends on the kind, whereas deleting
    // puts it into the path. The id constant is returned in completeReq_changeFavorite.
    request_add_favorite(Favorite_Add_Album, "albumIds", QString::number(albumId), "albums");
}

void ProcCommon::request_add_favoriteArtist(int artistId)
{
    request_add_favorite(Favorite_Add_Artist, "artistIds", QString::number(artistId), "artists");
}

void ProcCommon::request_add_favoriteTrack(int trackId)
{
    request_add_favorite(Favorite_Add_Track, "trackIds", QString::number(trackId), "tracks");
}

void ProcCommon::request_add_favoritePlaylist(QString uuid)
{
    request_add_favorite(Favorite_Add_Playlist, "uuids", uuid, "playlists");
}

void ProcCommon::request_add_favoriteVideo(int videoId)
{
    request_add_favorite(Favorite_Add_Video, "videoIds", QString::number(videoId), "videos");
}

void ProcCommon::request_add_favorite(HttpRequestType p_id, const QString &p_bodyKey, const QString &p_value,
                                      const QString &p_pathWord)
{
    const QString userId = QString::number(global.user_forTidal.getUserId());
    const QUrl url = apiUrl("/users/%1/favorites/%2", {userId, p_pathWord});
    // An unusable URL is handed to send as an empty one, purely to get the queued failure reply
    // with this id.
    if (!url.isValid() || url.isEmpty()) {
        send(p_id, QUrl(), QUrlQuery(), NetworkHttp::Post);
        return;
    }
    // The country code belongs in the URL and the id in the form body. send takes a single query,
    // so the request is created directly with the overload that takes both.
    QUrlQuery body;
    body.addQueryItem(p_bodyKey, p_value);
    auto *http = NetworkHttp::create(this, &ProcCommon::slot_responseHttp);
    http->request_forTidal(p_id, url.toString(QUrl::FullyEncoded), NetworkHttp::Tidal_AccessToken, countryQuery(),
                           body, false);
}

void ProcCommon::request_delete_favoriteAlbum(int albumId)
{
    request_delete_favorite(Favorite_Delete_Album, QString::number(albumId), "albums");
}

void ProcCommon::request_delete_favoriteArtist(int artistId)
{
    request_delete_favorite(Favorite_Delete_Artist, QString::number(artistId), "artists");
}

void ProcCommon::request_delete_favoriteTrack(int trackId)
{
    request_delete_favorite(Favorite_Delete_Track, QString::number(trackId), "tracks");
}

void ProcCommon::request_delete_favoritePlaylist(QString uuid)
{
    request_delete_favorite(Favorite_Delete_Playlist, uuid, "playlists");
}

void ProcCommon::request_delete_favoriteVideo(int videoId)
{
    request_delete_favorite(Favorite_Delete_Video, QString::number(videoId), "videos");
}

// The value becomes the last path segment. An empty playlist uuid therefore gives no URL, and the
// receiver gets completeReq_changeFavorite with false.
void ProcCommon::request_delete_favorite(HttpRequestType p_id, const QString &p_value, const QString &p_pathWord)
{
    const QString userId = QString::number(global.user_forTidal.getUserId());
    send(p_id, apiUrl("/users/%1/favorites/%2/%3", {userId, p_pathWord, p_value}), QUrlQuery(), NetworkHttp::Delete);
}

// ---- own playlists ------------------------------------------------------

void ProcCommon::request_add_items_in_myPlaylist(QString uuid, QString itemIds)
{
    // itemIds is one id or several joined with commas. toIndex 0 names the first position of the
    // playlist as the place for them.
    QUrlQuery body;
    body.addQueryItem(QStringLiteral("toIndex"), QStringLiteral("0"));
    body.addQueryItem(QStringLiteral("itemIds"), itemIds);
    // Changing the items of a playlist uses this header option, here and in
    // request_delete_items_in_myPlaylist; deleting a whole playlist does not ask for it.
    send(UserCreatePlaylist_Add_Tracks, apiUrl("/playlists/%1/items", {uuid}), body, NetworkHttp::Post,
         QJsonObject(), NetworkHttp::Tidal_AccessToken_with_IF_None_Match);
}

void ProcCommon::request_add_track_in_myPlaylist(QString uuid, int trackId)
{
    request_add_items_in_myPlaylist(uuid, QString::number(trackId));
}

// Works in two rounds: the track ids are fetched first, and slot_getDone_trackIds_toAddPlaylist
// then posts them. The target uuid rides in the pass data, so several adds can run at once without
// mixing their targets.
void ProcCommon::request_add_album_in_myPlaylist(QString uuid, int albumId)
{
    // The client listens to its own signal. Without UniqueConnection a second add would connect
    // the slot again, and each finished id list would then be posted twice.
    connect(this, &ProcCommon::completeReq_list_trackIds_toAddPlaylist, this,
            &ProcCommon::slot_getDone_trackIds_toAddPlaylist, Qt::UniqueConnection);
    request_list_trackIds_ofAlbum(albumId, QJsonObject{{"playlist_uuid_target", uuid}});
}

// Shares signal and slot with the album case; what differs is that the ids of a playlist may take
// several pages to collect.
void ProcCommon::request_add_playlist_in_myPlaylist(QString uuid, QString playlistUuid)
{
    connect(this, &ProcCommon::completeReq_list_trackIds_toAddPlaylist, this,
            &ProcCommon::slot_getDone_trackIds_toAddPlaylist, Qt::UniqueConnection);
    request_list_trackIds_ofPlaylist(playlistUuid, QJsonObject{{"playlist_uuid_target", uuid}});
}

// Pass data without "playlist_uuid_target" makes setResult_list_trackIds end silently, so a caller
// has to supply the target to get a signal.
void ProcCommon::request_list_trackIds_ofAlbum(int albumId, QJsonObject passData)
{
    send(GetList_TrackIds_Album, apiUrl("/albums/%1/tracks", {QString::number(albumId)}), countryQuery(),
         NetworkHttp::Get, passData);
}

void ProcCommon::request_list_trackIds_ofPlaylist(QString playlistUuid, QJsonObject passData)
{
    // The source uuid is kept in the pass data because the reply handler needs it to ask for the
    // next page.
    passData.insert("playlist_uuid_source", playlistUuid);
    request_trackIdsPage_ofPlaylist(playlistUuid, 0, passData);
}

// Playlist items come 99 at a time; the pass data carries the ids so far.
void ProcCommon::request_trackIdsPage_ofPlaylist(const QString &p_playlistUuid, int p_offset,
                                                 const QJsonObject &p_passData)
{
    QUrlQuery query = countryQuery();
    query.addQueryItem(QStringLiteral("offset"), QString::number(p_offset));
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("99"));
    QJsonObject passData = p_passData;
    // The handler works out the next page from this offset, so it must be the one sent in the
    // query. It replaces the value left over from the previous page.
    passData.insert("offset", p_offset);
    send(GetList_TrackIds_Playlist, apiUrl("/playlists/%1/items", {p_playlistUuid}), query, NetworkHttp::Get,
         passData);
}

void ProcCommon::slot_getDone_trackIds_toAddPlaylist(QString playlist_uuid_target, QString track_ids)
{
    request_add_items_in_myPlaylist(playlist_uuid_target, track_ids);
}

void ProcCommon::request_delete_items_in_myPlaylist(QString uuid, QStringList indexes)
{
    // Positions only: digits joined with ",", which stays literal in the path.
    bool valid = !indexes.isEmpty();
    // Comparing with the number written back accepts one spelling per position: "7" passes, while
    // "007", "+7" and " 7" fail. Negative numbers and those too large for an int fail as well, and
    // one bad entry refuses the whole list.
    for (const QString &index : qAsConst(indexes)) {
        bool isNumber = false;
        valid = valid && index.toInt(&isNumber) >= 0 && isNumber && index == QString::number(index.toInt());
    }
    // The positions are added after apiUrl has done its work, since as a segment their commas
    // would be encoded. The positions 0, 3 and 7 end as ".../items/0,3,7".
    const QUrl base = apiUrl("/playlists/%1/items", {uuid});
    const QUrl url = valid && base.isValid() && !base.isEmpty()
                         ? CloudApi::url(base.toString(QUrl::FullyEncoded), "/" + indexes.join(QLatin1Char(',')))
                         : QUrl();
    // A refused list leaves an empty URL, so nothing is deleted and
    // completeReq_delete_items_in_myPlaylist reports false.
    send(DeleteItems_in_MyCreatedPlaylist, url, QUrlQuery(), NetworkHttp::Delete, QJsonObject(),
         NetworkHttp::Tidal_AccessToken_with_IF_None_Match);
}

void ProcCommon::request_delete_my_playlist(QString uuid, QJsonObject jsonObj_opt)
{
    send(UserCreatePlaylist_Delete, apiUrl("/playlists/%1", {uuid}), QUrlQuery(), NetworkHttp::Delete, jsonObj_opt);
}

// ---- replies ------------------------------------------------------------

bool ProcCommon::is_lastPage(const QJsonObject &p_jsonObj)
{
    // The end of this page is compared with the total. With a limit of 50 and 120 items, offset 50
    // gives 100 and more follows, while offset 100 gives 150 and is the last page.
    const int offset = getInt(p_jsonObj, "offset");
    const int limit = getInt(p_jsonObj, "limit");
    // The sum is made in 64 bits, so a large offset and limit from the server cannot overflow an
    // int.
    return qint64(offset) + limit >= getInt(p_jsonObj, "totalNumberOfItems");
}

// Reads a reply whose "items" are the records themselves. A failed reply gives a default Page, and
// the list signal is still emitted from it.
ProcCommon::Page ProcCommon::directPage(const QJsonObject &p_jsonObj)
{
    if (!isFlagOk(p_jsonObj))
        return {};
    return {getJsonArray(p_jsonObj, "items"), is_lastPage(p_jsonObj)};
}

// Reads a reply whose records sit one level down, as in {"item": {...}}. Order and number of
// entries stay the same, and the last-page mark comes from the outer reply.
ProcCommon::Page ProcCommon::wrappedPage(const QJsonObject &p_jsonObj)
{
    Page page = directPage(p_jsonObj);
    QJsonArray unwrapped;
    for (const QJsonValue &v : qAsConst(page.items))
        unwrapped.append(getJsonObject(v.toObject(), "item"));
    page.items = unwrapped;
    return page;
}

ProcCommon::Page ProcCommon::searchPage(const QJsonObject &p_jsonObj, const QString &p_kind)
{
    if (!isFlagOk(p_jsonObj))
        return {};
    QJsonObject kind = getJsonObject(p_jsonObj, p_kind);
    // The success flag stands on the whole reply, not on the sub-object. It has to be copied in,
    // or directPage would take each search result for a failure.
    kind.insert("flagOk", true);
    return directPage(kind);
}

void ProcCommon::setResult_genreMood(QList<GenreMoodInfo> &p_list, const QJsonObject &p_jsonObj)
{
    // Two requests in flight must not give the list twice.
    if (!p_list.isEmpty())
        return;
    // An entry needs both a name to show and a path to request its lists with, so one that lacks
    // either is skipped.
    for (const QJsonValue &v : getJsonArray(p_jsonObj, "array")) {
        const GenreMoodInfo entry{getString(v.toObject(), "name"), getString(v.toObject(), "path")};
        if (!entry.name.isEmpty() && !entry.path.isEmpty())
            p_list.append(entry);
    }
}

// Pass data and HTTP status are read from the sending object, so this slot works as the target of
// a signal and not as a plain call.
void ProcCommon::slot_responseHttp(int p_id, QJsonObject p_jsonObj)
{
    auto *http = qobject_cast<NetworkHttp *>(sender());
    if (http)
        dispatch(p_id, p_jsonObj, http->getPassData(), http->getHttpStatus());
    else
        dispatch(p_id, p_jsonObj, QJsonObject());
    // The request object is still inside its own signal here, so it is deleted later through the
    // event loop and not at once.
    if (sender())
        sender()->deleteLater();
    // Follow-up requests started by dispatch are already counted at this point. Calling this
    // earlier could release an internal client that still has a page to fetch.
    if (http)
        noteReplyDone();
}

void ProcCommon::dispatch(int p_id, const QJsonObject &p_jsonObj, const QJsonObject &p_passData, int p_httpStatus)
{
    // Each group handler returns true when it owns the id, and the first one to do so ends the
    // search. Ids not claimed by a group are handled below.
    if (dispatch_lists(p_id, p_jsonObj, p_passData) || dispatch_search(p_id, p_jsonObj)
        || dispatch_writes(p_id, p_jsonObj, p_passData) || dispatch_session(p_id, p_jsonObj, p_httpStatus))
        return;
    const bool ok = isFlagOk(p_jsonObj);
    switch (p_id) {
    case Get_AlbumInfo:
        if (ok)
            emit completeReq_album(ConvertData::make_albumData_fromTidalJsonObj(p_jsonObj));
        break;
    case Get_ArtistInfo:
        if (ok)
            emit completeReq_artist(ConvertData::make_artistData_fromTidalJsonObj(p_jsonObj));
        break;
    case Get_ArtistBioText:
        emit completeReq_artist_bioText(ok ? getString(p_jsonObj, "text") : QString());
        break;
    case GetAll_UserFavorites:
        if (ok)
            emit completeReq_listAll_myFavoritesIds(p_jsonObj);
        break;
    case GetList_Genres:
        // Failed replies are passed on here as well, unlike for moods, because a failed genre list
        // may start a token refresh.
        setResult_getListGenres(p_jsonObj);
        break;
    case GetList_Moods:
        if (ok)
            setResult_genreMood(list_mood, p_jsonObj);
        break;
    // An id unknown to the group handlers and to this switch is dropped without a signal.
    default:
        break;
    }
}

// A failed list ends as an empty last page, so no page waits for ever.
bool ProcCommon::dispatch_lists(int p_id, const QJsonObject &p_jsonObj, const QJsonObject &p_passData)
{
    using C = ConvertData;
    // Each case ties together a signal, the shape of the reply and a converter. The shape matters:
    // favourites and playlist items are wrapped, while catalogue lists, album tracks and created
    // playlists are direct.
    switch (p_id) {
    case GetList_Playlists:
        emitList(&ProcCommon::completeReq_list_playlists, directPage(p_jsonObj), &C::make_playlistData_fromTidalJsonObj);
        return true;
    case GetList_Albums:
        emitList(&ProcCommon::completeReq_list_albums, directPage(p_jsonObj), &C::make_albumData_fromTidalJsonObj);
        return true;
    case GetList_Artists:
        emitList(&ProcCommon::completeReq_list_artists, directPage(p_jsonObj), &C::make_artistData_fromTidalJsonObj);
        return true;
    case GetList_Tracks:
        emitList(&ProcCommon::completeReq_list_tracks, directPage(p_jsonObj), &C::make_trackData_fromTidalJsonObj);
        return true;
    case GetList_Videos:
        emitList(&ProcCommon::completeReq_list_videos, directPage(p_jsonObj), &C::make_videoData_fromTidalJsonObj);
        return true;
    case GetList_Items_Playlist:
        emitList(&ProcCommon::completeReq_list_items_of_playlist, wrappedPage(p_jsonObj),
                 &C::make_trackData_fromTidalJsonObj);
        return true;
    case GetList_Items_Album:
        emitList(&ProcCommon::completeReq_list_items_of_album, directPage(p_jsonObj),
                 &C::make_trackData_fromTidalJsonObj);
        return true;
    case GetList_My_Favorite_Playlists:
        emitList(&ProcCommon::completeReq_list_myFavoritePlaylists, wrappedPage(p_jsonObj),
                 &C::make_playlistData_fromTidalJsonObj);
        return true;
    case GetList_My_Favorite_Albums:
        emitList(&ProcCommon::completeReq_list_myFavoriteAlbums, wrappedPage(p_jsonObj),
                 &C::make_albumData_fromTidalJsonObj);
        return true;
    case GetList_My_Favorite_Tracks:
        emitList(&ProcCommon::completeReq_list_myFavoriteTracks, wrappedPage(p_jsonObj),
                 &C::make_trackData_fromTidalJsonObj);
        return true;
    case GetList_My_Favorite_Videos:
        emitList(&ProcCommon::completeReq_list_myFavoriteVideos, wrappedPage(p_jsonObj),
                 &C::make_videoData_fromTidalJsonObj);
        return true;
    case GetList_My_Favorite_Artists:
        emitList(&ProcCommon::completeReq_list_myFavoriteArtists, wrappedPage(p_jsonObj),
                 &C::make_artistData_fromTidalJsonObj);
        return true;
    // Does not use emitList, because the records are changed before they go out and the signal
    // also carries the pass data.
    case GetList_My_Created_Playlists: {
        const Page page = directPage(p_jsonObj);
        QList<PlaylistItemData> list = convertPage(page, &C::make_playlistData_fromTidalJsonObj);
        // The list was requested for the logged-in user, so each entry is marked as the user's own
        // whatever creator the reply names.
        for (PlaylistItemData &data : list) {
            data.creatorName = QStringLiteral("ME");
            data.flagCreatedByUser = true;
        }
        emit completeReq_list_myCreatedPlaylists(list, page.items, page.lastPage, p_passData);
        return true;
    }
    default:
        return false;
    }
}

// Search replies hold one sub-object per kind; the same list signals serve.
bool ProcCommon::dispatch_search(int p_id, const QJsonObject &p_jsonObj)
{
    using C = ConvertData;
    // A receiver cannot tell a search result from a catalogue list of the same kind by its signal.
    // Code that needs the difference should use separate clients.
    switch (p_id) {
    case Search_GetList_Track:
        emitList(&ProcCommon::completeReq_list_tracks, searchPage(p_jsonObj, "tracks"),
                 &C::make_trackData_fromTidalJsonObj);
        return true;
    case Search_GetList_Artist:
        emitList(&ProcCommon::completeReq_list_artists, searchPage(p_jsonObj, "artists"),
                 &C::make_artistData_fromTidalJsonObj);
        return true;
    case Search_GetList_Album:
        emitList(&ProcCommon::completeReq_list_albums, searchPage(p_jsonObj, "albums"),
                 &C::make_albumData_fromTidalJsonObj);
        return true;
    case Search_GetList_Playlist:
        emitList(&ProcCommon::completeReq_list_playlists, searchPage(p_jsonObj, "playlists"),
                 &C::make_playlistData_fromTidalJsonObj);
        return true;
    case Search_GetList_Video:
        emitList(&ProcCommon::completeReq_list_videos, searchPage(p_jsonObj, "videos"),
                 &C::make_videoData_fromTidalJsonObj);
        return true;
    default:
        return false;
    }
}

} // namespace tidal

namespace tidal {

bool ProcCommon::dispatch_writes(int p_id, const QJsonObject &p_jsonObj, const QJsonObject &p_passData)
{
    const bool ok = isFlagOk(p_jsonObj);
    // Favourite ids are recognised by range, so the enumerators from Favorite_Add_Album to
    // Favorite_Delete_Video must stay together with no other kind of request between them. The id
    // goes out with the result to tell which change it was.
    if (p_id >= Favorite_Add_Album && p_id <= Favorite_Delete_Video) {
        emit completeReq_changeFavorite(p_id, ok);
        return true;
    }
    switch (p_id) {
    case UserCreatePlaylist_Add_Tracks:
        qCDebug(LirkLog::tidal).noquote() << "[TIDAL][FILE][INFO]"
                                          << "file_name: " << "tidal\\ProcCommon"
                                          << "function_name: " << "tidal::ProcCommon::setResult_add_items_in_myPlaylist"
                                          << "line: " << __LINE__ << "ok:" << ok;
        // The same signal also reports a failed or empty collection of track ids, so one add
        // request ends in it whichever round went wrong.
        emit completeReq_add_items_in_myPlaylist(ok);
        return true;
    case DeleteItems_in_MyCreatedPlaylist:
        emit completeReq_delete_items_in_myPlaylist(ok);
        return true;
    case UserCreatePlaylist_Delete:
        emit completeReq_delete_my_playlist(ok);
        return true;
    case GetList_TrackIds_Album:
    case GetList_TrackIds_Playlist:
        setResult_list_trackIds(p_id, p_jsonObj, p_passData);
        return true;
    default:
        return false;
    }
}

// Collects the ids of one page, then either asks for the next page or hands over the complete
// list. p_passData is taken by value because it is extended for that next request.
void ProcCommon::setResult_list_trackIds(int p_id, const QJsonObject &p_jsonObj, QJsonObject p_passData)
{
    const QString target = getString(p_passData, "playlist_uuid_target");
    // A failed page fails the whole add: no playlist gets half of a list.
    if (!isFlagOk(p_jsonObj)) {
        if (!target.isEmpty())
            emit completeReq_add_items_in_myPlaylist(false);
        return;
    }
    // On the first page there are no ids yet. Skipping empty parts then gives an empty list, where
    // a plain split would give one blank id.
    QStringList ids = getString(p_passData, "track_ids").split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QJsonArray items = getJsonArray(p_jsonObj, "items");
    for (const QJsonValue &v : items) {
        const QJsonObject element = v.toObject();
        // Album tracks carry the id themselves, while playlist entries hold the track in an "item"
        // object.
        const int id = p_id == GetList_TrackIds_Album ? getInt(element, "id")
                                                      : getInt(getJsonObject(element, "item"), "id");
        ids.append(QString::number(id));
    }

    // The next page of a playlist, while pages bring items.
    if (p_id == GetList_TrackIds_Playlist && !items.isEmpty() && !is_lastPage(p_jsonObj)) {
        // The whole list so far travels with the next request, so the client keeps no state and
        // several collections can overlap.
        p_passData.insert("track_ids", ids.join(QLatin1Char(',')));
        // The step must equal the limit used in request_trackIdsPage_ofPlaylist. A playlist of 150
        // items is read at offsets 0 and 99; the second page reaches 198 and ends the round.
        request_trackIdsPage_ofPlaylist(getString(p_passData, "playlist_uuid_source"),
                                        getInt(p_passData, "offset") + 99, p_passData);
        return;
    }
    if (target.isEmpty())
        return;
    // A source without tracks is reported as a failed add, and no request with an empty id list is
    // sent.
    if (ids.isEmpty()) {
        emit completeReq_add_items_in_myPlaylist(false);
        return;
    }
    // Reaches slot_getDone_trackIds_toAddPlaylist through the connection made by the add methods,
    // which posts the ids as one request.
    emit completeReq_list_trackIds_toAddPlaylist(target, ids.join(QLatin1Char(',')));
}

} // namespace tidal

namespace tidal {

namespace {

// Run before each read, write and clear, because the table does not exist on a first start and
// settleTidalTokenRead may have dropped it.
const QString kCreateTable = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS User_Tidal (access_token VARCHAR(2047), refresh_token VARCHAR(2047), "
    "expires_in int, token_type VARCHAR(255), email VARCHAR(255))");
// These names find the secrets in the credential store. Changing one would leave the tokens saved
// under the old name out of reach of clearToken_inDB.
const QString kSecretAccess = QStringLiteral("tidal_access_token");
const QString kSecretRefresh = QStringLiteral("tidal_refresh_token");
// The scope goes on the wire with its "+" as written.
const QHash<QString, QByteArray> kScopeLiteral{{QStringLiteral("scope"), QByteArrayLiteral("r_usr+w_usr")}};

QUrl tokenUrl()
{
    return CloudApi::url(global.tidal_authUrl, QStringLiteral("/oauth2/token"));
}

// Status 401 and 403 mean that the server turned the login down. A timeout or a server error such
// as 500 says nothing about the login and gives false.
bool isRefusal(int p_httpStatus)
{
    return p_httpStatus == 401 || p_httpStatus == 403;
}

} // namespace

// ---- login, session and logout requests ---------------------------------

void ProcCommon::request_token_byAuthCode()
{
    // The code and its verifier must come from the same login attempt, and the redirect address
    // must be the one used there, or the server will not exchange the code.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("code"), global.tidal_codeValue);
    query.addQueryItem(QStringLiteral("client_id"), global.tidal_clientId);
    query.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("authorization_code"));
    query.addQueryItem(QStringLiteral("redirect_uri"), global.redirectUrl);
    query.addQueryItem(QStringLiteral("restrictSignup"), QStringLiteral("true"));
    query.addQueryItem(QStringLiteral("code_verifier"), global.tidal_codeVerifier);
    query.addQueryItem(QStringLiteral("scope"), QString());
    send(Get_Token, tokenUrl(), query, NetworkHttp::Post, QJsonObject(), NetworkHttp::Tidal_ReqAccessToken,
         kScopeLiteral);
}

void ProcCommon::request_getRefreshToken()
{
    // Uses the refresh token held in memory, not the stored one, so the login has to be loaded
    // into global.user_forTidal beforehand.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("refresh_token"), global.user_forTidal.refreshToken);
    query.addQueryItem(QStringLiteral("client_id"), global.tidal_clientId);
    // No secret configured: the item is left out rather than sent empty.
    if (!global.tidal_clientSecret.isEmpty())
        query.addQueryItem(QStringLiteral("client_secret"), global.tidal_clientSecret);
    query.addQueryItem(QStringLiteral("scope"), QString());
    query.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("refresh_token"));
    send(Get_refreshToken, tokenUrl(), query, NetworkHttp::Post, QJsonObject(), NetworkHttp::Tidal_ReqAccessToken,
         kScopeLiteral);
}

// The session reply is passed on as raw JSON together with an error text, which is empty on
// success.
void ProcCommon::request_getSession()
{
    send(Get_Session, apiUrl("/sessions"), QUrlQuery(), NetworkHttp::Get);
}

void ProcCommon::request_getSubscription(int userId)
{
    send(Get_Subscription, apiUrl("/users/%1/subscription", {QString::number(userId)}), QUrlQuery(),
         NetworkHttp::Get);
}

void ProcCommon::request_logout()
{
    // The stored login goes first; the token in memory signs the request as
    // it is built, and the login in memory goes before anything leaves. The
    // reply, whenever it comes, changes nothing more: a login made meanwhile
    // stays.
    clearToken_inDB();
    send(Logout, apiUrl("/logout"), QUrlQuery(), NetworkHttp::Post);
    global.user_forTidal.clearLoginInfo();
}

bool ProcCommon::dispatch_session(int p_id, const QJsonObject &p_jsonObj, int p_httpStatus)
{
    const bool ok = isFlagOk(p_jsonObj);
    switch (p_id) {
    case Get_Token:
        setResult_getToken(p_jsonObj);
        return true;
    case Get_refreshToken:
        setResult_getRefreshToken(p_jsonObj);
        return true;
    case Get_Session:
        emit signal_completeReq_getSession(ok ? QString() : QStringLiteral("error"), p_jsonObj);
        return true;
    case Get_Subscription:
        if (ok) {
            emit signal_completeReq_getSubscription(QString(), p_jsonObj);
            return true;
        }
        // Only a refusal ends the login; a network fault keeps it.
        if (isRefusal(p_httpStatus)) {
            // The login is cleared in memory and in the database together; otherwise the refused
            // token would be loaded again at the next start.
            global.user_forTidal.clearSessionInfo();
            clearToken_inDB();
        }
        // Emitted for a refusal and for a network fault alike, with the same text, so the receiver
        // cannot tell from it whether the login was dropped.
        emit signal_completeReq_getSubscription(tr("Tidal Service is unavailable."), p_jsonObj);
        return true;
    // Success is reported whatever the server answered, because request_logout has already removed
    // the local login.
    case Logout:
        emit successLogout();
        return true;
    default:
        return false;
    }
}

void ProcCommon::setResult_getToken(const QJsonObject &p_jsonObj)
{
    const QString accessToken = getString(p_jsonObj, "access_token");
    // A reply that is marked good but brings no access token counts as a failed login, so an empty
    // token never replaces a stored one here.
    if (!isFlagOk(p_jsonObj) || accessToken.isEmpty()) {
        emit signal_completeReq_getToken(false, tr("Tidal Service is unavailable."));
        return;
    }
    TokenInfo token;
    token.access_token = accessToken;
    token.refresh_token = getString(p_jsonObj, "refresh_token");
    token.expires_in = getInt(p_jsonObj, "expires_in");
    token.token_type = getString(p_jsonObj, "token_type");
    token.email = getString(getJsonObject(p_jsonObj, "user"), "username");
    // Started before the signal, so a receiver that reads the token at once gets this one from the
    // pending save. The login in memory is not set here; that is left to the receiver.
    saveToken_toDBAsync(token);
    emit signal_completeReq_getToken(true, QString());
}

// Renews the tokens in the database and in memory and keeps the rest of the login, such as
// country, session and user id.
void ProcCommon::setResult_getRefreshToken(const QJsonObject &p_jsonObj)
{
    const QString accessToken = getString(p_jsonObj, "access_token");
    if (!isFlagOk(p_jsonObj) || accessToken.isEmpty()) {
        emit signal_completeReq_getRefreshToken(false, tr("Tidal Service is unavailable."));
        return;
    }
    DataUser_forTIDAL &user = global.user_forTidal;
    // A rotated refresh token replaces the old one.
    const QString rotated = getString(p_jsonObj, "refresh_token");
    TokenInfo token;
    token.access_token = accessToken;
    // A reply may leave the refresh token out when the old one stays valid. Saving the empty value
    // would end the login at the next refresh.
    token.refresh_token = rotated.isEmpty() ? user.refreshToken : rotated;
    token.expires_in = getInt(p_jsonObj, "expires_in");
    token.token_type = getString(p_jsonObj, "token_type");
    token.email = user.getEmail();
    saveToken_toDBAsync(token);
    // Memory is updated before the signal is emitted, so slot_getToken and other receivers build
    // their requests with the new token.
    user.setLoginInfo(token.access_token, token.refresh_token, user.getCountryCode(), user.getSessionId(),
                      user.getUserId(), user.getEmail());
    emit signal_completeReq_getRefreshToken(true, QString());
}

// On failure a refresh runs in the background: refresher renews the token, slot_getToken asks for
// both lists again, and the retry fills the shared lists.
void ProcCommon::setResult_getListGenres(const QJsonObject &p_jsonObj)
{
    if (isFlagOk(p_jsonObj)) {
        setResult_genreMood(list_genre, p_jsonObj);
        emit signal_completeReq_getListGenre(true, QString());
        return;
    }
    // One refresh per chain: a client made by that refresh does not start another.
    if (!flagRefreshed && !global.user_forTidal.refreshToken.isEmpty()) {
        // Having no parent, the refresher finishes and stores the new token even if this client is
        // destroyed meanwhile. The connection to slot_getToken ends with this client.
        ProcCommon *refresher = makeInternalClient();
        refresher->flagRefreshed = true;
        connect(refresher, &ProcCommon::signal_completeReq_getRefreshToken, this, &ProcCommon::slot_getToken);
        refresher->request_getRefreshToken();
    }
    // The failure is reported at once, without waiting for the refresh. The retry emits its own
    // signal on the internal client, not on this one.
    emit signal_completeReq_getListGenre(false, QString());
}

void ProcCommon::slot_getToken(bool flagSuccess, QString errorMsg)
{
    if (!flagSuccess || !errorMsg.isEmpty())
        return;
    ProcCommon *again = makeInternalClient();
    // Without this mark a genre request that keeps failing would start refresh after refresh.
    again->flagRefreshed = true;
    again->request_getListGenres();
    again->request_getListMoods();
    // When both lists are already filled neither call sends anything, so no reply would ever
    // release the client. It is deleted here instead.
    if (again->pendingReplies == 0)
        again->deleteLater();

    // Taken after the refresh has updated global.user_forTidal, so that the session passed to the
    // device belongs to the renewed login.
    LirkSessionInfo_forTidal session = ConvertData::lirkSessionInfo_ofUser();
    // Lives as long as the program: its request must not be cut off.
    auto *bridge = new ProcLirkPlay_withTidal(nullptr);
    bridge->setParent(QCoreApplication::instance());
    bridge->request_set_session_info(session);
}

// ---- stored token -------------------------------------------------------

namespace {

// The stored row as read, its secret columns not yet looked up in the store.
struct TidalStoredToken {
    // Its access and refresh tokens stay empty until the two columns have been resolved; the other
    // fields are filled from the row.
    TokenInfo token;
    // Holds either a marker that leads to the credential store or, in a row written in the clear,
    // the token itself. SecretPair::isPlain tells the two apart.
    QString accessColumn;
    QString refreshColumn;
};

// A save whose row is not written yet: readers get its token meanwhile.
// Each save and clear takes the next generation, so that a save overtaken
// by a newer save or a clear writes nothing.
int g_tidalTokenGeneration = 0;
// True from the start of an asynchronous save until its row is written, or until a synchronous
// save or a clear takes over. These are plain globals without a lock, so token calls belong on one
// thread.
bool g_flagTidalTokenSaving = false;
TokenInfo g_tidalTokenSaving;

// Has to be the first step of each save and clear. Called without a token it also empties the
// pending copy, so the secrets do not linger in memory.
void startTidalTokenGeneration(bool p_flagSaving, const TokenInfo &p_token = TokenInfo())
{
    ++g_tidalTokenGeneration;
    g_flagTidalTokenSaving = p_flagSaving;
    g_tidalTokenSaving = p_token;
}

TidalStoredToken readTidalTokenRow()
{
    TidalStoredToken stored;
    SqliteHelper::withLocal([&](SqliteHelper &p_db) {
        p_db.exec(kCreateTable);
        QVariantList rows;
        p_db.exec(QStringLiteral("SELECT * FROM User_Tidal"), rows);
        // An empty table is a normal result: the token comes back with found still unset and both
        // columns empty.
        if (rows.isEmpty())
            return true;
        // One row is enough, since writeTidalTokenRow empties the table before it inserts.
        const QVariantMap row = rows.first().toMap();
        stored.accessColumn = row.value("access_token").toString();
        stored.refreshColumn = row.value("refresh_token").toString();
        stored.token.email = row.value("email").toString();
        stored.token.token_type = row.value("token_type").toString();
        stored.token.expires_in = row.value("expires_in").toInt();
        stored.token.found = true;
        return true;
    });
    return stored;
}

void writeTidalTokenRow(const TokenInfo &p_token, const QString &p_accessColumn, const QString &p_refreshColumn)
{
    SqliteHelper::withLocal([&](SqliteHelper &p_db) {
        p_db.exec(kCreateTable);
        // There is one login at a time, so the new row replaces whatever the table holds. The
        // values are bound as parameters, which keeps quotes in them from breaking the statement.
        p_db.exec(QStringLiteral("DELETE FROM User_Tidal"));
        return p_db.exec(QStringLiteral("INSERT INTO User_Tidal (access_token, refresh_token, expires_in, "
                                        "token_type, email) VALUES (?, ?, ?, ?, ?)"),
                         {p_accessColumn, p_refreshColumn, p_token.expires_in, p_token.token_type, p_token.email});
    });
}

// After the secrets were looked up: a row without access token drops the
// table when asked to; true when the row held them in the clear and is to
// move into the store.
bool settleTidalTokenRead(const TidalStoredToken &p_stored, bool p_flagDropWhenEmpty)
{
    if (p_flagDropWhenEmpty && p_stored.token.access_token.isEmpty())
        SqliteHelper::withLocal([](SqliteHelper &p_db) { return p_db.exec(QStringLiteral("DROP TABLE User_Tidal")); });
    // One plain column is enough to have both secrets saved again. An empty access token gives
    // false, so a table that was just dropped is not created anew by a save.
    return !p_stored.token.access_token.isEmpty()
        && (SecretPair::isPlain(p_stored.accessColumn) || SecretPair::isPlain(p_stored.refreshColumn));
}

} // namespace

TokenInfo ProcCommon::readToken_fromDB(bool p_flagDropWhenEmpty)
{
    // While a save is pending the row is still the old one or absent, so the token is taken from
    // memory and marked as found.
    if (g_flagTidalTokenSaving) {
        TokenInfo token = g_tidalTokenSaving;
        token.found = true;
        return token;
    }
    TidalStoredToken stored = readTidalTokenRow();
    stored.token.access_token = SecretStore::reveal(stored.accessColumn);
    stored.token.refresh_token = SecretStore::reveal(stored.refreshColumn);
    // A row written in the clear moves into the credential store now.
    if (settleTidalTokenRead(stored, p_flagDropWhenEmpty))
        saveToken_toDB(stored.token);
    return stored.token;
}

// The lookup of the secrets does not block. p_done gets the token once, at once when a save is
// pending and otherwise after the lookup.
void ProcCommon::readToken_fromDBAsync(bool p_flagDropWhenEmpty, QObject *p_context, TokenDone p_done)
{
    if (g_flagTidalTokenSaving) {
        TokenInfo token = g_tidalTokenSaving;
        token.found = true;
        // Runs before this method returns, so the caller must have everything p_done uses ready
        // before calling.
        p_done(token);
        return;
    }
    const TidalStoredToken stored = readTidalTokenRow();
    // Remembered together with the row. If a save or clear happens during the lookup the numbers
    // differ, and this older row is then neither moved into the store nor used as a reason to drop
    // the table.
    const int generation = g_tidalTokenGeneration;
    SecretPair::revealAsync(stored.accessColumn, stored.refreshColumn, p_context,
                            [=](const QString &p_access, const QString &p_refresh) {
                                TidalStoredToken read = stored;
                                read.token.access_token = p_access;
                                read.token.refresh_token = p_refresh;
                                // A save or clear since the row was read owns the table now.
                                if (generation == g_tidalTokenGeneration
                                    && settleTidalTokenRead(read, p_flagDropWhenEmpty))
                                    saveToken_toDBAsync(read.token);
                                // Reached in both cases, so the caller gets its answer even when a
                                // newer save or clear has taken over the table.
                                p_done(read.token);
                            });
}

// The variant for loading a stored login: it reports through found whether a row existed and
// removes a table without a usable token.
TokenInfo ProcCommon::loadToken_fromDB()
{
    return readToken_fromDB(true);
}

// Leaves the table in place and always returns found as false, so callers have to judge the result
// by its access token.
TokenInfo ProcCommon::getToken_fromDB()
{
    TokenInfo token = readToken_fromDB(false);
    token.found = false;
    return token;
}

void ProcCommon::loadToken_fromDBAsync(QObject *p_context, TokenDone p_done)
{
    readToken_fromDBAsync(true, p_context, p_done);
}

void ProcCommon::getToken_fromDBAsync(QObject *p_context, TokenDone p_done)
{
    // Wraps the caller's function so that found is cleared here too and both variants give the
    // same result.
    readToken_fromDBAsync(false, p_context, [p_done](const TokenInfo &p_token) {
        TokenInfo token = p_token;
        token.found = false;
        p_done(token);
    });
}

// Waits for the credential store, unlike saveToken_toDBAsync, and has the row written when it
// returns.
void ProcCommon::saveToken_toDB(const TokenInfo &p_token)
{
    // Overtakes an asynchronous save still under way. Its callback then finds another generation
    // and leaves the row written here alone.
    startTidalTokenGeneration(false);
    // What protect returns goes into the row in place of the token, and reveal turns it back when
    // the row is read.
    const QString access = SecretStore::protect(kSecretAccess, p_token.access_token);
    const QString refresh = SecretStore::protect(kSecretRefresh, p_token.refresh_token);
    writeTidalTokenRow(p_token, access, refresh);
}

void ProcCommon::saveToken_toDBAsync(const TokenInfo &p_token)
{
    startTidalTokenGeneration(true, p_token);
    // Taken after the increase, so it names this save. If this save is number 5 and a logout then
    // takes number 6, the callback compares 5 with 6 and writes nothing, and the logged-out token
    // does not return.
    const int generation = g_tidalTokenGeneration;
    SecretPair::protectAsync(kSecretAccess, p_token.access_token, kSecretRefresh, p_token.refresh_token,
                             [p_token, generation](const QString &p_access, const QString &p_refresh) {
                                 if (generation != g_tidalTokenGeneration)
                                     return;
                                 // The row is written before the flag falls, so readers switch
                                 // from the copy in memory to the database only when the new row
                                 // is there.
                                 writeTidalTokenRow(p_token, p_access, p_refresh);
                                 g_flagTidalTokenSaving = false;
                             });
}

void ProcCommon::clearToken_inDB()
{
    // Comes first, so that a save still waiting for the credential store cannot put its row back
    // after the delete.
    startTidalTokenGeneration(false);
    exec_sqlList({kCreateTable, QStringLiteral("DELETE FROM User_Tidal")});
    // The row held the only markers, so nothing reads the secrets any more:
    // the store may take its time to drop them, without a wait here.
    SecretPair::removeAsync(kSecretAccess, kSecretRefresh);
}

// Runs the statements in the given order and goes on after one that fails; no result reaches the
// caller.
void ProcCommon::exec_sqlList(const QStringList &p_sqlList)
{
    SqliteHelper::withLocal([&](SqliteHelper &p_db) {
        for (const QString &sql : p_sqlList)
            p_db.exec(sql);
        return true;
    });
}

} // namespace tidal
