/*
 * Reads JSON values so that callers need not test for presence or type first: a key that is
 * missing or of another type gives the default, or an empty object or array. The list readers and
 * isFlagOk() are built on the single-key ones and share that rule.
 */
#include "core/jsonutil.h"

namespace JsonUtil {

// A missing key's value is undefined, which each QJsonValue::to… turns into
// the default, as it does another type (toInt: also a non-whole number).
bool getBool(const QJsonObject &p_json, QString p_key, bool p_default)
{
    return p_json.value(p_key).toBool(p_default);
}

bool getBool(const QJsonObject &p_json, QLatin1String p_key, bool p_default)
{
    return p_json.value(p_key).toBool(p_default);
}

int getInt(const QJsonObject &p_json, QString p_key, int p_default)
{
    return p_json.value(p_key).toInt(p_default);
}

int getInt(const QJsonObject &p_json, QLatin1String p_key, int p_default)
{
    return p_json.value(p_key).toInt(p_default);
}

QString getString(const QJsonObject &p_json, QString p_key, QString p_default)
{
    return p_json.value(p_key).toString(p_default);
}

QString getString(const QJsonObject &p_json, QLatin1String p_key, QString p_default)
{
    return p_json.value(p_key).toString(p_default);
}

QJsonObject getJsonObject(const QJsonObject &p_json, QString p_key)
{
    return p_json.value(p_key).toObject();
}

QJsonArray getJsonArray(const QJsonObject &p_json, QString p_key)
{
    return p_json.value(p_key).toArray();
}

// Gives one entry per element, so positions match p_array: for key "id", [{"id": 4}, {}, 7] gives
// 4, 0, 0, as a non-object element reads as an empty object.
QList<int> getListInt(const QJsonArray &p_array, QString p_key)
{
    QList<int> out;
    out.reserve(p_array.size());
    for (const QJsonValue &v : p_array)
        out.append(getInt(v.toObject(), p_key, 0));
    return out;
}

QList<QString> getListString(const QJsonArray &p_array, QString p_key)
{
    QList<QString> out;
    out.reserve(p_array.size());
    for (const QJsonValue &v : p_array)
        out.append(getString(v.toObject(), p_key, QString()));
    return out;
}

// Only a JSON true counts; 1 or "true" reads as false.
bool isFlagOk(const QJsonObject &p_json)
{
    return getBool(p_json, QStringLiteral("flagOk"), false);
}

void appendArray(QJsonArray &p_target, const QJsonArray &p_source)
{
    // Appending p_source whole would nest it: [1] and [2, 3] are to give [1, 2, 3], not [1, [2,
    // 3]].
    for (const QJsonValue &v : p_source)
        p_target.append(v);
}

} // namespace JsonUtil
