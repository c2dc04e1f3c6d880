/*
 * Composes the title and the data of a search's view-all list, one search text serving both as the
 * quoted part of the title and as the api_subPath key.
 */
#include "service/tidalsearchtext.h"

#include "widget/searchword.h"

namespace tidal {

QString searchKindSuffix(const QString &p_kind)
{
    return QStringLiteral(" - ") + p_kind;
}

QString searchTitle(const QString &p_text, const QString &p_titleWord, const QString &p_suffix)
{
    return QStringLiteral("'%1' ").arg(p_text) + p_titleWord + p_suffix;
}

// An empty text still yields a title, one that starts with empty quotes.
QJsonObject searchListAllData(const QJsonObject &p_searchData, const QString &p_titleWord, const QString &p_kind)
{
    const QString text = common::getSearchWord_fromJson(p_searchData);
    return QJsonObject{{"api_subPath", text}, {"pathTitle", searchTitle(text, p_titleWord, searchKindSuffix(p_kind))}};
}

} // namespace tidal
