/*
 * Wraps the application's style in a proxy that counts polish calls per widget, and uses it to
 * check a page's tiles. overPolished() installs the counter, shows the page, clears the counts,
 * fills the page and reads the counts of the tiles that came.
 */
#include "polishcounter.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

#include <memory>

void PolishCounter::polish(QWidget *p_widget)
{
    ++counts[p_widget];
    QProxyStyle::polish(p_widget);
}

QStringList PolishCounter::overPolished(const QList<QWidget *> &p_tiles) const
{
    QStringList found;
    for (QWidget *tile : p_tiles) {
        QList<QWidget *> widgets = tile->findChildren<QWidget *>();
        // findChildren() gives descendants without the tile itself, so it is added by hand.
        widgets.prepend(tile);
        for (const QWidget *widget : qAsConst(widgets))
            if (counts.value(widget) > 1)
                found << QString("%1 \"%2\" polished %3 times")
                             .arg(widget->metaObject()->className(), widget->objectName())
                             .arg(counts.value(widget));
    }
    return found;
}

CountingStyle::CountingStyle()
    : name(QApplication::style()->objectName())
    , p_counter(new PolishCounter(QStyleFactory::create(name)))
{
    // The application takes ownership of the style, so the setStyle() in the destructor also
    // deletes the counter; the pointer must not be used after that.
    QApplication::setStyle(p_counter);
}

CountingStyle::~CountingStyle()
{
    QApplication::setStyle(QStyleFactory::create(name));
}

namespace PolishCheck {

QStringList overPolished(const Grid &p_grid)
{
    CountingStyle style;
    // Declared after the style, the page is destroyed before it, while the counter is still
    // installed.
    std::unique_ptr<QWidget> page(p_grid.make());
    page->resize(1280, 800);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return {QStringLiteral("the page never showed")};
    // Showing the empty page polishes widgets too; those counts are dropped.
    style.counter()->counts.clear();
    p_grid.fill(page.get());
    if (!QTest::qWaitFor([&] { return p_grid.tiles(page.get()).size() >= p_grid.count; }))
        return {QString("%1 tiles came, not %2").arg(p_grid.tiles(page.get()).size()).arg(p_grid.count)};
    // The layout shows its new tiles through a posted call; the polish of
    // that showing counts too.
    QCoreApplication::processEvents();
    return style.counter()->overPolished(p_grid.tiles(page.get()));
}

void verifyPolishedOnce()
{
    QFETCH(PolishCheck::Grid, grid);
    const QStringList over = overPolished(grid);
    QVERIFY2(over.isEmpty(), qPrintable(over.join("; ")));
}

} // namespace PolishCheck
