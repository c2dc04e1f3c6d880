/*
 * Turns TIDAL records from one form into another, field by field. Web-API objects become records
 * through the make_ functions, which also build image addresses and read artist lists with the
 * helpers at the top. The program's own JSON form is handed on to RowJson in both directions,
 * while the session object is read and written here. Records then feed the menu headers and the
 * edit row, which share the same way of joining artist names. Nothing is kept between calls, and
 * the one outside state read is global.user_forTidal.
 */
#include "tidal/convertdata.h"

#include "core/global.h"
#include "core/jsonutil.h"
#include "service/imageresourceurl.h"
#include "widget/tidalrowjson.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QSize>
#include <QVariant>

namespace tidal {

namespace {

using JsonUtil::getInt;
using JsonUtil::getJsonArray;
using JsonUtil::getJsonObject;
using JsonUtil::getString;

// One id and one name per element of the API object's "artists", in order.
template <typename Record>
void readApiArtists(const QJsonObject &p_json, Record &p_record)
{
    // Record only has to offer the two list fields, so tracks, albums and videos share this code.
    // Both lists come from the same array, so an id and a name at the same index belong to the
    // same artist.
    const QJsonArray artists = getJsonArray(p_json, QStringLiteral("artists"));
    p_record.list_artist_id = JsonUtil::getListInt(artists, QStringLiteral("id"));
    p_record.list_artist_name = JsonUtil::getListString(artists, QStringLiteral("name"));
}

// Gives the one-line artist text of headers and edit rows. "A" and "B" become "A,B", a single name
// stays as it is, and an empty list gives an empty string. The result is for display only, since a
// name may itself contain a comma and the text can't be split back reliably.
QString joinedArtists(const QStringList &p_names)
{
    return p_names.join(QLatin1Char(','));
}

// Common end of all get_optHeaderData_ functions. The key is text because playlists are identified
// by a uuid and the other kinds by a number, so numeric ids are turned into decimal text by the
// caller.
OptMoreTypes::HeaderData header(const QString &p_main, const QString &p_sub, const QString &p_image,
                                const QString &p_pk)
{
    OptMoreTypes::HeaderData data;
    data.main_title = p_main;
    data.sub_title = p_sub;
    data.imageUrl = p_image;
    // No record passed in here carries a star state, so each header starts with the flag off.
    data.flagProcStar = false;
    data.data_pk = p_pk;
    return data;
}

// Pixel edge of a square size. Size_160x160 has no case of its own and is served by the default,
// as is a value outside the enum, so a newly added enumerator yields 160 until it gets a case.
int squareEdge(ConvertData::ImageSize_Square p_size)
{
    switch (p_size) {
    case ConvertData::Size_320x320:
        return 320;
    case ConvertData::Size_480x480:
        return 480;
    case ConvertData::Size_640x640:
        return 640;
    case ConvertData::Size_750x750:
        return 750;
    case ConvertData::Size_1080x1080:
        return 1080;
    default:
        return 160;
    }
}

// Same scheme as squareEdge, for 16:9 pictures: Size_320x180 is the default branch. Size_640x360,
// for example, gives width 640 and height 360.
QSize rectangleSize(ConvertData::ImageSize_Ractangle p_size)
{
    switch (p_size) {
    case ConvertData::Size_160x90:
        return {160, 90};
    case ConvertData::Size_480x270:
        return {480, 270};
    case ConvertData::Size_640x360:
        return {640, 360};
    case ConvertData::Size_800x450:
        return {800, 450};
    case ConvertData::Size_1280x720:
        return {1280, 720};
    default:
        return {320, 180};
    }
}

// The base, the id with "-" as "/", then the file name of the size.
} // namespace

// ---- own JSON form ------------------------------------------------------

TrackItemData ConvertData::convertData_trackData(const QJsonObject &p_json)
{
    return RowJson::trackData(p_json);
}

AlbumItemData ConvertData::convertData_albumData(const QJsonObject &p_json)
{
    return RowJson::albumData(p_json);
}

ArtistItemData ConvertData::convertData_artistData(const QJsonObject &p_json)
{
    return RowJson::artistData(p_json);
}

PlaylistItemData ConvertData::convertData_playlistData(const QJsonObject &p_json)
{
    return RowJson::playlistData(p_json);
}

// Takes a snapshot of the signed-in user's values. The session is a separate record, so a later
// change of the user's tokens doesn't reach a session built earlier; call this again for fresh
// values.
LirkSessionInfo_forTidal ConvertData::lirkSessionInfo_ofUser()
{
    const DataUser_forTIDAL &user = global.user_forTidal;
    LirkSessionInfo_forTidal session;
    session.authorization_token = user.accessToken;
    session.refresh_token = user.refreshToken;
    session.country_code = user.getCountryCode();
    session.highestSoundQuality = user.getHighestSoundQuality();
    session.sessionId = user.getSessionId();
    // Two fields are filled from getters with different names: soundQuality takes the subscription
    // type, and user_id_name below takes the email.
    session.soundQuality = user.getSubscriptionType();
    session.userId = user.getUserId();
    session.user_id_name = user.getEmail();
    return session;
}

// Counterpart of getObjectJson_lirkSessionInfo. The keys here and there have to stay identical, or
// a field is lost on the way through JSON.
LirkSessionInfo_forTidal ConvertData::convertData_lirkSessionInfo(const QJsonObject &p_json)
{
    LirkSessionInfo_forTidal data;
    data.authorization_token = getString(p_json, "authorization_token");
    data.refresh_token = getString(p_json, "refresh_token");
    data.country_code = getString(p_json, "country_code");
    data.highestSoundQuality = getInt(p_json, "highestSoundQuality");
    data.sessionId = getString(p_json, "sessionId");
    data.soundQuality = getInt(p_json, "soundQuality");
    data.userId = getInt(p_json, "userId");
    data.user_id_name = getString(p_json, "user_id_name");
    return data;
}

QJsonObject ConvertData::getObjectJson_trackData(const TrackItemData &p_data)
{
    return RowJson::trackJson(p_data);
}

QJsonObject ConvertData::getObjectJson_albumData(const AlbumItemData &p_data)
{
    return RowJson::albumJson(p_data);
}

QJsonObject ConvertData::getObjectJson_artistData(const ArtistItemData &p_data)
{
    return RowJson::artistJson(p_data);
}

QJsonObject ConvertData::getObjectJson_playlistData(const PlaylistItemData &p_data)
{
    return RowJson::playlistJson(p_data);
}

// The integers go through QString::number, so a userId of 1234 is written as "1234" and not as a
// JSON number. Changing that alters the form the device gets.
QJsonObject ConvertData::getObjectJson_lirkSessionInfo(const LirkSessionInfo_forTidal &p_data)
{
    return QJsonObject{
        {"authorization_token", p_data.authorization_token},
        {"refresh_token", p_data.refresh_token},
        {"country_code", p_data.country_code},
        {"highestSoundQuality", QString::number(p_data.highestSoundQuality)},
        {"sessionId", p_data.sessionId},
        {"soundQuality", QString::number(p_data.soundQuality)},
        {"userId", QString::number(p_data.userId)},
        {"user_id_name", p_data.user_id_name},
    };
}

// ---- TIDAL web-API objects ----------------------------------------------

TrackItemData ConvertData::make_trackData_fromTidalJsonObj(const QJsonObject &p_json)
{
    // The cover, album title and album id sit in the nested album object, while the title,
    // duration, id and quality are the track's own. Both objects have "title" and "id" keys, so
    // mind which one is read.
    const QJsonObject album = getJsonObject(p_json, "album");
    TrackItemData data;
    // Tracks ask for the 160 pixel cover, where albums, artists and playlists ask for 320.
    data.image = make_imageUrl(getString(album, "cover"), Size_160x160);
    data.title = getString(p_json, "title");
    data.albumName = getString(album, "title");
    data.duration = getInt(p_json, "duration");
    data.id = getInt(p_json, "id");
    data.audioQuality = getString(p_json, "audioQuality");
    data.album_id = getInt(album, "id");
    readApiArtists(p_json, data);
    return data;
}

AlbumItemData ConvertData::make_albumData_fromTidalJsonObj(const QJsonObject &p_json)
{
    AlbumItemData data;
    data.image = make_imageUrl(getString(p_json, "cover"), Size_320x320);
    data.title = getString(p_json, "title");
    data.id = getInt(p_json, "id");
    data.numberOfTracks = getInt(p_json, "numberOfTracks");
    readApiArtists(p_json, data);
    return data;
}

// An artist's image id is under "picture", not "cover", and there is no artist list to read
// because the object is itself the artist.
ArtistItemData ConvertData::make_artistData_fromTidalJsonObj(const QJsonObject &p_json)
{
    ArtistItemData data;
    data.image = make_imageUrl(getString(p_json, "picture"), Size_320x320);
    data.name = getString(p_json, "name");
    data.id = getInt(p_json, "id");
    return data;
}

// The id of the creator, not its name, decides what is shown: a creator with id 0 gives "TIDAL"
// even when a name is present, and one with id 7 and name "Ann" gives "Ann". The playlist is
// identified by its uuid; no numeric id is read.
PlaylistItemData ConvertData::make_playlistData_fromTidalJsonObj(const QJsonObject &p_json)
{
    const QJsonObject creator = getJsonObject(p_json, "creator");
    PlaylistItemData data;
    data.image = make_imageUrl(getString(p_json, "squareImage"), Size_320x320);
    data.title = getString(p_json, "title");
    data.uuid = getString(p_json, "uuid");
    // TIDAL's own playlists have a creator without id.
    data.creatorName = getInt(creator, "id") != 0 ? getString(creator, "name") : QStringLiteral("TIDAL");
    data.description = getString(p_json, "description");
    data.numberOfTracks = getInt(p_json, "numberOfTracks");
    return data;
}

VideoItemData ConvertData::make_videoData_fromTidalJsonObj(const QJsonObject &p_json)
{
    VideoItemData data;
    // Size_320x180 belongs to the rectangle enum, so this call picks the other make_imageUrl
    // overload and the address is for a 16:9 picture.
    data.image = make_imageUrl(getString(p_json, "imageId"), Size_320x180);
    data.title = getString(p_json, "title");
    data.id = getInt(p_json, "id");
    data.duration = getInt(p_json, "duration");
    data.quality = getString(p_json, "quality");
    data.type = getString(p_json, "type");
    readApiArtists(p_json, data);
    // The whole API object is kept beside the fields picked from it, so playing a video can use
    // values this record doesn't hold. QJsonObject is implicitly shared, which keeps the copy
    // cheap.
    data.jsonObj_toPlay = p_json;
    return data;
}

// ---- menu headers and edit rows -----------------------------------------

OptMoreTypes::HeaderData ConvertData::get_optHeaderData_ofTrack(const TrackItemData &p_data)
{
    return header(p_data.title, joinedArtists(p_data.list_artist_name), p_data.image, QString::number(p_data.id));
}

OptMoreTypes::HeaderData ConvertData::get_optHeaderData_ofAlbum(const AlbumItemData &p_data)
{
    return header(p_data.title, joinedArtists(p_data.list_artist_name), p_data.image, QString::number(p_data.id));
}

// An artist has no second line, so the subtitle stays empty.
OptMoreTypes::HeaderData ConvertData::get_optHeaderData_ofArtist(const ArtistItemData &p_data)
{
    return header(p_data.name, QString(), p_data.image, QString::number(p_data.id));
}

// The uuid is passed on unchanged as the key, and the creator takes the place that artists have in
// the other headers.
OptMoreTypes::HeaderData ConvertData::get_optHeaderData_ofPlaylist(const PlaylistItemData &p_data)
{
    return header(p_data.title, p_data.creatorName, p_data.image, p_data.uuid);
}

OptMoreTypes::HeaderData ConvertData::get_optHeaderData_ofVideo(const VideoItemData &p_data)
{
    return header(p_data.title, joinedArtists(p_data.list_artist_name), p_data.image, QString::number(p_data.id));
}

// The edit row starts unchecked and carries no track id, so whoever handles the edit list has to
// match rows to tracks by other means, such as their position.
AbstractEditListDelegate::ItemEditData ConvertData::convertData_itemEditData(const TrackItemData &p_data)
{
    AbstractEditListDelegate::ItemEditData data;
    data.flagChecked = false;
    data.album_image = p_data.image;
    data.track_title = p_data.title;
    data.artist_name = joinedArtists(p_data.list_artist_name);
    data.album_title = p_data.albumName;
    return data;
}

// ---- image addresses ----------------------------------------------------

QString ConvertData::make_imageUrl(const QString &p_imageId, ImageSize_Square p_size)
{
    const int edge = squareEdge(p_size);
    return ImageResourceUrl::make(p_imageId, edge, edge);
}

// The two sides differ, so width has to go before height, unlike in the square overload, where one
// edge serves as both.
QString ConvertData::make_imageUrl(const QString &p_imageId, ImageSize_Ractangle p_size)
{
    const QSize size = rectangleSize(p_size);
    return ImageResourceUrl::make(p_imageId, size.width(), size.height());
}

} // namespace tidal
