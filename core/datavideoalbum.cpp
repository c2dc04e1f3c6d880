/*
 * Copies a JSON record of one video into the object's fields, key by key, so a later setData with
 * fewer keys leaves the other fields as they were.
 */
#include "core/datavideoalbum.h"

#include "core/recordjson.h"

#include <QRegularExpression>

using RecordJson::readInt;
using RecordJson::readString;

DataVideoAlbum::DataVideoAlbum(QObject *parent)
    : QObject(parent)
{
}

DataVideoAlbum::DataVideoAlbum(const QJsonObject &p_json, QObject *parent)
    : QObject(parent)
{
    setData(p_json);
}

void DataVideoAlbum::setData(const QJsonObject &p_json)
{
    // The device sends the id as a number and the duration as digits.
    if (p_json.contains(QLatin1String("id")))
        id = RecordJson::wholeNumberText(p_json.value(QLatin1String("id")));
    readString(p_json, "album", album);
    readString(p_json, "videoTitle", videoTitle);
    readString(p_json, "videoFilePath", videoFilePath);
    readInt(p_json, "albumCnt", albumCnt);
    readInt(p_json, "videoDateaAdd", videoDateaAdd);
    if (p_json.contains(QLatin1String("videoDuration"))) {
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        const QString text = p_json.value(QLatin1String("videoDuration")).toString();
        // "215" gives 215. Text with another character, such as "3:35", gives 0, and so does a
        // JSON number, since toString() turns it into empty text.
        videoDuration = digits.match(text).hasMatch() ? text.toInt() : 0;
    }
    readInt(p_json, "videoSize", videoSize);
}
