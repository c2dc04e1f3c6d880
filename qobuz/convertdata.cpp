/*
 * Translates between JSON and the plain structs used for Qobuz tracks, albums, artists, playlists,
 * videos, view pages and the login session. Service objects, with their nested album, artist and
 * image parts, enter through the make_ methods. Track, album, artist, playlist and page structs
 * also have a flat JSON form, written by a getObjectJson_ method and read back by its convertData_
 * partner, so the keys of both must match exactly. The two shapes are not interchangeable. Filled
 * structs further feed a nested play object, menu headers and edit rows. The code keeps no state
 * between calls beyond a few constant marker words for artwork.
 */
#include "qobuz/convertdata.h"

#include "core/jsonutil.h"
#include "service/imageresourceurl.h"

#include <QJsonArray>
#include <QVariant>

namespace qobuz {

namespace {

// Copies the album object into the album_ fields of a track. It touches nothing else, so composer,
// qobuz_id and artists are left to the callers, which take them from different places depending on
// whether the album sits inside the track or arrives separately.
void readAlbumPart(TrackItemData &p_track, const QJsonObject &p_album)
{
    using namespace JsonUtil;
    p_track.album_duration = getInt(p_album, "duration");
    p_track.album_hires = getBool(p_album, "hires");
    p_track.album_hires_streamable = getBool(p_album, "hires_streamable");
    p_track.album_id = getString(p_album, "id");
    // The three artwork addresses sit one level deeper, in the album's image object, and are
    // flattened here into album_image_ fields.
    const QJsonObject image = getJsonObject(p_album, "image");
    p_track.album_image_large = getString(image, "large");
    p_track.album_image_small = getString(image, "small");
    p_track.album_image_thumbnail = getString(image, "thumbnail");
    p_track.album_streamable = getBool(p_album, "streamable");
    p_track.album_title = getString(p_album, "title");
    p_track.album_tracks_count = getInt(p_album, "tracks_count");
}

// Adds one artist to the three parallel lists. Index i must mean the same artist in all of them,
// so the three appends belong together even when the object lacks one of the values; skipping one
// would shift every later entry against the others.
void appendArtist(TrackItemData &p_track, const QJsonObject &p_artist)
{
    p_track.list_artist_albums_count.append(JsonUtil::getInt(p_artist, "albums_count"));
    p_track.list_artist_id.append(JsonUtil::getInt(p_artist, "id"));
    p_track.list_artist_name.append(JsonUtil::getString(p_artist, "name"));
}
}

// Builds a track from a service object, taking album details from its nested album object. When
// the tracks come as part of an album and carry no album object of their own, the album fields
// have to be filled afterwards with take_albumOfTrack.
TrackItemData ConvertData::make_trackData_fromQobuzJsonObj(const QJsonObject &p_jsonObj)
{
    using namespace JsonUtil;
    TrackItemData track;
    const QJsonObject album = getJsonObject(p_jsonObj, "album");
    readAlbumPart(track, album);

    // This composer is the track's own. A later take_albumOfTrack call replaces it with the
    // album's composer.
    const QJsonObject composer = getJsonObject(p_jsonObj, "composer");
    track.composer_id = getInt(composer, "id");
    track.composer_name = getString(composer, "name");

    // The track's own qobuz_id wins, and the album's is the fallback. With 7 on the track and 9 on
    // the album the result is 7; with the key absent from the track it is 9. The test is for the
    // key's presence, so a 0 on the track is kept as well.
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
    // kHz, and not always whole (44.1).
    track.maximum_sampling_rate = p_jsonObj.value("maximum_sampling_rate").toDouble(0);
    track.media_number = getInt(p_jsonObj, "media_number");
    // The performer is a separate object from the artist and does not go into the artist lists.
    // The performers field below is yet another value, a single text read directly from the track.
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
    // The number goes through qint64 because QString::number on a double uses six significant
    // digits by default: 1234567 would become "1.23457e+06" instead of "1234567".
    const QJsonValue value = p_jsonObj.value(p_key);
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    // Text is passed through unchanged. A missing key, a null or any other kind of value gives an
    // empty string, which getObjectJson_sessionInfo tests for user_id.
    return value.toString();
}

} // namespace

// Completes a track with the album it was listed under. It is meant to run after
// make_trackData_fromQobuzJsonObj, since it overwrites the album fields, composer and qobuz_id
// with the album's values but respects artists already found.
void ConvertData::take_albumOfTrack(TrackItemData &p_track, const QJsonObject &p_album)
{
    using namespace JsonUtil;
    readAlbumPart(p_track, p_album);
    const QJsonObject composer = getJsonObject(p_album, "composer");
    p_track.composer_id = getInt(composer, "id");
    p_track.composer_name = getString(composer, "name");
    p_track.qobuz_id = getInt(p_album, "qobuz_id");
    // The album's artist is used only when the track brought none. Testing one list is enough
    // because appendArtist grows all three together. Without the test, a track with its own artist
    // would end up with two entries, and a second call would add the album's artist again.
    if (p_track.list_artist_albums_count.isEmpty())
        appendArtist(p_track, getJsonObject(p_album, "artist"));
}

// Flattens a login object into the session struct. The data is spread over user, user.credential,
// user.credential.parameters and user.device, while user_auth_token stands beside user at the top
// level.
LirkSessionInfo_forQobuz ConvertData::convertData_sessionInfo(const QJsonObject &p_jsonObj)
{
    using namespace JsonUtil;
    LirkSessionInfo_forQobuz data;
    const QJsonObject user = getJsonObject(p_jsonObj, "user");
    const QJsonObject credential = getJsonObject(user, "credential");
    const QJsonObject parameters = getJsonObject(credential, "parameters");
    const QJsonObject device = getJsonObject(user, "device");
    data.credential_description = getString(credential, "description");
    // Credential, device and user ids are held as text, so both a service reply with numeric ids
    // and the JSON written by getObjectJson_sessionInfo, which stores them as strings, can be
    // read: 12345 and "12345" both give "12345".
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

// Writes the session in the same nesting that convertData_sessionInfo reads, but wrapped under one
// outer key. To read it back, pass the object found under that key, not the outer object itself.
QJsonObject ConvertData::getObjectJson_sessionInfo(const LirkSessionInfo_forQobuz &p_data)
{
    const QString key = QStringLiteral("QOBUZ_LoginUserItem");
    // A session counts as absent only when token and user id are both empty; one of them is enough
    // to write the full object. For an absent session the key is still present but holds a string
    // instead of an object, so readers must be ready for both kinds of value.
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

// ---- albums, artists, playlists, videos ---------------------------------

namespace qobuz {

namespace {

using JsonUtil::getBool;
using JsonUtil::getInt;
using JsonUtil::getJsonArray;
using JsonUtil::getJsonObject;
using JsonUtil::getString;

// The marker words the tiles read as "show the Qobuz default picture".
const QString kQobuzAlbumMarker = QStringLiteral("qobuz_album");
// The markers go into the image fields in place of an address and pass through the flat JSON forms
// unchanged. Changing a word therefore also affects JSON written earlier, which would still carry
// the old one.
const QString kQobuzArtistMarker = QStringLiteral("qobuz_artist");
const QString kQobuzPlaylistMarker = QStringLiteral("qobuz_playlist");

// Turns an int list into a JSON array, keeping order and length. QJsonArray has a ready conversion
// for string lists but none for QList<int>, hence the loop.
QJsonArray qobuzIntArray(const QList<int> &p_list)
{
    QJsonArray out;
    for (int value : p_list)
        out.append(value);
    return out;
}

// Reverse of qobuzIntArray. An element that cannot be read as a number becomes 0 rather than being
// dropped, so positions stay aligned with the neighbouring artist lists.
QList<int> qobuzIntList(const QJsonObject &p_jsonObj, const QString &p_key)
{
    QList<int> out;
    for (const QVariant &value : getJsonArray(p_jsonObj, p_key).toVariantList())
        out.append(value.toInt());
    return out;
}

// Text counterpart of qobuzIntList, with the same rule: each array element yields one entry, so a
// name keeps the index of its id.
QStringList qobuzStringList(const QJsonObject &p_jsonObj, const QString &p_key)
{
    QStringList out;
    for (const QVariant &value : getJsonArray(p_jsonObj, p_key).toVariantList())
        out.append(value.toString());
    return out;
}

// Takes the first element of an array of texts. On an empty array QJsonArray::at returns an
// undefined value, whose toString is an empty string, so no size check is needed.
QString qobuzFirstText(const QJsonObject &p_jsonObj, const QString &p_key)
{
    return getJsonArray(p_jsonObj, p_key).at(0).toString();
}

// Common builder for the five menu headers below. p_key is the item's id as text: numeric ids are
// converted by the callers, while album and playlist ids are strings already. flagProcStar starts
// as false for all item kinds.
OptMoreTypes::HeaderData qobuzHeader(const QString &p_main, const QString &p_sub, const QString &p_image,
                                     const QString &p_key)
{
    OptMoreTypes::HeaderData data;
    data.main_title = p_main;
    data.sub_title = p_sub;
    data.imageUrl = p_image;
    data.flagProcStar = false;
    data.data_pk = p_key;
    return data;
}

// Joins names with a bare comma and no space: "A" and "B" give "A,B". A single name comes out
// unchanged and an empty list gives an empty string.
QString qobuzArtists(const QStringList &p_names)
{
    return p_names.join(QLatin1Char(','));
}

} // namespace

// Builds an album from a service object. Its nested artist becomes a one-element list, the form
// the struct shares with albums read by convertData_albumData, where several artists are possible.
AlbumItemData ConvertData::make_albumData_fromQobuzJsonObj(const QJsonObject &p_jsonObj)
{
    AlbumItemData data;
    data.id = getString(p_jsonObj, "id");
    const QJsonObject image = getJsonObject(p_jsonObj, "image");
    // The presence of "large" decides for the whole set: either the image fields are all read from
    // the object, or the large and small ones get the marker that asks the tiles for the default
    // picture.
    if (image.contains("large")) {
        data.image_large = getString(image, "large");
        data.image_small = getString(image, "small");
        data.image_thumbnail = getString(image, "thumbnail");
    } else {
        data.image_large = kQobuzAlbumMarker;
        data.image_small = kQobuzAlbumMarker;
    }
    data.title = getString(p_jsonObj, "title");
    data.tracks_count = getInt(p_jsonObj, "tracks_count");
    const QJsonObject artist = getJsonObject(p_jsonObj, "artist");
    // Id and name are appended unconditionally and as a pair, so both lists have exactly one entry
    // here, even if the album object has no artist.
    data.list_artist_id.append(getInt(artist, "id"));
    data.list_artist_name.append(getString(artist, "name"));
    return data;
}

// Builds an artist from a service object. As with albums, "large" decides whether real artwork is
// used; otherwise the marker goes into image_medium. The biography is nested, and only its content
// text is taken.
ArtistItemData ConvertData::make_artistData_fromQobuzJsonObj(const QJsonObject &p_jsonObj)
{
    ArtistItemData data;
    data.name = getString(p_jsonObj, "name");
    data.id = getInt(p_jsonObj, "id");
    data.albums_count = getInt(p_jsonObj, "albums_count");
    const QJsonObject image = getJsonObject(p_jsonObj, "image");
    if (image.contains("large")) {
        data.image_large = getString(image, "large");
        data.image_medium = getString(image, "medium");
        data.image_small = getString(image, "small");
    } else {
        data.image_medium = kQobuzArtistMarker;
    }
    data.biography = getString(getJsonObject(p_jsonObj, "biography"), "content");
    return data;
}

// Builds a playlist from a service object, whose names differ from the struct's: "name" becomes
// title and "tracks_count" becomes numberOfTracks. The image is the first entry of
// image_rectangle, else of images300, else the marker. The choice goes by which key exists, not by
// what its array holds.
PlaylistItemData ConvertData::make_playlistData_fromQobuzJsonObj(const QJsonObject &p_jsonObj)
{
    PlaylistItemData data;
    if (p_jsonObj.contains("image_rectangle"))
        data.image = qobuzFirstText(p_jsonObj, "image_rectangle");
    else if (p_jsonObj.contains("images300"))
        data.image = qobuzFirstText(p_jsonObj, "images300");
    else
        data.image = kQobuzPlaylistMarker;
    // The service id is read as an integer but the struct keeps text, so 42 becomes "42". The flat
    // form stores that text, and convertData_playlistData reads it back as a string.
    data.id = QString::number(getInt(p_jsonObj, "id"));
    data.title = getString(p_jsonObj, "name");
    // Only the exact lower-case italic tags are removed, and the text between them stays:
    // "<i>Late</i> jazz" becomes "Late jazz". Other markup, including "<I>", is left in place.
    data.description = getString(p_jsonObj, "description")
                           .remove(QStringLiteral("<i>"), Qt::CaseSensitive)
                           .remove(QStringLiteral("</i>"), Qt::CaseSensitive);
    data.numberOfTracks = getInt(p_jsonObj, "tracks_count");
    data.ownerName = getString(getJsonObject(p_jsonObj, "owner"), "name");
    return data;
}

// Builds a video from its JSON object. Unlike the other items, the image is not read as an address
// but made from imageId by ImageResourceUrl, and the artists come from an array that may hold
// several.
VideoItemData ConvertData::make_videoData_fromQobuzJsonObj(const QJsonObject &p_jsonObj)
{
    VideoItemData data;
    data.image = ImageResourceUrl::make(getString(p_jsonObj, "imageId"), 320, 180);
    // The whole source object is kept beside the parsed fields, so playback can use values that
    // have no field of their own in the struct.
    data.jsonObj_toPlay = p_jsonObj;
    data.title = getString(p_jsonObj, "title");
    data.id = getInt(p_jsonObj, "id");
    data.duration = getInt(p_jsonObj, "duration");
    data.type = getString(p_jsonObj, "type");
    data.quality = getString(p_jsonObj, "quality");
    const QJsonArray artists = getJsonArray(p_jsonObj, "artists");
    data.list_artist_id = JsonUtil::getListInt(artists, "id");
    data.list_artist_name = JsonUtil::getListString(artists, "name");
    return data;
}

// ---- own JSON forms -------------------------------------------------------

QJsonObject ConvertData::getObjectJson_trackData(const TrackItemData &p_data)
{
    return QJsonObject{
        {"album_duration", p_data.album_duration},
        {"album_hires", p_data.album_hires},
        {"album_hires_streamable", p_data.album_hires_streamable},
        {"album_id", p_data.album_id},
        {"album_image_large", p_data.album_image_large},
        {"album_image_small", p_data.album_image_small},
        {"album_image_thumbnail", p_data.album_image_thumbnail},
        {"album_title", p_data.album_title},
        {"album_tracks_count", p_data.album_tracks_count},
        {"list_artist_albums_count", qobuzIntArray(p_data.list_artist_albums_count)},
        {"list_artist_id", qobuzIntArray(p_data.list_artist_id)},
        {"list_artist_name", QJsonArray::fromStringList(p_data.list_artist_name)},
        {"composer_id", p_data.composer_id},
        {"composer_name", p_data.composer_name},
        {"copyright", p_data.copyright},
        {"duration", p_data.duration},
        {"hires", p_data.hires},
        {"hires_streamable", p_data.hires_streamable},
        {"id", p_data.id},
        {"maximum_bit_depth", p_data.maximum_bit_depth},
        {"maximum_sampling_rate", p_data.maximum_sampling_rate},
        {"media_number", p_data.media_number},
        {"performer_id", p_data.performer_id},
        {"performer_name", p_data.performer_name},
        {"performers", p_data.performers},
        {"previewable", p_data.previewable},
        {"purchasable", p_data.purchasable},
        {"qobuz_id", p_data.qobuz_id},
        {"sampleable", p_data.sampleable},
        {"streamable", p_data.streamable},
        {"title", p_data.title},
        {"track_number", p_data.track_number},
    };
}

// Reads the flat form written by getObjectJson_trackData. Album, composer and performer values are
// top-level keys here, so a nested service object belongs in make_trackData_fromQobuzJsonObj
// instead. A field added to the flat form needs a line in both methods to survive the round trip.
TrackItemData ConvertData::convertData_trackData(const QJsonObject &p_jsonObj)
{
    TrackItemData data;
    data.album_duration = getInt(p_jsonObj, "album_duration");
    data.album_hires = getBool(p_jsonObj, "album_hires");
    data.album_hires_streamable = getBool(p_jsonObj, "album_hires_streamable");
    data.album_id = getString(p_jsonObj, "album_id");
    data.album_image_large = getString(p_jsonObj, "album_image_large");
    data.album_image_small = getString(p_jsonObj, "album_image_small");
    data.album_image_thumbnail = getString(p_jsonObj, "album_image_thumbnail");
    data.album_title = getString(p_jsonObj, "album_title");
    data.album_tracks_count = getInt(p_jsonObj, "album_tracks_count");
    // The three artist lists are stored as separate arrays and rebuilt one by one. They match by
    // index, so they must be written and read without filtering or sorting.
    data.list_artist_albums_count = qobuzIntList(p_jsonObj, "list_artist_albums_count");
    data.list_artist_id = qobuzIntList(p_jsonObj, "list_artist_id");
    data.list_artist_name = qobuzStringList(p_jsonObj, "list_artist_name");
    data.composer_id = getInt(p_jsonObj, "composer_id");
    data.composer_name = getString(p_jsonObj, "composer_name");
    data.copyright = getString(p_jsonObj, "copyright");
    data.duration = getInt(p_jsonObj, "duration");
    data.hires = getBool(p_jsonObj, "hires");
    data.hires_streamable = getBool(p_jsonObj, "hires_streamable");
    data.id = getInt(p_jsonObj, "id");
    data.maximum_bit_depth = getInt(p_jsonObj, "maximum_bit_depth");
    // Read as a double, as in make_trackData_fromQobuzJsonObj, because an int would lose the
    // fraction of 44.1. A missing or non-numeric value gives 0.
    data.maximum_sampling_rate = p_jsonObj.value("maximum_sampling_rate").toDouble(0);
    data.media_number = getInt(p_jsonObj, "media_number");
    data.performer_id = getInt(p_jsonObj, "performer_id");
    data.performer_name = getString(p_jsonObj, "performer_name");
    data.performers = getString(p_jsonObj, "performers");
    data.previewable = getBool(p_jsonObj, "previewable");
    data.purchasable = getBool(p_jsonObj, "purchasable");
    data.qobuz_id = getInt(p_jsonObj, "qobuz_id");
    data.sampleable = getBool(p_jsonObj, "sampleable");
    data.streamable = getBool(p_jsonObj, "streamable");
    data.title = getString(p_jsonObj, "title");
    data.track_number = getInt(p_jsonObj, "track_number");
    return data;
}

// Flat form of an album. Image fields are written as they are, so a default-picture marker is
// stored like an address and still works after reading back.
QJsonObject ConvertData::getObjectJson_albumData(const AlbumItemData &p_data)
{
    return QJsonObject{
        {"image_large", p_data.image_large},
        {"image_small", p_data.image_small},
        {"image_thumbnail", p_data.image_thumbnail},
        {"title", p_data.title},
        {"id", p_data.id},
        {"tracks_count", p_data.tracks_count},
        {"list_artist_id", qobuzIntArray(p_data.list_artist_id)},
        {"list_artist_name", QJsonArray::fromStringList(p_data.list_artist_name)},
    };
}

// Reads the flat album form, with image_large and its siblings at the top level and artists as two
// arrays. No marker is filled in here; that choice was made when the album was first built from
// the service object.
AlbumItemData ConvertData::convertData_albumData(const QJsonObject &p_jsonObj)
{
    AlbumItemData data;
    data.image_large = getString(p_jsonObj, "image_large");
    data.image_small = getString(p_jsonObj, "image_small");
    data.image_thumbnail = getString(p_jsonObj, "image_thumbnail");
    data.title = getString(p_jsonObj, "title");
    data.id = getString(p_jsonObj, "id");
    data.tracks_count = getInt(p_jsonObj, "tracks_count");
    data.list_artist_id = qobuzIntList(p_jsonObj, "list_artist_id");
    data.list_artist_name = qobuzStringList(p_jsonObj, "list_artist_name");
    return data;
}

// Flat form of an artist, limited to what identifies and pictures it: name, id and the three
// images.
QJsonObject ConvertData::getObjectJson_artistData(const ArtistItemData &p_data)
{
    return QJsonObject{
        {"image_large", p_data.image_large},
        {"image_medium", p_data.image_medium},
        {"image_small", p_data.image_small},
        {"name", p_data.name},
        {"id", p_data.id},
    };
}

// Reads back the keys written by getObjectJson_artistData. The images are top-level texts here,
// not members of a nested image object as in the service form.
ArtistItemData ConvertData::convertData_artistData(const QJsonObject &p_jsonObj)
{
    ArtistItemData data;
    data.image_large = getString(p_jsonObj, "image_large");
    data.image_medium = getString(p_jsonObj, "image_medium");
    data.image_small = getString(p_jsonObj, "image_small");
    data.name = getString(p_jsonObj, "name");
    data.id = getInt(p_jsonObj, "id");
    return data;
}

// Flat form of a playlist, keyed by the struct's own names, such as title and numberOfTracks, not
// the service's "name" and "tracks_count". It also carries flagCreatedByUser, which
// make_playlistData_fromQobuzJsonObj does not set.
QJsonObject ConvertData::getObjectJson_playlistData(const PlaylistItemData &p_data)
{
    return QJsonObject{
        {"image", p_data.image},
        {"title", p_data.title},
        {"id", p_data.id},
        {"ownerName", p_data.ownerName},
        {"description", p_data.description},
        {"numberOfTracks", p_data.numberOfTracks},
        {"flagCreatedByUser", p_data.flagCreatedByUser},
    };
}

// Reads the flat playlist form. The id is expected as text, matching the string written by
// getObjectJson_playlistData.
PlaylistItemData ConvertData::convertData_playlistData(const QJsonObject &p_jsonObj)
{
    PlaylistItemData data;
    data.image = getString(p_jsonObj, "image");
    data.title = getString(p_jsonObj, "title");
    data.id = getString(p_jsonObj, "id");
    data.ownerName = getString(p_jsonObj, "ownerName");
    data.description = getString(p_jsonObj, "description");
    data.numberOfTracks = getInt(p_jsonObj, "numberOfTracks");
    data.flagCreatedByUser = getBool(p_jsonObj, "flagCreatedByUser");
    return data;
}

// Saves what an album list page needs to be opened again: its title, the API sub-path and the
// filters. Note that page is text, while genre_id and artist_id are integers.
QJsonObject ConvertData::getObjectJson_pageInfo_albumAllView(const PageInfo_AlbumAllView &p_data)
{
    return QJsonObject{{"pathTitle", p_data.pathTitle}, {"api_subPath", p_data.api_subPath},
                       {"type", p_data.type},           {"genre_id", p_data.genre_id},
                       {"artist_id", p_data.artist_id}, {"page", p_data.page}};
}

// Rebuilds the album page description; each key must be read with the type it was written with, so
// page goes through getString.
PageInfo_AlbumAllView ConvertData::convertData_pageInfo_albumAllView(const QJsonObject &p_jsonObj)
{
    PageInfo_AlbumAllView data;
    data.pathTitle = getString(p_jsonObj, "pathTitle");
    data.api_subPath = getString(p_jsonObj, "api_subPath");
    data.type = getString(p_jsonObj, "type");
    data.genre_id = getInt(p_jsonObj, "genre_id");
    data.artist_id = getInt(p_jsonObj, "artist_id");
    data.page = getString(p_jsonObj, "page");
    return data;
}

// An artist list page is described by title, sub-path and artist_id alone. The track page form
// uses the same three keys, so the JSON does not tell which page it belongs to, and the caller
// must pick the matching reader.
QJsonObject ConvertData::getObjectJson_pageInfo_artistAllView(const PageInfo_ArtistAllView &p_data)
{
    return QJsonObject{
        {"pathTitle", p_data.pathTitle}, {"api_subPath", p_data.api_subPath}, {"artist_id", p_data.artist_id}};
}

PageInfo_ArtistAllView ConvertData::convertData_pageInfo_artistAllView(const QJsonObject &p_jsonObj)
{
    PageInfo_ArtistAllView data;
    data.pathTitle = getString(p_jsonObj, "pathTitle");
    data.api_subPath = getString(p_jsonObj, "api_subPath");
    data.artist_id = getInt(p_jsonObj, "artist_id");
    return data;
}

// Playlist pages are narrowed by type and genre_id, and have no artist_id.
QJsonObject ConvertData::getObjectJson_pageInfo_playlistAllView(const PageInfo_PlaylistAllView &p_data)
{
    return QJsonObject{{"pathTitle", p_data.pathTitle},
                       {"api_subPath", p_data.api_subPath},
                       {"type", p_data.type},
                       {"genre_id", p_data.genre_id}};
}

PageInfo_PlaylistAllView ConvertData::convertData_pageInfo_playlistAllView(const QJsonObject &p_jsonObj)
{
    PageInfo_PlaylistAllView data;
    data.pathTitle = getString(p_jsonObj, "pathTitle");
    data.api_subPath = getString(p_jsonObj, "api_subPath");
    data.type = getString(p_jsonObj, "type");
    data.genre_id = getInt(p_jsonObj, "genre_id");
    return data;
}

QJsonObject ConvertData::getObjectJson_pageInfo_trackAllView(const PageInfo_TrackAllView &p_data)
{
    return QJsonObject{
        {"pathTitle", p_data.pathTitle}, {"api_subPath", p_data.api_subPath}, {"artist_id", p_data.artist_id}};
}

// Reads the track page form. Its keys equal those of the artist page, but the result is a distinct
// type, which keeps the two from being mixed up once parsed.
PageInfo_TrackAllView ConvertData::convertData_pageInfo_trackAllView(const QJsonObject &p_jsonObj)
{
    PageInfo_TrackAllView data;
    data.pathTitle = getString(p_jsonObj, "pathTitle");
    data.api_subPath = getString(p_jsonObj, "api_subPath");
    data.artist_id = getInt(p_jsonObj, "artist_id");
    return data;
}

// Builds the nested object handed on for playback. It starts from the flat track form, removes the
// keys that are regrouped, and inserts album, artist, composer and performer objects instead.
// Plain track values such as id, title, duration and qobuz_id remain at the top level.
QJsonObject ConvertData::make_trackPlayObject(const TrackItemData &p_track)
{
    const QJsonObject image{{"large", p_track.album_image_large},
                            {"small", p_track.album_image_small},
                            {"thumbnail", p_track.album_image_thumbnail}};
    const QJsonObject album{{"duration", p_track.album_duration},
                            {"hires", p_track.album_hires},
                            {"hires_streamable", p_track.album_hires_streamable},
                            {"id", p_track.album_id},
                            {"image", image},
                            {"streamable", p_track.album_streamable},
                            {"title", p_track.album_title},
                            {"tracks_count", p_track.album_tracks_count}};
    // The artist object holds the three parallel lists under their struct names, not a single id
    // and name as in the service form, so that all artists of the track are carried.
    const QJsonObject artist{{"list_artist_albums_count", qobuzIntArray(p_track.list_artist_albums_count)},
                             {"list_artist_id", qobuzIntArray(p_track.list_artist_id)},
                             {"list_artist_name", QJsonArray::fromStringList(p_track.list_artist_name)}};
    // Reusing the flat form means a new plain track field reaches the play object by itself. A new
    // album, artist, composer or performer key must also be added to the removal list below, or it
    // would appear at the top level too.
    QJsonObject play = getObjectJson_trackData(p_track);
    for (const QString key : {"album_duration", "album_hires", "album_hires_streamable", "album_id",
                              "album_image_large", "album_image_small", "album_image_thumbnail", "album_title",
                              "album_tracks_count", "list_artist_albums_count", "list_artist_id",
                              "list_artist_name", "composer_id", "composer_name", "performer_id", "performer_name"})
        play.remove(key);
    play.insert("album", album);
    play.insert("artist", artist);
    play.insert("composer", QJsonObject{{"id", p_track.composer_id}, {"name", p_track.composer_name}});
    play.insert("performer", QJsonObject{{"id", p_track.performer_id}, {"name", p_track.performer_name}});
    return play;
}

// ---- menu headers and edit rows -----------------------------------------

OptMoreTypes::HeaderData ConvertData::get_optHeaderData_ofTrack(const TrackItemData &p_data)
{
    return qobuzHeader(p_data.title, qobuzArtists(p_data.list_artist_name), p_data.album_image_thumbnail,
                       QString::number(p_data.id));
}

// Album ids are text from the start, so the id is passed on without the number conversion used for
// tracks, artists and videos.
OptMoreTypes::HeaderData ConvertData::get_optHeaderData_ofAlbum(const AlbumItemData &p_data)
{
    return qobuzHeader(p_data.title, qobuzArtists(p_data.list_artist_name), p_data.image_thumbnail, p_data.id);
}

// An artist has no second line to show, so the subtitle is left empty.
OptMoreTypes::HeaderData ConvertData::get_optHeaderData_ofArtist(const ArtistItemData &p_data)
{
    return qobuzHeader(p_data.name, QString(), p_data.image_small, QString::number(p_data.id));
}

// The subtitle is the owner's name, as a playlist has no artist list.
OptMoreTypes::HeaderData ConvertData::get_optHeaderData_ofPlaylist(const PlaylistItemData &p_data)
{
    return qobuzHeader(p_data.title, p_data.ownerName, p_data.image, p_data.id);
}

OptMoreTypes::HeaderData ConvertData::get_optHeaderData_ofVideo(const VideoItemData &p_data)
{
    return qobuzHeader(p_data.title, qobuzArtists(p_data.list_artist_name), p_data.image,
                       QString::number(p_data.id));
}

// Prepares a row for the edit list from a track. Rows start unchecked, and the artists are joined
// the same way as in the menu header, so both show the same text.
AbstractEditListDelegate::ItemEditData ConvertData::get_itemEditData_ofTrack(const TrackItemData &p_data)
{
    AbstractEditListDelegate::ItemEditData data;
    data.flagChecked = false;
    data.album_image = p_data.album_image_thumbnail;
    data.track_title = p_data.title;
    data.artist_name = qobuzArtists(p_data.list_artist_name);
    data.album_title = p_data.album_title;
    return data;
}

} // namespace qobuz
