/*
 * Fills one track record from either of two JSON shapes and gives it back in a third. setData()
 * reads the nested shape, setData_crawling() a flat one with key names of its own, and both write
 * to the same fields. getJsonData() writes those fields out flat and adds the duration in clock
 * form, worked out anew at each call by getDurationConvert().
 */
#include "core/data_lt_track.h"

#include "core/recordjson.h"

#include <QRegularExpression>

using RecordJson::readInt;
using RecordJson::readString;

namespace {

QJsonObject childObject(const QJsonObject &p_json, const char *p_key)
{
    // A missing key or a value of another type gives an empty object, so nested lookups can be
    // chained without checks.
    return p_json.value(QLatin1String(p_key)).toObject();
}

QString twoDigits(qint64 p_value)
{
    // Pads to at least two digits and cuts nothing: 5 gives "05", 120 stays "120".
    return QStringLiteral("%1").arg(p_value, 2, 10, QLatin1Char('0'));
}

} // namespace

Data_LT_Track::Data_LT_Track(QObject *parent)
    : QObject(parent)
{
}

void Data_LT_Track::setData(const QJsonObject &p_json)
{
    readInt(p_json, "star", star);
    readInt(p_json, "no", no);
    readInt(p_json, "playlistno", playlistno);
    readString(p_json, "title", title);
    readString(p_json, "playurl", playurl);
    readString(p_json, "favorites", favorites);

    const QJsonObject snippet = childObject(p_json, "snippet");
    readString(snippet, "channelId", channelId);
    const QJsonObject thumbnails = childObject(snippet, "thumbnails");
    // The medium picture is preferred to the default one; with neither present the earlier
    // thumbnail stays.
    if (thumbnails.contains(QLatin1String("medium")))
        readString(childObject(thumbnails, "medium"), "url", thumbnail);
    else if (thumbnails.contains(QLatin1String("default")))
        readString(childObject(thumbnails, "default"), "url", thumbnail);
    readString(snippet, "channelTitle", channelTitle);

    readString(childObject(p_json, "contentDetails"), "duration", duration);
    readString(childObject(p_json, "statistic"), "viewCount", viewCount);
}

// Leaves no, star, playlistno and favorites as they were, since this shape does not fill them.
void Data_LT_Track::setData_crawling(const QJsonObject &p_json)
{
    readString(p_json, "title", title);
    readString(p_json, "hit", viewCount);
    readString(p_json, "img", thumbnail);
    readString(p_json, "time", duration);
    readString(p_json, "channelId", channelId);
    readString(p_json, "channelTitle", channelTitle);
    if (p_json.contains(QLatin1String("url"))) {
        playurl = p_json.value(QLatin1String("url")).toString();
        playurl.replace(QStringLiteral("https://youtube.com"), QStringLiteral("https://www.youtube.com"));
    }
}

// The result does not suit setData(), which looks for the channel, thumbnail, duration and view
// count inside nested objects and not at the top level.
QJsonObject Data_LT_Track::getJsonData() const
{
    QJsonObject json;
    json.insert("no", no);
    json.insert("star", star);
    json.insert("playlistno", playlistno);
    json.insert("title", title);
    json.insert("playurl", playurl);
    json.insert("favorites", favorites);
    json.insert("channelId", channelId);
    json.insert("channelTitle", channelTitle);
    json.insert("duration", duration);
    json.insert("duration_convert", getDurationConvert());
    json.insert("viewCount", viewCount);
    json.insert("thumbnails", thumbnail);
    return json;
}

QString Data_LT_Track::getDurationConvert() const
{
    // Text too short for even "P1D", the empty string included, comes back unchanged.
    if (duration.length() < 3)
        return duration;

    // An ISO-8601 duration as the cloud sends it (PT4M13S); days count as hours.
    static const QRegularExpression iso(QStringLiteral(
        "^P(?:(\\d+)D)?(?:T(?:(\\d+)H)?(?:(\\d+)M)?(?:(\\d+)(?:[.,]\\d+)?S)?)?$"));
    const QRegularExpressionMatch match = iso.match(duration);
    // Anything else that does not fit the pattern, such as the week form "P1W", gives "0:00".
    if (!match.hasMatch())
        return QStringLiteral("0:00");

    // Parts that are absent are captured as empty text and count as 0. "P1DT2H3M4S" gives 1 * 24 +
    // 2 = 26 hours and so "26:03:04".
    const qint64 hours = match.captured(1).toLongLong() * 24 + match.captured(2).toLongLong();
    const qint64 minutes = match.captured(3).toLongLong();
    const qint64 seconds = match.captured(4).toLongLong();
    // Decided by the presence of a day or hour part, not its value: "PT0H5M" gives "0:05:00".
    const bool flagHours = !match.captured(1).isEmpty() || !match.captured(2).isEmpty();
    if (flagHours)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(twoDigits(minutes), twoDigits(seconds));
    // Minutes are not carried into hours, so "PT75M" gives "75:00"; "PT45S" gives "0:45", and a
    // fraction of a second is dropped.
    return QStringLiteral("%1:%2").arg(minutes).arg(twoDigits(seconds));
}
