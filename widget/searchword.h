#pragma once
// The search word as the service search pages receive it in their page
// data: {"search_word": text}.
#include <QJsonObject>
#include <QString>

namespace common {

// Empty when the object holds no text under "search_word".
QString getSearchWord_fromJson(const QJsonObject &p_jsonObj);
QJsonObject getJson_fromSearchWord(const QString &p_searchWord);

} // namespace common
