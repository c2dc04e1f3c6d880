#pragma once
// Typed reads of one key of a JSON object, with a default when the key is
// missing or holds another type. Nothing here parses text as numbers.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace JsonUtil {

bool getBool(const QJsonObject &p_json, QString p_key, bool p_default = false);
int getInt(const QJsonObject &p_json, QString p_key, int p_default = 0);
QString getString(const QJsonObject &p_json, QString p_key, QString p_default = QString());
// The same by a Latin-1 key, for what is read every second: no key is made
// into a QString.
bool getBool(const QJsonObject &p_json, QLatin1String p_key, bool p_default = false);
int getInt(const QJsonObject &p_json, QLatin1String p_key, int p_default = 0);
QString getString(const QJsonObject &p_json, QLatin1String p_key, QString p_default = QString());
QJsonObject getJsonObject(const QJsonObject &p_json, QString p_key);
QJsonArray getJsonArray(const QJsonObject &p_json, QString p_key);
QList<int> getListInt(const QJsonArray &p_array, QString p_key);
QList<QString> getListString(const QJsonArray &p_array, QString p_key);
bool isFlagOk(const QJsonObject &p_json);
void appendArray(QJsonArray &p_target, const QJsonArray &p_source);

} // namespace JsonUtil
