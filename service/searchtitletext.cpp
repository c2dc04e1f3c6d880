/*
 * Joins the quoted text, title word and kind suffix into a page title and packs the same text as
 * the list's key: "abc", "Search result" and "Albums" give "'abc' Search result - Albums".
 */
#include "service/searchtitletext.h"

#include "widget/searchword.h"

namespace SearchTitleText {

QString kindSuffix(const QString &p_kind)
{
    return QStringLiteral(" - ") + p_kind;
}

QString title(const QString &p_text, const QString &p_titleWord, const QString &p_suffix)
{
    return QStringLiteral("'%1' ").arg(p_text) + p_titleWord + p_suffix;
}

QJsonObject listAllData(const QJsonObject &p_searchData, const QString &p_titleWord, const QString &p_kind)
{
    const QString text = common::getSearchWord_fromJson(p_searchData);
    return QJsonObject{{"api_subPath", text}, {"pathTitle", title(text, p_titleWord, kindSuffix(p_kind))}};
}

} // namespace SearchTitleText
