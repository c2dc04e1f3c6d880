// The on/off switch of the settings pages and the profile photo tile.
#include "fakehttpserver.h"
#include "fakepng.h"
#include "testregistry.h"
#include "widget/myphotoedit.h"
#include "widget/onoffwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Children in the order they were made: "OFF", fill, "ON", knob, and the
// keyboard's ring over them all.
QList<QWidget *> parts(OnOffWidget &p_switch)
{
    // The helpers below pick parts out of this list by index, so a child added or made in another
    // order in the switch shifts them all. Direct children only, so that nothing nested inside a
    // part counts.
    return p_switch.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}
// at() asserts on a bad index, which is why freshSwitchIsOff() checks the number of parts before
// it uses them.
QWidget *knob(OnOffWidget &p_switch) { return parts(p_switch).at(3); }
QWidget *fill(OnOffWidget &p_switch) { return parts(p_switch).at(1); }
// The cast gives null if the third child is no QLabel, and the callers use the result unchecked.
QLabel *onLabel(OnOffWidget &p_switch) { return qobject_cast<QLabel *>(parts(p_switch).at(2)); }

// Twice as wide as high and much smaller than the tile, so a photo shown at its own size or shape
// is told from one fitted to 200 x 200.
QByteArray pngOf(Qt::GlobalColor p_colour)
{
    return FakePng::filled(QSize(20, 10), p_colour);
}

} // namespace

// Looks at the switch through the geometry of its parts. The switch is 74 wide and the knob 34, so
// the knob travels from x = 0 to 74 - 34 = 40, while the fill grows from 34 to the full 74.
class TestOnOffWidget : public QObject {
    Q_OBJECT
private slots:
    void freshSwitchIsOff()
    {
        OnOffWidget onOff;
        QCOMPARE(onOff.size(), QSize(74, 34));
        QCOMPARE(parts(onOff).size(), 5);
        QCOMPARE(knob(onOff)->pos(), QPoint(0, 0));
        QCOMPARE(fill(onOff)->size(), QSize(34, 34));
        QVERIFY(!onOff.getValue());
    }

    void setValueJumpsWithoutSignal()
    {
        OnOffWidget onOff;
        QSignalSpy changed(&onOff, &OnOffWidget::signal_changed);
        onOff.setValue(true);
        QCOMPARE(knob(onOff)->pos(), QPoint(40, 0));
        QCOMPARE(fill(onOff)->size(), QSize(74, 34));
        // Setting the value it already has must stay as silent as a change; the count at the end
        // covers all three calls.
        onOff.setValue(true);
        onOff.setValue(false);
        QCOMPARE(knob(onOff)->pos(), QPoint(0, 0));
        QCOMPARE(fill(onOff)->size(), QSize(34, 34));
        QCOMPARE(changed.count(), 0);
    }

    void pressSlidesAndReports()
    {
        OnOffWidget onOff;
        QSignalSpy changed(&onOff, &OnOffWidget::signal_changed);
        QTest::mousePress(&onOff, Qt::LeftButton);
        // Checked without any wait: the signal and the new value come with the press, not when the
        // slide ends.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toBool(), true);
        QVERIFY(onOff.getValue());
        // Has to outlast the slide, as the knob is compared just once afterwards.
        QTest::qWait(150);
        QCOMPARE(knob(onOff)->pos(), QPoint(40, 0));
        QCOMPARE(fill(onOff)->size(), QSize(74, 34));

        QTest::mousePress(&onOff, Qt::LeftButton);
        QTRY_COMPARE(knob(onOff)->pos(), QPoint(0, 0));
        QCOMPARE(changed.last().first().toBool(), false);
    }

    void secondPressReversesFromTheEnd()
    {
        OnOffWidget onOff;
        QSignalSpy changed(&onOff, &OnOffWidget::signal_changed);
        QTest::mousePress(&onOff, Qt::LeftButton);
        // Lets the event loop run the first slide for a moment, so that the second press meets a
        // knob on its way.
        QTest::qWait(20);
        QTest::mousePress(&onOff, Qt::LeftButton);
        // The reverse slide starts at the "on" end, not where the knob was.
        QCOMPARE(knob(onOff)->pos(), QPoint(40, 0));
        QTRY_COMPARE(knob(onOff)->pos(), QPoint(0, 0));
        QCOMPARE(fill(onOff)->size(), QSize(34, 34));
        // Both presses report, even though the first slide was cut off.
        QCOMPARE(changed.count(), 2);
        QVERIFY(!onOff.getValue());
    }

    void setValueStopsASlide()
    {
        OnOffWidget onOff;
        QTest::mousePress(&onOff, Qt::LeftButton);
        // Comes while the slide towards "on" is still under way, and has to end it as well as
        // place the knob.
        onOff.setValue(false);
        // A slide left running would carry the knob to 40 within this time.
        QTest::qWait(150);
        QCOMPARE(knob(onOff)->pos(), QPoint(0, 0));
    }

    void disabledSwitchIgnoresPresses()
    {
        OnOffWidget onOff;
        QSignalSpy changed(&onOff, &OnOffWidget::signal_changed);
        onOff.setEnabledAll(false);
        // The window is never shown, so isVisible() would be false for any label; isHidden() tells
        // whether this one was hidden explicitly.
        QVERIFY(onLabel(onOff)->isHidden());
        QTest::mousePress(&onOff, Qt::LeftButton);
        QTest::qWait(150);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(knob(onOff)->pos(), QPoint(0, 0));

        // Setting a value works on a disabled switch too. The press at the end proves it: it
        // reports false, so the switch stood at "on".
        onOff.setValue(true);
        onOff.setEnabledAll(false);
        // Disabling keeps the "ON" label when the switch is on, and hides it when it is off, as
        // above.
        QVERIFY(!onLabel(onOff)->isHidden());
        onOff.setEnabledAll(true);
        QTest::mousePress(&onOff, Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toBool(), false);
    }
};

class TestMyPhotoEdit : public QObject {
    Q_OBJECT
private slots:
    void showsPhotoAndReportsItsDeletion()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/me.png", FakeHttpServer::Reply::bytes(pngOf(Qt::red), "image/png"));
        // Announced as a PNG but holding none, so the failure comes from decoding and not from the
        // content type.
        server.route("/bad.png", FakeHttpServer::Reply::bytes("junk", "image/png"));

        MyPhotoEdit photo;
        QLabel *image = photo.findChild<QLabel *>();
        QSignalSpy deleted(&photo, &MyPhotoEdit::signal_deletePhoto);
        const QString url = server.baseUrl() + "/me.png";
        photo.setImageUrl(url);
        // The photo arrives through the event loop, hence the polling.
        QTRY_VERIFY(!image->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(image->pixmap(Qt::ReturnByValue).size(), QSize(200, 200));

        // An empty url keeps the one before.
        photo.setImageUrl(QString());
        // The click must report the url kept from the first call, not the empty one.
        QTest::mouseClick(photo.findChild<QPushButton *>(), Qt::LeftButton);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.first().first().toString(), url);
        // Still one request: the empty url fetched nothing again.
        QCOMPARE(server.count("/me.png"), 1);

        // A photo that does not decode leaves the one shown.
        const QImage shown = image->pixmap(Qt::ReturnByValue).toImage();
        photo.setImageUrl(server.baseUrl() + "/bad.png");
        QVERIFY(server.waitFor("/bad.png"));
        // The server has seen the request, but the reply still has to travel and be decoded.
        // Comparing at once would pass before the bad photo had any chance to replace the good
        // one.
        QTest::qWait(200);
        QCOMPARE(image->pixmap(Qt::ReturnByValue).toImage(), shown);
    }

    // The "Delete" strip darkens the photo beneath it and lets it show.
    void deleteStripIsSeeThrough()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/me.png", FakeHttpServer::Reply::bytes(pngOf(Qt::red), "image/png"));
        MyPhotoEdit photo;
        QLabel *image = photo.findChild<QLabel *>();
        photo.setImageUrl(server.baseUrl() + "/me.png");
        QTRY_VERIFY(!image->pixmap(Qt::ReturnByValue).isNull());
        photo.show();
        // grab() paints the tile with its children, so the strip is blended over the photo in the
        // shot.
        const QImage shot = photo.grab().toImage();
        // A point above the strip keeps the full red, which shows that only the strip darkens.
        QCOMPARE(shot.pixelColor(100, 50), QColor(Qt::red));
        // Beside the strip's text, near its bottom corner and its middle.
        for (const QPoint &at : {QPoint(4, 196), QPoint(10, 170), QPoint(190, 180)}) {
            const QColor strip = shot.pixelColor(at);
            // Bare photo has red 255 and an opaque dark strip would have next to none; between 97
            // and 191 both must have a share. Half-strength black over red, for one, gives about
            // 127.
            QVERIFY2(strip.red() > 0x60 && strip.red() < 0xC0 && strip.green() < 0x20 && strip.blue() < 0x20,
                     qPrintable(strip.name()));
        }
    }
};

LIRK_TEST(TestOnOffWidget)
LIRK_TEST(TestMyPhotoEdit)

#include "tst_onoffphoto.moc"
