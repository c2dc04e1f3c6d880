/*
 * Wraps a search word into page data and reads it back; both ways share one key, so they stay in
 * step.
 */
#include "widget/searchword.h"

#include "core/jsonutil.h"

namespace common {

namespace {
const QString KEY_SEARCH_WORD = QStringLiteral("search_word");
}

QString getSearchWord_fromJson(const QJsonObject &p_jsonObj)
{
    return JsonUtil::getString(p_jsonObj, KEY_SEARCH_WORD, QString());
}

QJsonObject getJson_fromSearchWord(const QString &p_searchWord)
{
    return QJsonObject{{KEY_SEARCH_WORD, p_searchWord}};
}

} // namespace common
