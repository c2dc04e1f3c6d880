// The downloader ends every fetch in downloaded(), relays the progress and
// fetches only http(s) addresses.
#include "fakehttpserver.h"
#include "testregistry.h"

#include "core/filedownloader.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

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
};

LIRK_TEST(TestFileDownloader)
#include "tst_filedownloader.moc"
