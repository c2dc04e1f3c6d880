#pragma once
// A service section's router as the shell makes it, with its bar and page
// stack in reach of the tests, and finders of a page's tiles by section.
#include "core/constants.h"
#include "widget/topmenubar.h"
#include "widget/topmenusubitem.h"

#include <QStackedWidget>

#include <algorithm>

template <class Section>
class SectionProbe : public Section {
public:
    using Section::goToBackPage;
    using Section::goToNextPage;
    using Section::goToMoveNewOrderPage;
    TopMenuBar *bar() const { return this->topMenuBar; }
    QWidget *currentPage() const { return this->stackedWidget_content->currentWidget(); }
    QString currentClass() const { return currentPage() ? currentPage()->metaObject()->className() : QString(); }
    QStringList subMenuCodes() const
    {
        QStringList codes;
        for (TopMenuSubItem *item : this->topMenuBar->getSubItems())
            codes << item->getSubMenuCode();
        return codes;
    }
    void open(const QString &p_code, const QJsonObject &p_data = QJsonObject())
    {
        QJsonObject message{{KEY_PAGE_CODE, p_code}};
        if (!p_data.isEmpty())
            message.insert(KEY_DATA, p_data);
        this->goToMoveNewOrderPage(message);
    }
};

// The tile of one kind with that section and index under p_page, or null.
template <typename Item>
Item *tidalTileAt(QWidget *p_page, int p_section, int p_index)
{
    for (Item *tile : p_page->findChildren<Item *>())
        if (tile->section() == p_section && tile->getIndex() == p_index)
            return tile;
    return nullptr;
}

// The indices of the tiles of one kind and section under p_page, ascending.
template <typename Item>
QList<int> tidalTileIndicesIn(QWidget *p_page, int p_section)
{
    QList<int> out;
    for (Item *tile : p_page->findChildren<Item *>())
        if (tile->section() == p_section)
            out << tile->getIndex();
    std::sort(out.begin(), out.end());
    return out;
}
