/*
 * Fills a streamer's record from either of two sources, a JSON object or the rows of a query. Both
 * overloads of setData walk the same table of text fields, so the key names stay equal for the
 * two. A key that is absent from the rows leaves its field as it was.
 */
#include "core/datadevice.h"

#include "core/recordjson.h"

#include <QJsonValue>
#include <QVariant>
#include <QVariantMap>
#include <cmath>

namespace {

// A JSON number truncated toward zero; any other type reads as 0. Sizes
// beyond the 64-bit range cannot occur for a file and read as 0 too.
qint64 jsonSize(const QJsonValue &p_value)
{
    if (!p_value.isDouble())
        return 0;
    const QVariant whole = p_value.toVariant();
    // A whole number held as 64-bit is returned directly, since a double is exact only up to 2^53.
    if (whole.type() == QVariant::LongLong)
        return whole.toLongLong();
    const double d = std::trunc(p_value.toDouble());
    // Converting a double outside the qint64 range is undefined, so the limit lies just below
    // 2^63. Writing the test negated also catches NaN.
    if (!(std::fabs(d) < 9.2e18))
        return 0;
    return static_cast<qint64>(d);
}

} // namespace

DataDevice::DataDevice(QObject *parent)
    : QObject(parent)
    , playType("NONE")
{
}

QList<QPair<QString, QString *>> DataDevice::textFields()
{
    // The pointers lead into this object, so use the list at once and do not keep it beyond the
    // object's life.
    return {{"deviceID", &deviceID},
            {"deviceIP", &deviceIP},
            {"deviceName", &deviceName},
            {"deviceLirkToken", &deviceLirkToken},
            {"deviceType", &deviceType},
            {"deviceVersion", &deviceVersion}};
}

void DataDevice::setData(const QJsonObject &p_json)
{
    if (p_json.contains("dbFileSize"))
        dbFileSize = jsonSize(p_json.value("dbFileSize"));
    for (const auto &t : textFields())
        RecordJson::readString(p_json, t.first.toLatin1().constData(), *t.second);
    RecordJson::readBool(p_json, "isDbScanning", isDbScanning);
    RecordJson::readInt(p_json, "musicPlaytype", musicPlaytype);
}

void DataDevice::setData(const QVariantList &p_rows)
{
    if (p_rows.isEmpty())
        return;
    // Only the first row counts; one that is not a map converts to an empty map and changes
    // nothing.
    const QVariantMap row = p_rows.first().toMap();
    if (row.contains("dbFileSize"))
        dbFileSize = row.value("dbFileSize").toLongLong();
    for (const auto &t : textFields()) {
        if (row.contains(t.first))
            *t.second = row.value(t.first).toString();
    }
    if (row.contains("isDbScanning"))
        isDbScanning = row.value("isDbScanning").toBool();
    if (row.contains("musicPlaytype"))
        musicPlaytype = row.value("musicPlaytype").toInt();
}
