/*
 * Empties the result rows of a search page and turns the id of a pressed "View All" button into
 * the page data to open.
 */
#include "widget/searchsections.h"

#include "core/constants.h"
#include "widget/searchword.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QListWidget>

namespace common {

void SearchSections::clear() const
{
    tracks->clear();
    for (QHBoxLayout *row : {artists, albums, playlists, videos})
        UiUtil::clearLayout(row);
}

QJsonObject SearchSections::viewAllPage(const QString &p_word, int p_btnId, const QStringList &p_pageCodes)
{
    // Section ids start at 1, the code table at 0: Albums, id 3, reads entry 2.
    const int index = p_btnId - Tracks;
    if (index < 0 || index >= p_pageCodes.size())
        return QJsonObject();
    QJsonObject page = getJson_fromSearchWord(p_word);
    page.insert(KEY_PAGE_CODE, p_pageCodes.at(index));
    return page;
}

} // namespace common
