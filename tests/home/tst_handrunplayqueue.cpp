// The hand-run device's queue and play bar tell one story: the queue panel
// marks as playing what the bar shows at the start, after next and
// previous, after a play from a row, and after a service plays tracks or
// videos.
#include "testregistry.h"

#include "core/global.h"
#include "core/nowplayingstate.h"
#include "fakedevice.h"
#include "fakedevicebugs.h"
#include "fakedeviceplay.h"
#include "fakedeviceplaystate.h"
#include "fakedeviceqobuz.h"
#include "fakedevicequeue.h"
#include "fakedevicesamplenowplaying.h"
#include "fakedevicetidal.h"
#include "home/sectionbottom.h"
#include "playback/queueplaylist.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Runs the real play bar and queue panel against an in-process fake device that answers over HTTP.
// init() gives the device its handlers, points the application's globals at it and seeds a queue
// before either widget exists. The tests then click in the widgets or post to the device, and wait
// until the polled NowPlayingState carries the expected title. That state is one shared instance,
// so the bar's side is read from it, while the panel and the device's own queues are asked
// directly.
class TestHandrunPlayQueue : public QObject {
    Q_OBJECT
private:
    FakeDevice *device = nullptr;
    SectionBottom *bar = nullptr;
    QueuePlayList *panel = nullptr;

    QString barTitle() const { return NowPlayingState::getInstance()->current().titleName; }
    // Reads the device's memory, not a widget. The entry at the queue's current position goes
    // through serviceTrackNowPlaying(), so titles kept under different keys, such as title and
    // mv_title, come out under the one key titleName.
    QString queueTitle(const QString &p_source) const
    {
        const QJsonObject entry = queueItems(*device, p_source).at(queuePosition(*device, p_source)).toObject();
        return serviceTrackNowPlaying("", entry).value("titleName").toString();
    }
    QPushButton *barButton(const QString &p_type) const
    {
        for (QPushButton *btn : bar->findChildren<QPushButton *>())
            if (btn->property("type").toString() == p_type)
                return btn;
        return nullptr;
    }
    // The panel opened on the music queue, as from the bar with Music chosen.
    void openPanel()
    {
        global.currMainMenuCode = 0;
        panel->flagSetMenuOnShow = true;
        panel->show();
    }
    // The bar shows p_title and the open panel marks it playing.
    bool bothShow(const QString &p_title)
    {
        // Both titles are tested in one condition, so they must match at the same moment. The wait
        // keeps the event loop running, which lets polls and their answers through, and gives
        // false after 5 seconds.
        return QTest::qWaitFor([&] { return barTitle() == p_title && panel->playingTitle() == p_title; }, 5000);
    }

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(device->start());
        installPlayState(*device);
        installPlayCommands(*device);
        installTidalPlay(*device);
        installQobuzPlay(*device);
        FakeDeviceBugs::install(*device);
        installQueues(*device);
        device->pointGlobal();
        global.port_img = device->portText();
        // As the program starts.
        MediaDbSpec spec;
        // The tests count on exactly five entries: going back from Track 1 has to land on Track 5.
        setSampleQueue(*device, spec, 5);
        QVERIFY(setSampleNowPlaying(*device, "MUSIC"));
        bar = new SectionBottom;
        // The bar learns of changes by polling, so small values keep each wait well inside its
        // limit.
        bar->setPollTiming(40, 300);
        panel = new QueuePlayList;
        panel->resize(550, 900);
    }
    void cleanup()
    {
        // The widgets go before the device they talk to. The menu code is global and would
        // otherwise carry over into the next test, and the last call carries out deletions still
        // pending from deleteLater().
        delete panel;
        delete bar;
        delete device;
        global.currMainMenuCode = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void queueMarksWhatTheBarShows()
    {
        openPanel();
        QVERIFY2(bothShow("Track 1"), qPrintable(barTitle() + " / " + panel->playingTitle()));
        barButton("next")->click();
        QVERIFY2(bothShow("Track 2"), qPrintable(barTitle() + " / " + panel->playingTitle()));
        // Two presses with no wait between them: from Track 2 the first leads to Track 1, the
        // second wraps round to the last entry, Track 5.
        barButton("back")->click();
        barButton("back")->click();
        QVERIFY2(bothShow("Track 5"), qPrintable(barTitle() + " / " + panel->playingTitle()));

        // A row played from the panel is what the bar then shows.
        auto *list = panel->findChild<QListWidget *>();
        // Item views take mouse events on their viewport, and visualItemRect() is in its
        // coordinates. Index 2 is the third row, hence Track 3.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).topLeft() + QPoint(150, 20));
        QVERIFY2(bothShow("Track 3"), qPrintable(barTitle() + " / " + panel->playingTitle()));
    }

    // What a service is told to play becomes what plays and its queue's
    // current entry; next goes on within it.
    void servicePlaysBecomeCurrent_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("playType");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Builds a body with two entries, Item 1 and Item 2, starting at position 0. Only the
        // list's key and the title's key vary by service; each entry carries both id and mv_id, so
        // one builder serves all rows.
        const auto items = [](const QString &p_key, const QString &p_titleKey) {
            QJsonArray list;
            for (int i = 1; i <= 2; ++i)
                list.append(QJsonObject{{"id", i}, {"mv_id", i}, {p_titleKey, QStringLiteral("Item %1").arg(i)}});
            return QJsonObject{{"playType", 15}, {"currentPosition", 0}, {p_key, list}};
        };
        QTest::newRow("TIDAL tracks") << "tidalPlay_set_queue" << items("tidalModeItem", "title") << "tidal"
                                      << "TIDAL" << "Item 1" << "Item 2";
        QTest::newRow("TIDAL videos") << "tidalPlay_set_queue.video" << items("tidalVedioItem", "title") << "tidal"
                                      << "TIDAL_VIDEO" << "Item 1" << "Item 2";
        QTest::newRow("Qobuz videos") << "qobuzPlay_set_queue.video" << items("qobuzVedioItem", "title") << "qobuz"
                                      << "QOBUZ_VIDEO" << "Item 1" << "Item 2";
        QTest::newRow("Bugs videos") << "bugs_set_queue.video" << items("mvs", "mv_title") << "bugs"
                                     << "BUGS_MV" << "Item 1" << "Item 2";
    }
    void servicePlaysBecomeCurrent()
    {
        QFETCH(QString, endpoint);
        QFETCH(QJsonObject, body);
        QFETCH(QString, source);
        QFETCH(QString, playType);
        QFETCH(QString, first);
        QFETCH(QString, second);
        // The sample track must be showing first, so that the later change to Item 1 can only come
        // from the post.
        QTRY_COMPARE(barTitle(), QString("Track 1"));
        // Sent as the service's play would send it.
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(QString("http://%1:%2%3").arg(device->ip(), device->portText(),
                                                                   FakeDevice::path(endpoint))));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // The caller owns the reply. Declared after the manager, it is destroyed before it.
        std::unique_ptr<QNetworkReply> reply(manager.post(request, QJsonDocument(body).toJson()));
        QTRY_VERIFY(reply->isFinished());
        QTRY_COMPARE(barTitle(), first);
        QCOMPARE(NowPlayingState::getInstance()->current().playType, playType);
        QCOMPARE(queueTitle(source), first);
        // Had next still acted on the music queue, Track 2 would show here instead of Item 2.
        barButton("next")->click();
        QTRY_COMPARE(barTitle(), second);
        QCOMPARE(queueTitle(source), second);
    }
};

LIRK_TEST(TestHandrunPlayQueue)

#include "tst_handrunplayqueue.moc"
