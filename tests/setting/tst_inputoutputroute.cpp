// The input/output page as the settings section opens it: a new page and
// a new reading on every visit, drawn from the fake device's modes, and a
// reading answered after the next visit is lost with its page.
#include "inputoutputfixture.h"
#include "testregistry.h"

#include "setting/settingmain.h"

#include <QStackedWidget>

using namespace IoFixture;

class TestInputOutputRoute : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<FakeDevice> device;

    // Counts only direct children of the stack, which are the pages it holds itself. It shows
    // whether repeated visits pile up old pages.
    static int ioPagesIn(SettingMain &p_section)
    {
        return p_section.findChild<QStackedWidget *>()
            ->findChildren<SettingInputOutput *>(QString(), Qt::FindDirectChildrenOnly)
            .size();
    }

private slots:
    void cleanup()
    {
        device.reset();
        // The global device data outlives this test, so it is blanked to keep the next test from
        // addressing a device that is gone.
        global.device.setData(QJsonObject{{"deviceIP", ""}, {"deviceID", ""}, {"deviceType", ""}});
        TestKit::flushDeletes();
    }

    void eachVisitReadsAndDrawsTheDevicesModes()
    {
        device = std::make_unique<FakeDevice>();
        QVERIFY(startModel(*device, "DV237"));
        FakeDeviceInputOutput::setModes(*device, 130, "0,0,0,0,0,0,1,0", 4);
        SettingMain section;
        for (int visit = 1; visit <= 3; ++visit) {
            section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "inputOutput"}});
            // The visit number is also the expected number of reads, so a visit that reused an
            // earlier reading would time out here.
            QVERIFY(device->waitFor("in.out.mode.get", visit));
            QVERIFY(settle(*section.inputOutputPage()));
            QCOMPARE(section.currentPage(), section.inputOutputPage());
        }
        // A page waiting for its deferred deletion is still a child of the stack, so the count is
        // right only after the flush.
        TestKit::flushDeletes();
        QCOMPARE(ioPagesIn(section), 1);
        SettingInputOutput *page = section.inputOutputPage();
        QCOMPARE(selectedButtons(*page), (QList<int>{6, 16, 17, 18, 19}));
        // QWIDGETSIZE_MAX is Qt's value for no upper limit, so the section may stretch the page.
        QCOMPARE(page->maximumWidth(), QWIDGETSIZE_MAX);
        QCOMPARE(page->minimumWidth(), 684);

        // A press changes the device; the next visit draws what it holds.
        press(*page, 3);
        QVERIFY(device->waitFor("input.mode.set"));
        QVERIFY(settle(*page));
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "display"}});
        // This visit builds another page, so from here on the page is asked from the section again
        // instead of using the old pointer.
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "inputOutput"}});
        QVERIFY(device->waitFor("in.out.mode.get", 4));
        QVERIFY(settle(*section.inputOutputPage()));
        // Pressing 3 set input mode 1, drawn as buttons 3 and 4. The outputs 16 to 19 are those
        // from before the press.
        QCOMPARE(selectedButtons(*section.inputOutputPage()), (QList<int>{3, 4, 16, 17, 18, 19}));
    }

    void aReadingAnsweredAfterTheNextVisitIsLost()
    {
        device = std::make_unique<FakeDevice>();
        QVERIFY(startModel(*device, "DV468"));
        int reads = 0;
        device->route("in.out.mode.get", [&reads](const FakeHttpServer::Request &) {
            const bool flagFirst = ++reads == 1;
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(QJsonObject{
                {"funcMode", flagFirst ? 2 : 1}, {"internalMode", "1,0,0"}, {"outputMode", flagFirst ? 2 : 1}});
            reply.delayMs = flagFirst ? 400 : 0;
            return reply;
        });
        SettingMain section;
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "inputOutput"}});
        QVERIFY(device->waitFor("in.out.mode.get"));
        // The second visit starts while the first reading is still unanswered.
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "inputOutput"}});
        QVERIFY(device->waitFor("in.out.mode.get", 2));
        QVERIFY(settle(*section.inputOutputPage()));
        // Outlasts the 400 ms delay, so the first answer has come by now. If it were drawn,
        // buttons 3 and 22 would replace the expected ones.
        QTest::qWait(600);
        QCOMPARE(selectedButtons(*section.inputOutputPage()), (QList<int>{1, 2, 23}));
    }
};

LIRK_TEST(TestInputOutputRoute)
#include "tst_inputoutputroute.moc"
