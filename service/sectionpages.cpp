/*
 * Opens a section's pages by code, building each on demand and caching it in a hash. show gets the
 * page from pageOf, sets the menu bar, raises the page, hands over its data and activates it last,
 * so that activation finds the data in place.
 */
#include "service/sectionpages.h"

#include <QStackedWidget>

namespace tidal {

// The table is kept by reference and the slot as a bare pointer, so both must outlive this object.
SectionPages::SectionPages(const QHash<QString, Entry> &p_table, QStackedWidget *p_stack, QObject *p_receiver,
                           const char *p_slot)
    : table(p_table)
    , stack(p_stack)
    , receiver(p_receiver)
    , slot(p_slot)
{
}

common::AbstractCommonSubWidget *SectionPages::pageOf(const QString &p_code)
{
    const auto entry = table.constFind(p_code);
    if (entry == table.constEnd() || !entry->make)
        return nullptr;
    // operator[] inserts a null entry and returns a reference to it, so the assignment below also
    // fills the cache.
    common::AbstractCommonSubWidget *&page = pages[p_code];
    if (!page) {
        page = entry->make();
        stack->addWidget(page);
        common::AbstractCommonSubWidget::connect_clickedMovePage(page, receiver, slot);
    }
    return page;
}

bool SectionPages::show(const QString &p_code, const QJsonObject &p_data, QWidget *p_topMenuBar)
{
    common::AbstractCommonSubWidget *page = pageOf(p_code);
    if (!page)
        return false;
    p_topMenuBar->setVisible(table.value(p_code).flagTopMenu);
    stack->setCurrentWidget(page);
    page->setJsonObject_forData(p_data);
    page->setActivePage();
    return true;
}

} // namespace tidal
