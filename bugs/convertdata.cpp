#include "bugs/convertdata.h"

#include "core/jsonutil.h"

#include <QJsonArray>

namespace bugs {
namespace ConvertData {

namespace {

const int IMAGE_SIZE = 350;

// Ids come as numbers or as decimal texts.
int idOf(const QJsonObject &p_json, const QString &p_key)
{
    const int number = JsonUtil::getInt(p_json, p_key);
    return number != 0 ? number : JsonUtil::getString(p_json, p_key).toInt();
}

// "03:45" reads "3:45", "00:45" reads "0:45".
QString durationText(QString p_len)
{
    if (p_len.startsWith('0'))
        p_len.remove(0, 1);
    if (p_len.startsWith(':'))
        p_len.prepend('0');
    return p_len;
}

QList<int> artistIds(const QJsonArray &p_artists)
{
    QList<int> ids = JsonUtil::getListInt(p_artists, "artist_id");
    if (!ids.isEmpty() && ids.first() == 0) {
        ids.clear();
        for (const QString &text : JsonUtil::getListString(p_artists, "artist_id"))
            ids.append(text.toInt());
    }
    return ids;
}

} // namespace

QString getImageUrl_bugs(const QString &p_url, const QString &p_path, int p_size)
{
    if (p_path.isEmpty())
        return QString();
    return QString(p_url).replace("https://", "http://") + QString::number(p_size) + p_path;
}

TrackItemData make_trackData_fromBugsJsonObj(const QJsonObject &p_jsonObj)
{
    using namespace JsonUtil;
    TrackItemData track;
    track.track_id = idOf(p_jsonObj, "track_id");
    track.track_title = getString(p_jsonObj, "track_title");
    track.len = durationText(getString(p_jsonObj, "len"));
    track.likes_yn = getBool(getJsonObject(p_jsonObj, "adhoc_attr"), "likes_yn");
    track.service_yn = getBool(getJsonObject(getJsonObject(p_jsonObj, "rights"), "streaming"), "service_yn");
    track.adult_yn = getBool(p_jsonObj, "adult_yn");
    const QJsonObject album = getJsonObject(p_jsonObj, "album");
    track.album_title = getString(album, "title");
    const QJsonObject image = getJsonObject(album, "image");
    track.album_image = getImageUrl_bugs(getString(image, "url"), getString(image, "path"), IMAGE_SIZE);
    track.album_id = idOf(album, "album_id");
    const QJsonArray artists = getJsonArray(p_jsonObj, "artists");
    track.list_artist_id = artistIds(artists);
    track.list_artist_nm = getListString(artists, "artist_nm");
    track.list_mv_id = getListInt(getJsonArray(p_jsonObj, "mvs"), "mv_id");
    return track;
}

} // namespace ConvertData
} // namespace bugs
