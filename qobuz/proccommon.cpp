/*
 * Sends the requests of a Qobuz account and catalogue client and turns the replies into signals. A
 * request is described by an ApiRequest and sent by sendRequest, while favoriteAdd posts its form
 * body itself; the reply comes back to handleReply under the same id, which picks the list
 * handler, the change handler, or the login, logout and genre branch. An id must therefore match
 * between the request and its case. The session lives in global.user_forQobuz, genres in a static
 * list. A remembered login is split between a one-row SQLite table and the secret store, so both
 * have to change together.
 */
#include "qobuz/proccommon.h"

#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "core/secretpair.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"
#include "core/urlutil.h"
#include "qobuz/convertdata.h"
#include "qobuz/proclirkplay_withqobuz.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QMetaEnum>
#include <QPointer>
#include <QUrlQuery>

namespace qobuz {

// Static, so the genres are shared by every ProcCommon object. Once the list has entries,
// request_getListGenres sends nothing more.
QList<GenreInfo> ProcCommon::list_genre;

namespace {

// IF NOT EXISTS lets each read, write and delete of the row run this first, also after
// loginOfQobuzRow has dropped the table.
const QString kQobuzCreateTable = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS User_Qobuz (email VARCHAR(50), password TEXT, token VARCHAR(1023), id VARCHAR(50))");
// One fixed name whatever the account, unlike the password entries, which carry the e-mail in
// their name.
const QString kQobuzSecretToken = QStringLiteral("qobuz_user_token");
// The model the service is told the login comes from.
const QString kQobuzDeviceModel = QStringLiteral("DV468");

// Gives the MD5 of the UTF-8 bytes as 32 lower-case hex digits. The login request sends this
// digest, while loginInfo keeps the password as typed for saveLoginInfo_toDBAsync. Another text
// encoding would change the digest of any password with non-ASCII characters.
QString qobuzPasswordDigest(const QString &p_password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(p_password.toUtf8(), QCryptographicHash::Md5).toHex());
}

// "%1", "%2", … of p_template replaced by p_values in one pass, so that
// an encoded value ("%2F") is never read as a placeholder.
QString qobuzFillTemplate(const QString &p_template, const QStringList &p_values)
{
    // The output is built apart from the template and never scanned again. With the values "base"
    // and "a%2Fb", "%1/albums/%2" becomes "base/albums/a%2Fb"; replacing one placeholder after
    // another could take the "%2" of the inserted value for a placeholder.
    QString out;
    for (int i = 0; i < p_template.size(); ++i) {
        // One digit is read, so placeholders run from %1 to %9, and "%12" means value 1 followed
        // by the character "2". A "%" at the very end, or before a non-digit, gives -1 and is
        // copied as text.
        const int number = i + 1 < p_template.size() && p_template.at(i) == QLatin1Char('%')
                               ? p_template.at(i + 1).digitValue()
                               : -1;
        // A number without a value, such as "%3" when two values are given, stays in the output
        // unchanged.
        if (number >= 1 && number <= p_values.size()) {
            out += p_values.at(number - 1);
            // Steps over the digit; the loop's own increment steps over the "%".
            ++i;
        } else {
            out += p_template.at(i);
        }
    }
    return out;
}

// One path segment of an id: encoded, "," left as it is (lists of ids);
// empty for a value that cannot be a segment (empty, "." or "..").
QString qobuzPathValue(const QString &p_value)
{
    // pathSegment serves only as the test here. Its result is not used, because the encoding below
    // has to spare the comma: "12,34" stays as it is, while "a/b" becomes "a%2Fb".
    if (UrlUtil::pathSegment(p_value).isEmpty())
        return QString();
    return QString::fromLatin1(QUrl::toPercentEncoding(p_value, ","));
}

// Hands the session of a new login to the device; the object goes once
// its request has been answered.
void sendQobuzSessionToDevice(const LirkSessionInfo_forQobuz &p_session)
{
    // Created without a parent, so nothing else deletes it; each way out of this function has to
    // arrange for that.
    auto *bridge = new ProcLirkPlay_withQobuz(nullptr);
    bridge->request_set_session_info(p_session);
    const QList<NetworkHttp *> requests = bridge->findChildren<NetworkHttp *>();
    // Without a request there is no destroyed signal to wait for, so the object is released at
    // once.
    if (requests.isEmpty()) {
        bridge->deleteLater();
        return;
    }
    // Tied to the end of the request object rather than to a reply, so success and failure release
    // the bridge alike. deleteLater is needed because the signal comes from the destructor of one
    // of the bridge's own children.
    for (NetworkHttp *http : requests)
        QObject::connect(http, &QObject::destroyed, bridge, &QObject::deleteLater);
}

} // namespace

ProcCommon::ProcCommon(QObject *parent)
    : QObject(parent)
{
}

// ---- the request frame --------------------------------------------------

QString ProcCommon::methodPathTemplate(const QString &p_methodPath)
{
    // Leading slashes are dropped, so "/album/get" and "album/get" both give "%1/album/get" and
    // the URL gets exactly one slash after the base. The "%1" is filled by sendRequest with the
    // API base.
    QString path = p_methodPath;
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return QStringLiteral("%1/") + path;
}

// Turns an ApiRequest into a network request. The API base is value 1 and pathArgs follow from
// value 2, so "%1/users/%2/favorites/%3" with the arguments "77" and "albums" ends in
// "/users/77/favorites/albums". The order of pathArgs must match the numbers in the template. If
// one argument cannot be a path segment, nothing is sent and the failure arrives through
// failLater.
void ProcCommon::sendRequest(const ApiRequest &p_request)
{
    // The base goes in unencoded, unlike the arguments after it, since encoding would destroy its
    // slashes.
    QStringList values{global.qobuz_api};
    for (const QString &arg : p_request.pathArgs) {
        values << qobuzPathValue(arg);
        if (values.last().isEmpty()) {
            // Nothing to ask for: the caller still gets its (failed) completion.
            failLater(p_request.id, p_request.passData);
            return;
        }
    }
    // Copied for the callback, which runs after p_request may have gone out of scope.
    const int id = p_request.id;
    const QJsonObject passData = p_request.passData;
    auto *http = NetworkHttp::create(
        this, [this, id, passData](const HttpResult &p_result) { handleReply(id, p_result.json, passData); });
    http->request_forQobuz(id, qobuzFillTemplate(p_request.pathTemplate, values), p_request.option,
                           p_request.query, p_request.method, false, passData);
}

// Delivers a made-up reply with flagOk false through handleReply, so a request that was never sent
// ends on the same path as one that failed on the network. The call is queued: the caller has
// returned before any signal is emitted, and the call is dropped if this object is destroyed
// first.
void ProcCommon::failLater(int p_id, const QJsonObject &p_passData)
{
    QMetaObject::invokeMethod(
        this, [this, p_id, p_passData] { handleReply(p_id, QJsonObject{{"flagOk", false}}, p_passData); },
        Qt::QueuedConnection);
}

// ---- login --------------------------------------------------------------

void ProcCommon::request_login(const qobuz::UserLoginInfo &p_loginInfo)
{
    // Kept until the reply, because setResult_login adds the token and user id to it, reads
    // flagSavedLoginInfo from it and saves it.
    loginInfo = p_loginInfo;
    ApiRequest request;
    request.id = Login;
    request.pathTemplate = QStringLiteral("%1/user/login");
    UrlUtil::addValue(request.query, QStringLiteral("username"), loginInfo.email);
    UrlUtil::addValue(request.query, QStringLiteral("password"), qobuzPasswordDigest(loginInfo.password));
    UrlUtil::addValue(request.query, QStringLiteral("device_manufacturer_id"), kQobuzDeviceModel);
    request.option = NetworkHttp::X_App_Id;
    request.method = NetworkHttp::Post;
    sendRequest(request);
}

// Ends the session locally without waiting for the service: the global session, the member and the
// stored login are cleared as soon as the request is on its way. handleReply then emits
// successLogout for whatever reply comes, a failed one included.
void ProcCommon::request_logout()
{
    ApiRequest request;
    request.id = Logout;
    request.pathTemplate = QStringLiteral("%1/logout");
    request.method = NetworkHttp::Post;
    // The request takes the token now; the session goes before it leaves.
    sendRequest(request);
    global.user_forQobuz.clearLoginInfo();
    loginInfo = UserLoginInfo();
    deleteLoginInfo_fromDBAsync();
}

// Tells whether a page reaches the end of its list. With limit 50 and total 120, offset 50 gives
// 100 and more follows, while offset 100 gives 150 and the list is done. The caller may pass the
// object that holds the paging keys or a reply that holds it under "albums"; if that key is
// present, the inner object is the one that counts.
bool ProcCommon::isLastPage(const QJsonObject &p_jsonObj)
{
    const QJsonObject page =
        p_jsonObj.contains("albums") ? JsonUtil::getJsonObject(p_jsonObj, "albums") : p_jsonObj;
    return JsonUtil::getInt(page, "offset") + JsonUtil::getInt(page, "limit") >= JsonUtil::getInt(page, "total");
}

// Completes the login begun by request_login and ends in exactly one of failedLogin or
// successLogin. The global session is set first, then the stored login is updated, then the device
// gets the session, so listeners of successLogin can already send requests that need the user.
void ProcCommon::setResult_login(const QJsonObject &p_jsonObj)
{
    if (!JsonUtil::isFlagOk(p_jsonObj)) {
        emit failedLogin(tr("Unable to login to QOBUZ service. (1)"));
        return;
    }
    const LirkSessionInfo_forQobuz session = ConvertData::convertData_sessionInfo(p_jsonObj);
    loginInfo.token = session.user_auth_token;
    // A missing user id is passed on as "0" and not as an empty string, which could not fill the
    // user segment of a path.
    loginInfo.user_id = session.user_id.isEmpty() ? QStringLiteral("0") : session.user_id;
    // A reply without an e-mail counts as a failed login even when its flag is good; the global
    // session and the stored row stay as they were.
    if (session.email.isEmpty()) {
        emit failedLogin(tr("Unable to login to QOBUZ service. (2)"));
        return;
    }
    // The global session takes the e-mail of the reply, while loginInfo keeps the one that was
    // typed in. The latter is what goes into the row and into the name of the password entry.
    global.user_forQobuz.setLoginInfo(loginInfo.token, session.email, loginInfo.user_id,
                                      loginInfo.flagSavedLoginInfo);
    // Choosing not to be remembered also removes what an earlier login had stored.
    if (loginInfo.flagSavedLoginInfo)
        saveLoginInfo_toDBAsync(loginInfo);
    else
        deleteLoginInfo_fromDBAsync();
    sendQobuzSessionToDevice(session);
    emit successLogin();
}

// ---- genres -------------------------------------------------------------

void ProcCommon::request_getListGenres()
{
    // With genres at hand there is neither a request nor a signal; callers read the list through
    // getCount_listGenre and getGenreInfo.
    if (!list_genre.isEmpty())
        return;
    ApiRequest request;
    request.id = GetList_Genres;
    request.pathTemplate = QStringLiteral("%1/genre/list");
    sendRequest(request);
}

// Fills the shared list and emits nothing. After a failed reply the list stays empty, so the next
// request_getListGenres asks again.
void ProcCommon::setResult_getListGenres(const QJsonObject &p_jsonObj)
{
    if (!JsonUtil::isFlagOk(p_jsonObj))
        return;
    const QJsonArray items = JsonUtil::getJsonArray(JsonUtil::getJsonObject(p_jsonObj, "genres"), "items");
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        GenreInfo genre;
        genre.id = JsonUtil::getInt(item, "id");
        genre.name = JsonUtil::getString(item, "name");
        genre.slug = JsonUtil::getString(item, "slug");
        // An entry needs both an id and a name to be listed; the slug may be empty.
        if (genre.id != 0 && !genre.name.isEmpty())
            list_genre.append(genre);
    }
}

int ProcCommon::getCount_listGenre()
{
    return list_genre.size();
}

// An index outside the list, negative ones included, gives a default-constructed GenreInfo, so a
// caller may ask before the genres have arrived.
GenreInfo ProcCommon::getGenreInfo(int p_index)
{
    if (p_index < 0 || p_index >= list_genre.size())
        return GenreInfo();
    return list_genre.at(p_index);
}

// ---- catalogue ----------------------------------------------------------

namespace {

void qobuzAddInt(QUrlQuery &p_query, const QString &p_key, int p_value)
{
    UrlUtil::addValue(p_query, p_key, QString::number(p_value));
}

// "limit" and "offset", each when it reaches its lowest value sent.
void qobuzAddPaging(QUrlQuery &p_query, int p_limit, int p_lowestLimit, int p_offset, int p_lowestOffset)
{
    // A value below its lowest is left out, and the choice is then the service's. With a lowest
    // value of 1, a limit of 0 is not sent; with a lowest value of 0, it is sent and only negative
    // numbers are dropped. The callers differ in these bounds, so check them before changing one.
    if (p_limit >= p_lowestLimit)
        qobuzAddInt(p_query, QStringLiteral("limit"), p_limit);
    if (p_offset >= p_lowestOffset)
        qobuzAddInt(p_query, QStringLiteral("offset"), p_offset);
}

// The method-path lists sort by date and ascending only when asked.
void qobuzAddSortByFlags(QUrlQuery &p_query, ProcCommon::DataOrderOption p_option,
                         ProcCommon::DataOrderDirection p_direction)
{
    // Any other option or direction adds no key at all, which leaves the order to the service.
    if (p_option == ProcCommon::DATE)
        UrlUtil::addValue(p_query, QStringLiteral("sort"), QStringLiteral("updated_at"));
    if (p_direction == ProcCommon::ASC)
        UrlUtil::addValue(p_query, QStringLiteral("order"), QStringLiteral("asc"));
}

// The user-path lists name both by their key words.
void qobuzAddSortByNames(QUrlQuery &p_query, ProcCommon::DataOrderOption p_option,
                         ProcCommon::DataOrderDirection p_direction)
{
    // valueToKey gives the enumerator's spelling in the source, so DATE travels as "DATE" and ASC
    // as "ASC". Renaming an enumerator therefore changes what is sent.
    UrlUtil::addValue(p_query, QStringLiteral("order"),
                      QString::fromLatin1(QMetaEnum::fromType<ProcCommon::DataOrderOption>().valueToKey(p_option)));
    UrlUtil::addValue(
        p_query, QStringLiteral("orderDirection"),
        QString::fromLatin1(QMetaEnum::fromType<ProcCommon::DataOrderDirection>().valueToKey(p_direction)));
}

} // namespace

// The common start of the method-path requests. Option and method keep the defaults of ApiRequest,
// and there are no pathArgs, because "%1" is the only placeholder added here.
ProcCommon::ApiRequest ProcCommon::listRequest(int p_id, const QString &p_methodPath)
{
    ApiRequest request;
    request.id = p_id;
    request.pathTemplate = methodPathTemplate(p_methodPath);
    return request;
}

// Shared by the album and playlist lists, which differ only in their id and so in the signal they
// end in. The genre id is sent even when it is 0. Limit and offset are sent from 0 upwards; a
// negative number leaves the key out.
ProcCommon::ApiRequest ProcCommon::typedListRequest(int p_id, const QString &p_path, const QString &p_type,
                                                    int p_genre_id, int p_limit, int p_offset)
{
    ApiRequest request = listRequest(p_id, p_path);
    UrlUtil::addValue(request.query, QStringLiteral("type"), p_type);
    qobuzAddInt(request.query, QStringLiteral("genre_id"), p_genre_id);
    qobuzAddPaging(request.query, p_limit, 0, p_offset, 0);
    return request;
}

void ProcCommon::request_getList_albums(const QString &p_path, const QString &p_type, int p_genre_id, int p_limit,
                                        int p_offset)
{
    sendRequest(typedListRequest(GetList_Albums, p_path, p_type, p_genre_id, p_limit, p_offset));
}

void ProcCommon::request_getList_playlists(const QString &p_path, const QString &p_type, int p_genre_id,
                                           int p_limit, int p_offset)
{
    sendRequest(typedListRequest(GetList_Playlists, p_path, p_type, p_genre_id, p_limit, p_offset));
}

// Both bounds are 1, so the first page, offset 0, is asked for without an "offset" key.
void ProcCommon::request_getList_artists(const QString &p_path, int p_artist_id, int p_limit, int p_offset)
{
    ApiRequest request = listRequest(GetList_Artists, p_path);
    qobuzAddInt(request.query, QStringLiteral("artist_id"), p_artist_id);
    qobuzAddPaging(request.query, p_limit, 1, p_offset, 1);
    sendRequest(request);
}

// Here an offset of 0 is sent, while a limit below 1 is left out.
void ProcCommon::request_getList_tracks(const QString &p_path, int p_limit, int p_offset)
{
    ApiRequest request = listRequest(GetList_Tracks, p_path);
    qobuzAddPaging(request.query, p_limit, 1, p_offset, 0);
    sendRequest(request);
}

// Shared by the appears-on and last-release lists. p_extra goes out as given, but the handlers
// read fixed keys: setResult_appearson expects "tracks_appears_on", and setResult_lastRelease
// expects "album_last_release" and "albums_without_last_release".
ProcCommon::ApiRequest ProcCommon::artistExtraRequest(int p_id, const QString &p_path, const QString &p_extra,
                                                      int p_artist_id, int p_limit, int p_offset)
{
    ApiRequest request = listRequest(p_id, p_path);
    qobuzAddInt(request.query, QStringLiteral("artist_id"), p_artist_id);
    UrlUtil::addValue(request.query, QStringLiteral("extra"), p_extra);
    qobuzAddPaging(request.query, p_limit, 1, p_offset, 0);
    return request;
}

void ProcCommon::request_getList_appearson(const QString &p_path, const QString &p_extra, int p_artist_id,
                                           int p_limit, int p_offset)
{
    sendRequest(artistExtraRequest(GetList_Appearson, p_path, p_extra, p_artist_id, p_limit, p_offset));
}

void ProcCommon::request_getList_lastrelease(const QString &p_path, const QString &p_extra, int p_artist_id,
                                             int p_limit, int p_offset)
{
    sendRequest(artistExtraRequest(GetList_LastRelease, p_path, p_extra, p_artist_id, p_limit, p_offset));
}

// The reply is the album object with its tracks nested under "tracks"; setResult_tracksOfAlbum
// uses both parts. No paging keys are sent.
void ProcCommon::request_getList_items_of_album(const QString &p_album_id)
{
    ApiRequest request = listRequest(GetList_Items_Album, QStringLiteral("album/get"));
    UrlUtil::addValue(request.query, QStringLiteral("album_id"), p_album_id);
    sendRequest(request);
}

void ProcCommon::request_getList_items_of_playlist(const QString &p_playlist_id, int p_limit, int p_offset)
{
    ApiRequest request = listRequest(GetList_Items_Playlist, QStringLiteral("playlist/get"));
    UrlUtil::addValue(request.query, QStringLiteral("playlist_id"), p_playlist_id);
    // Asks for the tracks along with the playlist; setResult_tracksOfPlaylist reads its items from
    // that "tracks" object.
    UrlUtil::addValue(request.query, QStringLiteral("extra"), QStringLiteral("tracks"));
    qobuzAddPaging(request.query, p_limit, 1, p_offset, 1);
    sendRequest(request);
}

// The id is part of the path here, so an empty one is never sent and comes back as a failed reply.
// handleChangeReply emits nothing for a failed album request, so callers cannot count on a signal.
void ProcCommon::request_getAlbumInfo(const QString &p_album_id)
{
    ApiRequest request;
    request.id = Get_AlbumInfo;
    request.pathTemplate = QStringLiteral("%1/albums/%2");
    request.pathArgs << p_album_id;
    request.option = NetworkHttp::X_App_Id;
    sendRequest(request);
}

void ProcCommon::request_getArtistInfo(int p_artist_id)
{
    ApiRequest request = listRequest(Get_ArtistInfo, QStringLiteral("artist/get"));
    qobuzAddInt(request.query, QStringLiteral("artist_id"), p_artist_id);
    sendRequest(request);
}

// Each content type has its own id and path, but the replies share the cases of the browsing lists
// in handleListReply. Search results thus arrive through the same signals, such as
// completeReq_list_albums, and a listener cannot tell the two apart by the signal.
void ProcCommon::request_search(const QString &p_query, int p_limit, int p_offset, QobuzSearch_ContentType p_type)
{
    int id = 0;
    QString path;
    switch (p_type) {
    case QobuzSearch_ContentType::Tracks:
        id = Search_GetList_Track;
        path = QStringLiteral("track/search");
        break;
    case QobuzSearch_ContentType::Artists:
        id = Search_GetList_Artist;
        path = QStringLiteral("artist/search");
        break;
    case QobuzSearch_ContentType::Albums:
        id = Search_GetList_Album;
        path = QStringLiteral("album/search");
        break;
    case QobuzSearch_ContentType::Playlists:
        id = Search_GetList_Playlist;
        path = QStringLiteral("playlist/search");
        break;
    // No request is sent for videos, and no completion signal follows.
    case QobuzSearch_ContentType::Videos:
        return;
    }
    ApiRequest request = listRequest(id, path);
    UrlUtil::addValue(request.query, QStringLiteral("query"), p_query);
    // Sent whatever their values, without the lower bounds of qobuzAddPaging.
    qobuzAddInt(request.query, QStringLiteral("limit"), p_limit);
    qobuzAddInt(request.query, QStringLiteral("offset"), p_offset);
    sendRequest(request);
}

// ---- the user's favourites ----------------------------------------------

ProcCommon::ApiRequest ProcCommon::userRequest(int p_id, const QString &p_pathTemplate, const QStringList &p_args)
{
    // The user id is read when the request is built and becomes "%2", so p_args start at "%3" in
    // the template. If there is no user id, sendRequest finds an empty segment and the request
    // ends as failed without reaching the network.
    ApiRequest request;
    request.id = p_id;
    request.pathTemplate = p_pathTemplate;
    request.pathArgs << global.user_forQobuz.getUserId() << p_args;
    return request;
}

// The reply is handed on whole in completeReq_listAll_myFavoritesIds; a failure gives
// failedReq_userFavorites.
void ProcCommon::request_listAll_myFavoritesIds()
{
    sendRequest(userRequest(GetAll_UserFavorites, QStringLiteral("%1/users/%2/favorites/ids")));
}

// Builds both the status query and the toggle, which differ in path and in the Post method.
// Playlists use "playlist/subscribe" for both and ignore p_methodPath, so for them the method
// alone separates asking from changing. The id is that of the full favourites list, so these
// replies end in the same two signals.
ProcCommon::ApiRequest ProcCommon::favoriteStatusRequest(const QString &p_type, const QString &p_item_id,
                                                         const QString &p_methodPath)
{
    const bool flagPlaylist = p_type == QLatin1String("playlist");
    ApiRequest request =
        listRequest(GetAll_UserFavorites, flagPlaylist ? QStringLiteral("playlist/subscribe") : p_methodPath);
    if (flagPlaylist) {
        UrlUtil::addValue(request.query, QStringLiteral("playlist_id"), p_item_id);
    } else {
        UrlUtil::addValue(request.query, QStringLiteral("item_id"), p_item_id);
        UrlUtil::addValue(request.query, QStringLiteral("type"), p_type);
    }
    return request;
}

void ProcCommon::request_getFavoriteStatus(const QString &p_type, const QString &p_item_id)
{
    sendRequest(favoriteStatusRequest(p_type, p_item_id, QStringLiteral("favorite/status")));
}

void ProcCommon::request_toggleFavorite(const QString &p_type, const QString &p_item_id)
{
    ApiRequest request = favoriteStatusRequest(p_type, p_item_id, QStringLiteral("favorite/toggle"));
    request.method = NetworkHttp::Post;
    sendRequest(request);
}

// Posts one favourite as a form body, for which ApiRequest has no place, hence the direct call to
// NetworkHttp. It keeps the rule of sendRequest: a missing user id or value still gives the caller
// a failed completion, through failLater.
void ProcCommon::favoriteAdd(int p_id, const QString &p_kind, const QString &p_bodyKey, const QString &p_value)
{
    const QString segment = UrlUtil::pathSegment(global.user_forQobuz.getUserId());
    if (segment.isEmpty() || p_value.isEmpty()) {
        failLater(p_id, QJsonObject());
        return;
    }
    QUrlQuery body;
    UrlUtil::addValue(body, p_bodyKey, p_value);
    // The arg call with several strings replaces all placeholders in one pass, so an encoded "%2F"
    // in the user segment is not mistaken for a placeholder.
    const QString url = QStringLiteral("%1/users/%2/favorites/%3").arg(global.qobuz_api, segment, p_kind);
    auto *http = NetworkHttp::create(
        this, [this, p_id](const HttpResult &p_result) { handleReply(p_id, p_result.json, QJsonObject()); });
    // The body form: the one key as the form body, nothing on the URL.
    http->request_forQobuz(p_id, url, NetworkHttp::Qobuz_X_Session, QUrlQuery(), body, false);
}

// Here the item is the last path segment, as in "/users/77/favorites/tracks/123", so an empty
// value is caught by sendRequest and reported as a failure.
void ProcCommon::favoriteDelete(int p_id, const QString &p_kind, const QString &p_value)
{
    ApiRequest request = userRequest(p_id, QStringLiteral("%1/users/%2/favorites/%3/%4"), {p_kind, p_value});
    request.method = NetworkHttp::Delete;
    sendRequest(request);
}

// Path word and body key change together from kind to kind: albums take "albumIds", playlists take
// "uuids". All the add and delete requests end in completeReq_favoriteChanged, which carries the
// success flag but not the item, so the caller has to remember what it changed.
void ProcCommon::request_favorite_add_album(const QString &p_album_id)
{
    favoriteAdd(Favorite_Add_Album, QStringLiteral("albums"), QStringLiteral("albumIds"), p_album_id);
}

void ProcCommon::request_favorite_add_artist(int p_artist_id)
{
    favoriteAdd(Favorite_Add_Artist, QStringLiteral("artists"), QStringLiteral("artistIds"),
                QString::number(p_artist_id));
}

void ProcCommon::request_favorite_add_track(int p_track_id)
{
    favoriteAdd(Favorite_Add_Track, QStringLiteral("tracks"), QStringLiteral("trackIds"), QString::number(p_track_id));
}

void ProcCommon::request_favorite_add_playlist(const QString &p_playlist_id)
{
    favoriteAdd(Favorite_Add_Playlist, QStringLiteral("playlists"), QStringLiteral("uuids"), p_playlist_id);
}

void ProcCommon::request_favorite_add_video(int p_video_id)
{
    favoriteAdd(Favorite_Add_Video, QStringLiteral("videos"), QStringLiteral("videoIds"), QString::number(p_video_id));
}

void ProcCommon::request_favorite_delete_album(const QString &p_album_id)
{
    favoriteDelete(Favorite_Delete_Album, QStringLiteral("albums"), p_album_id);
}

void ProcCommon::request_favorite_delete_artist(int p_artist_id)
{
    favoriteDelete(Favorite_Delete_Artist, QStringLiteral("artists"), QString::number(p_artist_id));
}

void ProcCommon::request_favorite_delete_track(int p_track_id)
{
    favoriteDelete(Favorite_Delete_Track, QStringLiteral("tracks"), QString::number(p_track_id));
}

void ProcCommon::request_favorite_delete_playlist(const QString &p_playlist_id)
{
    favoriteDelete(Favorite_Delete_Playlist, QStringLiteral("playlists"), p_playlist_id);
}

void ProcCommon::request_favorite_delete_video(int p_video_id)
{
    favoriteDelete(Favorite_Delete_Video, QStringLiteral("videos"), QString::number(p_video_id));
}

// The base of the favourite albums, artists and tracks. An empty p_type leaves the key out, which
// request_getList_myCreatedPlaylists relies on when it borrows this request for another path.
ProcCommon::ApiRequest ProcCommon::favoritesByMethodRequest(int p_id, const QString &p_type, DataOrderOption p_option,
                                                            DataOrderDirection p_direction, int p_limit, int p_offset)
{
    ApiRequest request = listRequest(p_id, QStringLiteral("favorite/getUserFavorites"));
    if (!p_type.isEmpty())
        UrlUtil::addValue(request.query, QStringLiteral("type"), p_type);
    qobuzAddPaging(request.query, p_limit, 1, p_offset, 0);
    qobuzAddSortByFlags(request.query, p_option, p_direction);
    return request;
}

void ProcCommon::request_getList_myFavoriteAlbums(DataOrderOption p_option, DataOrderDirection p_direction,
                                                  int p_limit, int p_offset)
{
    sendRequest(favoritesByMethodRequest(GetList_My_Favorite_Albums, QStringLiteral("albums"), p_option, p_direction,
                                         p_limit, p_offset));
}

void ProcCommon::request_getList_myFavoriteArtists(DataOrderOption p_option, DataOrderDirection p_direction,
                                                   int p_limit, int p_offset)
{
    sendRequest(favoritesByMethodRequest(GetList_My_Favorite_Artists, QStringLiteral("artists"), p_option,
                                         p_direction, p_limit, p_offset));
}

void ProcCommon::request_getList_myFavoriteTracks(DataOrderOption p_option, DataOrderDirection p_direction,
                                                  int p_limit, int p_offset)
{
    sendRequest(favoritesByMethodRequest(GetList_My_Favorite_Tracks, QStringLiteral("tracks"), p_option, p_direction,
                                         p_limit, p_offset));
}

// The user-path form, used for playlists and videos. It always names order and direction, and it
// leaves out an offset of 0. Its replies wrap each element in an "item" object, which
// handleListReply has to take off again.
ProcCommon::ApiRequest ProcCommon::favoritesByUserRequest(int p_id, const QString &p_kind, DataOrderOption p_option,
                                                          DataOrderDirection p_direction, int p_limit, int p_offset)
{
    ApiRequest request = userRequest(p_id, QStringLiteral("%1/users/%2/favorites/%3"), {p_kind});
    qobuzAddSortByNames(request.query, p_option, p_direction);
    qobuzAddPaging(request.query, p_limit, 1, p_offset, 1);
    return request;
}

void ProcCommon::request_getList_myFavoritePlaylists(DataOrderOption p_option, DataOrderDirection p_direction,
                                                     int p_limit, int p_offset)
{
    sendRequest(favoritesByUserRequest(GetList_My_Favorite_Playlists, QStringLiteral("playlists"), p_option,
                                       p_direction, p_limit, p_offset));
}

void ProcCommon::request_getList_myFavoriteVideos(DataOrderOption p_option, DataOrderDirection p_direction,
                                                  int p_limit, int p_offset)
{
    sendRequest(favoritesByUserRequest(GetList_My_Favorite_Videos, QStringLiteral("videos"), p_option, p_direction,
                                       p_limit, p_offset));
}

// Reuses the paging and sorting of the favourites request and then swaps the path; the id stays
// the one given. p_jsonObj_opt is not sent as a query value but returns with
// completeReq_list_myCreatedPlaylists, so a caller can recognise its own request.
void ProcCommon::request_getList_myCreatedPlaylists(DataOrderOption p_option, DataOrderDirection p_direction,
                                                    int p_limit, int p_offset, const QJsonObject &p_jsonObj_opt)
{
    ApiRequest request = favoritesByMethodRequest(GetList_My_Created_Playlists, QString(), p_option, p_direction,
                                                  p_limit, p_offset);
    request.pathTemplate = methodPathTemplate(QStringLiteral("playlist/getUserPlaylists"));
    request.passData = p_jsonObj_opt;
    sendRequest(request);
}

// ---- editing the user's playlists ---------------------------------------

void ProcCommon::request_add_tracks_in_myPlaylist(const QString &p_playlist_id, const QString &p_track_ids)
{
    // p_track_ids is one id or several joined with commas, such as "5,9". Besides direct callers,
    // this is the last step of adding an album or a playlist, so
    // completeReq_add_items_in_myPlaylist ends all three.
    ApiRequest request = listRequest(UserCreatePlaylist_Add_Tracks, QStringLiteral("playlist/addTracks"));
    UrlUtil::addValue(request.query, QStringLiteral("playlist_id"), p_playlist_id);
    UrlUtil::addValue(request.query, QStringLiteral("track_ids"), p_track_ids);
    request.method = NetworkHttp::Post;
    sendRequest(request);
}

void ProcCommon::request_add_track_in_myPlaylist(const QString &p_playlist_uuid_target, int p_track_id)
{
    request_add_tracks_in_myPlaylist(p_playlist_uuid_target, QString::number(p_track_id));
}

// The first of two steps: it fetches the album's track ids, and setResult_trackIdsToAdd then sends
// them to the target. The target playlist travels in passData because the reply does not name it;
// without it the chain ends as a failure.
void ProcCommon::request_add_album_in_myPlaylist(const QString &p_playlist_uuid_target, const QString &p_album_id)
{
    ApiRequest request;
    request.id = GetList_TrackIds_Album;
    request.pathTemplate = QStringLiteral("%1/albums/%2/tracks");
    request.pathArgs << p_album_id;
    request.option = NetworkHttp::X_App_Id;
    request.passData = QJsonObject{{"playlist_uuid_target", p_playlist_uuid_target}};
    sendRequest(request);
}

// Works like request_add_album_in_myPlaylist, but with an id of its own, because the elements of
// this reply hold the track under "item". One page is requested, items 0 to 98, so 99 tracks are
// the most that one call can add.
void ProcCommon::request_add_playlist_in_myPlaylist(const QString &p_playlist_uuid_target,
                                                    const QString &p_playlist_id)
{
    ApiRequest request;
    request.id = GetList_TrackIds_Playlist;
    request.pathTemplate = QStringLiteral("%1/playlists/%2/items");
    request.pathArgs << p_playlist_id;
    UrlUtil::addValue(request.query, QStringLiteral("offset"), QStringLiteral("0"));
    UrlUtil::addValue(request.query, QStringLiteral("limit"), QStringLiteral("99"));
    request.option = NetworkHttp::X_App_Id;
    request.passData = QJsonObject{{"playlist_uuid_target", p_playlist_uuid_target}};
    sendRequest(request);
}

// The items become a single path segment, so {"5", "9"} ends in "/items/5,9"; this is why
// qobuzPathValue leaves commas alone. An empty list gives an empty segment, and the caller gets a
// failed completion instead of a request without items.
void ProcCommon::request_delete_items_in_myPlaylist(const QString &p_playlist_id, const QStringList &p_items)
{
    ApiRequest request;
    request.id = DeleteItems_in_MyCreatedPlaylist;
    request.pathTemplate = QStringLiteral("%1/playlists/%2/items/%3");
    request.pathArgs << p_playlist_id << p_items.join(QLatin1Char(','));
    request.option = NetworkHttp::Qobuz_X_Session_with_IF_None_Match;
    request.method = NetworkHttp::Delete;
    sendRequest(request);
}

// p_jsonObj_opt comes back untouched with completeReq_delete_myPlaylist, on success and on
// failure, so the caller can tell which playlist was meant.
void ProcCommon::request_delete_myPlaylist(const QString &p_playlist_id, const QJsonObject &p_jsonObj_opt)
{
    ApiRequest request;
    request.id = UserCreatePlaylist_Delete;
    request.pathTemplate = QStringLiteral("%1/playlists/%2");
    request.pathArgs << p_playlist_id;
    request.method = NetworkHttp::Delete;
    request.passData = p_jsonObj_opt;
    sendRequest(request);
}

// ---- list replies -------------------------------------------------------

namespace {

// The items of one list reply and whether it was the last page. The paging
// keys sit in the object that holds the items; a failed reply gives no
// items and the last page.
struct QobuzListPage {
    QJsonArray items;
    bool flagLast = true;
};

// p_listKey names the object that holds "items" and the paging keys; an empty key means they sit
// at the top level of the reply.
QobuzListPage qobuzListPage(const QJsonObject &p_reply, const QString &p_listKey)
{
    QobuzListPage page;
    if (!JsonUtil::isFlagOk(p_reply))
        return page;
    const QJsonObject list = p_listKey.isEmpty() ? p_reply : JsonUtil::getJsonObject(p_reply, p_listKey);
    page.items = JsonUtil::getJsonArray(list, QStringLiteral("items"));
    page.flagLast = ProcCommon::isLastPage(list);
    return page;
}

// Gives one record for each element, in the same order. An element that is not an object is
// converted as an empty one instead of being skipped, so record i still belongs to element i of
// the raw array that several signals carry beside the records.
template <typename Record, typename Make>
QList<Record> qobuzRecords(const QJsonArray &p_items, Make p_make)
{
    QList<Record> records;
    for (const QJsonValue &item : p_items)
        records.append(p_make(item.toObject()));
    return records;
}

QList<TrackItemData> qobuzTracks(const QJsonArray &p_items)
{
    return qobuzRecords<TrackItemData>(p_items, &ConvertData::make_trackData_fromQobuzJsonObj);
}

QList<AlbumItemData> qobuzAlbums(const QJsonArray &p_items)
{
    return qobuzRecords<AlbumItemData>(p_items, &ConvertData::make_albumData_fromQobuzJsonObj);
}

QList<ArtistItemData> artistItemsOf(const QJsonArray &p_items)
{
    return qobuzRecords<ArtistItemData>(p_items, &ConvertData::make_artistData_fromQobuzJsonObj);
}

QList<PlaylistItemData> qobuzPlaylists(const QJsonArray &p_items)
{
    return qobuzRecords<PlaylistItemData>(p_items, &ConvertData::make_playlistData_fromQobuzJsonObj);
}

// The elements' "item" objects (the user-path lists wrap each one).
QJsonArray qobuzUnwrapped(const QJsonArray &p_items)
{
    // An element without an "item" object gives an empty object, which keeps the positions
    // unchanged.
    QJsonArray out;
    for (const QJsonValue &item : p_items)
        out.append(item.toObject().value(QStringLiteral("item")).toObject());
    return out;
}

// The track ids of a track-id reply, joined with ","; p_flagWrapped for
// the playlist form, whose elements hold the track under "item".
QString qobuzTrackIds(const QJsonObject &p_reply, bool p_flagWrapped)
{
    // A failed reply and an empty list both give an empty string, which setResult_trackIdsToAdd
    // takes as nothing to add. Elements with the ids 5 and 9 give "5,9".
    if (!JsonUtil::isFlagOk(p_reply))
        return QString();
    QStringList ids;
    for (const QJsonValue &value : JsonUtil::getJsonArray(p_reply, QStringLiteral("items"))) {
        const QJsonObject item = p_flagWrapped ? value.toObject().value(QStringLiteral("item")).toObject()
                                               : value.toObject();
        ids << QString::number(JsonUtil::getInt(item, QStringLiteral("id")));
    }
    return ids.join(QLatin1Char(','));
}

} // namespace

void ProcCommon::setResult_tracksOfAlbum(const QJsonObject &p_reply)
{
    QList<TrackItemData> tracks;
    QJsonArray toPlay;
    const QobuzListPage page = qobuzListPage(p_reply, QStringLiteral("tracks"));
    for (const QJsonValue &item : page.items) {
        TrackItemData track = ConvertData::make_trackData_fromQobuzJsonObj(item.toObject());
        // The reply is the album itself, so the track takes its album data from there. This has to
        // come before make_trackPlayObject, which builds the play entry from the track as it is at
        // that moment.
        ConvertData::take_albumOfTrack(track, p_reply);
        tracks.append(track);
        toPlay.append(ConvertData::make_trackPlayObject(track));
    }
    emit completeReq_list_items_of_album(tracks, toPlay, !JsonUtil::isFlagOk(p_reply) || isLastPage(p_reply));
}

// The play entries are built from the converted tracks and not from the raw JSON, so both lists
// have the same length and order and an index in one fits the other.
void ProcCommon::setResult_tracksOfPlaylist(const QJsonObject &p_reply)
{
    QList<TrackItemData> tracks;
    QJsonArray toPlay;
    const QobuzListPage page = qobuzListPage(p_reply, QStringLiteral("tracks"));
    for (const QJsonValue &item : page.items) {
        tracks.append(ConvertData::make_trackData_fromQobuzJsonObj(item.toObject()));
        toPlay.append(ConvertData::make_trackPlayObject(tracks.last()));
    }
    emit completeReq_list_items_of_playlist(tracks, toPlay, page.flagLast);
}

void ProcCommon::setResult_appearson(const QJsonObject &p_reply)
{
    const QobuzListPage page = qobuzListPage(p_reply, QStringLiteral("tracks_appears_on"));
    QList<TrackItemData> tracks = qobuzTracks(page.items);
    // The size of the whole list and not of this page; each track carries it, so a receiver of a
    // single page still knows how many there are.
    const int total = JsonUtil::getInt(JsonUtil::getJsonObject(p_reply, "tracks_appears_on"), "total");
    for (TrackItemData &track : tracks)
        track.appearson_total = total;
    emit completeReq_list_appearson(tracks, page.items, page.flagLast);
}

// One reply feeds two signals: first the latest release as a list of one, then the remaining
// albums through the ordinary album signal. A listener of completeReq_list_albums therefore gets
// these as well. After a failed reply both signals still come, with empty record lists and the
// last-page flag set.
void ProcCommon::setResult_lastRelease(const QJsonObject &p_reply)
{
    const bool flagOk = JsonUtil::isFlagOk(p_reply);
    const QobuzListPage others = qobuzListPage(p_reply, QStringLiteral("albums_without_last_release"));
    QList<AlbumItemData> latest;
    // Without this check a failed reply would still be converted into a blank album.
    if (flagOk)
        latest << ConvertData::make_albumData_fromQobuzJsonObj(JsonUtil::getJsonObject(p_reply, "album_last_release"));
    emit completeReq_list_lastrelease(latest, QJsonArray{p_reply}, others.flagLast);
    emit completeReq_list_albums(qobuzAlbums(others.items), others.items, others.flagLast);
}

// The middle of the chain that adds an album or a playlist: it takes the target from passData and
// the ids from the reply, then sends the add request. The caller gets a single
// completeReq_add_items_in_myPlaylist, either from here on failure or from the reply to that
// request.
void ProcCommon::setResult_trackIdsToAdd(const QJsonObject &p_reply, const QJsonObject &p_passData, bool p_flagWrapped)
{
    const QString target = JsonUtil::getString(p_passData, QStringLiteral("playlist_uuid_target"));
    const QString ids = qobuzTrackIds(p_reply, p_flagWrapped);
    if (target.isEmpty() || ids.isEmpty()) {
        // Nothing to add: the chain ends here, as a failure.
        emit completeReq_add_items_in_myPlaylist(false);
        return;
    }
    // The signal only informs; the next step is the direct call below it. Connecting the signal to
    // slot_getDone_trackIds_toAddPlaylist as well would add the tracks twice.
    emit completeReq_list_trackIds_toAddPlaylist(target, ids);
    slot_getDone_trackIds_toAddPlaylist(target, ids);
}

// Returns true when the id belongs to a list, even if the reply has failed; the list signal then
// goes out empty and marked as the last page, so a view that is loading pages stops. False lets
// handleReply try the next handler.
bool ProcCommon::handleListReply(int p_id, const QJsonObject &p_reply, const QJsonObject &p_passData)
{
    switch (p_id) {
    case GetList_Albums:
    case Search_GetList_Album: {
        const QobuzListPage page = qobuzListPage(p_reply, QStringLiteral("albums"));
        emit completeReq_list_albums(qobuzAlbums(page.items), page.items, page.flagLast);
        return true;
    }
    case GetList_Playlists:
    case Search_GetList_Playlist: {
        const QobuzListPage page = qobuzListPage(p_reply, QStringLiteral("playlists"));
        emit completeReq_list_playlists(qobuzPlaylists(page.items), page.items, page.flagLast);
        return true;
    }
    case GetList_Artists:
    case Search_GetList_Artist: {
        const QobuzListPage page = qobuzListPage(p_reply, QStringLiteral("artists"));
        emit completeReq_list_artists(artistItemsOf(page.items), page.flagLast);
        return true;
    }
    case GetList_Tracks:
    case Search_GetList_Track: {
        // The plain track list has its items at the top level, while the search reply nests them
        // under "tracks".
        const QobuzListPage page =
            qobuzListPage(p_reply, p_id == GetList_Tracks ? QString() : QStringLiteral("tracks"));
        emit completeReq_list_tracks(qobuzTracks(page.items), page.items, page.flagLast);
        return true;
    }
    case GetList_Appearson:
        setResult_appearson(p_reply);
        return true;
    case GetList_LastRelease:
        setResult_lastRelease(p_reply);
        return true;
    case GetList_Items_Album:
        setResult_tracksOfAlbum(p_reply);
        return true;
    case GetList_Items_Playlist:
        setResult_tracksOfPlaylist(p_reply);
        return true;
    case GetList_My_Favorite_Albums: {
        const QobuzListPage page = qobuzListPage(p_reply, QStringLiteral("albums"));
        emit completeReq_list_myFavoriteAlbums(qobuzAlbums(page.items), page.items, page.flagLast);
        return true;
    }
    case GetList_My_Favorite_Artists: {
        const QobuzListPage page = qobuzListPage(p_reply, QStringLiteral("artists"));
        emit completeReq_list_myFavoriteArtists(artistItemsOf(page.items), page.flagLast);
        return true;
    }
    case GetList_My_Favorite_Tracks: {
        const QobuzListPage page = qobuzListPage(p_reply, QStringLiteral("tracks"));
        emit completeReq_list_myFavoriteTracks(qobuzTracks(page.items), page.items, page.flagLast);
        return true;
    }
    case GetList_My_Favorite_Playlists: {
        const QobuzListPage page = qobuzListPage(p_reply, QString());
        // The unwrapped objects go into the signal as well, so the raw array has the same shape as
        // in the other playlist lists and matches the records by position.
        const QJsonArray items = qobuzUnwrapped(page.items);
        emit completeReq_list_myFavoritePlaylists(qobuzPlaylists(items), items, page.flagLast);
        return true;
    }
    case GetList_My_Favorite_Videos: {
        const QobuzListPage page = qobuzListPage(p_reply, QString());
        emit completeReq_list_myFavoriteVideos(
            qobuzRecords<VideoItemData>(qobuzUnwrapped(page.items), &ConvertData::make_videoData_fromQobuzJsonObj),
            page.flagLast);
        return true;
    }
    case GetList_My_Created_Playlists: {
        const QobuzListPage page = qobuzListPage(p_reply, QStringLiteral("playlists"));
        QList<PlaylistItemData> playlists = qobuzPlaylists(page.items);
        // This list holds the user's own playlists, which the conversion from JSON is not told;
        // the mark is therefore set here and the owner's name is blanked.
        for (PlaylistItemData &playlist : playlists) {
            playlist.flagCreatedByUser = true;
            playlist.ownerName.clear();
        }
        emit completeReq_list_myCreatedPlaylists(playlists, page.items, page.flagLast, p_passData);
        return true;
    }
    default:
        return false;
    }
}

// Handles single objects and the results of changes, and returns true for its ids whatever the
// outcome. The changes report success or failure in their signal, whereas album and artist info
// stay silent on failure.
bool ProcCommon::handleChangeReply(int p_id, const QJsonObject &p_reply, const QJsonObject &p_passData)
{
    const bool flagOk = JsonUtil::isFlagOk(p_reply);
    switch (p_id) {
    case Get_AlbumInfo:
        if (flagOk)
            emit completeReq_album(ConvertData::make_albumData_fromQobuzJsonObj(p_reply));
        return true;
    case Get_ArtistInfo:
        if (flagOk)
            emit completeReq_artist(ConvertData::make_artistData_fromQobuzJsonObj(p_reply));
        return true;
    case GetAll_UserFavorites:
        if (flagOk)
            emit completeReq_listAll_myFavoritesIds(p_reply);
        else
            emit failedReq_userFavorites();
        return true;
    case Favorite_Add_Album:
    case Favorite_Add_Artist:
    case Favorite_Add_Track:
    case Favorite_Add_Playlist:
    case Favorite_Add_Video:
    case Favorite_Delete_Album:
    case Favorite_Delete_Artist:
    case Favorite_Delete_Track:
    case Favorite_Delete_Playlist:
    case Favorite_Delete_Video:
        emit completeReq_favoriteChanged(flagOk);
        return true;
    case UserCreatePlaylist_Add_Tracks:
        emit completeReq_add_items_in_myPlaylist(flagOk);
        return true;
    case GetList_TrackIds_Album:
    case GetList_TrackIds_Playlist:
        // The flag selects the wrapped element form, which only the playlist reply has.
        setResult_trackIdsToAdd(p_reply, p_passData, p_id == GetList_TrackIds_Playlist);
        return true;
    case DeleteItems_in_MyCreatedPlaylist:
        emit completeReq_delete_items_in_myPlaylist(flagOk);
        return true;
    case UserCreatePlaylist_Delete:
        emit completeReq_delete_myPlaylist(flagOk, p_passData);
        return true;
    default:
        return false;
    }
}

void ProcCommon::slot_getDone_trackIds_toAddPlaylist(QString playlist_uuid_target, QString track_ids)
{
    request_add_tracks_in_myPlaylist(playlist_uuid_target, track_ids);
}

// ---- replies ------------------------------------------------------------

void ProcCommon::slot_responseHttp(int p_id, QJsonObject p_jsonObj)
{
    // sender() names the request object only while this runs as a slot of its signal; called
    // directly, it gives null and the reply is handled with empty pass data.
    auto *http = qobject_cast<NetworkHttp *>(sender());
    handleReply(p_id, p_jsonObj, http ? http->getPassData() : QJsonObject());
    // Deleted later and not at once, because the object is still in the middle of emitting the
    // signal that led here.
    if (http)
        http->deleteLater();
}

// The single entry for replies, whether they come from the network callbacks, from failLater or
// from slot_responseHttp. The first handler that knows the id ends the search, and an id known to
// none is dropped without a signal, so a new request needs its case in one of the three switches.
void ProcCommon::handleReply(int p_id, const QJsonObject &p_jsonObj, const QJsonObject &p_passData)
{
    if (handleListReply(p_id, p_jsonObj, p_passData) || handleChangeReply(p_id, p_jsonObj, p_passData))
        return;
    switch (p_id) {
    case Login:
        setResult_login(p_jsonObj);
        break;
    case Logout:
        emit successLogout();
        break;
    case GetList_Genres:
        setResult_getListGenres(p_jsonObj);
        break;
    default:
        break;
    }
}

// ---- stored login -------------------------------------------------------

namespace {

// The one row of table User_Qobuz as the file holds it. The token column
// holds its marker in the credential store; the password column is empty,
// the password being kept in the store under the account's e-mail. A row
// written before holds the password there: in clear, or as the marker of
// the one store entry all accounts shared.
struct QobuzStoredRow {
    // Tells an absent row from one whose columns are empty.
    bool found = false;
    QString email;
    QString password;
    QString token;
    QString id;
};

// Both the name of the old shared entry and the prefix of the entries per account, which add ":"
// and the e-mail. Changing it would leave stored passwords unreachable.
const QString kQobuzSecretPasswordShared = QStringLiteral("qobuz_password");

QString qobuzPasswordName(const QString &p_email)
{
    return kQobuzSecretPasswordShared + QLatin1Char(':') + p_email;
}

// Creates the table first, so that the SELECT also works on a new file or after a DROP. No row and
// a failed query look the same to the caller: found stays false. The secret columns are returned
// as stored, not revealed.
QobuzStoredRow readQobuzRow()
{
    QobuzStoredRow stored;
    SqliteHelper::withLocal([&](SqliteHelper &p_db) {
        p_db.exec(kQobuzCreateTable);
        QVariantList rows;
        p_db.exec(QStringLiteral("SELECT * FROM User_Qobuz"), rows);
        if (rows.isEmpty())
            return true;
        const QVariantMap row = rows.first().toMap();
        stored.found = true;
        stored.email = row.value("email").toString();
        stored.password = row.value("password").toString();
        stored.token = row.value("token").toString();
        stored.id = row.value("id").toString();
        return true;
    });
    return stored;
}

// Replaces whatever the table holds, which keeps it to one row. p_tokenColumn must be the marker
// that the secret store returned and not the token itself; p_loginInfo supplies only the e-mail
// and the user id.
void writeQobuzRow(const UserLoginInfo &p_loginInfo, const QString &p_tokenColumn)
{
    SqliteHelper::withLocal([&](SqliteHelper &p_db) {
        p_db.exec(kQobuzCreateTable);
        // The deleted row may hold a password in clear: its page is overwritten.
        p_db.exec(QStringLiteral("PRAGMA secure_delete = ON"));
        p_db.exec(QStringLiteral("DELETE FROM User_Qobuz"));
        // The empty QString is the password column: the password is found again through the e-mail
        // and needs no marker here.
        return p_db.exec(QStringLiteral("INSERT INTO User_Qobuz (email, password, token, id) VALUES (?, ?, ?, ?)"),
                         {p_loginInfo.email, QString(), p_tokenColumn, p_loginInfo.user_id});
    });
}

// Empties the table but leaves it in place; the store entries are the caller's task.
void deleteQobuzRow()
{
    SqliteHelper::withLocal([](SqliteHelper &p_db) {
        p_db.exec(kQobuzCreateTable);
        p_db.exec(QStringLiteral("PRAGMA secure_delete = ON"));
        return p_db.exec(QStringLiteral("DELETE FROM User_Qobuz"));
    });
}

// The store entries of passwords no row names any more once p_before is
// replaced by a row for p_keptEmail (none kept when p_flagKeep is false):
// the shared entry of before, and that of the e-mail the row had.
QStringList qobuzPasswordsToForget(const QobuzStoredRow &p_before, bool p_flagKeep, const QString &p_keptEmail)
{
    // If the row was for account A and B is kept, the result is the shared name and A's entry. If
    // A is saved again, only the shared name is returned, since A's entry has just been written.
    // With p_flagKeep false, A's entry is always included.
    QStringList names{kQobuzSecretPasswordShared};
    if (p_before.found && !(p_flagKeep && p_before.email == p_keptEmail))
        names << qobuzPasswordName(p_before.email);
    return names;
}

// The login of a row whose secrets have been read; a row without token
// drops the table, and one that holds anything in its password column, or
// its token in clear, is written again in the form of now.
UserLoginInfo loginOfQobuzRow(const QobuzStoredRow &p_stored, const QString &p_password, const QString &p_token)
{
    // Both loaders end here, with secrets already revealed. Without a row the record stays at its
    // defaults and flagSavedLoginInfo is not set by this function.
    UserLoginInfo info;
    if (p_stored.found) {
        info.email = p_stored.email;
        info.password = p_password;
        info.token = p_token;
        info.user_id = p_stored.id;
        info.flagSavedLoginInfo = true;
    }
    // The two branches exclude each other: a login without a token is not worth rewriting. The
    // rewrite stores p_password again, so it must be the revealed text and not a marker.
    // Afterwards the password column is empty and the token column holds a marker, so the next
    // load finds nothing to convert.
    if (info.token.isEmpty())
        SqliteHelper::withLocal([](SqliteHelper &p_db) { return p_db.exec(QStringLiteral("DROP TABLE User_Qobuz")); });
    else if (!p_stored.password.isEmpty() || SecretPair::isPlain(p_stored.token))
        ProcCommon::saveLoginInfo_toDBAsync(info);
    return info;
}

} // namespace

// Waits for the secret store; loadLoginInfo_fromDBAsync follows the same steps without waiting.
UserLoginInfo ProcCommon::loadLoginInfo_fromDB()
{
    const QobuzStoredRow stored = readQobuzRow();
    if (!stored.found)
        return loginOfQobuzRow(stored, QString(), QString());
    // The marker is made from the account's e-mail because the row does not hold one for the
    // password. The older column is consulted only if this entry yields nothing.
    QString password = SecretStore::reveal(SecretStore::markerFor(qobuzPasswordName(stored.email)));
    if (password.isEmpty())
        password = SecretStore::reveal(stored.password);
    return loginOfQobuzRow(stored, password, SecretStore::reveal(stored.token));
}

// Reads the row at once and the secrets later. Without a row p_done is called before this function
// returns, otherwise from a callback, so the caller must be ready for both.
void ProcCommon::loadLoginInfo_fromDBAsync(QObject *p_context, LoginInfoDone p_done)
{
    const QobuzStoredRow stored = readQobuzRow();
    if (!stored.found) {
        p_done(loginOfQobuzRow(stored, QString(), QString()));
        return;
    }
    // A guarded pointer, because p_context may be destroyed between the first reveal and the
    // second.
    QPointer<QObject> context(p_context);
    SecretPair::revealAsync(
        SecretStore::markerFor(qobuzPasswordName(stored.email)), stored.token, p_context,
        [stored, context, p_done](const QString &p_password, const QString &p_token) {
            // Finished if the account's entry gave a password, or if the column has nothing to
            // fall back on. Only an older row needs the second reveal.
            if (!p_password.isEmpty() || stored.password.isEmpty()) {
                p_done(loginOfQobuzRow(stored, p_password, p_token));
                return;
            }
            // With the context gone nobody waits for the result, so p_done is not called.
            if (!context)
                return;
            SecretStore::revealAsync(stored.password, context, [stored, p_token, p_done](const QString &p_column) {
                p_done(loginOfQobuzRow(stored, p_column, p_token));
            });
        });
}

// The order matters: the old row is read before it is replaced, because its e-mail names the entry
// to forget. The secrets are stored before the row that refers to them, and the outdated entries
// are removed last, once no row needs them.
void ProcCommon::saveLoginInfo_toDB(const qobuz::UserLoginInfo &p_loginInfo)
{
    const QobuzStoredRow before = readQobuzRow();
    SecretStore::protect(qobuzPasswordName(p_loginInfo.email), p_loginInfo.password);
    const QString token = SecretStore::protect(kQobuzSecretToken, p_loginInfo.token);
    writeQobuzRow(p_loginInfo, token);
    for (const QString &name : qobuzPasswordsToForget(before, true, p_loginInfo.email))
        SecretStore::remove(name);
}

// The old row is read now and travels by value into the callback, which writes the new row only
// when the secrets have been handled. Being static, it uses no object that could be gone by then.
// The callback ignores its first value, the password's, since that column stays empty.
void ProcCommon::saveLoginInfo_toDBAsync(const qobuz::UserLoginInfo &p_loginInfo)
{
    const QobuzStoredRow before = readQobuzRow();
    SecretPair::protectAsync(qobuzPasswordName(p_loginInfo.email), p_loginInfo.password, kQobuzSecretToken,
                             p_loginInfo.token, [p_loginInfo, before](const QString &, const QString &p_token) {
                                 writeQobuzRow(p_loginInfo, p_token);
                                 SecretPair::removeAsync(qobuzPasswordsToForget(before, true, p_loginInfo.email));
                             });
}

// The row is read first because its e-mail is the only clue to the name of the password entry;
// once the row is deleted, that entry could no longer be found.
void ProcCommon::deleteLoginInfo_fromDB()
{
    const QobuzStoredRow before = readQobuzRow();
    deleteQobuzRow();
    SecretStore::remove(kQobuzSecretToken);
    for (const QString &name : qobuzPasswordsToForget(before, false, QString()))
        SecretStore::remove(name);
}

// The row is gone when this returns, and only the removal from the secret store is left to run
// later. A load that follows at once therefore finds no login.
void ProcCommon::deleteLoginInfo_fromDBAsync()
{
    const QobuzStoredRow before = readQobuzRow();
    deleteQobuzRow();
    SecretPair::removeAsync(QStringList{kQobuzSecretToken} + qobuzPasswordsToForget(before, false, QString()));
}

} // namespace qobuz
