#include "bugs/procbugs_forouter.h"

#include "core/constants.h"
#include "core/jsonutil.h"

#include <QJsonArray>
#include <QStringList>

namespace bugs {

namespace {

// The Bugs API sends some ids as numbers and some as decimal texts.
int readId(const QJsonValue &p_value)
{
    if (p_value.isDouble())
        return p_value.toInt();
    bool ok = false;
    const int fromText = p_value.toString().toInt(&ok, 10);
    return ok ? fromText : 0;
}

int readId(const QJsonObject &p_jsonObject, const QString &p_key)
{
    return readId(p_jsonObject.value(p_key));
}

QStringList artistNames(const QJsonObject &p_item)
{
    QStringList names;
    for (const QJsonValue &name : JsonUtil::getJsonArray(p_item, "list_artist_nm"))
        names << name.toString();
    return names;
}

OptMoreTypes::HeaderData header(const QString &p_title, const QJsonObject &p_item, const QString &p_image, int p_id)
{
    OptMoreTypes::HeaderData data;
    data.main_title = p_title;
    data.sub_title = artistNames(p_item).join(QLatin1Char(','));
    data.imageUrl = p_image;
    data.flagProcStar = false;
    data.data_pk = QString::number(p_id);
    return data;
}

QJsonObject pageJson(const QString &p_pageCode, const QJsonObject &p_data)
{
    return QJsonObject{{KEY_PAGE_CODE, p_pageCode}, {KEY_DATA, p_data}};
}

// The first artist of a track or video as the artist page's record.
QJsonObject firstArtistPage(const QJsonObject &p_item)
{
    const QJsonArray ids = JsonUtil::getJsonArray(p_item, "list_artist_id");
    const int artistId = ids.isEmpty() ? 0 : readId(ids.first());
    if (artistId <= 0)
        return QJsonObject();
    const QStringList names = artistNames(p_item);
    return pageJson(PAGECODE_BUGS_ARTIST_DETAIL,
                    QJsonObject{{"artist_id", artistId},
                                {"artist_nm", names.isEmpty() ? QString() : names.first()},
                                {"image", QString()},
                                {"likes_yn", false},
                                {"gender_cd_nm", QString()},
                                {"group_cd_nm", QString()},
                                {"list_genre_nm", QJsonArray()}});
}

} // namespace

int ProcBugs_forOuter::get_trackId(const QJsonObject &p_jsonObject)
{
    return readId(p_jsonObject, "track_id");
}

int ProcBugs_forOuter::get_videoId(const QJsonObject &p_jsonObject)
{
    return readId(p_jsonObject, "mv_id");
}

bool ProcBugs_forOuter::check_hasMV_ofTrack(const QJsonObject &p_track)
{
    return !JsonUtil::getJsonArray(p_track, "list_mv_id").isEmpty();
}

OptMoreTypes::HeaderData ProcBugs_forOuter::get_optHeaderData_ofTrack(const QJsonObject &p_track)
{
    return header(JsonUtil::getString(p_track, "track_title"), p_track, JsonUtil::getString(p_track, "album_image"),
                  get_trackId(p_track));
}

OptMoreTypes::HeaderData ProcBugs_forOuter::get_optHeaderData_ofVideo(const QJsonObject &p_video)
{
    return header(JsonUtil::getString(p_video, "mv_title"), p_video, JsonUtil::getString(p_video, "image"),
                  get_videoId(p_video));
}

QJsonObject ProcBugs_forOuter::get_pageJson_albumDetail_ofTrack(const QJsonObject &p_track)
{
    const int albumId = readId(p_track, "album_id");
    if (albumId == 0)
        return QJsonObject();
    return pageJson(PAGECODE_BUGS_ALBUM_DETAIL,
                    QJsonObject{{"album_id", albumId},
                                {"title", JsonUtil::getString(p_track, "album_title")},
                                {"album_image", JsonUtil::getString(p_track, "album_image")},
                                {"likes_yn", false},
                                {"valid_yn", QString()},
                                {"list_artist_id", JsonUtil::getJsonArray(p_track, "list_artist_id")},
                                {"list_artist_nm", JsonUtil::getJsonArray(p_track, "list_artist_nm")}});
}

QJsonObject ProcBugs_forOuter::get_pageJson_artistDetail_ofTrack(const QJsonObject &p_track)
{
    return firstArtistPage(p_track);
}

QJsonObject ProcBugs_forOuter::get_pageJson_artistDetail_ofVideo(const QJsonObject &p_video)
{
    return firstArtistPage(p_video);
}

} // namespace bugs
