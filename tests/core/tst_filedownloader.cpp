// The downloader ends every fetch in downloaded(), relays the progress,
// fetches only http(s) addresses, reports only its newest fetch, and puts
// a body into its target file only when it came whole.
#include "fakehttpserver.h"
#include "testkit.h"
#include "testregistry.h"

#include "core/filedownloader.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

namespace {

// Both halves of a body, the second this much after the first.
const int DOWNLOAD_HALF_GAP_MS = 300;

FakeHttpServer::Reply bodyInHalves(char p_fill)
{
    FakeHttpServer::Reply reply = FakeHttpServer::Reply::bytes(QByteArray(1000, p_fill), "image/jpeg");
    reply.halfGapMs = DOWNLOAD_HALF_GAP_MS;
    return reply;
}

} // namespace

class TestFileDownloader : public QObject {
    Q_OBJECT
private slots:
    void deliversDataAndRelaysProgress()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        const QByteArray bytes(256 * 1024, 'x');
        server.route("/cover.jpg", FakeHttpServer::Reply::bytes(bytes, "image/jpeg"));

        FileDownloader downloader;
        QVERIFY(downloader.downloadedData().isEmpty());
        QSignalSpy done(&downloader, &FileDownloader::downloaded);
        QSignalSpy progress(&downloader, &FileDownloader::signal_downloading);
        downloader.setImageURL(QUrl(server.baseUrl() + "/cover.jpg"));
        QVERIFY(done.wait());
        QCOMPARE(downloader.downloadedData(), bytes);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toLongLong(), qint64(bytes.size()));
        QCOMPARE(progress.last().at(1).toLongLong(), qint64(bytes.size()));
    }

    void failuresEndInDownloadedWithNoData_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("unreachable") << "unreachable";
        QTest::newRow("local file refused") << "file";
        QTest::newRow("no URL") << "empty";
    }
    void failuresEndInDownloadedWithNoData()
    {
        QFETCH(QString, kind);
        QUrl url;
        QTemporaryFile local;
        if (kind == "unreachable") {
            FakeHttpServer server;
            QVERIFY(server.listen());
            url = QUrl(server.baseUrl() + "/gone.jpg");
        } else if (kind == "file") {
            QVERIFY(local.open());
            local.write("local secret");
            local.flush();
            url = QUrl::fromLocalFile(local.fileName());
        }
        // Constructed with the URL: the fetch starts at once.
        FileDownloader downloader(url);
        QSignalSpy done(&downloader, &FileDownloader::downloaded);
        QVERIFY(done.wait());
        QVERIFY(downloader.downloadedData().isEmpty());
    }

    // Asked again while a fetch runs: the first is dropped unreported,
    // and the second is judged on its own bytes, into memory or into a file
    // that keeps its old content unless the new body came whole.
    void aNewFetchDropsTheOneBefore_data()
    {
        QTest::addColumn<bool>("flagFile");
        QTest::addColumn<bool>("flagSecondWhole");
        QTest::newRow("memory, second whole") << false << true;
        QTest::newRow("memory, second cut off") << false << false;
        QTest::newRow("file, second whole") << true << true;
        QTest::newRow("file, second cut off") << true << false;
    }
    void aNewFetchDropsTheOneBefore()
    {
        QFETCH(bool, flagFile);
        QFETCH(bool, flagSecondWhole);
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/a", bodyInHalves('A'));
        FakeHttpServer::Reply second = bodyInHalves('B');
        // Announces 1000 bytes, sends 500 and closes: with the first
        // fetch's 500 counted in, it would pass for whole.
        if (!flagSecondWhole)
            second.mode = FakeHttpServer::Mode::Truncate;
        server.route("/b", second);
        QTemporaryDir dir;
        const QString path = dir.filePath("cover.jpg");
        FileDownloader downloader;
        if (flagFile) {
            TestKit::writeFile(path, "old");
            downloader.setTargetFile(path);
        }
        QSignalSpy done(&downloader, &FileDownloader::downloaded);
        downloader.setImageURL(QUrl(server.baseUrl() + "/a"));
        // /a is answered, its second half still to come: /a cannot end
        // before the event loop runs again.
        QVERIFY(server.waitFor("/a"));
        QVERIFY(done.isEmpty());
        downloader.setImageURL(QUrl(server.baseUrl() + "/b"));
        if (flagFile) {
            // While /b comes, the old file is there as it was.
            QTRY_VERIFY_WITH_TIMEOUT(server.count("/b") == 1, 10000);
            QCOMPARE(TestKit::readFile(path), QByteArray("old"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 10000);
        QCOMPARE(done.count(), 1);
        QCOMPARE(downloader.isSucceeded(), flagSecondWhole);
        const QByteArray expected = flagSecondWhole ? QByteArray(1000, 'B') : QByteArray();
        if (flagFile) {
            QVERIFY(downloader.downloadedData().isEmpty());
            QCOMPARE(TestKit::readFile(path), flagSecondWhole ? expected : QByteArray("old"));
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cover.jpg"});
        } else {
            QCOMPARE(downloader.downloadedData(), expected);
        }
        // The rest of /a would have come by now: it is never reported.
        QTest::qWait(2 * DOWNLOAD_HALF_GAP_MS);
        QCOMPARE(done.count(), 1);
    }
};

LIRK_TEST(TestFileDownloader)
#include "tst_filedownloader.moc"
