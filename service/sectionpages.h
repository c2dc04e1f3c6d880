#pragma once
// The pages of a service section's router: a table of page codes, each with
// the page it opens (or none: the code is known and nothing changes) and
// whether the section's menu bar shows over it. A page is made on the first
// visit of its code, kept in the section's stack for the section's life and
// handed, on every visit, its data and then activated. Codes that share a
// page class still get a page object each.
#include "widget/abstractcommonsubwidget.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

class QStackedWidget;

namespace tidal {

class SectionPages {
public:
    using Maker = common::AbstractCommonSubWidget *(*)();
    struct Entry {
        Maker make = nullptr; // null: a code without a page
        bool flagTopMenu = false;
    };
    template <class Page>
    static common::AbstractCommonSubWidget *make()
    {
        return new Page();
    }

    // p_stack holds the pages; their moves go to p_slot of p_receiver.
    SectionPages(const QHash<QString, Entry> &p_table, QStackedWidget *p_stack, QObject *p_receiver,
                 const char *p_slot);

    // The page of a code, made on first use; null for a code without one.
    common::AbstractCommonSubWidget *pageOf(const QString &p_code);
    // Shows the page of p_code with p_data, the bar as the table says;
    // false, and nothing changed, for a code without a page.
    bool show(const QString &p_code, const QJsonObject &p_data, QWidget *p_topMenuBar);

private:
    const QHash<QString, Entry> &table;
    QStackedWidget *stack;
    QObject *receiver;
    const char *slot;
    QHash<QString, common::AbstractCommonSubWidget *> pages;
};

} // namespace tidal
