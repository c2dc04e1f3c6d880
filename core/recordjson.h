#pragma once
// Reads shared by the content records. Each reader takes a key only when it
// is present; a value of another JSON type gives "", 0 or false. Ids arrive
// as text or as numbers and must not lose their value on the way.
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace RecordJson {

void readString(const QJsonObject &p_json, const char *p_key, QString &p_field);
void readInt(const QJsonObject &p_json, const char *p_key, int &p_field);
void readBool(const QJsonObject &p_json, const char *p_key, bool &p_field);
// The field becomes idText() of the value.
void readId(const QJsonObject &p_json, const char *p_key, QString &p_field);

// Decimal text of a whole JSON number (exact up to 2^53), else p_default.
QString wholeNumberText(const QJsonValue &p_value, const QString &p_default = QStringLiteral("0"));

// A non-empty string as it stands, else a whole number as decimal text, else "0".
QString idText(const QJsonValue &p_value);

} // namespace RecordJson
