// The input/output cards of both models stand on one column grid at every
// page width: each card starts at the grid's left edge or one gap right of
// a card beside it, and ends at the grid's right edge or one gap left of a
// card beside it, so no card stops short with an empty space beside it.
#include "inputoutputfixture.h"
#include "testregistry.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace IoFixture;

namespace {

const int ioGridLeastGap = 10;
const int ioGridMostGap = 40;

struct IoGridCard {
    QString name;
    QRect rect;
};

bool ioGridSideBySide(const QRect &p_a, const QRect &p_b)
{
    return p_a.top() <= p_b.bottom() && p_b.top() <= p_a.bottom();
}

bool ioGridGap(int p_from, int p_to)
{
    const int gap = p_to - p_from - 1;
    return gap >= ioGridLeastGap && gap <= ioGridMostGap;
}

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
    std::unique_ptr<FakeDevice> device;

private slots:
    void cleanup()
    {
        device.reset();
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(page->findChild<QScrollArea *>()->horizontalScrollBar()->maximum(), 0);

        const QStringList names = model == QLatin1String("DV237")
            ? QStringList{"widget_box_local", "widget_box_line", "widget_box_dac_2010_out", "widget_box_hdmi_out",
                          "widget_box_setting_internal_out", "widget_box_setting_bal12_out"}
            : QStringList{"widget_box_local", "widget_box_line", "widget_box_usb", "widget_box_hdmi",
                          "widget_box_opt_out", "widget_box_setting_amp12_out"};
        QList<IoGridCard> cards;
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
        for (const IoGridCard &card : cards) {
            bool flagLeft = card.rect.left() == left;
            bool flagRight = card.rect.right() == right;
            for (const IoGridCard &other : cards) {
                if (other.name == card.name || !ioGridSideBySide(card.rect, other.rect))
                    continue;
                flagLeft = flagLeft || ioGridGap(other.rect.right(), card.rect.left());
                flagRight = flagRight || ioGridGap(card.rect.right(), other.rect.left());
            }
            QVERIFY2(flagLeft && flagRight, qPrintable(card.name + " off the grid: " + ioGridDescribe(cards)));
        }
    }
};

LIRK_TEST(TestInputOutputGrid)
#include "tst_inputoutputgrid.moc"
