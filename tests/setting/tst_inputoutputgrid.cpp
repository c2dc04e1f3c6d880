// The input/output cards of both models stand on one column grid at every
// page width: each card starts at the grid's left edge or one gap right of
// a card beside it, and ends at the grid's right edge or one gap left of a
// card beside it, so no card stops short with an empty space beside it.
#include "inputoutputfixture.h"
#include "setting/settingmain.h"
#include "testregistry.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace IoFixture;

namespace {

// The gap is the number of empty pixel columns between two cards, and both bounds are allowed
// values. The lower bound refuses cards that touch or overlap, and the upper one refuses a hole
// where a card stopped short.
const int ioGridLeastGap = 10;
const int ioGridMostGap = 40;

// The rectangle is in page coordinates, so cards with different parent widgets can be compared
// directly.
struct IoGridCard {
    QString name;
    QRect rect;
};

// True when the two rectangles share at least one pixel row. QRect's bottom() is the last row
// inside, so a card on rows 0 to 99 is beside one starting at row 99 but not beside one starting
// at row 100.
bool ioGridSideBySide(const QRect &p_a, const QRect &p_b)
{
    return p_a.top() <= p_b.bottom() && p_b.top() <= p_a.bottom();
}

// p_from is the last column of the left card and p_to the first column of the right one, hence the
// minus one: 339 and 350 leave 10 columns and pass, 339 and 349 leave 9 and fail. Overlapping
// cards give a negative gap and fail too.
bool ioGridGap(int p_from, int p_to)
{
    const int gap = p_to - p_from - 1;
    return gap >= ioGridLeastGap && gap <= ioGridMostGap;
}

// Lists all cards, not just the failing one, because a card is only off the grid in relation to
// its neighbours.
QString ioGridDescribe(const QList<IoGridCard> &p_cards)
{
    QStringList parts;
    for (const IoGridCard &card : p_cards)
        parts << QString("%1 %2..%3").arg(card.name).arg(card.rect.left()).arg(card.rect.right());
    return parts.join(", ");
}

} // namespace

class TestInputOutputGrid : public QObject
{
    Q_OBJECT
private:
    // A member rather than a local, so that cleanup() frees it even when a failed check leaves the
    // test early.
    std::unique_ptr<FakeDevice> device;

private slots:
    void cleanup()
    {
        device.reset();
        // Objects handed to deleteLater() are destroyed here, so none of them lives on into the
        // next data row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cardsLineUp_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("width");
        // 684 is what a 1024-pixel window leaves the page; a wide one gives it 990.
        for (const QString &model : {QStringLiteral("DV237"), QStringLiteral("DV468")})
            for (int width : {684, 800, 940, 990})
                QTest::addRow("%s %d", qPrintable(model), width) << model << width;
    }
    void cardsLineUp()
    {
        QFETCH(QString, model);
        QFETCH(int, width);
        device = std::make_unique<FakeDevice>();
        QVERIFY(startModel(*device, model));
        auto page = openPage(*device);
        page->resize(width, 900);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // Layout changes are posted as events. Sending them now makes the geometry final before it
        // is measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(page->findChild<QScrollArea *>()->horizontalScrollBar()->maximum(), 0);

        const QStringList names = model == QLatin1String("DV237")
            ? QStringList{"widget_box_local", "widget_box_line", "widget_box_dac_2010_out", "widget_box_hdmi_out",
                          "widget_box_setting_internal_out", "widget_box_setting_bal12_out"}
            : QStringList{"widget_box_local", "widget_box_line", "widget_box_usb", "widget_box_hdmi",
                          "widget_box_opt_out", "widget_box_setting_amp12_out"};
        QList<IoGridCard> cards;
        // The grid's edges are taken from the outermost cards, starting from values that the first
        // card replaces. This test therefore says nothing about the page margins, which
        // marginsAreEven() checks.
        int left = INT_MAX;
        int right = INT_MIN;
        for (const QString &name : names) {
            QWidget *box = page->box(name);
            QVERIFY2(box && box->isVisible(), qPrintable(name));
            const QRect rect(box->mapTo(page.get(), QPoint()), box->size());
            cards << IoGridCard{name, rect};
            left = qMin(left, rect.left());
            right = qMax(right, rect.right());
        }
        // A second pass is needed because left and right are only known once every card has been
        // measured.
        for (const IoGridCard &card : cards) {
            bool flagLeft = card.rect.left() == left;
            bool flagRight = card.rect.right() == right;
            for (const IoGridCard &other : cards) {
                // A card is no neighbour of itself, and cards above or below it do not count, so
                // an inner edge needs a real neighbour in the same rows.
                if (other.name == card.name || !ioGridSideBySide(card.rect, other.rect))
                    continue;
                // With cards at 20..330 and 350..660, the second starts 19 columns after the first
                // and ends at the grid's right edge, so both its flags are true.
                flagLeft = flagLeft || ioGridGap(other.rect.right(), card.rect.left());
                flagRight = flagRight || ioGridGap(card.rect.right(), other.rect.left());
            }
            QVERIFY2(flagLeft && flagRight, qPrintable(card.name + " off the grid: " + ioGridDescribe(cards)));
        }
    }

    // In the settings section of a window of each width, the cards and the
    // titles above them leave as much room beside the settings menu as at
    // the window's right edge.
    void marginsAreEven_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QSize>("section");
        // The main menu beside the section is 80 wide in a 1024-pixel window, else 260.
        for (const QString &model : {QStringLiteral("DV237"), QStringLiteral("DV468")}) {
            QTest::addRow("%s 1024", qPrintable(model)) << model << QSize(1024 - 80, 598);
            QTest::addRow("%s 1600", qPrintable(model)) << model << QSize(1600 - 260, 830);
            QTest::addRow("%s 2560", qPrintable(model)) << model << QSize(2560 - 260, 1270);
        }
    }
    void marginsAreEven()
    {
        QFETCH(QString, model);
        QFETCH(QSize, section);
        device = std::make_unique<FakeDevice>();
        QVERIFY(startModel(*device, model));
        SettingMain main;
        main.resize(section);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.goToMoveNewOrderPage(QJsonObject{{"pageCode", "inputOutput"}});
        QVERIFY(device->waitFor("in.out.mode.get"));
        SettingInputOutput *page = main.inputOutputPage();
        QVERIFY(page && settle(*page));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(page->findChild<QScrollArea *>()->horizontalScrollBar()->maximum(), 0);

        QWidget *menu = main.menuArea();
        // The first column right of the menu, while roomRight is the last column of the window.
        // Both are free columns, which makes the two distances below comparable.
        const int roomLeft = menu->mapTo(&main, QPoint(menu->width(), 0)).x();
        const int roomRight = main.width() - 1;
        const auto spanOf = [&main](const QList<QWidget *> &p_widgets) {
            // The inverted start values survive an empty list and would make the subtractions
            // below meaningless, so both lists are checked for their size before spanOf() is
            // called.
            QPair<int, int> span{INT_MAX, INT_MIN};
            for (QWidget *widget : p_widgets) {
                const int left = widget->mapTo(&main, QPoint()).x();
                span = {qMin(span.first, left), qMax(span.second, left + widget->width() - 1)};
            }
            return span;
        };
        QList<QWidget *> cards;
        // The name prefix alone is too wide a filter: only visible boxes whose own style sheet
        // draws a border count as cards.
        for (QWidget *box : page->findChildren<QWidget *>(QRegularExpression("^widget_box_")))
            if (box->isVisible() && box->styleSheet().contains("border"))
                cards << box;
        QVERIFY(cards.size() >= 6);
        const QList<QWidget *> titles = page->findChildren<QWidget *>("widget_title");
        QCOMPARE(titles.size(), 2);
        for (const auto &part : {qMakePair(QStringLiteral("cards"), spanOf(cards)), qMakePair(QStringLiteral("titles"), spanOf(titles))}) {
            const int left = part.second.first - roomLeft;
            const int right = roomRight - part.second.second;
            // In a section 944 wide the last column is 943, so cards ending at 923 leave 20 on the
            // right. The left side must then leave 18 to 22. Requiring left > 0 also refuses cards
            // that reach under the menu.
            QVERIFY2(left > 0 && qAbs(left - right) <= 2,
                     qPrintable(QString("%1: %2 px from the menu, %3 px from the edge").arg(part.first).arg(left).arg(right)));
        }
    }
};

LIRK_TEST(TestInputOutputGrid)
#include "tst_inputoutputgrid.moc"
