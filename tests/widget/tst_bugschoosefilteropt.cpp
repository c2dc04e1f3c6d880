// The service filter popup as a list page opens it: the box size by column
// count and kind, the highlighted current choice, what a choice reports and
// leaves behind, and how clicks outside the box close it.
#include "testregistry.h"
#include "testkit.h"

#include "widget/bugschoosefilteropt.h"
#include "widget/nodata_widget.h"

#include <QPushButton>
#include <QtTest>

namespace {

// Where the box goes inside the page. The popup itself covers the whole page, which is how it
// receives clicks beside the box.
const QPoint BOX_POS(30, 130);
const QSize PAGE_SIZE(900, 700);

// The codes count from 0 and the texts follow them: options(2) gives 0 "opt 0" and 1 "opt 1".
QList<bugs::FilterOptData> options(int p_count, const QString &p_prefix = "opt")
{
    QList<bugs::FilterOptData> list;
    for (int i = 0; i < p_count; ++i)
        list << bugs::FilterOptData{i, QString("%1 %2").arg(p_prefix).arg(i)};
    return list;
}

QWidget *boxOf(bugs::BugsChooseFilterOpt &p_filter)
{
    return p_filter.findChild<QWidget *>("widget_filterBox");
}

// Buttons waiting for deferred deletion are still children and would be found, so they are deleted
// before the search.
QList<QPushButton *> choiceButtons(bugs::BugsChooseFilterOpt &p_filter)
{
    TestKit::flushDeletes();
    return p_filter.findChildren<QPushButton *>();
}

// The highlight shows only in the style sheet, so a change to the start of that text in the popup
// has to be repeated here.
bool isHighlighted(QPushButton *p_button)
{
    return p_button->styleSheet().startsWith(".QPushButton{ background:#BE905F;");
}

// The position is in the coordinates of p_widget, and the event goes straight to that widget,
// whatever lies on top of it.
void click(QWidget *p_widget, const QPoint &p_pos, Qt::MouseButton p_button = Qt::LeftButton)
{
    QTest::mouseClick(p_widget, p_button, Qt::NoModifier, p_pos);
}

} // namespace

// All tests share one page. Each filter is a local child of it and is destroyed first, which also
// takes it off the page.
class TestBugsChooseFilterOpt : public QObject {
    Q_OBJECT
    QWidget page;

private slots:
    void init() { page.resize(PAGE_SIZE); }

    // The longest column sets the height. The first row fits 130 per column and 50 per option plus
    // 50: 4 * 130 = 520 and 3 * 50 + 50 = 200. The single column of two in
    // reopenFromTheChoiceSlot, 130 by 150, fits too. Without options the box is 300 by 100,
    // whether or not columns were added.
    void boxSize_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("columns"); // options per column
        QTest::addColumn<QSize>("size");
        QTest::newRow("4 normal columns, at most 3") << 0 << QList<int>{3, 2, 3, 1} << QSize(520, 200);
        QTest::newRow("2 small columns of 5") << 1 << QList<int>{5, 5} << QSize(260, 259);
        QTest::newRow("no column") << 0 << QList<int>() << QSize(300, 100);
        QTest::newRow("columns without options") << 1 << QList<int>{0, 0} << QSize(300, 100);
    }
    void boxSize()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, columns);
        QFETCH(QSize, size);
        bugs::BugsChooseFilterOpt filter(kind, &page);
        page.show();
        filter.clearFilterOpt();
        for (int i = 0; i < columns.size(); ++i)
            filter.addFilterOptColumn(QString("Column %1").arg(i), options(columns[i]), QVariant());
        filter.showFilterOpt(BOX_POS, PAGE_SIZE);
        QVERIFY(filter.isVisible());
        QCOMPARE(filter.size(), PAGE_SIZE);
        QCOMPARE(boxOf(filter)->size(), size);
        QCOMPARE(boxOf(filter)->pos(), BOX_POS);
        // The empty check has to come first, as max_element() on an empty list returns the end,
        // which must not be read.
        const bool flagNoData = columns.isEmpty() || *std::max_element(columns.begin(), columns.end()) == 0;
        TestKit::flushDeletes();
        QCOMPARE(filter.findChildren<NoData_Widget *>().size(), flagNoData ? 1 : 0);
    }

    // The current value is compared with the codes, not the texts: "P" lights up POP, and 7 lights
    // up nothing in its column.
    void currentChoiceIsHighlighted()
    {
        bugs::BugsChooseFilterOpt filter(&page);
        filter.addFilterOptColumn("Genre", {{"K", "K-POP"}, {"P", "POP"}}, QVariant("P"));
        filter.addFilterOptColumn("Order", {{1, "Recent"}, {2, "Popular"}}, QVariant(7)); // matches none
        QStringList lit;
        for (QPushButton *button : choiceButtons(filter)) {
            if (isHighlighted(button))
                lit << button->text();
        }
        QCOMPARE(lit, QStringList{"POP"});
    }

    void choiceEmitsOnceAndEmpties()
    {
        bugs::BugsChooseFilterOpt filter(&page);
        page.show();
        filter.addFilterOptColumn("Genre", {{"K", "K-POP"}, {"P", "POP"}, {"O", "Others"}}, QVariant("K"));
        filter.showFilterOpt(BOX_POS, PAGE_SIZE);
        QSignalSpy spy(&filter, &bugs::BugsChooseFilterOpt::signal_clicked_filterOpt);
        QPushButton *pop = nullptr;
        for (QPushButton *button : choiceButtons(filter))
            if (button->text() == "POP")
                pop = button;
        // Stops here if no button has that text, before the null pointer is used.
        QVERIFY(pop);
        click(pop, pop->rect().center());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toString(), QString("P"));
        QCOMPARE(spy.first().at(1).toString(), QString("POP"));
        QVERIFY(filter.isHidden());
        // The choice also removes the options and brings the box back to its size without options.
        QVERIFY(choiceButtons(filter).isEmpty());
        QCOMPARE(boxOf(filter)->size(), QSize(300, 100));
        // Counted again after the deferred deletions ran, as removing the buttons must not report
        // another choice.
        QCOMPARE(spy.count(), 1);
    }

    // A page may open the chooser again from its slot; what it adds stays.
    void reopenFromTheChoiceSlot()
    {
        bugs::BugsChooseFilterOpt filter(&page);
        page.show();
        // The slot runs inside the click on a button it is about to clear away, so the popup must
        // cope with being refilled at that moment.
        connect(&filter, &bugs::BugsChooseFilterOpt::signal_clicked_filterOpt, &filter,
                [&filter](QVariant p_code, QString) {
                    filter.clearFilterOpt();
                    filter.addFilterOptColumn("Genre", options(2), p_code);
                    filter.showFilterOpt(BOX_POS, PAGE_SIZE);
                });
        filter.addFilterOptColumn("Genre", options(2), 0);
        filter.showFilterOpt(BOX_POS, PAGE_SIZE);
        QPushButton *second = choiceButtons(filter).last();
        click(second, second->rect().center());
        QVERIFY(filter.isVisible());
        const QList<QPushButton *> buttons = choiceButtons(filter);
        // Four buttons would mean that the old pair stayed, none that the emptying after a choice
        // took the new pair too.
        QCOMPARE(buttons.size(), 2);
        // The popup opened with code 0 current; the slot passed on the clicked code 1, so now the
        // second button is lit.
        QVERIFY(isHighlighted(buttons.last()));
        QCOMPARE(boxOf(filter)->size(), QSize(130, 150));
    }

    void clicksOutsideTheBox()
    {
        bugs::BugsChooseFilterOpt filter(&page);
        page.show();
        filter.addFilterOptColumn("Genre", options(3), 0);
        filter.showFilterOpt(BOX_POS, PAGE_SIZE);
        QSignalSpy spy(&filter, &bugs::BugsChooseFilterOpt::signal_clicked_filterOpt);
        // Well beyond the box, which starts at (30, 130), but still within the 900 by 700 popup.
        const QPoint outside(700, 600);

        click(&filter, outside, Qt::RightButton);
        QVERIFY(filter.isVisible());
        // Sent to the popup, not to the box, so the popup has to tell by the position that this
        // click is inside.
        click(&filter, BOX_POS + QPoint(5, 5)); // inside the box, on no button
        QVERIFY(filter.isVisible());
        click(&filter, outside);
        QVERIFY(filter.isHidden());
        QVERIFY(choiceButtons(filter).isEmpty());
        // Closing without a choice reports nothing.
        QCOMPARE(spy.count(), 0);
    }

    // Opened without any column, the popup shows the no-data widget, and a left click on that
    // closes it while a right click does not.
    void clickOnNoDataCloses()
    {
        bugs::BugsChooseFilterOpt filter(&page);
        page.show();
        filter.showFilterOpt(BOX_POS, PAGE_SIZE);
        NoData_Widget *noData = filter.findChild<NoData_Widget *>();
        QVERIFY(noData && noData->isVisible());
        click(noData, noData->rect().center(), Qt::RightButton);
        QVERIFY(filter.isVisible());
        click(noData, noData->rect().center());
        QVERIFY(filter.isHidden());
        // The widget of the closed popup may still await deletion and would be counted with its
        // successor.
        TestKit::flushDeletes();
        QCOMPARE(filter.findChildren<NoData_Widget *>().size(), 1); // ready for the next opening
    }
};

LIRK_TEST(TestBugsChooseFilterOpt)
#include "tst_bugschoosefilteropt.moc"
