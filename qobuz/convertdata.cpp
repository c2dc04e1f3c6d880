#include "qobuz/convertdata.h"

#include "core/jsonutil.h"

namespace qobuz {

namespace {
void appendArtist(TrackItemData &p_track, const QJsonObject &p_artist)
{
    p_track.list_artist_albums_count.append(JsonUtil::getInt(p_artist, "albums_count"));
    p_track.list_artist_id.append(JsonUtil::getInt(p_artist, "id"));
    p_track.list_artist_name.append(JsonUtil::getString(p_artist, "name"));
}
}

TrackItemData ConvertData::make_trackData_fromQobuzJsonObj(const QJsonObject &p_jsonObj)
{
    using namespace JsonUtil;
    TrackItemData track;
    const QJsonObject album = getJsonObject(p_jsonObj, "album");
    track.album_duration = getInt(album, "duration");
    track.album_hires = getBool(album, "hires");
    track.album_hires_streamable = getBool(album, "hires_streamable");
    track.album_id = getString(album, "id");
    const QJsonObject image = getJsonObject(album, "image");
    track.album_image_large = getString(image, "large");
    track.album_image_small = getString(image, "small");
    track.album_image_thumbnail = getString(image, "thumbnail");
    track.album_streamable = getBool(album, "streamable");
    track.album_title = getString(album, "title");
    track.album_tracks_count = getInt(album, "tracks_count");

    const QJsonObject composer = getJsonObject(p_jsonObj, "composer");
    track.composer_id = getInt(composer, "id");
    track.composer_name = getString(composer, "name");

    track.qobuz_id = p_jsonObj.contains("qobuz_id") ? getInt(p_jsonObj, "qobuz_id") : getInt(album, "qobuz_id");

    // The track's own artist, else its album's.
    if (p_jsonObj.contains("artist"))
        appendArtist(track, getJsonObject(p_jsonObj, "artist"));
    else if (p_jsonObj.contains("album"))
        appendArtist(track, getJsonObject(album, "artist"));

    track.copyright = getString(p_jsonObj, "copyright");
    track.duration = getInt(p_jsonObj, "duration");
    track.hires = getBool(p_jsonObj, "hires");
    track.hires_streamable = getBool(p_jsonObj, "hires_streamable");
    track.id = getInt(p_jsonObj, "id");
    track.maximum_bit_depth = getInt(p_jsonObj, "maximum_bit_depth");
    track.maximum_sampling_rate = getInt(p_jsonObj, "maximum_sampling_rate");
    track.media_number = getInt(p_jsonObj, "media_number");
    const QJsonObject performer = getJsonObject(p_jsonObj, "performer");
    track.performer_id = getInt(performer, "id");
    track.performer_name = getString(performer, "name");
    track.performers = getString(p_jsonObj, "performers");
    track.previewable = getBool(p_jsonObj, "previewable");
    track.purchasable = getBool(p_jsonObj, "purchasable");
    track.sampleable = getBool(p_jsonObj, "sampleable");
    track.streamable = getBool(p_jsonObj, "streamable");
    track.title = getString(p_jsonObj, "title");
    track.track_number = getInt(p_jsonObj, "track_number");
    return track;
}

} // namespace qobuz

namespace qobuz {

namespace {

// An id as decimal text, whether the object holds it as text or as a number.
QString sessionIdText(const QJsonObject &p_jsonObj, const QString &p_key)
{
    const QJsonValue value = p_jsonObj.value(p_key);
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    return value.toString();
}

} // namespace

LirkSessionInfo_forQobuz ConvertData::convertData_sessionInfo(const QJsonObject &p_jsonObj)
{
    using namespace JsonUtil;
    LirkSessionInfo_forQobuz data;
    const QJsonObject user = getJsonObject(p_jsonObj, "user");
    const QJsonObject credential = getJsonObject(user, "credential");
    const QJsonObject parameters = getJsonObject(credential, "parameters");
    const QJsonObject device = getJsonObject(user, "device");
    data.credential_description = getString(credential, "description");
    data.credential_id = sessionIdText(credential, "id");
    data.credential_label = getString(credential, "label");
    data.hfp_purchase = getBool(parameters, "hfp_purchase");
    data.hires_purchases_streaming = getBool(parameters, "hires_purchases_streaming");
    data.hires_streaming = getBool(parameters, "hires_streaming");
    data.lossless_streaming = getBool(parameters, "lossless_streaming");
    data.lossy_streaming = getBool(parameters, "lossy_streaming");
    data.mobile_streaming = getBool(parameters, "mobile_streaming");
    data.offline_streaming = getBool(parameters, "offline_streaming");
    data.device_manufacturer_id = getString(device, "device_manufacturer_id");
    data.device_id = sessionIdText(device, "id");
    data.email = getString(user, "email");
    data.user_id = sessionIdText(user, "id");
    data.user_auth_token = getString(p_jsonObj, "user_auth_token");
    return data;
}

QJsonObject ConvertData::getObjectJson_sessionInfo(const LirkSessionInfo_forQobuz &p_data)
{
    const QString key = QStringLiteral("QOBUZ_LoginUserItem");
    if (p_data.user_auth_token.isEmpty() && p_data.user_id.isEmpty())
        return QJsonObject{{key, QString()}};
    const QJsonObject parameters{
        {"hfp_purchase", p_data.hfp_purchase},
        {"hires_purchases_streaming", p_data.hires_purchases_streaming},
        {"hires_streaming", p_data.hires_streaming},
        {"lossless_streaming", p_data.lossless_streaming},
        {"lossy_streaming", p_data.lossy_streaming},
        {"mobile_streaming", p_data.mobile_streaming},
        {"offline_streaming", p_data.offline_streaming},
    };
    const QJsonObject credential{{"description", p_data.credential_description},
                                 {"id", p_data.credential_id},
                                 {"label", p_data.credential_label},
                                 {"parameters", parameters}};
    const QJsonObject device{{"device_manufacturer_id", p_data.device_manufacturer_id}, {"id", p_data.device_id}};
    const QJsonObject user{
        {"credential", credential}, {"device", device}, {"email", p_data.email}, {"id", p_data.user_id}};
    return QJsonObject{{key, QJsonObject{{"user", user}, {"user_auth_token", p_data.user_auth_token}}}};
}

} // namespace qobuz
