/*
 * Talks to the Bugs web service and turns its replies into records and signals. Each request
 * builds path steps and a query and passes through requestApi to send(), except the token request,
 * which has its own address. Whatever comes back, including a refusal made locally, arrives at
 * slot_responseHttp, where the request id picks the handler. The handlers emit the signals, and
 * those for genres and themes first fill the shared lists in DataCommon_Bugs. The login's tokens
 * are kept in the credential store, with their markers in the local table User_Bugs. Several
 * requests share an id and therefore also a signal.
 */
#include "bugs/procbugsapi.h"

#include "bugs/convertdata.h"
#include "bugs/datacommon_bugs.h"
#include "core/global.h"
#include "core/cloudapi.h"
#include "core/jsonutil.h"
#include "core/secretpair.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"
#include "core/urlutil.h"

#include <QMetaEnum>
#include <QPointer>
#include <QTimer>

namespace {

// The HTTP client sends this text as the User-Agent of Bugs requests.
[[maybe_unused]] const bool clientInfoRegistered = [] {
    // Runs during static initialisation, so no ProcBugsAPI object is needed; just the function's
    // address is handed over, and `global` is not read yet.
    NetworkHttp::setBugsClientInfoSource(&bugs::ProcBugsAPI::makeClientInfo);
    return true;
}();

// Gives the key of an enum value as text, for example Sort::recent as "recent"; callers then
// change the case where the endpoint wants it. The enum must be registered with Q_ENUM, and a
// value without a key yields an empty string because valueToKey() returns null.
template <typename Enum>
QString enumName(Enum p_value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(p_value)));
}

// The Bugs test of a reply: delivered, and "ret_code" the number 0.
bool bugsSucceeded(const QJsonObject &p_json)
{
    // The default of -1 makes a reply without "ret_code" a failure.
    return JsonUtil::isFlagOk(p_json) && JsonUtil::getInt(p_json, "ret_code", -1) == 0;
}

// "last_yn" of "pager"; false without it.
bool lastPageOf(const QJsonObject &p_json)
{
    return JsonUtil::getBool(JsonUtil::getJsonObject(p_json, "pager"), "last_yn");
}

// Converts an array entry by entry, in order. An entry that is no object becomes an empty object
// and still yields a record, so record i belongs to entry i of the raw array that some signals
// carry beside the records.
template <typename Record>
QList<Record> recordsOf(const QJsonArray &p_list, Record (*p_make)(const QJsonObject &))
{
    QList<Record> records;
    for (const QJsonValue &item : p_list)
        records.append(p_make(item.toObject()));
    return records;
}

// Run before each read, write or delete of the table, so no caller depends on an earlier one
// having made it.
const QString kCreateUserBugs = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS User_Bugs (access_token VARCHAR(255), refresh_token VARCHAR(255), "
    "expires_in int, scope VARCHAR(20), token_type VARCHAR(20))");
const QString kSecretBugsAccess = QStringLiteral("bugs_access_token");
const QString kSecretBugsRefresh = QStringLiteral("bugs_refresh_token");

// The row with the tokens as their markers in the credential store.
void writeBugsTokenRow(const bugs::TokenInfo &p_token, const QString &p_accessColumn,
                       const QString &p_refreshColumn)
{
    // Emptying the table before the insert keeps it at one row, which is why loadToken_fromDB may
    // take the first. The values are bound by position and must follow the column list.
    SqliteHelper::withLocal([&](SqliteHelper &p_db) {
        p_db.exec(kCreateUserBugs);
        p_db.exec(QStringLiteral("DELETE FROM User_Bugs"));
        return p_db.exec(QStringLiteral("INSERT INTO User_Bugs (access_token, refresh_token, expires_in, scope, "
                                        "token_type) VALUES (?, ?, ?, ?, ?)"),
                         {p_accessColumn, p_refreshColumn, p_token.expires_in, p_token.scope, p_token.token_type});
    });
}

// Makes the record types known to Qt's meta-object system, which needs them to copy signal
// arguments for queued connections.
void registerRecordTypes()
{
    qRegisterMetaType<QList<bugs::TrackItemData>>();
    qRegisterMetaType<QList<bugs::AlbumItemData>>();
    qRegisterMetaType<QList<bugs::ArtistItemData>>();
    qRegisterMetaType<QList<bugs::VideoItemData>>();
    qRegisterMetaType<QList<bugs::PD_AlbumItemData>>();
    qRegisterMetaType<QList<bugs::MyAlbumItemData>>();
    qRegisterMetaType<QList<bugs::BugsTag>>();
    qRegisterMetaType<bugs::AlbumItemData>();
    qRegisterMetaType<bugs::ArtistItemData>();
    qRegisterMetaType<bugs::VideoItemData>();
    qRegisterMetaType<bugs::PD_AlbumItemData>();
}

} // namespace

namespace bugs {

ProcBugsAPI::ProcBugsAPI(QObject *parent)
    : QObject(parent)
{
    // A function-local static runs the registration once, with the first object; the comma
    // expression only supplies a value to initialise it with.
    static const bool registered = (registerRecordTypes(), true);
    Q_UNUSED(registered)
}

QString ProcBugsAPI::makeClientInfo()
{
    // The device fields are read at the moment of sending: empty while no
    // device is known.
    const QStringList fields{global.bugs_clientInfo.kind,
                             global.bugs_clientInfo.name,
                             global.bugs_clientInfo.version,
                             global.device.getDeviceLirkToken(),
                             global.device.getDeviceVersion(),
                             QStringLiteral("PC"),
                             QStringLiteral("COMPANY")};
    // Empty fields keep their separators, so positions stay fixed: with no device the middle reads
    // "version|||PC".
    return fields.join(QLatin1Char('|'));
}

// ---- account ------------------------------------------------------------

void ProcBugsAPI::request_getToken()
{
    // Needs the code that the login dialog left in the session. The address is built on the login
    // host with no API version or device_id, which is why this request skips requestApi and calls
    // send() itself.
    QUrlQuery form;
    UrlUtil::addValue(form, "grant_type", "authorization_code");
    UrlUtil::addValue(form, "client_secret", global.bugs_clientSecret);
    UrlUtil::addValue(form, "code", global.user_forBugs.authCode);
    const QString clientId = UrlUtil::pathSegment(global.bugs_clientId);
    const QUrl url = clientId.isEmpty() ? QUrl()
                                        : CloudApi::url(global.bugs_secureUrl, "/oauth/" + clientId + "/token");
    if (!url.isValid()) {
        failLater(Get_Token, QJsonObject());
        return;
    }
    send(Get_Token, url.toString(QUrl::FullyEncoded), form, NetworkHttp::Post, QJsonObject());
}

void ProcBugsAPI::request_getMemberInfo()
{
    requestGet(Get_MemberInfo, {"member", "info"});
}

// Checks the token reply, moves both tokens into the credential store and reports the outcome
// through signal_completeReq_getToken. "ret_code" is not consulted here: delivery and a non-empty
// access token decide.
void ProcBugsAPI::applyToken(const QJsonObject &p_jsonObj)
{
    TokenInfo token;
    token.access_token = JsonUtil::getString(p_jsonObj, "access_token");
    token.refresh_token = JsonUtil::getString(p_jsonObj, "refresh_token");
    token.scope = JsonUtil::getString(p_jsonObj, "scope");
    token.token_type = JsonUtil::getString(p_jsonObj, "token_type");
    token.expires_in = JsonUtil::getInt(p_jsonObj, "expires_in");
    // Without tokens there is no login; the row of the last one stays.
    if (!JsonUtil::isFlagOk(p_jsonObj) || token.access_token.isEmpty()) {
        emit signal_completeReq_getToken(false, tr("Bugs Service is unavailable."));
        return;
    }
    // A reply handler: the store answers later, no event loop runs here.
    // The row and the answer belong to this login, so both wait for the
    // object that asked.
    QPointer<ProcBugsAPI> self(this);
    // The token is captured by value, since this function has returned when the answer comes.
    // p_access and p_refresh are what the table gets in place of the tokens.
    SecretPair::protectCheckedAsync(
        kSecretBugsAccess, token.access_token, kSecretBugsRefresh, token.refresh_token,
        [self, token](bool p_ok, const QString &p_access, const QString &p_refresh) {
            if (!self)
                return;
            if (!p_ok) {
                emit self->signal_completeReq_getToken(false, tr("The Bugs login could not be stored."));
                return;
            }
            // The row is written before success is announced, so a slot that calls
            // loadToken_fromDB finds the new login.
            writeBugsTokenRow(token, p_access, p_refresh);
            emit self->signal_completeReq_getToken(true, QString());
        });
}

void ProcBugsAPI::applyMemberInfo(const QJsonObject &p_jsonObj, bool p_ok)
{
    // A refusal carries the service's own "ret_msg" with two empty objects; success carries an
    // empty message and the two parts of "result".
    if (!p_ok) {
        emit signal_completeReq_getMemberInfo(JsonUtil::getString(p_jsonObj, "ret_msg"), QJsonObject(), QJsonObject());
        return;
    }
    const QJsonObject result = JsonUtil::getJsonObject(p_jsonObj, "result");
    emit signal_completeReq_getMemberInfo(QString(), JsonUtil::getJsonObject(result, "member"),
                                          JsonUtil::getJsonObject(result, "product"));
}

// Reads the stored login back: the credential store turns the markers from the table row into
// tokens. Without a row the TokenInfo is returned as constructed, and no error is reported.
TokenInfo ProcBugsAPI::loadToken_fromDB()
{
    TokenInfo token;
    QVariantMap row;
    SqliteHelper::withLocal([&](SqliteHelper &p_db) {
        p_db.exec(kCreateUserBugs);
        QVariantList rows;
        p_db.exec(QStringLiteral("SELECT * FROM User_Bugs"), rows);
        // The row is copied out of the closure, so the credential store is asked only after this
        // database block has ended.
        if (!rows.isEmpty())
            row = rows.first().toMap();
        return true;
    });
    if (row.isEmpty())
        return token;
    const QString accessColumn = row.value("access_token").toString();
    const QString refreshColumn = row.value("refresh_token").toString();
    token.access_token = SecretStore::reveal(accessColumn);
    token.refresh_token = SecretStore::reveal(refreshColumn);
    token.expires_in = row.value("expires_in").toInt();
    token.scope = row.value("scope").toString();
    token.token_type = row.value("token_type").toString();
    // Tokens found in the clear move into the store now.
    if (SecretPair::isPlain(accessColumn) || SecretPair::isPlain(refreshColumn))
        saveToken_toDB(token);
    return token;
}

void ProcBugsAPI::saveToken_toDB(const TokenInfo &p_token)
{
    // Gets both column values directly from protect(), while applyToken takes the asynchronous
    // way. loadToken_fromDB calls this to replace plain columns.
    writeBugsTokenRow(p_token, SecretStore::protect(kSecretBugsAccess, p_token.access_token),
                      SecretStore::protect(kSecretBugsRefresh, p_token.refresh_token));
}

void ProcBugsAPI::logout_deleteToken()
{
    // The session in memory goes first, then the row with the markers, then the secrets those
    // markers stand for.
    global.user_forBugs.clearLoginInfo();
    // The CREATE comes first so that the DELETE has a table to work on even in a new database.
    exec_sqlList({kCreateUserBugs, QStringLiteral("DELETE FROM User_Bugs")});
    SecretStore::remove(kSecretBugsAccess);
    SecretStore::remove(kSecretBugsRefresh);
}

void ProcBugsAPI::exec_sqlList(const QStringList &p_statements)
{
    // Each statement runs whatever became of the one before.
    SqliteHelper::withLocal([&](SqliteHelper &p_db) {
        for (const QString &statement : p_statements)
            p_db.exec(statement);
        return true;
    });
}

// ---- the frame ----------------------------------------------------------

QUrlQuery ProcBugsAPI::deviceQuery()
{
    QUrlQuery query;
    UrlUtil::addValue(query, QStringLiteral("device_id"), global.device.getDeviceLirkToken());
    return query;
}

// Builds the address and sends the request, or refuses it through failLater. With a base path
// "/v/", version "3" and steps {"album", "12", "track"} the path becomes "/v/3/album/12/track";
// the query goes along separately. A single empty step stops the whole request, because leaving it
// out would address a different resource, such as "/v/3/album/track".
void ProcBugsAPI::requestApi(int p_id, const QStringList &p_steps, const QUrlQuery &p_query,
                             NetworkHttp::RequestMethod p_method, const QJsonObject &p_passData)
{
    QString path = QLatin1Char('/') + UrlUtil::pathSegment(global.bugs_apiVersion);
    for (const QString &step : p_steps) {
        const QString segment = UrlUtil::pathSegment(step);
        if (segment.isEmpty()) {
            failLater(p_id, p_passData);
            return;
        }
        path += QLatin1Char('/') + segment;
    }
    QUrl url(global.bugs_api);
    // QUrl accepts a bare path as valid, so the host is tested as well.
    if (!url.isValid() || url.host().isEmpty()) {
        failLater(p_id, p_passData);
        return;
    }
    QString basePath = url.path(QUrl::FullyEncoded);
    // The path built above begins with "/", so a trailing one on the base would double it.
    if (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    // basePath is already percent-encoded. The default mode of setPath() would take "%" literally
    // and encode it again, turning "%20" into "%2520".
    url.setPath(basePath + path, QUrl::TolerantMode);
    send(p_id, url.toString(QUrl::FullyEncoded), p_query, p_method, p_passData);
}

// Last common step of the token and API requests. p_passData travels twice: with the request, and
// inside the callback, from which slot_responseHttp receives it unchanged; the id comes back in
// the result.
void ProcBugsAPI::send(int p_id, const QString &p_url, const QUrlQuery &p_query, NetworkHttp::RequestMethod p_method,
                       const QJsonObject &p_passData)
{
    auto *http = NetworkHttp::create(this, [this, p_passData](const HttpResult &p_result) {
        slot_responseHttp(p_result.id, p_result.json, p_passData);
    });
    http->request_forBugs(p_id, p_url, NetworkHttp::Bugs_AccessToken, p_query, p_method, false, p_passData);
}

// Reports a refused request as a reply that fails the success test, so callers need no second
// error path: a refused list ends as an empty last page, a refused detail as its failed signal.
// Because `this` is the timer's context, the call is dropped if the object is destroyed first.
void ProcBugsAPI::failLater(int p_id, const QJsonObject &p_passData)
{
    // As a reply would: after the caller has returned.
    QTimer::singleShot(0, this, [this, p_id, p_passData] {
        slot_responseHttp(p_id, QJsonObject{{"flagOk", false}}, p_passData);
    });
}

void ProcBugsAPI::requestGet(int p_id, const QStringList &p_steps)
{
    requestApi(p_id, p_steps, deviceQuery(), NetworkHttp::Get);
}

// Leaves out a size or page that is not above 0: (50, 2) adds size=50 and page=2, while (50, 0)
// adds only size=50.
QUrlQuery ProcBugsAPI::pageQuery(int p_size, int p_page)
{
    QUrlQuery query = deviceQuery();
    if (p_size > 0)
        UrlUtil::addValue(query, "size", QString::number(p_size));
    if (p_page > 0)
        UrlUtil::addValue(query, "page", QString::number(p_page));
    return query;
}

void ProcBugsAPI::requestPagedList(int p_id, const QStringList &p_steps, int p_size, int p_page,
                                   const QString &p_sort)
{
    QUrlQuery query = pageQuery(p_size, p_page);
    if (!p_sort.isEmpty())
        UrlUtil::addValue(query, "sort", p_sort);
    requestApi(p_id, p_steps, query, NetworkHttp::Get);
}

// ---- lists --------------------------------------------------------------

namespace {

// The caller's sub-path, one step per "/"; an empty step stays and refuses.
QStringList subPathSteps(const QString &p_subPath)
{
    // "chart/track" gives two steps; "chart//track" gives three with an empty middle one. An empty
    // sub-path is one empty step and is refused as well.
    return p_subPath.split(QLatin1Char('/'));
}

} // namespace

void ProcBugsAPI::request_getList_tracks(const QString &api_subPath, int size, int page)
{
    // The caller chooses the endpoint, which must answer with tracks, as the id fixes the
    // conversion to track records.
    requestPagedList(GetList_Tracks, subPathSteps(api_subPath), size, page, QString());
}

void ProcBugsAPI::request_getList_albums(const QString &api_subPath, int size, int page)
{
    requestPagedList(GetList_Albums, subPathSteps(api_subPath), size, page, QString());
}

void ProcBugsAPI::request_getList_videos(const QString &api_subPath, int size, int page)
{
    requestPagedList(GetList_Videos, subPathSteps(api_subPath), size, page, QString());
}

void ProcBugsAPI::request_getList_albums_ofArtist(int artist_id, int size, int page, BugsArtist_Albumfilter filter)
{
    // Size and page are sent as given here, even 0, unlike with pageQuery. The filter goes in
    // capitals.
    QUrlQuery query = deviceQuery();
    UrlUtil::addValue(query, "size", QString::number(size));
    UrlUtil::addValue(query, "page", QString::number(page));
    UrlUtil::addValue(query, "filter", enumName(filter).toUpper());
    requestApi(GetList_Albums, {"artist", QString::number(artist_id), "album"}, query, NetworkHttp::Get);
}

void ProcBugsAPI::request_getList_tracks_ofArtist(int artist_id, int size, int page, BugsArtist_TrackFilter filter,
                                                  BugsAritst_TrackSort sort)
{
    QUrlQuery query = deviceQuery();
    UrlUtil::addValue(query, "size", QString::number(size));
    UrlUtil::addValue(query, "page", QString::number(page));
    // The filter keeps the spelling of its enum key, while the sort is sent in capitals; renaming
    // a key changes the request.
    UrlUtil::addValue(query, "filter", enumName(filter));
    UrlUtil::addValue(query, "sort", enumName(sort).toUpper());
    requestApi(GetList_Tracks, {"artist", QString::number(artist_id), "track"}, query, NetworkHttp::Get);
}

void ProcBugsAPI::request_getList_myLikeTracks(int size, int page, BugsMyMusic_Sort sort)
{
    // The like lists send the sort in lower case, unlike the artist's tracks and the PD-album
    // list.
    requestPagedList(GetList_Tracks, {"mymusic", "like", "track"}, size, page, enumName(sort).toLower());
}

void ProcBugsAPI::request_getList_myLikeAlbums(int size, int page, BugsMyMusic_Sort sort)
{
    requestPagedList(GetList_Albums, {"mymusic", "like", "album"}, size, page, enumName(sort).toLower());
}

void ProcBugsAPI::request_getList_myLikeArtists(int size, int page, BugsMyMusic_Sort sort)
{
    requestPagedList(GetList_Artists, {"mymusic", "like", "artist"}, size, page, enumName(sort).toLower());
}

void ProcBugsAPI::request_getList_myLikePDAlbums(int size, int page, BugsMyMusic_Sort sort)
{
    requestPagedList(GetList_PD_Albums, {"mymusic", "like", "musicpd", "album"}, size, page,
                     enumName(sort).toLower());
}

void ProcBugsAPI::request_getList_pdAlbums(int size, int page, BugsPDAlbum_Sort sort, const QString &tag_ids)
{
    // The sort is in capitals here, though the list of liked PD albums sends it in lower case.
    // Empty tag_ids add no item to the query.
    QUrlQuery query = pageQuery(size, page);
    UrlUtil::addValue(query, "sort", enumName(sort).toUpper());
    if (!tag_ids.isEmpty())
        UrlUtil::addValue(query, "tag_ids", tag_ids);
    requestApi(GetList_PD_Albums, {"musicpd", "album"}, query, NetworkHttp::Get);
}

void ProcBugsAPI::request_getList_myAlbums(int size, int page)
{
    requestPagedList(GetList_My_Albums, {"myalbum"}, size, page, QString());
}

void ProcBugsAPI::request_getList_itemsOfAlbum(int album_id)
{
    // No size or page is sent, and applyList accordingly treats the reply as the last page.
    requestGet(GetList_Items_Album, {"album", QString::number(album_id), "track"});
}

void ProcBugsAPI::request_getList_itemsOfPDAlbum(int es_album_id)
{
    requestGet(GetList_Items_PD_Album, {"musicpd", "album", QString::number(es_album_id), "track"});
}

// Page comes before size here, the other way round from the list requests above; both are int, so
// a swapped call still compiles.
void ProcBugsAPI::request_getList_itemsOfMyAlbum(int playlist_id, int page, int size)
{
    QUrlQuery query = deviceQuery();
    UrlUtil::addValue(query, "page", QString::number(page));
    UrlUtil::addValue(query, "size", QString::number(size));
    requestApi(GetList_Items_MyAlbum, {"myalbum", QString::number(playlist_id), "track"}, query, NetworkHttp::Get);
}

// ---- details, genres, themes --------------------------------------------

void ProcBugsAPI::request_getAlbumInfo(int album_id)
{
    requestGet(Get_AlbumInfo, {"album", QString::number(album_id)});
}

void ProcBugsAPI::request_getPDAlbumInfo(int es_album_id)
{
    requestGet(Get_PD_AlbumInfo, {"musicpd", "album", QString::number(es_album_id)});
}

void ProcBugsAPI::request_getArtistInfo(int artist_id)
{
    requestGet(Get_ArtistInfo, {"artist", QString::number(artist_id)});
}

void ProcBugsAPI::request_getVideoInfo(int mv_id)
{
    requestGet(Get_VideoInfo, {"mv", QString::number(mv_id)});
}

void ProcBugsAPI::request_getList_genres()
{
    requestGet(GetList_Genres, {"genre"});
}

void ProcBugsAPI::request_getList_themes()
{
    requestGet(GetList_Theme, {"theme"});
}

void ProcBugsAPI::request_getList_tagsInTheme(const QString &theme_code)
{
    // The code is a path step, so an empty one makes the request fail without being sent;
    // applyTags then reports an empty list.
    requestGet(GetList_Tags_inTheme, {"theme", theme_code, "tag"});
}

// ---- search -------------------------------------------------------------

void ProcBugsAPI::request_search(const QString &p_query, int p_page, int p_size, const QString &p_sort,
                                 const QString &p_kind, int p_id)
{
    // The kind becomes the steps after "search": "musicpd/album" gives search/musicpd/album. p_id
    // is a list id, so results come out of the same signals as ordinary lists, and an object
    // running both cannot tell them apart by signal.
    QUrlQuery query = deviceQuery();
    UrlUtil::addValue(query, "query", p_query);
    UrlUtil::addValue(query, "size", QString::number(p_size));
    UrlUtil::addValue(query, "page", QString::number(p_page));
    UrlUtil::addValue(query, "sort", p_sort);
    requestApi(p_id, QStringList{"search"} + p_kind.split(QLatin1Char('/')), query, NetworkHttp::Get);
}

namespace {

using Sort = ProcBugsAPI::BugsSearch_Sort;

// The sort's name, or exact when the kind does not take it.
QString searchSort(Sort p_sort, std::initializer_list<Sort> p_allowed)
{
    // Artist search allows exact and order, so recent turns into "exact" there.
    const bool allowed = std::find(p_allowed.begin(), p_allowed.end(), p_sort) != p_allowed.end();
    return enumName(allowed ? p_sort : Sort::exact).toLower();
}

} // namespace

void ProcBugsAPI::request_search_track(const QString &query, int page, int size, BugsSearch_Sort sort)
{
    request_search(query, page, size, searchSort(sort, {Sort::exact, Sort::popularity, Sort::recent, Sort::order}),
                   "track", GetList_Tracks);
}

void ProcBugsAPI::request_search_album(const QString &query, int page, int size, BugsSearch_Sort sort)
{
    request_search(query, page, size, searchSort(sort, {Sort::exact, Sort::popularity, Sort::recent, Sort::order}),
                   "album", GetList_Albums);
}

void ProcBugsAPI::request_search_artist(const QString &query, int page, int size, BugsSearch_Sort sort)
{
    request_search(query, page, size, searchSort(sort, {Sort::exact, Sort::order}), "artist", GetList_Artists);
}

void ProcBugsAPI::request_search_pdAlbum(const QString &query, int page, int size, BugsSearch_Sort sort)
{
    request_search(query, page, size, searchSort(sort, {Sort::exact, Sort::popularity, Sort::order}),
                   "musicpd/album", GetList_PD_Albums);
}

void ProcBugsAPI::request_search_video(const QString &query, int page, int size, BugsSearch_Sort sort)
{
    request_search(query, page, size, searchSort(sort, {Sort::exact, Sort::recent, Sort::order}), "mv",
                   GetList_Videos);
}

// ---- likes --------------------------------------------------------------

void ProcBugsAPI::requestLike(int p_id, const QVariant &p_itemId, const QString &p_kind,
                              NetworkHttp::RequestMethod p_method, const QJsonObject &p_jsonObj_opt)
{
    // The id sits between kind and action: "musicpd/album" with 77 gives musicpd/album/77/like.
    // Adding and removing through this function differ in the HTTP method and the request id.
    requestApi(p_id, p_kind.split(QLatin1Char('/')) + QStringList{p_itemId.toString(), "like"}, deviceQuery(),
               p_method, p_jsonObj_opt);
}

void ProcBugsAPI::request_addFavorite(int p_id, const QVariant &p_itemId, const QString &p_kind,
                                      const QJsonObject &p_jsonObj_opt)
{
    requestLike(p_id, p_itemId, p_kind, NetworkHttp::Post, p_jsonObj_opt);
}

void ProcBugsAPI::request_deleteFavorite(int p_id, const QVariant &p_itemId, const QString &p_kind,
                                         const QJsonObject &p_jsonObj_opt)
{
    requestLike(p_id, p_itemId, p_kind, NetworkHttp::Delete, p_jsonObj_opt);
}

void ProcBugsAPI::request_addFavorite_album(int album_id, const QJsonObject &jsonObj_opt)
{
    // jsonObj_opt comes back with the answer, so the caller can use it to find the item on its
    // page again.
    request_addFavorite(Favorite_Add_Album, album_id, "album", jsonObj_opt);
}

void ProcBugsAPI::request_addFavorite_pdAlbum(int es_album_id, const QJsonObject &jsonObj_opt)
{
    request_addFavorite(Favorite_Add_PD_Album, es_album_id, "musicpd/album", jsonObj_opt);
}

void ProcBugsAPI::request_addFavorite_artist(int artist_id, const QJsonObject &jsonObj_opt)
{
    request_addFavorite(Favorite_Add_Artist, artist_id, "artist", jsonObj_opt);
}

void ProcBugsAPI::request_addFavorite_track(int track_id, const QJsonObject &jsonObj_opt)
{
    request_addFavorite(Favorite_Add_Track, track_id, "track", jsonObj_opt);
}

void ProcBugsAPI::request_deleteFavorite_album(int album_id, const QJsonObject &jsonObj_opt)
{
    request_deleteFavorite(Favorite_Delete_Album, album_id, "album", jsonObj_opt);
}

void ProcBugsAPI::request_deleteFavorite_pdAlbum(int es_album_id, const QJsonObject &jsonObj_opt)
{
    request_deleteFavorite(Favorite_Delete_PD_Album, es_album_id, "musicpd/album", jsonObj_opt);
}

void ProcBugsAPI::request_deleteFavorite_artist(int artist_id, const QJsonObject &jsonObj_opt)
{
    request_deleteFavorite(Favorite_Delete_Artist, artist_id, "artist", jsonObj_opt);
}

void ProcBugsAPI::request_deleteFavorite_track(int track_id, const QJsonObject &jsonObj_opt)
{
    // Removing a track like does not go through requestLike: the address is track/like without an
    // id, and the id goes into the query as "track_ids".
    QUrlQuery query = deviceQuery();
    UrlUtil::addValue(query, "track_ids", QString::number(track_id));
    requestApi(Favorite_Delete_Track, {"track", "like"}, query, NetworkHttp::Delete, jsonObj_opt);
}

// ---- replies ------------------------------------------------------------

void ProcBugsAPI::slot_responseHttp(int p_id, const QJsonObject &p_jsonObj, const QJsonObject &p_passData)
{
    // Judged once for the handlers below. Only applyToken does without it and applies its own
    // test.
    const bool ok = bugsSucceeded(p_jsonObj);
    switch (p_id) {
    case Get_Token:
        applyToken(p_jsonObj);
        break;
    case Get_MemberInfo:
        applyMemberInfo(p_jsonObj, ok);
        break;
    case GetList_Genres:
        applyGenres(p_jsonObj, ok);
        break;
    case GetList_Theme:
        applyThemes(p_jsonObj, ok);
        break;
    case GetList_Tags_inTheme:
        applyTags(p_jsonObj, ok);
        break;
    case GetList_Tracks:
    case GetList_Albums:
    case GetList_Videos:
    case GetList_Artists:
    case GetList_PD_Albums:
    case GetList_My_Albums:
    case GetList_Items_Album:
    case GetList_Items_PD_Album:
    case GetList_Items_MyAlbum:
        applyList(p_id, p_jsonObj, ok);
        break;
    case Get_AlbumInfo:
    case Get_PD_AlbumInfo:
    case Get_ArtistInfo:
    case Get_VideoInfo:
        applyDetail(p_id, p_jsonObj, ok);
        break;
    case Favorite_Add_Album:
    case Favorite_Add_Artist:
    case Favorite_Add_Track:
    case Favorite_Add_Video:
    case Favorite_Add_PD_Album:
    case Favorite_Delete_PD_Album:
    case Favorite_Delete_Album:
    case Favorite_Delete_Artist:
    case Favorite_Delete_Track:
    case Favorite_Delete_Video:
        applyFavorite(p_id, p_jsonObj, ok, p_passData);
        break;
    // A new request id needs a case above; without one its reply ends here and no signal is sent.
    default:
        break;
    }
}

void ProcBugsAPI::applyList(int p_id, const QJsonObject &p_jsonObj, bool p_ok)
{
    using namespace ConvertData;
    // A failed list is an empty last page, so that the caller stops paging.
    const QJsonArray list = p_ok ? JsonUtil::getJsonArray(p_jsonObj, "list") : QJsonArray();
    // Tracks of an album or PD album are requested without paging, so their reply is the last page
    // whatever "pager" says. For the other lists a missing pager counts as not last.
    const bool lastPage = !p_ok || p_id == GetList_Items_Album || p_id == GetList_Items_PD_Album
        || lastPageOf(p_jsonObj);
    switch (p_id) {
    case GetList_Tracks:
        emit completeReq_list_tracks(recordsOf(list, &make_trackData_fromBugsJsonObj), list, lastPage);
        break;
    case GetList_Albums:
        emit completeReq_list_albums(recordsOf(list, &make_albumData_fromBugsJsonObj), lastPage);
        break;
    case GetList_Videos:
        emit completeReq_list_videos(recordsOf(list, &make_videoData_fromBugsJsonObj), list, lastPage);
        break;
    case GetList_Artists:
        emit completeReq_list_artists(recordsOf(list, &make_artistData_fromBugsJsonObj), lastPage);
        break;
    case GetList_PD_Albums:
        emit completeReq_list_pd_albums(recordsOf(list, &make_pdAlbumData_fromBugsJsonObj), lastPage);
        break;
    case GetList_My_Albums:
        emit completeReq_list_my_albums(recordsOf(list, &make_myAlbumData_fromBugsJsonObj), lastPage);
        break;
    case GetList_Items_Album:
        // The same track conversion as for GetList_Tracks, but a separate signal lets a receiver
        // tell an album's tracks from a general track list.
        emit completeReq_list_items_of_album(recordsOf(list, &make_trackData_fromBugsJsonObj), list, lastPage);
        break;
    case GetList_Items_PD_Album:
        emit completeReq_list_items_of_pd_album(recordsOf(list, &make_trackData_fromBugsJsonObj), list, lastPage);
        break;
    case GetList_Items_MyAlbum:
        emit completeReq_list_items_of_my_album(recordsOf(list, &make_trackData_fromBugsJsonObj), list, lastPage);
        break;
    default:
        break;
    }
}

void ProcBugsAPI::applyDetail(int p_id, const QJsonObject &p_jsonObj, bool p_ok)
{
    using namespace ConvertData;
    const QJsonObject result = JsonUtil::getJsonObject(p_jsonObj, "result");
    switch (p_id) {
    case Get_AlbumInfo:
        // `emit` expands to nothing, so both branches are plain void calls and just one signal is
        // sent.
        p_ok ? emit completeReq_album(make_albumData_fromBugsJsonObj(result)) : emit failedReq_album();
        break;
    case Get_PD_AlbumInfo:
        p_ok ? emit completeReq_pd_album(make_pdAlbumData_fromBugsJsonObj(result)) : emit failedReq_pd_album();
        break;
    case Get_ArtistInfo:
        p_ok ? emit completeReq_artist(make_artistData_fromBugsJsonObj(result)) : emit failedReq_artist();
        break;
    case Get_VideoInfo:
        p_ok ? emit completeReq_video(make_videoData_fromBugsJsonObj(result), result) : emit failedReq_video();
        break;
    default:
        break;
    }
}

void ProcBugsAPI::applyFavorite(int p_id, const QJsonObject &p_jsonObj, bool p_ok, QJsonObject p_passData)
{
    // The service's answer overrides whatever state the caller put in; after a failure the
    // caller's data goes back unchanged. p_passData is this function's own copy, so it can be
    // altered here.
    if (p_ok)
        p_passData.insert("likes_yn", JsonUtil::getBool(JsonUtil::getJsonObject(p_jsonObj, "result"), "likes_yn"));
    // Add and remove share a signal; on success the receiver learns the direction from "likes_yn".
    switch (p_id) {
    case Favorite_Add_Album:
    case Favorite_Delete_Album:
        p_ok ? emit completeReq_favarite_album(p_passData) : emit failedReq_favorite_album(p_passData);
        break;
    case Favorite_Add_Artist:
    case Favorite_Delete_Artist:
        p_ok ? emit completeReq_favarite_artist(p_passData) : emit failedReq_favorite_artist(p_passData);
        break;
    case Favorite_Add_Track:
    case Favorite_Delete_Track:
        p_ok ? emit completeReq_favarite_track(p_passData) : emit failedReq_favorite_track(p_passData);
        break;
    case Favorite_Add_PD_Album:
    case Favorite_Delete_PD_Album:
        p_ok ? emit completeReq_favarite_pdAlbum(p_passData) : emit failedReq_favorite_pdAlbum(p_passData);
        break;
    case Favorite_Add_Video:
    case Favorite_Delete_Video:
        p_ok ? emit completeReq_favarite_video(p_passData) : emit failedReq_favorite_video(p_passData);
        break;
    default:
        break;
    }
}

void ProcBugsAPI::applyGenres(const QJsonObject &p_jsonObj, bool p_ok)
{
    // Returns before anything is cleared, so a failed reload keeps the genres of the last good
    // one.
    if (!p_ok) {
        emit failedReq_list_genre();
        return;
    }
    DataCommon_Bugs *common = DataCommon_Bugs::instance();
    // Maps each category to its shared list. A genre goes into one list at most, so "ALL" holds
    // just the entries marked that way and is no union of the others.
    const QHash<QString, QList<FilterOptData> *> byCategory{{"ALL", &common->list_genre_all},
                                                            {"KPOP", &common->list_genre_kpop},
                                                            {"POP", &common->list_genre_pop},
                                                            {"ETC", &common->list_genre_etc}};
    // Emptied first, or a second reply would double the entries.
    for (QList<FilterOptData> *list : byCategory)
        list->clear();
    for (const QJsonValue &value : JsonUtil::getJsonArray(p_jsonObj, "list")) {
        const QJsonObject genre = value.toObject();
        // value() gives null for a category that is not in the table, and such a genre is skipped.
        QList<FilterOptData> *list = byCategory.value(JsonUtil::getString(genre, "genre_category"));
        if (list)
            list->append({JsonUtil::getInt(genre, "genre_id"), JsonUtil::getString(genre, "genre_nm")});
    }
    emit completeReq_list_genre_setDone();
}

void ProcBugsAPI::applyThemes(const QJsonObject &p_jsonObj, bool p_ok)
{
    if (!p_ok) {
        emit failedReq_list_theme();
        return;
    }
    QList<FilterOptData> &themes = DataCommon_Bugs::instance()->list_theme;
    themes.clear();
    for (const QJsonValue &value : JsonUtil::getJsonArray(p_jsonObj, "list")) {
        const QJsonObject theme = value.toObject();
        themes.append({JsonUtil::getString(theme, "theme_code"), JsonUtil::getString(theme, "theme_nm")});
    }
    emit completeReq_list_theme_setDone();
}

void ProcBugsAPI::applyTags(const QJsonObject &p_jsonObj, bool p_ok)
{
    // Unlike genres and themes, tags are not put into shared lists: they travel in the signal. A
    // failure sends the same signal with an empty list, which looks the same as a theme without
    // tags.
    QList<BugsTag> tags;
    if (p_ok) {
        for (const QJsonValue &value : JsonUtil::getJsonArray(p_jsonObj, "list")) {
            const QJsonObject tag = value.toObject();
            tags.append({JsonUtil::getInt(tag, "tag_id"), JsonUtil::getString(tag, "tag_nm")});
        }
    }
    emit completeReq_list_tags_in_theme(tags);
}

} // namespace bugs
