/*
 * Turns Bugs data from one shape into another without keeping any state. The make_ functions read
 * the nested objects of the API and flatten them into records, with durations shortened and image
 * addresses put together. The getObjectJson_ and convertData_ functions write and read those
 * finished records under flat keys, so the two sides of a pair must use the same key names. The
 * rest builds menu headers from records and the sub-paths of chart and genre requests. The unnamed
 * namespace holds the readers these functions share.
 */
#include "bugs/convertdata.h"

#include "core/jsonutil.h"

#include <QJsonArray>
#include <QMetaEnum>

namespace bugs {
namespace ConvertData {

namespace {

// Pixel sizes that become part of the image address; the smaller one is used for PD albums, the
// other for the remaining records.
const int IMAGE_SIZE = 350;
const int IMAGE_SIZE_PD_ALBUM = 250;

// Ids come as numbers or as decimal texts.
int idOf(const QJsonObject &p_json, const QString &p_key)
{
    // A 0 from the number reading counts as "no number", and the value is then read as text:
    // "4711" gives 4711. Text that is no decimal integer, or is empty, gives 0, which
    // keepTracksOnly takes as "no track".
    const int number = JsonUtil::getInt(p_json, p_key);
    return number != 0 ? number : JsonUtil::getString(p_json, p_key).toInt();
}

// "03:45" reads "3:45", "00:45" reads "0:45".
QString durationText(QString p_len)
{
    // Removes one leading zero at most, so "12:05" stays as it is and "00:03:45" becomes
    // "0:03:45".
    if (p_len.startsWith('0'))
        p_len.remove(0, 1);
    // Puts the zero back where the step above took the only digit of the minutes: "0:45" became
    // ":45" and reads "0:45" again.
    if (p_len.startsWith(':'))
        p_len.prepend('0');
    return p_len;
}

QList<int> artistIds(const QJsonArray &p_artists)
{
    // The first id decides for the whole list: if it reads as 0, all ids are read again as texts.
    // An empty list is returned as it is, and the isEmpty() test must stay in front because
    // first() needs an element.
    QList<int> ids = JsonUtil::getListInt(p_artists, "artist_id");
    if (!ids.isEmpty() && ids.first() == 0)
        ids = convertListString_toListInt(JsonUtil::getListString(p_artists, "artist_id"));
    return ids;
}

// The image object {"url", "path"} under "image" of an API object.
QString imageOf(const QJsonObject &p_item, int p_size)
{
    const QJsonObject image = JsonUtil::getJsonObject(p_item, "image");
    return getImageUrl_bugs(JsonUtil::getString(image, "url"), JsonUtil::getString(image, "path"), p_size);
}

bool likedIn(const QJsonObject &p_item)
{
    // The like mark sits one level down, under "adhoc_attr", in the API objects; the records' own
    // form has "likes_yn" at the top.
    return JsonUtil::getBool(JsonUtil::getJsonObject(p_item, "adhoc_attr"), "likes_yn");
}

bool streamingRightIn(const QJsonObject &p_item)
{
    // Follows "rights", "streaming", "service_yn". The result becomes service_yn of tracks and
    // videos.
    return JsonUtil::getBool(JsonUtil::getJsonObject(JsonUtil::getJsonObject(p_item, "rights"), "streaming"),
                             "service_yn");
}

QJsonArray intArray(const QList<int> &p_list)
{
    // QJsonArray::fromStringList has no counterpart for integers, hence the loop. Order and length
    // stay the same, which keeps ids beside their names.
    QJsonArray array;
    for (int value : p_list)
        array.append(value);
    return array;
}

QList<int> intList(const QJsonObject &p_json, const QString &p_key)
{
    // Reads a plain array of numbers as intArray writes it. An element that is no number, the text
    // "12" included, becomes 0 instead of being left out, so later ids keep their places.
    QList<int> list;
    for (const QJsonValue &value : JsonUtil::getJsonArray(p_json, p_key))
        list.append(value.toInt());
    return list;
}

QStringList textList(const QJsonObject &p_json, const QString &p_key)
{
    // An element that is no text becomes an empty one rather than being skipped, so names stay in
    // line with the ids at the same index.
    QStringList list;
    for (const QJsonValue &value : JsonUtil::getJsonArray(p_json, p_key))
        list.append(value.toString());
    return list;
}

OptMoreTypes::HeaderData header(const QString &p_title, const QString &p_subTitle, const QString &p_image, int p_id)
{
    // Common to all the menu headers below, so that they differ just in the fields they pass. The
    // id is kept as decimal text in data_pk, 4711 as "4711".
    OptMoreTypes::HeaderData data;
    data.main_title = p_title;
    data.sub_title = p_subTitle;
    data.imageUrl = p_image;
    data.flagProcStar = false;
    data.data_pk = QString::number(p_id);
    return data;
}

QString typeName(ConvertGenreCode_BugsAPI::ContentType p_type)
{
    // Takes the enumerator's own name as text, mv as "mv". This depends on Q_ENUM in the class,
    // and renaming an enumerator changes the request paths. A value without an enumerator gives an
    // empty text.
    return QString::fromLatin1(
        QMetaEnum::fromType<ConvertGenreCode_BugsAPI::ContentType>().valueToKey(int(p_type)));
}

} // namespace

QString getImageUrl_bugs(const QString &p_url, const QString &p_path, int p_size)
{
    // Without a path the address would end after the size and name no image, so the result is
    // empty instead.
    if (p_path.isEmpty())
        return QString();
    // The size goes between the two parts: url U, path P and size 350 give U350P. The copy is
    // needed because replace() changes the string it is called on, and p_url is const.
    return QString(p_url).replace("https://", "http://") + QString::number(p_size) + p_path;
}

// ---- from the API -------------------------------------------------------

void keepTracksOnly(QList<TrackItemData> &p_list, QJsonArray &p_jsonArr)
{
    // Both lists are built anew and assigned at the end, so the index i means the same place in
    // both old lists throughout. With track ids 5, 0, 7 the places 0 and 2 survive in each.
    QList<TrackItemData> tracks;
    QJsonArray jsonArr;
    for (int i = 0; i < p_list.size(); ++i) {
        if (p_list.at(i).track_id <= 0)
            continue;
        tracks.append(p_list.at(i));
        // The play array may be shorter than the list; past its end nothing is appended. Elements
        // of it beyond the list's last record are dropped.
        if (i < p_jsonArr.size())
            jsonArr.append(p_jsonArr.at(i));
    }
    p_list = tracks;
    p_jsonArr = jsonArr;
}

TrackItemData make_trackData_fromBugsJsonObj(const QJsonObject &p_jsonObj)
{
    using namespace JsonUtil;
    // The cover comes from the nested album object, not from the track itself. Artists arrive as
    // an array of objects and are split into two lists, ids and names, that belong together by
    // index.
    TrackItemData track;
    track.track_id = idOf(p_jsonObj, "track_id");
    track.track_title = getString(p_jsonObj, "track_title");
    track.len = durationText(getString(p_jsonObj, "len"));
    track.likes_yn = likedIn(p_jsonObj);
    track.service_yn = streamingRightIn(p_jsonObj);
    track.adult_yn = getBool(p_jsonObj, "adult_yn");
    const QJsonObject album = getJsonObject(p_jsonObj, "album");
    track.album_title = getString(album, "title");
    track.album_image = imageOf(album, IMAGE_SIZE);
    track.album_id = idOf(album, "album_id");
    const QJsonArray artists = getJsonArray(p_jsonObj, "artists");
    track.list_artist_id = artistIds(artists);
    track.list_artist_nm = getListString(artists, "artist_nm");
    // BugsVideoList_withTrack sends one request for each id in this list; an empty list leaves
    // that view without tiles.
    track.list_mv_id = getListInt(getJsonArray(p_jsonObj, "mvs"), "mv_id");
    return track;
}

AlbumItemData make_albumData_fromBugsJsonObj(const QJsonObject &p_jsonObj)
{
    using namespace JsonUtil;
    // Here the image and the title lie on the object itself, whereas a track finds them one level
    // down under "album".
    AlbumItemData album;
    album.album_id = getInt(p_jsonObj, "album_id");
    album.title = getString(p_jsonObj, "title");
    album.album_image = imageOf(p_jsonObj, IMAGE_SIZE);
    album.valid_yn = getBool(p_jsonObj, "valid_yn");
    album.likes_yn = likedIn(p_jsonObj);
    const QJsonArray artists = getJsonArray(p_jsonObj, "artists");
    album.list_artist_id = getListInt(artists, "artist_id");
    album.list_artist_nm = getListString(artists, "artist_nm");
    return album;
}

ArtistItemData make_artistData_fromBugsJsonObj(const QJsonObject &p_jsonObj)
{
    using namespace JsonUtil;
    ArtistItemData artist;
    artist.artist_id = getInt(p_jsonObj, "artist_id");
    artist.artist_nm = getString(p_jsonObj, "artist_nm");
    artist.image = imageOf(p_jsonObj, IMAGE_SIZE);
    artist.likes_yn = likedIn(p_jsonObj);
    // Group and gender are read from the nested "type" object, and the genre objects are reduced
    // to their names.
    const QJsonObject type = getJsonObject(p_jsonObj, "type");
    artist.group_cd_nm = getString(type, "group_cd_nm");
    artist.gender_cd_nm = getString(type, "gender_cd_nm");
    artist.list_genre_nm = getListString(getJsonArray(p_jsonObj, "genres"), "genre_nm");
    return artist;
}

VideoItemData make_videoData_fromBugsJsonObj(const QJsonObject &p_jsonObj)
{
    using namespace JsonUtil;
    VideoItemData video;
    video.mv_id = idOf(p_jsonObj, "mv_id");
    video.mv_title = getString(p_jsonObj, "mv_title");
    video.len = durationText(getString(p_jsonObj, "len"));
    video.image = imageOf(p_jsonObj, IMAGE_SIZE);
    video.likes_yn = likedIn(p_jsonObj);
    video.adult_yn = getBool(p_jsonObj, "adult_yn");
    video.service_yn = streamingRightIn(p_jsonObj);
    // The ids of the track and its album are nested: "track" holds "track_id" and an "album"
    // object, which in turn holds "album_id".
    const QJsonObject track = getJsonObject(p_jsonObj, "track");
    video.track_id = idOf(track, "track_id");
    video.album_id = idOf(getJsonObject(track, "album"), "album_id");
    const QJsonArray artists = getJsonArray(p_jsonObj, "artists");
    video.list_artist_id = artistIds(artists);
    video.list_artist_nm = getListString(artists, "artist_nm");
    return video;
}

PD_AlbumItemData make_pdAlbumData_fromBugsJsonObj(const QJsonObject &p_jsonObj)
{
    using namespace JsonUtil;
    // The maker's name comes from the nested "musicpd" object, and the tags are split into ids and
    // names that match by index.
    PD_AlbumItemData album;
    album.es_album_id = getInt(p_jsonObj, "es_album_id");
    album.title = getString(p_jsonObj, "title");
    album.image = imageOf(p_jsonObj, IMAGE_SIZE_PD_ALBUM);
    album.likes_yn = likedIn(p_jsonObj);
    album.pd_nickname = getString(getJsonObject(p_jsonObj, "musicpd"), "nickname");
    const QJsonArray tags = getJsonArray(p_jsonObj, "tags");
    album.list_tag_id = getListInt(tags, "tag_id");
    album.list_tag_nm = getListString(tags, "tag_nm");
    return album;
}

MyAlbumItemData make_myAlbumData_fromBugsJsonObj(const QJsonObject &p_jsonObj)
{
    using namespace JsonUtil;
    // These objects are read without a like mark, and the record's own form has none either.
    MyAlbumItemData album;
    album.playlist_id = getInt(p_jsonObj, "playlist_id");
    album.title = getString(p_jsonObj, "title");
    album.image = imageOf(p_jsonObj, IMAGE_SIZE);
    album.track_count = getInt(p_jsonObj, "track_count");
    return album;
}

// ---- own JSON form ------------------------------------------------------

QJsonObject getObjectJson_trackData(const TrackItemData &p_data)
{
    // Writes the finished values, so the shortened duration and the complete image address are
    // stored, not the parts they were made from. A field added here needs its line in
    // convertData_trackData too, or it is lost on the way back.
    return QJsonObject{{"track_id", p_data.track_id},
                       {"track_title", p_data.track_title},
                       {"len", p_data.len},
                       {"likes_yn", p_data.likes_yn},
                       {"service_yn", p_data.service_yn},
                       {"adult_yn", p_data.adult_yn},
                       {"album_title", p_data.album_title},
                       {"album_image", p_data.album_image},
                       {"album_id", p_data.album_id},
                       {"list_artist_id", intArray(p_data.list_artist_id)},
                       {"list_artist_nm", QJsonArray::fromStringList(p_data.list_artist_nm)},
                       {"list_mv_id", intArray(p_data.list_mv_id)}};
}

TrackItemData convertData_trackData(const QJsonObject &p_jsonObj)
{
    using namespace JsonUtil;
    // Reads what getObjectJson_trackData wrote, not an API object: album fields and flags lie at
    // the top level. Duration and image address are taken as they stand, since both were finished
    // when the record was made.
    TrackItemData track;
    track.track_id = getInt(p_jsonObj, "track_id");
    track.track_title = getString(p_jsonObj, "track_title");
    track.len = getString(p_jsonObj, "len");
    track.likes_yn = getBool(p_jsonObj, "likes_yn");
    track.service_yn = getBool(p_jsonObj, "service_yn");
    track.adult_yn = getBool(p_jsonObj, "adult_yn");
    track.album_title = getString(p_jsonObj, "album_title");
    track.album_image = getString(p_jsonObj, "album_image");
    track.album_id = getInt(p_jsonObj, "album_id");
    // The own form holds bare numbers here, so intList is used; the API's arrays hold objects and
    // need a key for the value inside.
    track.list_artist_id = intList(p_jsonObj, "list_artist_id");
    track.list_artist_nm = textList(p_jsonObj, "list_artist_nm");
    track.list_mv_id = intList(p_jsonObj, "list_mv_id");
    return track;
}

QJsonObject getObjectJson_albumData(const AlbumItemData &p_data)
{
    // The cover is stored as "album_image", a finished address, while the API has an "image"
    // object in its place.
    return QJsonObject{{"album_id", p_data.album_id},
                       {"title", p_data.title},
                       {"album_image", p_data.album_image},
                       {"valid_yn", p_data.valid_yn},
                       {"likes_yn", p_data.likes_yn},
                       {"list_artist_id", intArray(p_data.list_artist_id)},
                       {"list_artist_nm", QJsonArray::fromStringList(p_data.list_artist_nm)}};
}

AlbumItemData convertData_albumData(const QJsonObject &p_jsonObj)
{
    using namespace JsonUtil;
    AlbumItemData album;
    album.album_id = getInt(p_jsonObj, "album_id");
    album.title = getString(p_jsonObj, "title");
    album.album_image = getString(p_jsonObj, "album_image");
    album.valid_yn = getBool(p_jsonObj, "valid_yn");
    album.likes_yn = getBool(p_jsonObj, "likes_yn");
    // Ids and names are read separately but must keep the same order, as they are matched by
    // index.
    album.list_artist_id = intList(p_jsonObj, "list_artist_id");
    album.list_artist_nm = textList(p_jsonObj, "list_artist_nm");
    return album;
}

QJsonObject getObjectJson_artistData(const ArtistItemData &p_data)
{
    // What the API nests under "type" is stored flat here, so this form can't be fed to
    // make_artistData_fromBugsJsonObj, nor an API object to convertData_artistData.
    return QJsonObject{{"artist_id", p_data.artist_id},
                       {"artist_nm", p_data.artist_nm},
                       {"image", p_data.image},
                       {"likes_yn", p_data.likes_yn},
                       {"group_cd_nm", p_data.group_cd_nm},
                       {"gender_cd_nm", p_data.gender_cd_nm},
                       {"list_genre_nm", QJsonArray::fromStringList(p_data.list_genre_nm)}};
}

ArtistItemData convertData_artistData(const QJsonObject &p_jsonObj)
{
    using namespace JsonUtil;
    ArtistItemData artist;
    artist.artist_id = getInt(p_jsonObj, "artist_id");
    artist.artist_nm = getString(p_jsonObj, "artist_nm");
    // A text in this form, although the API uses the same key "image" for an object with "url" and
    // "path".
    artist.image = getString(p_jsonObj, "image");
    artist.likes_yn = getBool(p_jsonObj, "likes_yn");
    artist.group_cd_nm = getString(p_jsonObj, "group_cd_nm");
    artist.gender_cd_nm = getString(p_jsonObj, "gender_cd_nm");
    artist.list_genre_nm = textList(p_jsonObj, "list_genre_nm");
    return artist;
}

QJsonObject getObjectJson_pdAlbumData(const PD_AlbumItemData &p_data)
{
    // The nickname gets the key "pd_nickname" at the top level instead of the API's "musicpd"
    // object, and the tags become two arrays of equal order.
    return QJsonObject{{"es_album_id", p_data.es_album_id},
                       {"title", p_data.title},
                       {"image", p_data.image},
                       {"likes_yn", p_data.likes_yn},
                       {"pd_nickname", p_data.pd_nickname},
                       {"list_tag_id", intArray(p_data.list_tag_id)},
                       {"list_tag_nm", QJsonArray::fromStringList(p_data.list_tag_nm)}};
}

PD_AlbumItemData convertData_pdAlbumData(const QJsonObject &p_jsonObj)
{
    using namespace JsonUtil;
    PD_AlbumItemData album;
    album.es_album_id = getInt(p_jsonObj, "es_album_id");
    album.title = getString(p_jsonObj, "title");
    album.image = getString(p_jsonObj, "image");
    album.likes_yn = getBool(p_jsonObj, "likes_yn");
    album.pd_nickname = getString(p_jsonObj, "pd_nickname");
    // Read from "list_tag_id", not from the API's "tags" array of objects.
    album.list_tag_id = intList(p_jsonObj, "list_tag_id");
    album.list_tag_nm = textList(p_jsonObj, "list_tag_nm");
    return album;
}

QJsonObject getObjectJson_myAlbumData(const MyAlbumItemData &p_data)
{
    // Four plain values, of which "image" is again the finished address rather than the API's
    // object.
    return QJsonObject{{"playlist_id", p_data.playlist_id},
                       {"title", p_data.title},
                       {"image", p_data.image},
                       {"track_count", p_data.track_count}};
}

MyAlbumItemData convertData_myAlbumData(const QJsonObject &p_jsonObj)
{
    using namespace JsonUtil;
    MyAlbumItemData album;
    album.playlist_id = getInt(p_jsonObj, "playlist_id");
    album.title = getString(p_jsonObj, "title");
    album.image = getString(p_jsonObj, "image");
    album.track_count = getInt(p_jsonObj, "track_count");
    return album;
}

QJsonObject getObjectJson_filterOptData(const FilterOptData &p_data)
{
    // The code is turned into text whatever type it holds: 20151 is written as "20151".
    return QJsonObject{{"opt_code", p_data.opt_code.toString()}, {"opt_name", p_data.opt_name}};
}

FilterOptData convertData_filterOptData(const QJsonObject &p_jsonObj)
{
    FilterOptData data;
    // Stays text after the way back. makeChartSubPath and makeGenreSubPath take their code with
    // toInt(), which reads "20151" and 20151 alike.
    data.opt_code = JsonUtil::getString(p_jsonObj, "opt_code");
    data.opt_name = JsonUtil::getString(p_jsonObj, "opt_name");
    return data;
}

QJsonObject getObjectJson_favoriteUpdateData(const FavoriteUpdateData &p_data)
{
    // Section and index are numbers, while data_id is read back as text and so has to be written
    // as text.
    return QJsonObject{{"section", p_data.section},
                       {"index", p_data.index},
                       {"data_id", p_data.data_id},
                       {"likes_yn", p_data.likes_yn}};
}

FavoriteUpdateData convertData_favoriteUpdateData(const QJsonObject &p_jsonObj)
{
    FavoriteUpdateData data;
    data.section = JsonUtil::getInt(p_jsonObj, "section");
    data.index = JsonUtil::getInt(p_jsonObj, "index");
    data.data_id = JsonUtil::getString(p_jsonObj, "data_id");
    data.likes_yn = JsonUtil::getBool(p_jsonObj, "likes_yn");
    return data;
}

QJsonObject getObjectJson_pageInfo_trackAllView(const PageInfo_TrackAllView &p_data)
{
    // BugsTracksListAll reads these two keys through the function below: the sub-path for its
    // requests and the title for its heading.
    return QJsonObject{{"api_subPath", p_data.api_subPath}, {"pathTitle", p_data.pathTitle}};
}

PageInfo_TrackAllView convertData_pageInfo_trackAllView(const QJsonObject &p_jsonObj)
{
    PageInfo_TrackAllView data;
    data.api_subPath = JsonUtil::getString(p_jsonObj, "api_subPath");
    data.pathTitle = JsonUtil::getString(p_jsonObj, "pathTitle");
    return data;
}

QJsonObject getObjectJson_pageInfo_ofArtist(const PageInfo_ofArtist &p_data)
{
    // The artist id goes in as a number, the filter and the sort as texts; the reader below
    // expects these types.
    return QJsonObject{{"artist_id", p_data.artist_id},
                       {"filterOpt", p_data.filterOpt},
                       {"sortOpt", p_data.sortOpt},
                       {"mainTitle", p_data.mainTitle}};
}

PageInfo_ofArtist convertData_pageInfo_ofArtist(const QJsonObject &p_jsonObj)
{
    PageInfo_ofArtist data;
    data.artist_id = JsonUtil::getInt(p_jsonObj, "artist_id");
    data.filterOpt = JsonUtil::getString(p_jsonObj, "filterOpt");
    data.sortOpt = JsonUtil::getString(p_jsonObj, "sortOpt");
    data.mainTitle = JsonUtil::getString(p_jsonObj, "mainTitle");
    return data;
}

QJsonObject getObjectJson_pageInfo_pdAlbumAllView(const PageInfo_PDAlbumAllView &p_data)
{
    // The tags travel as one text in "tag_ids", not as an array, and are handed back unsplit.
    return QJsonObject{{"sortOpt", p_data.sortOpt}, {"tag_ids", p_data.tag_ids}, {"mainTitle", p_data.mainTitle}};
}

PageInfo_PDAlbumAllView convertData_pageInfo_pdAlbumAllView(const QJsonObject &p_jsonObj)
{
    PageInfo_PDAlbumAllView data;
    data.sortOpt = JsonUtil::getString(p_jsonObj, "sortOpt");
    data.tag_ids = JsonUtil::getString(p_jsonObj, "tag_ids");
    data.mainTitle = JsonUtil::getString(p_jsonObj, "mainTitle");
    return data;
}

// ---- "more" menu headers ------------------------------------------------

OptMoreTypes::HeaderData get_optHeaderData_ofTrack(const TrackItemData &p_data)
{
    // The names are joined by a bare comma, "A" and "B" to "A,B"; with no artist the second line
    // is empty.
    return header(p_data.track_title, p_data.list_artist_nm.join(','), p_data.album_image, p_data.track_id);
}

OptMoreTypes::HeaderData get_optHeaderData_ofAlbum(const AlbumItemData &p_data)
{
    return header(p_data.title, p_data.list_artist_nm.join(','), p_data.album_image, p_data.album_id);
}

OptMoreTypes::HeaderData get_optHeaderData_ofArtist(const ArtistItemData &p_data)
{
    // An artist has no second line, so an empty text takes its place.
    return header(p_data.artist_nm, QString(), p_data.image, p_data.artist_id);
}

OptMoreTypes::HeaderData get_optHeaderData_ofVideo(const VideoItemData &p_data)
{
    // The key is the video's own mv_id, not the id of the track it belongs to.
    return header(p_data.mv_title, p_data.list_artist_nm.join(','), p_data.image, p_data.mv_id);
}

OptMoreTypes::HeaderData get_optHeaderData_ofPDAlbum(const PD_AlbumItemData &p_data)
{
    // The second line is the nickname of the list's maker, as this record has no artists.
    return header(p_data.title, p_data.pd_nickname, p_data.image, p_data.es_album_id);
}

OptMoreTypes::HeaderData get_optHeaderData_ofMyAlbum(const MyAlbumItemData &p_data)
{
    // The second line is the number of songs: 12 tracks read "12곡". fromUtf8 is there because the
    // literal holds a Korean letter in UTF-8.
    return header(p_data.title, QString::fromUtf8("%1곡").arg(p_data.track_count), p_data.image,
                  p_data.playlist_id);
}

// ---- small helpers ------------------------------------------------------

QList<int> convertListString_toListInt(const QStringList &p_list)
{
    // Gives one number per text, in the same order, so that artistIds gets a list that still
    // matches the names by index.
    QList<int> list;
    for (const QString &text : p_list)
        list.append(text.toInt());
    return list;
}

QString makeChartSubPath(ConvertGenreCode_BugsAPI::ContentType p_type, const QVariant &p_filterCode)
{
    const int code = p_filterCode.toInt();
    // "realtime" needs both a track chart and a code from 20151 to 20153; everything else is
    // "day". Tracks with 20152 give "chart/track/realtime/20152", albums with the same code
    // "chart/album/day/20152".
    const bool realtime = p_type == ConvertGenreCode_BugsAPI::ContentType::track && code >= 20151 && code <= 20153;
    return QStringLiteral("chart/%1/%2/%3").arg(typeName(p_type), realtime ? "realtime" : "day").arg(code);
}

QString makeGenreSubPath(ConvertGenreCode_BugsAPI::ContentType p_type, const QVariant &p_filterCode)
{
    // A code that can't be read as a number becomes 0 and ends in the default branch.
    const int code = p_filterCode.toInt();
    const QString kind = typeName(p_type);
    // The three codes that makeChartSubPath treats as realtime are total lists here and get a word
    // instead of their number: albums with 20152 give "genre/album/total/kor".
    switch (code) {
    case 20151:
        return QStringLiteral("genre/%1/total/all").arg(kind);
    case 20152:
        return QStringLiteral("genre/%1/total/kor").arg(kind);
    case 20153:
        return QStringLiteral("genre/%1/total/for").arg(kind);
    default:
        // Any other code goes into the path as it is, without the "total" step: videos with code 7
        // give "genre/mv/7".
        return QStringLiteral("genre/%1/%2").arg(kind).arg(code);
    }
}

} // namespace ConvertData
} // namespace bugs
