#include "service/tidalsearchtext.h"

#include "widget/searchword.h"

namespace tidal {

QString searchTitle(const QString &p_text, const QString &p_titleWord, const QString &p_suffix)
{
    return QStringLiteral("'%1' ").arg(p_text) + p_titleWord + p_suffix;
}

QJsonObject searchListAllData(const QJsonObject &p_searchData, const QString &p_titleWord, const QString &p_suffix)
{
    const QString text = common::getSearchWord_fromJson(p_searchData);
    return QJsonObject{{"api_subPath", text}, {"pathTitle", searchTitle(text, p_titleWord, p_suffix)}};
}

} // namespace tidal
