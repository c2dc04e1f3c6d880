/*
 * Fills a list page by page: each record becomes an item carrying its JSON, and a row naming a
 * cover starts a download whose row number counts from the top of the list, not of the page.
 */
#include "service/listrows.h"

#include "core/filedownloader.h"
#include "service/listthumbnail.h"

#include <QListWidget>

namespace tidal {
namespace ListRows {

void append(QListWidget *p_list, const QList<Row> &p_rows, int p_start, bool p_fixHeight,
            const QPixmap &p_defaultCover, QObject *p_receiver, const char *p_slot, int p_section)
{
    const bool withCovers = !p_defaultCover.isNull();
    for (int i = 0; i < p_rows.size(); ++i) {
        const Row &row = p_rows.at(i);
        auto *item = new QListWidgetItem();
        item->setData(Qt::UserRole, row.json);
        if (withCovers)
            item->setData(Qt::DecorationRole, p_defaultCover);
        p_list->addItem(item);
        if (withCovers && p_receiver && !row.imageUrl.isEmpty())
            ListThumbnail::start(p_receiver, p_slot, p_start + i, row.imageUrl)->setProperty("section", p_section);
    }
    // An empty later page returns before the height is touched, which still fits the rows shown.
    if (p_rows.isEmpty()) {
        if (p_start == 0)
            p_list->hide();
        return;
    }
    p_list->show();
    // With 20 rows shown and 10 added, the height becomes 30 * 70 = 2100.
    if (p_fixHeight)
        p_list->setFixedHeight((p_start + p_rows.size()) * ROW_HEIGHT);
}

} // namespace ListRows
} // namespace tidal
