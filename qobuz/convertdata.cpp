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
