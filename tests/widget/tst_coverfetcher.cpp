/*
 * Runs a CoverFetcher against a local HTTP server and checks which callbacks it calls and what its
 * finished signal reports. Each test gets a new server from init(), routes its paths first and
 * then fetches, as the answers depend on those routes. The callbacks write into locals of the test
 * by reference, so a test waits for the signal, or for longer than the reply's delay, before it
 * trusts a value or a silence.
 */
#include "fakedevicefiles.h"
#include "fakehttpserver.h"
#include "testregistry.h"
#include "widget/coverfetcher.h"

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Decodes the same bytes the server sends, so a delivered cover can be compared exactly, even in a
// lossy format.
QImage pictureFor(const QString &p_path)
{
    return QImage::fromData(fakeCoverPicture(p_path));
}

} // namespace

class TestCoverFetcher : public QObject {
    Q_OBJECT
private:
    FakeHttpServer *server = nullptr;

    QUrl urlOf(const QString &p_path) const { return QUrl(server->baseUrl() + p_path); }

private slots:
    void init()
    {
        server = new FakeHttpServer;
        QVERIFY(server->listen());
    }
    void cleanup()
    {
        delete server;
        // Objects released with deleteLater() go now, not in the event loop of the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The slow first cover of a key must not overwrite the fast second one.
    void laterFetchSupersedesEarlier()
    {
        FakeHttpServer::Reply slow = FakeHttpServer::Reply::bytes(fakeCoverPicture("/slow.jpg"), "image/jpeg");
        slow.delayMs = 400;
        server->route("/slow.jpg", slow);
        server->route("/fast.jpg", FakeHttpServer::Reply::bytes(fakeCoverPicture("/fast.jpg"), "image/jpeg"));
        server->route("/other.jpg", FakeHttpServer::Reply::bytes(fakeCoverPicture("/other.jpg"), "image/jpeg"));

        QObject owner;
        auto *fetcher = new CoverFetcher(&owner);
        QSignalSpy finished(fetcher, &CoverFetcher::signal_finished);
        QList<QImage> shown;
        QImage otherRow;
        fetcher->fetch(3, urlOf("/slow.jpg"), [&](const QImage &p_image) { shown << p_image; });
        // The first request must have reached the server, so that the second fetch replaces one
        // already under way.
        QVERIFY(server->waitFor("/slow.jpg"));
        fetcher->fetch(3, urlOf("/fast.jpg"), [&](const QImage &p_image) { shown << p_image; });
        // Another key is not superseded by either.
        fetcher->fetch(4, urlOf("/other.jpg"), [&](const QImage &p_image) { otherRow = p_image; });

        // Three fetches give two signals: the superseded one reports nothing.
        QTRY_COMPARE(finished.count(), 2);
        // Longer than the 400 ms delay, so a late slow cover would have shown up in the list by
        // now.
        QTest::qWait(600);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first(), pictureFor("/fast.jpg"));
        QCOMPARE(otherRow, pictureFor("/other.jpg"));
        QCOMPARE(finished.count(), 2);
        QVERIFY(!fetcher->isFetching());
    }

    // A failed or undecodable download calls nothing, so the default stays.
    void badDownloadKeepsDefault_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("html page") << 200 << QByteArray("<html>no picture</html>") << QByteArray("text/html");
        QTest::newRow("empty body") << 200 << QByteArray() << QByteArray("image/jpeg");
        // The body is a good picture, so the status alone has to turn it away.
        QTest::newRow("not found with picture") << 404 << fakeCoverPicture("/x.jpg") << QByteArray("image/jpeg");
        QTest::newRow("server error") << 500 << QByteArray() << QByteArray("text/plain");
    }
    void badDownloadKeepsDefault()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, type);
        server->route("/cover.jpg", FakeHttpServer::Reply::bytes(body, type, status));

        QObject owner;
        auto *fetcher = new CoverFetcher(&owner);
        QSignalSpy finished(fetcher, &CoverFetcher::signal_finished);
        bool flagCalled = false;
        fetcher->fetch(urlOf("/cover.jpg"), [&](const QImage &) { flagCalled = true; });
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!flagCalled);
        // A fetch without a key is reported under key 0.
        QCOMPARE(finished.first().at(0).toInt(), 0);
        QCOMPARE(finished.first().at(1).toBool(), false);
    }

    // A row deleted while its cover is on the way is never called; a
    // dropped key is not either, and the fetcher itself may go first.
    void goneContextOrDropIsNotCalled()
    {
        FakeHttpServer::Reply slow = FakeHttpServer::Reply::bytes(fakeCoverPicture("/a.jpg"), "image/jpeg");
        slow.delayMs = 200;
        server->route("/a.jpg", slow);
        server->route("/b.jpg", slow);

        QObject owner;
        auto *fetcher = new CoverFetcher(&owner);
        QSignalSpy finished(fetcher, &CoverFetcher::signal_finished);
        auto *row = new QObject;
        int calls = 0;
        fetcher->fetch(1, urlOf("/a.jpg"), row, [&](const QImage &) { ++calls; });
        fetcher->fetch(2, urlOf("/b.jpg"), [&](const QImage &) { ++calls; });
        QVERIFY(server->waitFor("/a.jpg"));
        delete row;
        fetcher->drop(2);
        // The fetch whose row is gone still finishes, as failed; the dropped key 2 sends no signal
        // at all.
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toInt(), 1);
        QCOMPARE(finished.first().at(1).toBool(), false);
        QTest::qWait(400);
        QCOMPARE(calls, 0);

        // The widget (and its fetcher) closing mid-fetch is quiet too.
        {
            // The fetcher is a child of this object, so the closing brace destroys it right after
            // the fetch has begun.
            QObject shortLived;
            auto *gone = new CoverFetcher(&shortLived);
            gone->fetch(urlOf("/a.jpg"), [&](const QImage &) { ++calls; });
        }
        QTest::qWait(400);
        QCOMPARE(calls, 0);
    }
};

LIRK_TEST(TestCoverFetcher)
#include "tst_coverfetcher.moc"
