/*
 * Answers questions about a raw Bugs track or video object by converting it to a record with
 * ConvertData and then reading the record, so the JSON layout is not known here. The page builders
 * go one step further: they make a fresh record holding just an id and wrap it with a page code.
 * Where the id is unusable the result is an empty object, which callers can test with isEmpty().
 */
#include "bugs/procbugs_forouter.h"

#include "bugs/convertdata.h"
#include "core/constants.h"

namespace bugs {

namespace {

QJsonObject pageJson(const QString &p_pageCode, const QJsonObject &p_data)
{
    return QJsonObject{{KEY_PAGE_CODE, p_pageCode}, {KEY_DATA, p_data}};
}

// The artist page of the first of the ids, or nothing.
QJsonObject firstArtistPage(const QList<int> &p_artistIds)
{
    // Only the first id counts: [0, 55] gives nothing, although 55 is above 0.
    if (p_artistIds.isEmpty() || p_artistIds.first() <= 0)
        return QJsonObject();
    // Only the id is filled in; the other fields keep their defaults.
    ArtistItemData artist;
    artist.artist_id = p_artistIds.first();
    return pageJson(PAGECODE_BUGS_ARTIST_DETAIL, ConvertData::getObjectJson_artistData(artist));
}

} // namespace

int ProcBugs_forOuter::get_trackId(const QJsonObject &p_jsonObject)
{
    return ConvertData::make_trackData_fromBugsJsonObj(p_jsonObject).track_id;
}

int ProcBugs_forOuter::get_videoId(const QJsonObject &p_jsonObject)
{
    return ConvertData::make_videoData_fromBugsJsonObj(p_jsonObject).mv_id;
}

bool ProcBugs_forOuter::check_hasMV_ofTrack(const QJsonObject &p_track)
{
    // The answer rests on the converted list of ids, not on the raw array.
    return !ConvertData::make_trackData_fromBugsJsonObj(p_track).list_mv_id.isEmpty();
}

OptMoreTypes::HeaderData ProcBugs_forOuter::get_optHeaderData_ofTrack(const QJsonObject &p_track)
{
    return ConvertData::get_optHeaderData_ofTrack(ConvertData::make_trackData_fromBugsJsonObj(p_track));
}

OptMoreTypes::HeaderData ProcBugs_forOuter::get_optHeaderData_ofVideo(const QJsonObject &p_video)
{
    return ConvertData::get_optHeaderData_ofVideo(ConvertData::make_videoData_fromBugsJsonObj(p_video));
}

QJsonObject ProcBugs_forOuter::get_pageJson_albumDetail_ofTrack(const QJsonObject &p_track)
{
    const TrackItemData track = ConvertData::make_trackData_fromBugsJsonObj(p_track);
    if (track.album_id <= 0)
        return QJsonObject();
    AlbumItemData album;
    album.album_id = track.album_id;
    return pageJson(PAGECODE_BUGS_ALBUM_DETAIL, ConvertData::getObjectJson_albumData(album));
}

QJsonObject ProcBugs_forOuter::get_pageJson_artistDetail_ofTrack(const QJsonObject &p_track)
{
    return firstArtistPage(ConvertData::make_trackData_fromBugsJsonObj(p_track).list_artist_id);
}

QJsonObject ProcBugs_forOuter::get_pageJson_artistDetail_ofVideo(const QJsonObject &p_video)
{
    return firstArtistPage(ConvertData::make_videoData_fromBugsJsonObj(p_video).list_artist_id);
}

} // namespace bugs
