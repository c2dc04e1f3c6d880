// The three views of what plays, wired as the shell wires them, against the
// fake device: once the device moves to another item, one poll reply brings
// the same title to the now-playing bar, the full-screen page and the
// playing row of the open queue panel.
#include "playbackfixture.h"
#include "testregistry.h"

#include "fakedeviceplaystate.h"
#include "fakedevicequeue.h"
#include "fakedevicevideooutput.h"
#include "home/sectionbottom.h"
#include "playback/playfullscreenrelation.h"
#include "playback/queueplaylist.h"
#include "widget/clickablelabel.h"

#include <QJsonArray>
#include <QtTest>

// Drives one change of track from the fake device to three views and checks that they agree on the
// title. The bar polls the device and signals the changed item, and the page is fed by that signal
// through the connection made in init(). The queue panel is checked by the title of its playing
// row, so the device's queue and its play state must name the same entry. The test first brings
// the views to "First", then moves the device on and waits for "Second".
class TestNowPlayingViews : public PopupFixture {
    Q_OBJECT

    SectionBottom *bar = nullptr;
    PlayFullScreenRelation *page = nullptr;
    QueuePlayList *queue = nullptr;

    // Looks through the labels by text, so the test does not depend on the name of the title
    // label. The titles have to be short, because a label that elides its text would no longer
    // match.
    bool barShows(const QString &p_title) const
    {
        for (ClickableLabel *label : bar->findChildren<ClickableLabel *>())
            if (label->text() == p_title)
                return true;
        return false;
    }

    // Builds the play state in the two shapes the device uses. For TIDAL the track is JSON text
    // inside a string, for example {"id": 2, "title": "Second"}; the title is inserted as it is,
    // so it must hold no quotes or backslashes. Otherwise the id is in the fifth thumbnail entry,
    // for example "audioId:2".
    static QJsonObject nowPlayingData(const QString &p_playType, const QString &p_title, int p_id)
    {
        QJsonObject data{{"playType", p_playType}, {"titleName", p_title}, {"artistName", "Artist"},
                         {"duration", "200000"},   {"curPosition", "0"},   {"isPlaying", true}};
        if (p_playType == "TIDAL")
            data.insert("subAppCurrentData", QString(R"({"id": %1, "title": "%2"})").arg(p_id).arg(p_title));
        else
            data.insert("thumbnail", QJsonArray{"", "", "isShareFile:false", "", QString("audioId:%1").arg(p_id)});
        return data;
    }

private slots:
    void init()
    {
        startFakes();
        installPlayState(*device);
        installQueues(*device);
        installVideoOutput(*device);
        device->pointGlobal();
        bar = new SectionBottom;
        // QTRY checks give up after five seconds by default, so the bar must poll often enough for
        // a change to arrive within that time.
        bar->setPollTiming(40, 300);
        page = new PlayFullScreenRelation;
        queue = new QueuePlayList;
        // As the shell hands a changed item to the page.
        connect(bar, &SectionBottom::signal_changedCurrPlayTrack, page, &PlayFullScreenRelation::setDataPlayFullScreen);
    }

    void cleanup()
    {
        // The views go before the fakes, so that the bar is no longer polling when the device is
        // deleted.
        delete queue;
        delete page;
        delete bar;
        stopFakes();
        // The test sets this global, and the next one must not inherit the position.
        global.currMainMenuCode = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The ids 1 and 2 in the entries are the ones the test gives to the play state, so queue and
    // play state describe the same tracks.
    void oneReplyReachesAllThree_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("playType");
        QTest::addColumn<int>("menuPosition");
        QTest::addColumn<QJsonArray>("entries");

        QTest::newRow("music") << "music" << "MUSIC" << 0
                               << QJsonArray{musicQueueEntry("First", "Artist", 1, ""),
                                             musicQueueEntry("Second", "Artist", 2, "")};
        QTest::newRow("TIDAL") << "tidal" << "TIDAL" << 5
                               << QJsonArray{tidalQueueEntry(1, "First", {"Artist"}),
                                             tidalQueueEntry(2, "Second", {"Artist"})};
    }

    void oneReplyReachesAllThree()
    {
        QFETCH(QString, source);
        QFETCH(QString, playType);
        QFETCH(int, menuPosition);
        QFETCH(QJsonArray, entries);

        setQueue(*device, source, entries, 0);
        setNowPlaying(*device, nowPlayingData(playType, "First", 1));
        QTRY_VERIFY(barShows("First"));
        // The position and the flag are set before show(), so that the panel opens on the source
        // whose queue was filled: 0 for music, 5 for TIDAL.
        global.currMainMenuCode = menuPosition;
        queue->flagSetMenuOnShow = true;
        queue->show();
        // Seeing "First" in the panel before the move proves that the later "Second" came from the
        // change and not from the first load.
        QTRY_COMPARE(queue->playingTitle(), QString("First"));

        // The device moves on to the next entry of its queue.
        setQueue(*device, source, entries, 1);
        // The play state changes after the queue, so a poll that reports "Second" finds the queue
        // already standing on its second entry.
        setNowPlaying(*device, nowPlayingData(playType, "Second", 2));
        QTRY_VERIFY(barShows("Second"));
        QTRY_COMPARE(page->getTitle(), QString("Second"));
        QTRY_COMPARE(queue->playingTitle(), QString("Second"));
    }
};

LIRK_TEST(TestNowPlayingViews)
#include "tst_nowplayingviews.moc"
