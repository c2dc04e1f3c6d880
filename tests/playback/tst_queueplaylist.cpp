// The play-queue panel against the fake device: the queue of each source
// and its rows, the thumbnail batches, play from a row, edit mode and the
// deletions, and what the device holds afterwards.
#include "testregistry.h"

#include "core/global.h"
#include "fakedevice.h"
#include "fakedevicefiles.h"
#include "fakedeviceplaystate.h"
#include "fakedevicequeue.h"
#include "playback/queueplaylist.h"
#include "requestidspy.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Bodies that play a row carry this token as lirkToken, and so do the edited music queues. The
// queue reads and the deletions of service rows are compared against bodies without it.
const QString QUEUE_TOKEN = "fake-token-0001";
const int PLAYING = 1; // the position the sample queues play

// Left-menu positions of the sources.
int menuPosition(const QString &p_source)
{
    // A source not listed here yields 0, the default int of QHash::value(), which is also the
    // position of music. A new source therefore needs an entry, or openOn() would quietly put the
    // left menu on music.
    const QHash<QString, int> positions{{"music", 0}, {"lirkTube", 3}, {"tidal", 5}, {"bugs", 6}, {"qobuz", 7}};
    return positions.value(p_source);
}

// The endpoint that reads a source's queue. Playing and deleting use other endpoints, so counting
// requests to this one counts loads and reloads alone. An unlisted source gives an empty string.
QString getEndpoint(const QString &p_source)
{
    const QHash<QString, QString> endpoints{{"music", "music_current_playlist"},
                                            {"lirkTube", "youtubePlay.playlist.get"},
                                            {"tidal", "tidalPlay_get_queue"},
                                            {"bugs", "bugs_get_queue"},
                                            {"qobuz", "qobuz_get_queue"}};
    return endpoints.value(p_source);
}

} // namespace

// A panel and the fake device it reads, with a file server for the covers.
class QueueFixture : public QObject {
    Q_OBJECT
protected:
    // The fixture owns all three through raw pointers. They are set by startAll() and deleted by
    // stopAll(), so helpers and tests may use them only between those two calls.
    FakeDevice *device = nullptr;
    FakeHttpServer *files = nullptr;
    QueuePlayList *panel = nullptr;

    // The order matters. The file server must listen before its port and base URL are read, the
    // device must be started and the globals pointed at it before a panel exists, and the queues
    // are filled before anything can ask for them.
    void startAll()
    {
        device = new FakeDevice;
        QVERIFY(device->start());
        installQueues(*device);
        files = new FakeHttpServer;
        installCoverFiles(*files);
        QVERIFY(files->listen());
        device->pointGlobal();
        global.port_img = QString::number(files->port());
        // Each source starts with five entries whose covers lie on the file server, so a test that
        // sets no queue of its own can count on five rows with the second one playing.
        for (const QString &source : queueSources())
            setQueue(*device, source, sampleQueue(source, 5, files->baseUrl()), PLAYING);
        panel = new QueuePlayList;
        // The click helpers aim at points in the list's viewport, so the rows they target have to
        // be in view at this size.
        panel->resize(550, 900);
    }
    // The panel goes first, since it is the one that talks to both servers. The menu position is
    // put back to 0 because it is global and would otherwise carry over into the next test.
    void stopAll()
    {
        delete panel;
        delete device;
        delete files;
        global.currMainMenuCode = 0;
        // Objects released with deleteLater() would otherwise wait for an event loop to pick them
        // up. Delivering the deferred deletions here keeps leftovers of one test from living on
        // into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QListWidget *list() const { return panel->findChild<QListWidget *>(); }
    // Returns a copy of the record stored under Qt::UserRole, so changing it does not change the
    // row. The row must exist, because item() gives null outside the list and the result is used
    // at once.
    QVariantMap row(int p_row) const { return list()->item(p_row)->data(Qt::UserRole).toMap(); }
    // Collects every marked row instead of stopping at the first. Comparing the result with a
    // one-element list thus proves two things: that row is marked, and no other is.
    QList<int> playingRows() const
    {
        QList<int> rows;
        for (int i = 0; i < list()->count(); ++i) {
            if (row(i).value("d_isPlay").toBool())
                rows.append(i);
        }
        return rows;
    }
    // Finds a button by the text it shows, so a test presses what a user would read. Gives null
    // when no button has that text, and the callers pass the result on unchecked.
    QPushButton *button(const QString &p_text) const
    {
        for (QPushButton *button : panel->findChildren<QPushButton *>()) {
            if (button->text() == p_text)
                return button;
        }
        return nullptr;
    }

    // Opens the panel from the bottom bar with the left menu on the source,
    // and waits for its rows.
    bool openOn(const QString &p_source)
    {
        // Requests of earlier openings stay in the device's record. Counting them first lets the
        // wait below ask for one more, so that an old request cannot satisfy it.
        const int before = device->requests(getEndpoint(p_source)).size();
        global.currMainMenuCode = menuPosition(p_source);
        // Hiding first makes show() a real opening even if the panel is already visible. The flag
        // has to be set again each time, because the panel clears it when it takes its source from
        // the left menu.
        panel->hide();
        panel->flagSetMenuOnShow = true;
        panel->show();
        if (!device->waitFor(getEndpoint(p_source), before + 1))
            return false;
        // The reply has been handled once the panel waits for no request.
        return QTest::qWaitFor([this, p_source] {
            // The row count alone is not enough: going from one five-row queue to another, the old
            // rows would already match. With no request pending as well, the rows are those of the
            // new reply.
            return RequestIdSpy::pendingOf(panel) == 0 && list()->count() == queueItems(*device, p_source).size();
        }, 3000);
    }

    // A left click on a row, at a point given from the row's left and top.
    void clickRow(int p_row, const QPoint &p_at)
    {
        // visualItemRect() is in viewport coordinates, so the click has to go to the viewport and
        // not to the list widget itself.
        const QRect rect = list()->visualItemRect(list()->item(p_row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.topLeft() + p_at);
    }
    void clickTitle(int p_row) { clickRow(p_row, QPoint(150, 20)); }
    // The trash column is measured from the right edge, so the point follows the viewport's width.
    // In edit mode this click deletes the row; outside it, the click does nothing.
    void clickTrash(int p_row) { clickRow(p_row, QPoint(list()->viewport()->width() - 25, 35)); }
    // Switches the source from inside the panel, as opposed to openOn(), which goes through the
    // left menu. The icons are recognised by their currMenuCode property and picked by index, so
    // their order among the panel's children has to match queueSources().
    void clickSource(const QString &p_source)
    {
        const int at = queueSources().indexOf(p_source);
        QList<QWidget *> icons;
        for (QWidget *widget : panel->findChildren<QWidget *>()) {
            if (widget->property("currMenuCode").isValid())
                icons.append(widget);
        }
        QTest::mouseClick(icons.at(at), Qt::LeftButton);
    }
    void setEditMode() { QTest::mouseClick(button("Edit"), Qt::LeftButton); }
};

// Covers which queue is shown and how its rows are filled. init() and cleanup() run around every
// data row, so each one gets a new device, file server and panel, and changes to a queue do not
// reach the next.
class TestQueuePlayListSources : public QueueFixture {
    Q_OBJECT
private slots:
    void init() { startAll(); }
    void cleanup() { stopAll(); }

    void sourceFollowsTheLeftMenu_data()
    {
        QTest::addColumn<int>("menuPosition");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<int>("requestId");
        // Positions 1, 2, 4 and 8 have no queue of their own and fall back to music, with the same
        // code, endpoint and id as position 0. The other ids run from 52 to 55, one per source.
        QTest::newRow("music") << 0 << "clb_music" << "music_current_playlist" << 51;
        QTest::newRow("video shows music") << 1 << "clb_music" << "music_current_playlist" << 51;
        QTest::newRow("radio shows music") << 2 << "clb_music" << "music_current_playlist" << 51;
        QTest::newRow("lirktube") << 3 << "clb_lirkTube" << "youtubePlay.playlist.get" << 52;
        QTest::newRow("podcast shows music") << 4 << "clb_music" << "music_current_playlist" << 51;
        QTest::newRow("tidal") << 5 << "clb_tidal" << "tidalPlay_get_queue" << 53;
        QTest::newRow("bugs") << 6 << "clb_bugs" << "bugs_get_queue" << 54;
        QTest::newRow("qobuz") << 7 << "clb_qobuz" << "qobuz_get_queue" << 55;
        QTest::newRow("setting shows music") << 8 << "clb_music" << "music_current_playlist" << 51;
    }
    void sourceFollowsTheLeftMenu()
    {
        // This local variable hides the menuPosition() helper inside the function, so the
        // assignment below uses the number from the data row.
        QFETCH(int, menuPosition);
        QFETCH(QString, code);
        QFETCH(QString, endpoint);
        QFETCH(int, requestId);
        // The spy is made before the show because the request goes out during it: capture()
        // already reports one when show() has returned.
        RequestIdSpy ids(panel);
        global.currMainMenuCode = menuPosition;
        panel->flagSetMenuOnShow = true;
        panel->show();
        QCOMPARE(panel->getCurrMenuCode(), code);
        // The flag works for one show only. Whoever wants the source to follow the left menu again
        // has to set it again, as openOn() does.
        QVERIFY(!panel->flagSetMenuOnShow);
        QCOMPARE(ids.capture(), 1);
        QVERIFY(device->waitFor(endpoint));
        // The queue request carries nothing, not even the device token.
        QCOMPARE(device->last(endpoint).json(), QJsonObject());
        // The id is polled for, as it becomes known to the spy only some time after the request
        // was captured.
        QTRY_COMPARE(ids.ids(), QList<int>{requestId});
    }

    void tidalRowsAndAnUnchangedQueue()
    {
        setQueue(*device, "tidal", sampleQueue("tidal", 3, files->baseUrl()), 1);
        QVERIFY(openOn("tidal"));
        QCOMPARE(list()->count(), 3);
        QCOMPARE(playingRows(), QList<int>{1});
        QCOMPARE(panel->getCurrPosition(), 1);
        // Titles count from 1 and rows from 0, so row 0 holds track 1. The same shift applies to
        // the sample queues of the other sources.
        QCOMPARE(row(0).value("d_title").toString(), QString("TIDAL track 1"));
        QCOMPARE(row(0).value("d_artist").toString(), QString("Artist A,Artist B"));
        QCOMPARE(row(2).value("d_itemType").toInt(), 2);
        QCOMPARE(row(2).value("d_index").toInt(), 2);

        // The same queue again: the rows stand and no picture is fetched again.
        QListWidgetItem *first = list()->item(0);
        const int pictures = files->requests().size();
        QVERIFY(openOn("tidal"));
        // Comparing the item pointers shows that the rows were not rebuilt. A refill with equal
        // contents would pass any comparison of values, yet would create new items.
        QCOMPARE(list()->item(0), first);
        QTest::qWait(100);
        QCOMPARE(files->requests().size(), pictures);

        // The device moved on: the mark follows its position, on one row only.
        setQueue(*device, "tidal", queueItems(*device, "tidal"), 2);
        QVERIFY(openOn("tidal"));
        QTRY_COMPARE(playingRows(), QList<int>{2});
        // A new position alone does not refill the list either; only the play mark in the existing
        // rows moves.
        QCOMPARE(list()->item(0), first);
    }

    void recordsOfEachSource_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("coverPath");
        // TIDAL is left out because the test above checks its records, with item type 2. Together
        // the two tests cover the types 0 to 4.
        QTest::newRow("music") << "music" << 0 << "Song 1" << "Artist 1" << "/covers/music_1.jpg";
        QTest::newRow("lirktube") << "lirkTube" << 1 << "Video 1" << "Channel 1" << "/covers/lirkTube_1.jpg";
        QTest::newRow("bugs") << "bugs" << 4 << "Bugs track 1" << "Bugs artist" << "/bugs/350/covers/bugs_1.jpg";
        QTest::newRow("qobuz") << "qobuz" << 3 << "Qobuz track 1" << "Qobuz artist" << "/covers/qobuz_1.jpg";
    }
    void recordsOfEachSource()
    {
        QFETCH(QString, source);
        QFETCH(int, itemType);
        QFETCH(QString, title);
        QFETCH(QString, artist);
        QFETCH(QString, coverPath);
        QVERIFY(openOn(source));
        QCOMPARE(row(0).value("d_itemType").toInt(), itemType);
        QCOMPARE(row(0).value("d_title").toString(), title);
        QCOMPARE(row(0).value("d_artist").toString(), artist);
        QCOMPARE(playingRows(), QList<int>{PLAYING});
        // Each cover is fetched from where the entry says, and shown at the row's size.
        QVERIFY(QTest::qWaitFor([&] { return !files->requests(coverPath).isEmpty(); }, 3000));
        // lirkTube covers are shown wide at 60 by 33, the others square at 60 by 60. The size is
        // polled for because the request reaching the server does not yet mean that the picture is
        // in the row.
        const QSize size = source == "lirkTube" ? QSize(60, 33) : QSize(60, 60);
        QTRY_COMPARE(list()->item(0)->data(Qt::DecorationRole).value<QPixmap>().size(), size);
    }

    void directFilesAndSharedMarks_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("smbParamPath");
        QTest::addColumn<bool>("flagShare");
        // SELF stands for the device's own identifier.
        QTest::newRow("this device") << QString("SELF") << QString() << false;
        // A question mark at the end of the host is not part of the identifier, so "SELF?" still
        // means this device, while "other-host?" is a different one and marks the row as shared. A
        // network share path keeps the mark off even though the host differs.
        QTest::newRow("this device with a question mark") << QString("SELF?") << QString() << false;
        QTest::newRow("another host") << QString("other-host?") << QString() << true;
        QTest::newRow("network share") << QString("other-host") << QString("smb://nas/a") << false;
    }
    void directFilesAndSharedMarks()
    {
        QFETCH(QString, host);
        QFETCH(QString, smbParamPath);
        QFETCH(bool, flagShare);
        // Data functions run before init(), when no fake device has been set up yet, so the
        // identifier can only be filled in here. "SELF?" becomes the identifier followed by the
        // question mark, and "other-host" passes through unchanged.
        host.replace("SELF", global.device.getDeviceID());
        setQueue(*device, "music", QJsonArray{directFileQueueEntry("a.flac", host, smbParamPath, "/covers/a.jpg")},
                 0);
        QVERIFY(openOn("music"));
        QCOMPARE(row(0).value("d_isDirect").toBool(), true);
        QCOMPARE(row(0).value("d_isShare").toBool(), flagShare);
        // A direct file shows its file name as the title and leaves the artist empty.
        QCOMPARE(row(0).value("d_title").toString(), QString("a.flac"));
        QCOMPARE(row(0).value("d_artist").toString(), QString());
    }

    void replyForAnotherSourceIsDropped()
    {
        // The music queue answers late; by then the TIDAL queue is shown.
        device->route("music_current_playlist", [this](const FakeHttpServer::Request &) {
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(
                QJsonObject{{"mCurrentPlayPosition", 0}, {"mMusicArr", queueItems(*device, "music")}});
            // Long enough for the switch to TIDAL to happen first. The wait of 500 ms further down
            // is longer than this delay, so the late music reply has come in by the time the rows
            // are checked.
            reply.delayMs = 300;
            return reply;
        });
        global.currMainMenuCode = 0;
        panel->flagSetMenuOnShow = true;
        panel->show();
        clickSource("tidal");
        QCOMPARE(panel->getCurrMenuCode(), QString("clb_tidal"));
        QTRY_COMPARE(list()->count(), 5);
        QVERIFY(device->waitFor("music_current_playlist"));
        QTest::qWait(500);
        // Both queues have five entries, so the row count could not tell them apart. The item type
        // and the title show that the TIDAL rows were not overwritten.
        QCOMPARE(row(0).value("d_itemType").toInt(), 2);
        QCOMPARE(row(0).value("d_title").toString(), QString("TIDAL track 1"));
    }

    void failedReplyClearsTheRowsAndTheCache()
    {
        QVERIFY(openOn("music"));
        device->route("music_current_playlist", FakeHttpServer::Reply::withStatus(500));
        // The menu flag is not set here: the panel is on music already, and a plain reopening is
        // enough to make it read the queue again.
        panel->hide();
        panel->show();
        QTRY_COMPARE(list()->count(), 0);
        // The position is -1 when there are no rows, the same value as after every row has been
        // deleted.
        QCOMPARE(panel->getCurrPosition(), -1);
        // The cache went too: the same queue as before is shown again in full.
        installQueues(*device);
        // If the panel still remembered the earlier queue, this reply would count as unchanged and
        // the list would stay empty. openOn() would then time out waiting for five rows.
        QVERIFY(openOn("music"));
        QCOMPARE(list()->count(), 5);
    }

    void noDeviceSendsNothing()
    {
        // An empty deviceIP stands for having no device. The panel checks this before sending, so
        // nothing at all is captured during the show.
        global.device.setData(QJsonObject{{"deviceIP", ""}});
        RequestIdSpy ids(panel);
        panel->show();
        QCOMPARE(ids.capture(), 0);
    }

    void pressInsideThePanelStaysThere()
    {
        QWidget home;
        // While it has this parent the panel belongs to home, which deletes its children when it
        // goes out of scope. Taking the parent away at the end hands the panel back to stopAll(),
        // which deletes it.
        panel->setParent(&home);
        home.resize(1200, 900);
        home.show();
        panel->show();
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(300, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &press);
        // QWidget's own handler ignores a mouse press, and an ignored press travels on to the
        // parent. Staying accepted means that the panel took it and home never sees it.
        QVERIFY(press.isAccepted());
        panel->setParent(nullptr);
    }

    // "Edit" and "Complete" keep their round border clear of the text,
    // whatever font the system gives.
    void headerButtonsHoldTheirText()
    {
        for (const char *name : {"btn_edit", "btn_ok"}) {
            auto *button = panel->findChild<QPushButton *>(name);
            QVERIFY(button);
            // Applies the style and its font now. Without it the metrics below could measure the
            // text in a font the button does not end up using.
            button->ensurePolished();
            const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
            // Sixteen pixels beyond the text, or eight on each side, with 62 as the lower limit. A
            // text 40 wide would need 56, but the button must still have 62; a text 50 wide needs
            // 66.
            QVERIFY2(button->width() >= textWidth + 16, name);
            QVERIFY(button->width() >= 62);
            QCOMPARE(button->height(), 26);
        }
    }
};

// Watches how covers are loaded in batches. The tests set cover requests arriving at the file
// server against thumbnails put into the rows, or delay single covers to force an unusual order.
class TestQueuePlayListThumbnails : public QueueFixture {
    Q_OBJECT
private:
    // The number of thumbnails put into rows, and for every cover request
    // the number put in before it arrived.
    int applied = 0;
    QList<int> appliedAtRequest;

    // Has to be called after startAll() and before the queue is opened, or the first thumbnails
    // and requests would be missed. Both senders die in stopAll() and take their connections with
    // them, so each test that counts calls it anew.
    void watch()
    {
        connect(list()->model(), &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &, const QModelIndex &, const QVector<int> &p_roles) {
                    // Rows report other changes through the same signal, for example a moved play
                    // mark. Only a changed decoration is a thumbnail.
                    if (p_roles.contains(Qt::DecorationRole))
                        ++applied;
                });
        connect(files, &FakeHttpServer::requestReceived, this,
                [this](const FakeHttpServer::Request &) { appliedAtRequest.append(applied); });
    }

private slots:
    void init()
    {
        startAll();
        // One test object serves all the tests of the class, so the counters would keep the values
        // of the previous test.
        applied = 0;
        appliedAtRequest.clear();
    }
    void cleanup() { stopAll(); }

    void batchesOfThirty()
    {
        // 65 entries make two full batches of 30 and a last one of 5, so both a full and a partial
        // batch are started after another.
        setQueue(*device, "music", sampleQueue("music", 65, files->baseUrl()), 0);
        watch();
        QVERIFY(openOn("music"));
        QTRY_COMPARE_WITH_TIMEOUT(appliedAtRequest.size(), 65, 10000);
        QTRY_COMPARE(applied, 65);
        // Request k belongs to batch k / 30, which starts once the batches before it are all in.
        for (int k = 0; k < appliedAtRequest.size(); ++k)
            QVERIFY2(appliedAtRequest.at(k) >= (k / 30) * 30, qPrintable(QString("request %1").arg(k)));
        QVERIFY(appliedAtRequest.at(30) >= 30);
        QVERIFY(appliedAtRequest.at(29) < 30);
        // Leaves time for a surplus request to show up. A total of 65 then means that no cover was
        // fetched twice.
        QTest::qWait(100);
        QCOMPARE(files->requests().size(), 65);
    }

    void picturesOfAnOlderFillAreIgnored()
    {
        // The first fill's pictures come late, after the second fill's.
        files->route("/covers/old.jpg", [](const FakeHttpServer::Request &p_request) {
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::bytes(fakeCoverPicture(p_request.path), "image/jpeg");
            // Keeps the old picture back until the new one is in place. The wait of 700 ms below
            // outlasts it, so the old picture has arrived when the row is compared.
            reply.delayMs = 400;
            return reply;
        });
        setQueue(*device, "music", QJsonArray{musicQueueEntry("Old", "A", 1, "/covers/old.jpg")}, 0);
        QVERIFY(openOn("music"));
        // Both queues have a single entry, so a late picture meant for row 0 of the first fill
        // would find a row 0 to land in. The number of rows does not protect against that.
        setQueue(*device, "music", QJsonArray{musicQueueEntry("New", "B", 2, "/covers/new.jpg")}, 0);
        QVERIFY(openOn("music"));
        QCOMPARE(row(0).value("d_title").toString(), QString("New"));
        QVERIFY(QTest::qWaitFor([this] { return !files->requests("/covers/new.jpg").isEmpty(); }, 3000));
        QTest::qWait(700);
        // Scaled the same way as the picture in the row, with the aspect ratio ignored and fast
        // transformation, since the pixels are compared exactly.
        QImage expected = QImage::fromData(fakeCoverPicture("/covers/new.jpg"))
                              .scaled(60, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QImage shown = list()->item(0)->data(Qt::DecorationRole).value<QPixmap>().toImage();
        // Both sides are brought to one pixel format, because the way through a pixmap can change
        // the format and equal pictures would then compare as different.
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    }

    void nextBatchStartsAlsoWhenARowWentAway()
    {
        // 35 entries give a first batch of 30 and a second of 5, the covers music_31 to music_35.
        setQueue(*device, "music", sampleQueue("music", 35, files->baseUrl()), 0);
        // The first batch answers slowly, so a row goes while it runs.
        files->route("/covers/music_6.jpg", [](const FakeHttpServer::Request &p_request) {
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::bytes(fakeCoverPicture(p_request.path), "image/jpeg");
            // music_6 belongs to row 5, the very row deleted below. Its delay keeps the first
            // batch open until the row is gone, so the batch has to finish although one of its
            // pictures no longer has a row.
            reply.delayMs = 500;
            return reply;
        });
        QVERIFY(openOn("music"));
        setEditMode();
        clickTrash(5);
        // The rows below the deleted one move up, so the track of music_35 goes from row 34 to row
        // 33. Its cover is expected there at the end, not at the row number it had when the list
        // was filled.
        QCOMPARE(list()->count(), 34);
        for (int i = 31; i <= 35; ++i) {
            const QString path = QString("/covers/music_%1.jpg").arg(i);
            QVERIFY2(QTest::qWaitFor([&] { return !files->requests(path).isEmpty(); }, 5000), qPrintable(path));
        }
        // The pictures landed in the rows they belong to.
        QTRY_COMPARE(list()->item(33)->data(Qt::DecorationRole).value<QPixmap>().toImage().convertToFormat(
                         QImage::Format_RGB32),
                     QImage::fromData(fakeCoverPicture("/covers/music_35.jpg"))
                         .scaled(60, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                         .convertToFormat(QImage::Format_RGB32));
    }
};

// Covers what a click on a row does in and out of edit mode, and checks both sides: the rows shown
// by the panel, and the request body and queue of the fake device.
class TestQueuePlayListEditing : public QueueFixture {
    Q_OBJECT
private slots:
    void init() { startAll(); }
    void cleanup() { stopAll(); }

    void playMusicRow()
    {
        QVERIFY(openOn("music"));
        // Made after the queue was opened, so that it captures the play request and not the load
        // before it.
        RequestIdSpy ids(panel);
        clickTitle(3);
        // The mark moves once the device took the press.
        QCOMPARE(playingRows(), QList<int>{PLAYING});
        QCOMPARE(ids.capture(), 1);
        QVERIFY(device->waitFor("music_current_playlist_play"));
        // Playing a music row sends its position and no entries, as the device already holds the
        // queue. The endpoint also takes modified queues, and playType tells the two uses apart.
        QCOMPARE(device->last("music_current_playlist_play").json(),
                 (QJsonObject{{"playType", "music_current_playlist_only_play"}, {"remotePositionPlay", 3},
                              {"lirkToken", QUEUE_TOKEN}}));
        QTRY_COMPARE(ids.ids(), QList<int>{41});
        QCOMPARE(queuePosition(*device, "music"), 3);
        QCOMPARE(playingRows(), QList<int>{3});
        // Outside edit mode the trash column does nothing.
        clickTrash(2);
        QTest::qWait(100);
        // Deletions in the music queue go through this endpoint too, so an unchanged count rules
        // out a deletion as well as a second play.
        QCOMPARE(device->requests("music_current_playlist_play").size(), 1);
    }

    void playLirkTubeRowSendsTheWholeQueue()
    {
        QVERIFY(openOn("lirkTube"));
        clickTitle(4);
        // For lirkTube, playing a row and deleting one use this same endpoint, and both send the
        // queue. A play gives the row as currentPosition, a deletion gives the new one as
        // remotePositionPlay, which is why that key must be absent here.
        QVERIFY(device->waitFor("youtubePlay.playlist.delete"));
        const QJsonObject body = device->last("youtubePlay.playlist.delete").json();
        QCOMPARE(body.value("currentPosition").toInt(), 4);
        QCOMPARE(body.value("youtube").toArray(), queueItems(*device, "lirkTube"));
        QCOMPARE(body.value("lirkToken").toString(), QUEUE_TOKEN);
        QVERIFY(!body.contains("remotePositionPlay"));
    }

    void playServiceRows_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("itemKey");
        QTest::newRow("tidal") << "tidal" << "tidalPlay_current_playlist" << "tidalModeItem";
        QTest::newRow("bugs") << "bugs" << "bugs_set_queue.single" << "";
        QTest::newRow("qobuz") << "qobuz" << "qobuz_set_queue.single" << "qobuzModeItem";
    }
    void playServiceRows()
    {
        QFETCH(QString, source);
        QFETCH(QString, endpoint);
        QFETCH(QString, itemKey);
        QVERIFY(openOn(source));
        // Read before the click, so the entry expected in the request comes from the queue as it
        // was shown.
        const QJsonArray items = queueItems(*device, source);
        clickTitle(2);
        QCOMPARE(playingRows(), QList<int>{PLAYING});
        QVERIFY(device->waitFor(endpoint));
        QJsonObject expected{{"currentPosition", 2}, {"lirkToken", QUEUE_TOKEN}};
        // An empty itemKey marks the source whose request has no entry in it: Bugs sends the
        // position with a playType. TIDAL and Qobuz send the clicked entry itself, in an array
        // under their own key.
        if (itemKey.isEmpty())
            expected.insert("playType", 3);
        else
            expected.insert(itemKey, QJsonArray{items.at(2)});
        QCOMPARE(device->last(endpoint).json(), expected);
        QTRY_COMPARE(queuePosition(*device, source), 2);
        // Its own answer over, the device's queue is read for the mark.
        QTRY_COMPARE(playingRows(), QList<int>{2});
    }

    void trashThePlayingMusicRow()
    {
        setQueue(*device, "music", sampleQueue("music", 5, files->baseUrl()), 2);
        QVERIFY(openOn("music"));
        const QJsonArray before = queueItems(*device, "music");
        setEditMode();
        QVERIFY(panel->isEditMode());
        QCOMPARE(row(0).value("d_isEditMode").toBool(), true);
        // Taken before the deletion, to prove further down that its answer caused no reload.
        const int reloads = device->requests("music_current_playlist").size();
        clickTrash(2);
        // The row goes at the click, without waiting for the device; the request is only waited
        // for afterwards.
        QCOMPARE(list()->count(), 4);
        // The former fourth row is the playing one now.
        QCOMPARE(playingRows(), QList<int>{2});
        QCOMPARE(row(2).value("d_title").toString(), QString("Song 4"));
        // Rows after the deleted one are renumbered: the last track had index 4 and now has 3.
        // Later clicks depend on these numbers matching the rows.
        QCOMPARE(row(3).value("d_index").toInt(), 3);
        QVERIFY(device->waitFor("music_current_playlist_play"));
        QJsonArray remaining = before;
        remaining.removeAt(2);
        // The whole remaining queue is sent, not the deleted entry. With songs 1, 2, 4 and 5 left,
        // position 2 is Song 4, the track that followed the deleted one.
        QCOMPARE(device->last("music_current_playlist_play").json(),
                 (QJsonObject{{"musicArr", remaining}, {"playType", "music_current_playlist_modify"},
                              {"remotePositionPlay", 2}, {"lirkToken", QUEUE_TOKEN}}));
        QTRY_COMPARE(queueItems(*device, "music"), remaining);
        // In edit mode the answer brings no reload: the edited rows stand.
        QTest::qWait(200);
        QCOMPARE(device->requests("music_current_playlist").size(), reloads);
        QVERIFY(panel->isEditMode());
    }

    // With the device shown as not answering a delete is held back: the
    // rows stay as the device holds them, in edit mode too.
    void deleteHeldBackKeepsTheRows_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("flagChecked"); // the checked rows' delete, else a trash
        QTest::newRow("music trash") << "music" << false;
        QTest::newRow("tidal checked") << "tidal" << true;
        QTest::newRow("tidal trash") << "tidal" << false;
    }
    void deleteHeldBackKeepsTheRows()
    {
        QFETCH(QString, source);
        QFETCH(bool, flagChecked);
        // A failed check returns from the function at once. The guard sets the device back to
        // answering on that way out too, so the following tests do not start with it held back.
        const auto answering = qScopeGuard([] { showDeviceAnswering(); });
        QVERIFY(openOn(source));
        setEditMode();
        // Switched only now, with the queue loaded and edit mode on, so that the deletion is the
        // one thing held back.
        showDeviceNotAnswering();
        if (flagChecked) {
            clickRow(2, QPoint(20, 35));
            QTest::mouseClick(button("Delete"), Qt::LeftButton);
        } else {
            clickTrash(PLAYING);
        }
        // The test expects that nothing happens, and there is no event to wait for. A fixed time
        // gives a wrong change the chance to appear.
        QTest::qWait(200);
        QCOMPARE(list()->count(), 5);
        QCOMPARE(playingRows(), QList<int>{PLAYING});
        QCOMPARE(queueItems(*device, source).size(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(row(i).value("d_index").toInt(), i);
    }

    void trashRowsOfTheOwnQueues_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("playing");
        QTest::addColumn<int>("trash");
        QTest::addColumn<int>("sentPosition");
        QTest::addColumn<int>("markedRow");
        // With row 2 playing, deleting row 0 shifts the playing track to 1, while deleting row 4
        // leaves it at 2. Deleting the playing row keeps the position, as the next track moves
        // into it; if it was the last row, the position goes back to 0.
        QTest::newRow("music: before the playing row") << "music" << 2 << 0 << 1 << 1;
        QTest::newRow("music: after the playing row") << "music" << 2 << 4 << 2 << 2;
        QTest::newRow("music: playing last row") << "music" << 4 << 4 << 0 << 0;
        QTest::newRow("lirktube: the playing row") << "lirkTube" << 1 << 1 << 1 << 1;
    }
    void trashRowsOfTheOwnQueues()
    {
        QFETCH(QString, source);
        QFETCH(int, playing);
        QFETCH(int, trash);
        QFETCH(int, sentPosition);
        QFETCH(int, markedRow);
        setQueue(*device, source, sampleQueue(source, 5, files->baseUrl()), playing);
        QVERIFY(openOn(source));
        const QString endpoint = source == "music" ? "music_current_playlist_play" : "youtubePlay.playlist.delete";
        setEditMode();
        clickTrash(trash);
        QVERIFY(device->waitFor(endpoint));
        const QJsonObject body = device->last(endpoint).json();
        QCOMPARE(body.value("remotePositionPlay").toInt(), sentPosition);
        // The request carries the entries that remain, four of five. The device replaces its queue
        // with them and is not told which one was removed.
        QCOMPARE(body.value(source == "music" ? "musicArr" : "youtube").toArray().size(), 4);
        QCOMPARE(playingRows(), QList<int>{markedRow});
        QCOMPARE(panel->getCurrPosition(), markedRow);
    }

    void trashServiceRows_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("playing");
        QTest::addColumn<int>("trash");
        QTest::addColumn<int>("markedRow");
        // The panel works out the new mark by itself, since the request names only the deleted
        // entry. Playing 4 and deleting 4 gives 0, playing 3 and deleting 1 gives 2, and playing 1
        // and deleting 1 stays at 1.
        QTest::newRow("tidal: the playing last row marks row 0") << "tidal" << 4 << 4 << 0;
        QTest::newRow("bugs: before the playing row") << "bugs" << 3 << 1 << 2;
        QTest::newRow("qobuz: the playing row") << "qobuz" << 1 << 1 << 1;
    }
    void trashServiceRows()
    {
        QFETCH(QString, source);
        QFETCH(int, playing);
        QFETCH(int, trash);
        QFETCH(int, markedRow);
        setQueue(*device, source, sampleQueue(source, 5, files->baseUrl()), playing);
        QVERIFY(openOn(source));
        const QJsonArray before = queueItems(*device, source);
        setEditMode();
        clickTrash(trash);
        QCOMPARE(list()->count(), 4);
        QCOMPARE(playingRows(), QList<int>{markedRow});
        // The three services share one naming pattern, so "tidal" gives
        // "tidalPlay_current_playlist_delete". Music and lirkTube do not follow it and have a test
        // of their own.
        const QString endpoint = source + "Play_current_playlist_delete";
        QVERIFY(device->waitFor(endpoint));
        // totalCnt is the length before the deletion, and deletePosition counts in that old queue
        // too. Unlike the play requests, this body has no lirkToken.
        QCOMPARE(device->last(endpoint).json(),
                 (QJsonObject{{"totalCnt", 5}, {"deletePosition", QJsonArray{trash}},
                              {"deleteArr", QJsonArray{before.at(trash)}}}));
        QTRY_COMPARE(queueItems(*device, source).size(), 4);
    }

    void checksAndSelectAll()
    {
        QVERIFY(openOn("qobuz"));
        auto *selectAll = panel->findChild<QCheckBox *>("checkbox_allSelected");
        setEditMode();
        QVERIFY(selectAll->isVisible());
        QVERIFY(button("Complete")->isVisible());
        QVERIFY(!button("Edit")->isVisible());
        // Edit mode: a click on a row checks it; every row checked checks "Select All".
        for (int i = 0; i < 5; ++i) {
            // Checked before each click, so even with four of five rows checked "Select All" must
            // still be off. Only the fifth click may turn it on.
            QVERIFY(!selectAll->isChecked());
            clickTitle(i);
        }
        QVERIFY(selectAll->isChecked());
        // This point lies on the row's own check box. Clicking a checked row unchecks it, and a
        // single unchecked row is enough to clear "Select All".
        clickRow(2, QPoint(20, 35));
        QVERIFY(!row(2).value("d_isChecked").toBool());
        QVERIFY(!selectAll->isChecked());
        // "Select All" checks every row; nothing was played.
        QTest::mouseClick(selectAll, Qt::LeftButton, {}, QPoint(10, selectAll->height() / 2));
        QVERIFY(selectAll->isChecked());
        for (int i = 0; i < 5; ++i)
            QVERIFY(row(i).value("d_isChecked").toBool());
        QVERIFY(device->requests("qobuz_set_queue.single").isEmpty());
        // "Complete" leaves edit mode and clears the checks.
        QTest::mouseClick(button("Complete"), Qt::LeftButton);
        QVERIFY(!panel->isEditMode());
        QVERIFY(!row(0).value("d_isChecked").toBool());
        QVERIFY(!row(0).value("d_isEditMode").toBool());
    }

    void deleteEveryServiceRow()
    {
        QVERIFY(openOn("tidal"));
        const QJsonArray before = queueItems(*device, "tidal");
        setEditMode();
        // mouseClick() aims at the centre of a widget by default, but a check box reacts only over
        // its indicator and text. The point near the left edge is sure to hit it.
        QTest::mouseClick(panel->findChild<QCheckBox *>("checkbox_allSelected"), Qt::LeftButton, {}, QPoint(10, 25));
        QTest::mouseClick(button("Delete"), Qt::LeftButton);
        QCOMPARE(list()->count(), 0);
        QCOMPARE(panel->getCurrPosition(), -1);
        // The "Delete" button ends edit mode, whereas a click on a row's trash leaves it on.
        QVERIFY(!panel->isEditMode());
        QVERIFY(device->waitFor("tidalPlay_current_playlist_delete"));
        QCOMPARE(device->last("tidalPlay_current_playlist_delete").json(),
                 (QJsonObject{{"totalCnt", 5}, {"deletePosition", QJsonArray{0, 1, 2, 3, 4}}, {"deleteArr", before}}));
        QTRY_VERIFY(queueItems(*device, "tidal").isEmpty());
    }

    void deleteCheckedServiceRows()
    {
        setQueue(*device, "bugs", sampleQueue("bugs", 5, files->baseUrl()), 2);
        QVERIFY(openOn("bugs"));
        setEditMode();
        clickTitle(1);
        clickTitle(2);
        QTest::mouseClick(button("Delete"), Qt::LeftButton);
        // The row after the playing one plays now.
        QCOMPARE(list()->count(), 3);
        // Rows 1 and 2 go, which leaves tracks 1, 4 and 5. The playing track was in row 2, so
        // track 4 takes over, now in row 1.
        QCOMPARE(playingRows(), QList<int>{1});
        QCOMPARE(row(1).value("d_title").toString(), QString("Bugs track 4"));
        QVERIFY(device->waitFor("bugsPlay_current_playlist_delete"));
        // Both positions refer to the queue before the deletion. The second is not reduced for the
        // row removed ahead of it.
        QCOMPARE(device->last("bugsPlay_current_playlist_delete").json().value("deletePosition").toArray(),
                 (QJsonArray{1, 2}));
    }

    void deleteCheckedMusicRows_data()
    {
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<int>("sentPosition");
        QTest::addColumn<QStringList>("sentTitles");
        // Row 2 plays in all three cases, and the new position is 2 less the number of checked
        // rows before it. Rows 0 and 1 give 0, rows 0 and 2 give 1. Rows 2, 3 and 4 would give 2,
        // but only two tracks remain, so the position goes back to 0.
        QTest::newRow("rows before the playing one") << QList<int>{0, 1} << 0
                                                    << QStringList{"Song 3", "Song 4", "Song 5"};
        // The playing track goes: the one after it plays.
        QTest::newRow("the playing row and one before") << QList<int>{0, 2} << 1
                                                       << QStringList{"Song 2", "Song 4", "Song 5"};
        QTest::newRow("the playing last rows") << QList<int>{2, 3, 4} << 0 << QStringList{"Song 1", "Song 2"};
    }
    void deleteCheckedMusicRows()
    {
        QFETCH(QList<int>, checked);
        QFETCH(int, sentPosition);
        QFETCH(QStringList, sentTitles);
        setQueue(*device, "music", sampleQueue("music", 5, files->baseUrl()), 2);
        QVERIFY(openOn("music"));
        setEditMode();
        for (const int i : checked)
            clickTitle(i);
        // Read just before the deletion, so that the one reload caused by its answer can be told
        // from the load in openOn().
        const int reloads = device->requests("music_current_playlist").size();
        QTest::mouseClick(button("Delete"), Qt::LeftButton);
        QVERIFY(!panel->isEditMode());
        QVERIFY(device->waitFor("music_current_playlist_play"));
        const QJsonObject body = device->last("music_current_playlist_play").json();
        QCOMPARE(body.value("remotePositionPlay").toInt(), sentPosition);
        QStringList titles;
        // The title sits one level down, inside the entry's mMusicSongInfo object.
        for (const QJsonValue &entry : body.value("musicArr").toArray())
            titles << entry.toObject().value("mMusicSongInfo").toObject().value("title").toString();
        QCOMPARE(titles, sentTitles);
        // The answer reloads the queue once, which shows what the device holds.
        QVERIFY(device->waitFor("music_current_playlist", reloads + 1));
        QTRY_COMPARE(list()->count(), sentTitles.size());
        QTRY_COMPARE(playingRows(), QList<int>{sentPosition});
        QTest::qWait(100);
        // Exactly one reload follows the "Delete" button. Deleting by trash in edit mode brings
        // none, because there the edited rows are kept.
        QCOMPARE(device->requests("music_current_playlist").size(), reloads + 1);
    }

    void deleteWithoutCheckedRowsSendsNothing()
    {
        QVERIFY(openOn("music"));
        setEditMode();
        QTest::mouseClick(button("Delete"), Qt::LeftButton);
        QVERIFY(!panel->isEditMode());
        // The music queue and the service queues delete through different requests, so the empty
        // selection is tried on one of each kind.
        QVERIFY(openOn("tidal"));
        setEditMode();
        QTest::mouseClick(button("Delete"), Qt::LeftButton);
        QCOMPARE(playingRows(), QList<int>{PLAYING});
        QTest::qWait(100);
        QVERIFY(device->requests("music_current_playlist_play").isEmpty());
        QVERIFY(device->requests("tidalPlay_current_playlist_delete").isEmpty());
    }

    void playWithoutDeviceMovesNothing()
    {
        QVERIFY(openOn("music"));
        // Taken away only after the rows were loaded, since without a device there would be no row
        // to click.
        global.device.setData(QJsonObject{{"deviceIP", ""}});
        clickTitle(4);
        QTest::qWait(100);
        QCOMPARE(playingRows(), QList<int>{PLAYING});
        QVERIFY(device->requests("music_current_playlist_play").isEmpty());
    }

    // With the device shown as not answering a row's play is held back:
    // the mark stays where the device plays, for a service row too; once
    // the device answers again the panel asks where it plays now (it went
    // on meanwhile).
    void playHeldBackMovesNothing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("music") << "music" << "music_current_playlist_play";
        QTest::newRow("tidal") << "tidal" << "tidalPlay_current_playlist";
    }
    void playHeldBackMovesNothing()
    {
        QFETCH(QString, source);
        QFETCH(QString, endpoint);
        const auto answering = qScopeGuard([] { showDeviceAnswering(); });
        QVERIFY(openOn(source));
        showDeviceNotAnswering();
        clickTitle(3);
        QTest::qWait(200);
        QCOMPARE(playingRows(), QList<int>{PLAYING});
        QVERIFY(device->requests(endpoint).isEmpty());

        // The test uses three different positions: 1 was playing, 3 was clicked and 4 is where the
        // device is now. A mark on row 4 can therefore only come from asking the device again.
        setQueue(*device, source, queueItems(*device, source), 4);
        const int asked = device->requests(getEndpoint(source)).size();
        showDeviceAnswering();
        QVERIFY(device->waitFor(getEndpoint(source), asked + 1));
        QTRY_COMPARE(playingRows(), QList<int>{4});
        // The click made while the device was not answering is dropped, not saved up and sent
        // later.
        QVERIFY(device->requests(endpoint).isEmpty());
    }

    // A play the device may have taken though its answer never came is
    // read back: the mark shows where the device plays.
    void playUnansweredIsReadBack()
    {
        const int savedTimeoutMs = global.http_timeoutMs_device;
        // Shortened so that the unanswered request fails quickly. The setting is global, and the
        // guard restores it even if a check fails midway.
        global.http_timeoutMs_device = 500;
        const auto restore = qScopeGuard([&] { global.http_timeoutMs_device = savedTimeoutMs; });
        QVERIFY(openOn("music"));
        // It takes the press, and goes on to the track after it, unheard.
        device->route("music_current_playlist_play", [this](const FakeHttpServer::Request &p_request) {
            // For the click on row 2 the device moves to position 3. That differs from the row
            // clicked and from the one that played before, so the mark has to come from a fresh
            // read of the queue.
            const int row = p_request.json().value("remotePositionPlay").toInt();
            setQueue(*device, "music", queueItems(*device, "music"), row + 1);
            return FakeHttpServer::Reply::hang();
        });
        const int asked = device->requests("music_current_playlist").size();
        clickTitle(2);
        // The reading back starts only after the play request has run into its 500 ms timeout, so
        // this wait is given plenty of room.
        QVERIFY(device->waitFor("music_current_playlist", asked + 1, 5000));
        QTRY_COMPARE(playingRows(), QList<int>{3});
    }
};

// The test classes are defined in a .cpp file with Q_OBJECT, so their moc output is included after
// these lines, where the classes are complete.
LIRK_TEST(TestQueuePlayListSources)
LIRK_TEST(TestQueuePlayListThumbnails)
LIRK_TEST(TestQueuePlayListEditing)
#include "tst_queueplaylist.moc"
