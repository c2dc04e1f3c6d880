#pragma once
// The page table of a section router (TIDAL, Bugs): each page code has one
// page of its class, made on its first visit with no parent, put into the
// section's page stack and connected to the router's move slot, and kept
// for the section's life. Showing a page hands it the "data" of the
// navigation message, then activates it.
#include "widget/abstractcommonsubwidget.h"

#include <QHash>
#include <QJsonObject>
#include <QStackedWidget>
#include <QString>

namespace common {

template <class Page>
class SectionPages {
public:
    struct Entry {
        Page *(*make)();
        bool flagTopMenu; // the section's tabs show its menu bar
    };
    using Table = QHash<QString, Entry>;

    template <class Concrete>
    static Page *make()
    {
        return new Concrete();
    }

    // p_table lives as long as this object (a function-local static).
    explicit SectionPages(const Table &p_table)
        : table(p_table)
    {
    }

    bool topMenuShown(const QString &p_pageCode) const { return table.value(p_pageCode).flagTopMenu; }

    // Null for a code the table does not hold. p_slot: a SLOT() signature
    // of p_router taking the page's QJsonObject message.
    Page *pageOf(const QString &p_pageCode, QStackedWidget *p_stack, QObject *p_router, const char *p_slot)
    {
        const auto entry = table.constFind(p_pageCode);
        if (entry == table.constEnd())
            return nullptr;
        Page *&page = pages[p_pageCode];
        if (!page) {
            page = entry->make();
            p_stack->addWidget(page);
            AbstractCommonSubWidget::connect_clickedMovePage(page, p_router, p_slot);
        }
        return page;
    }

    // Makes p_page current, hands it the message's "data", activates it.
    static void show(Page *p_page, QStackedWidget *p_stack, const QJsonObject &p_message)
    {
        p_stack->setCurrentWidget(p_page);
        p_page->setJsonObject_forData(p_message.value("data").toObject());
        p_page->setActivePage();
    }

private:
    const Table &table;
    QHash<QString, Page *> pages;
};

} // namespace common
