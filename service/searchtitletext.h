#pragma once
// The search text as the services' search pages show and hand it on: the
// page title "'abc' Search result", and the data with which a search
// view-all page runs as a view-all list whose key is the text.
#include <QJsonObject>
#include <QString>

namespace SearchTitleText {

// "'%1' " with the text, then the title word, then the suffix (" - Albums").
QString title(const QString &p_text, const QString &p_titleWord, const QString &p_suffix = QString());

// " - " and the kind of a search view-all page (" - Albums").
QString kindSuffix(const QString &p_kind);

// {"api_subPath": text, "pathTitle": the title, ending in p_kind's suffix} from the page data
// {"search_word": text}; data without a text gives an empty key, with
// which a page that has shown nothing yet asks for nothing.
QJsonObject listAllData(const QJsonObject &p_searchData, const QString &p_titleWord, const QString &p_kind);

} // namespace SearchTitleText
