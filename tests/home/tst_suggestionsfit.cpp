// The suggestion popup under the home layout's search field is as tall as
// its rows, and only a list longer than the room scrolls inside it.
#include "testregistry.h"

#include "core/global.h"
#include "fakedevice.h"
#include "fakedeviceplaystate.h"
#include "fakesuggestions.h"
#include "home/homemain.h"
#include "home/searchremotebar.h"
#include "home/suggestionsbar.h"
#include "loopbackbases.h"
#include "widget/customlineedit.h"

#include <QJsonArray>
#include <QListWidget>
#include <QtTest>

// Each test drives a complete HomeMain and compares the geometry of its suggestion popup with
// numbers worked out from the window size. The global port, base URLs and device data are set
// before HomeMain is constructed, so keep that order in init().
class TestSuggestionsFit : public QObject {
    Q_OBJECT
    FakeDevice *device = nullptr;
    FakeHttpServer *outside = nullptr;
    FakeSuggestions *suggestions = nullptr;
    HomeMain *home = nullptr;

    SuggestionsBar *popup() const { return home->findChild<SuggestionsBar *>(); }
    // Picks the first bar that is visible. The result is null until the layout has shown one, so
    // callers wait for it before they take the field.
    SearchRemoteBar *searchBar() const
    {
        for (SearchRemoteBar *bar : home->findChildren<SearchRemoteBar *>())
            if (bar->isVisible())
                return bar;
        return nullptr;
    }

private slots:
    void init()
    {
        device = new FakeDevice;
        outside = new FakeHttpServer;
        suggestions = new FakeSuggestions;
        QVERIFY(device->start() && outside->listen());
        installPlayState(*device);
        global.port = device->portText();
        LoopbackBases::pointGlobalAt(outside->baseUrl());
        QVERIFY(suggestions->start());
        global.device.setData(device->deviceData());
        home = new HomeMain();
    }
    void cleanup()
    {
        // The window goes first, while the fakes it was set up against still exist. The posted
        // deferred deletes are then run by hand, so that no object waiting for deletion reaches
        // the next test.
        delete home;
        delete suggestions;
        delete outside;
        delete device;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void popupFitsItsRows_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1600 x 1000") << QSize(1600, 1000);
        QTest::newRow("1024 x 768") << QSize(1024, 768);
    }
    void popupFitsItsRows()
    {
        QFETCH(QSize, size);
        home->resize(size);
        home->resizeForWindow(size.width());
        home->show();
        QApplication::setActiveWindow(home);
        QVERIFY(QTest::qWaitForWindowActive(home));
        QTRY_VERIFY(searchBar());
        CustomLineEdit *field = searchBar()->getSearchField();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // Text no word begins with: the service's four common endings.
        QCOMPARE(suggestions->suggestionsFor("xy").size(), 4);
        QTest::keyClicks(field, "xy");
        QListWidget *list = popup()->getListWidget();
        QTRY_COMPARE(list->count(), 4);
        QTRY_VERIFY(popup()->isVisible());

        // Four rows of 70 make 280, and the list's frame is added once for the top and once for
        // the bottom.
        const int frame = 2 * list->frameWidth();
        const int rows = 4 * list->sizeHintForRow(0);
        QCOMPARE(list->sizeHintForRow(0), 70);
        const QRect at = popup()->geometry();
        QVERIFY2(at.height() <= rows + frame, qPrintable(QString("%1 high for %2").arg(at.height()).arg(rows + frame)));
        // The left edge is counted from the right side of the window: 1600 - 577 gives 1023, and
        // 1024 - 577 gives 447.
        QCOMPARE(at, QRect(size.width() - 577, 70, 500, rows + frame));
        // A row that was cut off or scrolled away would reach outside the viewport.
        for (int row = 0; row < list->count(); ++row)
            QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(row))));
    }

    // A list longer than the room ends where the room does.
    void longListTakesTheRoom()
    {
        home->resize(1024, 768);
        home->show();
        QJsonArray many;
        for (int i = 0; i < 20; ++i)
            many.append(QString("suggestion %1").arg(i));
        // Calling the slot directly needs neither typing nor a server. The array has the service's
        // shape, the query first and its suggestions second.
        home->slot_searchSuggestionsChanged(QJsonObject{{"array", QJsonArray{"s", many}}});
        QTRY_VERIFY(popup()->isVisible());
        // Twenty rows of 70 would need 1400, but the room is 768 - 185 = 583, so the height must
        // stop there.
        QCOMPARE(popup()->geometry(), QRect(1024 - 577, 70, 500, 768 - 185));
    }
};

LIRK_TEST(TestSuggestionsFit)

#include "tst_suggestionsfit.moc"
