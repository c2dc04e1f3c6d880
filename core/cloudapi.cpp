/*
 * Builds the URLs and JSON bodies of the cloud requests and judges the replies. URLs are joined in
 * url(), which gives an invalid one when the base has no host; ids that arrive as text first pass
 * through withSegment(). The collection requests are put together by collectionRequest(), which
 * starts each body with the device's identity. The bases come from the caller or are read from
 * `global` at the time of the call, so a request follows the values set there at that moment.
 */
#include "core/cloudapi.h"

#include "core/global.h"
#include "core/jsonutil.h"
#include "core/urlutil.h"

#include <QJsonArray>
#include <QStringList>

namespace CloudApi {

namespace {

// The port written in the URL, or the default of its scheme, so that an https URL without a port
// equals one with ":443". Any scheme other than https falls back to 80.
int effectivePort(const QUrl &p_url)
{
    if (p_url.scheme() == QLatin1String("https"))
        return p_url.port(443);
    return p_url.port(80);
}

QUrlQuery pageQuery(const QString &p_page, const QString &p_size)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("page"), p_page);
    query.addQueryItem(QStringLiteral("size"), p_size);
    return query;
}

// p_prefix followed by p_id as one segment; invalid when the id is not one.
QUrl withSegment(const QString &p_base, const QString &p_prefix, const QString &p_id, const QUrlQuery &p_query)
{
    const QString segment = UrlUtil::pathSegment(p_id);
    // Without this check an unusable id would leave the bare prefix, for example "/playlist/",
    // which is a valid URL for a different path.
    if (segment.isEmpty())
        return QUrl();
    return url(p_base, p_prefix + segment, p_query);
}

Request collectionRequest(int p_id, const QString &p_base, const QString &p_path, const QUrlQuery &p_query,
                          const QJsonObject &p_keys)
{
    Request request;
    request.id = p_id;
    request.url = url(p_base, p_path, p_query);
    request.body = deviceIdentity();
    // The request's own keys go in after the identity, so a key of the same name would replace the
    // identity's value.
    for (auto it = p_keys.begin(); it != p_keys.end(); ++it)
        request.body.insert(it.key(), it.value());
    return request;
}

// The cloud reads "permission" as text.
const QJsonObject permission{{"permission", "1"}};

} // namespace

QUrl url(const QString &p_base, const QString &p_path, const QUrlQuery &p_query)
{
    QUrl result(p_base);
    // QUrl also accepts text without a host, such as a relative path. Callers recognise the
    // failure by isValid() being false on the result.
    if (!result.isValid() || result.host().isEmpty())
        return QUrl();
    // The path is taken in encoded form and set again in TolerantMode, so escapes already in the
    // base or in a segment, such as "%2F", are neither decoded into separators nor encoded twice.
    QString path = result.path(QUrl::FullyEncoded);
    // Avoids a double slash: a base path "/legacy/v3/" with "/playlist" gives
    // "/legacy/v3/playlist". A path given without a leading slash is appended as it is.
    if (path.endsWith(QLatin1Char('/')) && p_path.startsWith(QLatin1Char('/')))
        path.chop(1);
    result.setPath(path + p_path, QUrl::TolerantMode);
    if (!p_query.isEmpty())
        result = UrlUtil::withQuery(result, p_query);
    return result;
}

QUrl myPlaylists(const QString &p_base, int p_page)
{
    return url(p_base, QStringLiteral("/playlist/all/mod/"), pageQuery(QString::number(p_page), QStringLiteral("10")));
}

QUrl friendPlaylists(const QString &p_base, const QString &p_friendId, int p_page)
{
    return withSegment(p_base, QStringLiteral("/playlist/friend/mod/"), p_friendId,
                       pageQuery(QString::number(p_page), QStringLiteral("10")));
}

QUrl playlist(const QString &p_base, const QString &p_playlistNo)
{
    return withSegment(p_base, QStringLiteral("/playlist/"), p_playlistNo,
                       pageQuery(QStringLiteral("0"), QStringLiteral("20")));
}

QUrl friendPlaylist(const QString &p_base, const QString &p_playlistNo)
{
    return withSegment(p_base, QStringLiteral("/playlist/friend/"), p_playlistNo,
                       pageQuery(QStringLiteral("0"), QStringLiteral("20")));
}

QUrl playlistTrackFetch(const QString &p_base, int p_rangeEnd)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("range_start"), QStringLiteral("0"));
    query.addQueryItem(QStringLiteral("range_end"), QString::number(p_rangeEnd));
    return url(p_base, QStringLiteral("/playlist/track/fetch"), query);
}

QString memberApiRoot()
{
    const QString suffix = QStringLiteral("/legacy/v3");
    QString root = global.api_legacyV3_beta;
    // Trailing slashes must go first, or endsWith() below would miss the suffix: a base ending in
    // "/legacy/v3/" becomes one ending in "/legacy/v3", which is then cut off. A base without the
    // suffix loses only its trailing slashes.
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    if (root.endsWith(suffix))
        root.chop(suffix.size());
    return root;
}

QUrl memberNicknameCheck(const QString &p_nickname)
{
    return withSegment(memberApiRoot(), QStringLiteral("/v1/member/nickname/"), p_nickname, QUrlQuery());
}

QJsonObject deviceIdentity()
{
    return QJsonObject{{"local_ip", global.device.getDeviceIP()}, {"mac_address", global.device.getDeviceID()}};
}

bool isCloudUrl(const QUrl &p_url)
{
    if (!p_url.isValid() || p_url.host().isEmpty())
        return false;
    // Collected anew on each call, so the answer follows the current values in `global`.
    const QStringList bases{global.api_legacyV3, global.api_legacyV3_beta,
                            global.api_legacyMod, global.api_legacyMod_beta};
    for (const QString &text : bases) {
        const QUrl base(text);
        // A base that is empty or has no host matches nothing. The path is not compared, so any
        // path on a matching scheme, host and port counts.
        if (base.isValid() && !base.host().isEmpty()
            && base.scheme().compare(p_url.scheme(), Qt::CaseInsensitive) == 0
            && base.host().compare(p_url.host(), Qt::CaseInsensitive) == 0
            && effectivePort(base) == effectivePort(p_url))
            return true;
    }
    return false;
}

bool isResultSuccess(const QJsonObject &p_reply)
{
    return JsonUtil::isFlagOk(p_reply)
           && JsonUtil::getString(p_reply, QStringLiteral("result")).compare(QLatin1String("success"), Qt::CaseInsensitive) == 0;
}

QString refusalMessage(const QJsonObject &p_reply, const QString &p_default)
{
    // isFlagOk() stands for a completed exchange, not for an accepted change: a refusal passes it
    // too, which is why the message is read in that case.
    const QString message = JsonUtil::isFlagOk(p_reply) ? JsonUtil::getString(p_reply, QStringLiteral("message")) : QString();
    return message.isEmpty() ? p_default : message;
}

// The id 99 is shared with favoriteTracksPage(), ownPlaylistWithTracks() and
// friendPlaylistWithTracks(), so a receiver of several of these cannot tell them apart by id
// alone. 97 is likewise shared by friendPlaylistsFirst() and playlistStar().
Request favoriteTracksFirst()
{
    return collectionRequest(99, global.api_legacyV3_beta, QStringLiteral("/playlist/0"),
                             pageQuery(QStringLiteral("0"), QStringLiteral("5")), permission);
}

// Page 0 includes the five tracks of favoriteTracksFirst() again; with 30 to a page, page 2 starts
// after the first 60.
Request favoriteTracksPage(int p_page)
{
    return collectionRequest(99, global.api_legacyV3_beta, QStringLiteral("/playlist/0"),
                             pageQuery(QString::number(p_page), QStringLiteral("30")), permission);
}

Request myPlaylistsFirst()
{
    // The empty object adds no keys, so this body holds the device's identity alone, without
    // "permission".
    return collectionRequest(98, global.api_legacyV3, QStringLiteral("/playlist"),
                             pageQuery(QStringLiteral("0"), QStringLiteral("10")), QJsonObject());
}

Request friendPlaylistsFirst()
{
    return collectionRequest(97, global.api_legacyV3_beta, QStringLiteral("/playlist/friend"),
                             pageQuery(QStringLiteral("0"), QStringLiteral("10")),
                             QJsonObject{{"permission", "1"}, {"type", "music"}});
}

Request ownPlaylistWithTracks(int p_playlistNo)
{
    // An int always prints as a single path segment, so the number goes in directly and needs no
    // withSegment().
    return collectionRequest(99, global.api_legacyV3, QStringLiteral("/playlist/%1").arg(p_playlistNo),
                             pageQuery(QStringLiteral("0"), QStringLiteral("30")), permission);
}

Request friendPlaylistWithTracks(int p_playlistNo)
{
    return collectionRequest(99, global.api_legacyV3, QStringLiteral("/playlist/friend/%1").arg(p_playlistNo),
                             pageQuery(QStringLiteral("0"), QStringLiteral("20")), permission);
}

Request playlistFavorite(int p_playlistNo, bool p_flagFavorite)
{
    return collectionRequest(96, global.api_legacyV3, QStringLiteral("/playlist/%1/favorite").arg(p_playlistNo),
                             QUrlQuery(), QJsonObject{{"favorite", p_flagFavorite}});
}

Request playlistStar(int p_playlistNo, int p_star)
{
    // The playlist is named in the body, as text, and not in the path; the star goes as a number.
    // p_star is passed on unchanged, so keeping its range is up to the caller.
    return collectionRequest(97, global.api_legacyV3, QStringLiteral("/playlist/star"), QUrlQuery(),
                             QJsonObject{{"id", QString::number(p_playlistNo)}, {"star", p_star}});
}

Request trackFavorite(const QJsonObject &p_track, bool p_flagFavorite)
{
    // The choice is sent twice, by the path and by the "favorite" key, so both must come from the
    // same flag. The single track travels as an array of one.
    const QString path = p_flagFavorite ? QStringLiteral("/track/favorite/add") : QStringLiteral("/track/favorite/delete");
    return collectionRequest(92, global.api_legacyV3, path, QUrlQuery(),
                             QJsonObject{{"favorite", p_flagFavorite}, {"tracks", QJsonArray{p_track}}});
}

bool isPlaylistReply(const QJsonObject &p_reply)
{
    return JsonUtil::isFlagOk(p_reply) && p_reply.contains(QStringLiteral("playlist"));
}

bool isPlaylistListReply(const QJsonObject &p_reply)
{
    // Tests that the key is present, not its value, so that a count of 0 still passes.
    return JsonUtil::isFlagOk(p_reply) && p_reply.contains(QStringLiteral("totalcount"));
}

bool isStatusOk(const QJsonObject &p_reply)
{
    return JsonUtil::isFlagOk(p_reply)
           && JsonUtil::getString(p_reply, QStringLiteral("status")).compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0;
}

bool isFavoriteChangeAccepted(const QJsonObject &p_reply)
{
    return isStatusOk(p_reply) || isResultSuccess(p_reply);
}

} // namespace CloudApi
