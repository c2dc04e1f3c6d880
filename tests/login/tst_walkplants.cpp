// The shared walk (tabwalk.h) proven on marks a person cannot see: the
// member login drawn with the application's ring made faint (an opacity of
// 6/255) or thin (one pixel, its rounded corners smoothed), and the walk
// names the login's rounded button among its blind stops, saying why.
#include "tabwalk.h"
#include "testkit.h"
#include "testregistry.h"

#include "login/dialoglogin.h"
#include "widget/focusringstyle.h"
#include "widget/keyboardfocusmark.h"
#include "widget/uiutil.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QtTest>

#include <memory>

namespace {

// The application's style, its ring planted as no person sees it.
class PlantedRingStyle : public FocusRingStyle {
public:
    enum class Plant { Faint, Thin };
    explicit PlantedRingStyle(Plant p_plant)
        : plant(p_plant)
    {
    }

    // Buttons get the planted ring in place of the application's, while other widgets and a null
    // widget fall through to the base style. An unmarked button gets no ring at all, so its marked
    // and plain pictures differ by the plant alone.
    void drawPrimitive(PrimitiveElement p_element, const QStyleOption *p_option, QPainter *p_painter,
                       const QWidget *p_widget) const override
    {
        if (p_element != PE_FrameFocusRect || !qobject_cast<const QAbstractButton *>(p_widget)) {
            FocusRingStyle::drawPrimitive(p_element, p_option, p_painter, p_widget);
            return;
        }
        if (KeyboardFocusMark::isMarked(p_widget))
            drawPlantedRing(p_widget, p_painter);
    }

private:
    void drawPlantedRing(const QWidget *p_widget, QPainter *p_painter) const
    {
        QColor colour = ringColour(p_widget->palette().color(QPalette::Button));
        // Each plant spoils one quality only: the faint ring stays two pixels wide, and the thin
        // one keeps the full ring colour.
        const qreal width = plant == Plant::Thin ? 1 : 2;
        if (plant == Plant::Faint)
            colour.setAlpha(6);
        // A pen is centred on its path, so the path moves in by half the width, and a 2 pixel ring
        // insets by 1 to stay inside the widget. The radius shrinks by the same half, held at 0 so
        // a square button does not get -1.
        const QRectF shape = QRectF(p_widget->rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
        const qreal radius = qMax<qreal>(0, shapeRadius(p_widget) - width / 2);
        p_painter->save();
        p_painter->setRenderHint(QPainter::Antialiasing, radius > 0);
        p_painter->setPen(QPen(colour, width));
        p_painter->setBrush(Qt::NoBrush);
        p_painter->drawRoundedRect(shape, radius, radius);
        p_painter->restore();
    }

    Plant plant;
};

} // namespace

class TestWalkPlants : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Widgets waiting for deletion go before the style changes. Setting a fresh FocusRingStyle
        // then keeps the planted one from reaching later tests.
        TestKit::flushDeletes();
        TestKit::clearApplicationStyle();
        QApplication::setStyle(new FocusRingStyle());
    }

    void aRingNoPersonSeesFailsTheWalk_data()
    {
        // The plant travels as an int because a test data column needs a type known to Qt's
        // meta-type system; the test casts it back.
        QTest::addColumn<int>("plant");
        QTest::addColumn<QString>("reason");
        QTest::newRow("faint ring") << int(PlantedRingStyle::Plant::Faint) << "its mark is too faint to see";
        QTest::newRow("thin ring") << int(PlantedRingStyle::Plant::Thin) << "its mark is too thin to see";
    }
    void aRingNoPersonSeesFailsTheWalk()
    {
        QFETCH(int, plant);
        QFETCH(QString, reason);
        // QApplication takes ownership of the style, so nothing here deletes it.
        QApplication::setStyle(new PlantedRingStyle(PlantedRingStyle::Plant(plant)));
        UiUtil::applyApplicationStyle(qApp);
        std::unique_ptr<Dialog::DialogLogin> dialog(new Dialog::DialogLogin);
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        auto *login = dialog->findChild<QPushButton *>("btn_login");
        // The ring is smoothed only when the radius is above 0, so a square button would not
        // exercise the rounded case.
        QVERIFY(login && FocusRingStyle::shapeRadius(login) > 0);

        const QList<TabWalk::BlindStop> blind = TabWalk::blindStops(dialog.get());
        // Stays empty when the walk does not count the login button as blind, and the prefix check
        // below then fails.
        QString found;
        for (const TabWalk::BlindStop &stop : blind) {
            if (stop.widget == login)
                found = stop.reason;
        }
        QVERIFY2(found.startsWith(reason), qPrintable("login: \"" + found + "\"; all:\n" + TabWalk::describe(blind)));
        QVERIFY(TabWalk::describe(blind).contains("QPushButton#btn_login"));
    }
};

LIRK_TEST(TestWalkPlants)
#include "tst_walkplants.moc"
