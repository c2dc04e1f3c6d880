/*
 * Reads one scan location when it is constructed and words its scan state for display. The whole
 * element stays in jsonData beside the parsed fields.
 */
#include "core/data_media_library.h"

#include "core/recordjson.h"

using RecordJson::readInt;
using RecordJson::readString;

Data_Media_Library::Data_Media_Library(const QJsonObject &json, QObject *parent)
    : QObject(parent)
{
    setData(json);
}

void Data_Media_Library::setData(const QJsonObject &p_json)
{
    jsonData = p_json;
    readString(p_json, "date_finished", date_finished);
    readInt(p_json, "dbStatus", dbStatus);
    readInt(p_json, "numalbums", numalbums);
    readInt(p_json, "numartists", numartists);
    readInt(p_json, "songCnt", songCnt);
    readInt(p_json, "videoCnt", videoCnt);
    // Without an "info" object the storage entry keeps its initial values.
    if (p_json.contains(QLatin1String("info")))
        info.setData(p_json.value(QLatin1String("info")).toObject());
}

QString Data_Media_Library::getDbStatusText() const
{
    switch (dbStatus) {
    case 0:
        return tr("waiting");
    case 1:
        return tr("scanning");
    case 2:
        // With 12 songs and 3 videos this reads "Importing track 15 (audio 12, video 3)". Each arg
        // fills the lowest marker left, so a translated word must not contain one such as %1.
        return QStringLiteral("%1 %2 (%3 %4, %5 %6)")
            .arg(tr("Importing track"))
            .arg(songCnt + videoCnt)
            .arg(tr("audio"))
            .arg(songCnt)
            .arg(tr("video"))
            .arg(videoCnt);
    default:
        return tr("Not connected");
    }
}
