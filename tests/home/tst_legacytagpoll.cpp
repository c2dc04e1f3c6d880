// A device that plays a file tagged in Latin-1 or EUC-KR sends its title as
// those bytes, no valid UTF-8: the bar shows the title with each such byte
// as U+FFFD and the rest of its text, and the device stays answering, poll
// after poll; commands still go.
#include "testregistry.h"

#include "core/nowplayingstate.h"
#include "fakedevice.h"
#include "fakedeviceplaystate.h"
#include "home/sectionbottom.h"
#include "requestidspy.h"
#include "widget/clickablelabel.h"

#include <QPushButton>
#include <QtTest>

namespace {

// The poll's answer as such a device writes it, p_title as it is.
QByteArray recordWithTitle(const QByteArray &p_title)
{
    return "{\"code\":\"G0000\",\"data\":{\"playType\":\"MUSIC\",\"titleName\":\"" + p_title
        + "\",\"artistName\":\"Trio\",\"duration\":\"300000\",\"curPosition\":\"1000\",\"isPlaying\":true,"
          "\"repeatMode\":0,\"shuffleMode\":0}}";
}

} // namespace

class TestLegacyTagPoll : public QObject {
    Q_OBJECT
    FakeDevice *device = nullptr;
    SectionBottom *bar = nullptr;

    ClickableLabel *labelShowing(const QString &p_text) const
    {
        for (ClickableLabel *label : bar->findChildren<ClickableLabel *>())
            if (label->text() == p_text || label->toolTip() == p_text)
                return label;
        return nullptr;
    }

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(device->start());
        installPlayState(*device);
        device->pointGlobal();
    }
    void cleanup()
    {
        delete bar;
        bar = nullptr;
        delete device;
        device = nullptr;
        NowPlayingState::getInstance()->reset();
    }

    void theTitleIsShownAndTheDeviceAnswers_data()
    {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Latin-1") << QByteArray("Caf\xE9 Noir") << QString("Caf") + QChar(0xFFFD) + " Noir";
        // "노래" in EUC-KR: a lone continuation byte, then three bytes that
        // happen to be valid UTF-8 of another syllable.
        QTest::newRow("EUC-KR") << QByteArray("\xB3\xEB\xB7\xA1 Live")
                                << QString(QChar(0xFFFD)) + QChar(0xBDE1) + " Live";
    }
    void theTitleIsShownAndTheDeviceAnswers()
    {
        QFETCH(QByteArray, title);
        QFETCH(QString, shown);
        device->route("get_current_state", FakeHttpServer::Reply::bytes(recordWithTitle(title), "application/json"));
        bar = new SectionBottom;
        bar->setPollTiming(40, 300);
        bar->resize(1024, 100);
        bar->show();
        QTRY_VERIFY(labelShowing(shown));
        // More polls than make a device "not answering", each one taken.
        const int polls = device->requests("get_current_state").size();
        QVERIFY(device->waitFor("get_current_state", polls + 5, 5000));
        QVERIFY(NowPlayingState::getInstance()->isDeviceAnswering());
        QVERIFY(labelShowing(shown));
        QVERIFY(labelShowing("Trio"));

        RequestIdSpy ids(bar);
        for (QPushButton *button : bar->findChildren<QPushButton *>())
            if (button->property("type").toString() == "next")
                button->click();
        QCOMPARE(ids.capture(), 1);
        QVERIFY(device->waitFor("current_play_state"));
    }
};

LIRK_TEST(TestLegacyTagPoll)
#include "tst_legacytagpoll.moc"
