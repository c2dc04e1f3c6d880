/*
 * Field readers that leave the caller's value alone when a key is missing, so defaults or earlier
 * values survive a partial object.
 */
#include "core/recordjson.h"

#include <cmath>

namespace RecordJson {

void readString(const QJsonObject &p_json, const char *p_key, QString &p_field)
{
    const QJsonValue value = p_json.value(QLatin1String(p_key));
    // JSON null is not undefined: a key present with null empties the field.
    if (!value.isUndefined())
        p_field = value.toString();
}

void readInt(const QJsonObject &p_json, const char *p_key, int &p_field)
{
    const QJsonValue value = p_json.value(QLatin1String(p_key));
    if (!value.isUndefined())
        p_field = value.toInt(0);
}

void readBool(const QJsonObject &p_json, const char *p_key, bool &p_field)
{
    const QJsonValue value = p_json.value(QLatin1String(p_key));
    if (!value.isUndefined())
        p_field = value.toBool(false);
}

void readId(const QJsonObject &p_json, const char *p_key, QString &p_field)
{
    const QJsonValue value = p_json.value(QLatin1String(p_key));
    if (!value.isUndefined())
        p_field = idText(value);
}

QString wholeNumberText(const QJsonValue &p_value, const QString &p_default)
{
    if (!p_value.isDouble())
        return p_default;
    const double number = p_value.toDouble();
    constexpr double maxExact = 9007199254740992.0; // 2^53
    // NaN fails the first test, as it equals nothing, and the bound keeps the cast in range. 42.0
    // gives "42", 12.5 gives p_default.
    if (std::trunc(number) != number || std::fabs(number) > maxExact)
        return p_default;
    return QString::number(static_cast<qint64>(number));
}

QString idText(const QJsonValue &p_value)
{
    // toString() gives an empty text for a number, so 7 reaches the fallback and becomes "7".
    const QString text = p_value.toString();
    return text.isEmpty() ? wholeNumberText(p_value) : text;
}

} // namespace RecordJson
