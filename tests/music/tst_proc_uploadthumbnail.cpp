// The track-thumbnail uploader: the picture fetched from the device (or the
// default one in its place), the multipart form naming the tracks, and the
// end signal that comes whatever the cloud answers.
#include "core/networkaccess.h"
#include "testregistry.h"
#include "testkit.h"

#include "core/global.h"
#include "fakecloud.h"
#include "fakecloudaddplaylist.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedevicefiles.h"
#include "memberfakes.h"
#include "music/proc_uploadthumbnail.h"

#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QNetworkAccessManager>
#include <QtTest>

using FakeCloudAddPlaylist::FormPart;

namespace {

// Used for the login, the upload route and the expected Authorization header alike, so the three
// have to agree.
const QString UPLOAD_TOKEN = QStringLiteral("member-token");

// Keeps order and repeats, so a comparison finds a missing, doubled or misplaced part.
QList<QByteArray> namesOf(const QList<FormPart> &p_parts)
{
    QList<QByteArray> names;
    for (const FormPart &part : p_parts)
        names << part.name;
    return names;
}

} // namespace

// The device serves the pictures and the cloud records the uploads; the tests judge the uploader
// by what the cloud received.
class TestProcUploadThumbnail : public QObject
{
    Q_OBJECT

    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;

    // Gives a full address on the fake device, so it can be used only after init() has created
    // that device.
    QString coverUrl(const QString &p_path) const { return device->server().baseUrl() + p_path; }

    // Waits for the one end signal of an upload and returns the parts the
    // cloud received (none when the upload never ended).
    QList<FormPart> runUpload(Proc_UploadThumbnail *p_upload)
    {
        // The callers start the upload before this spy exists. That works because the end signal
        // comes from the event loop and not from within the upload call.
        QSignalSpy ended(p_upload, &Proc_UploadThumbnail::signal_uploadedThumbnail);
        if (!ended.wait(5000))
            return {};
        // Leaves time for a wrong second signal; any count but one gives an empty list, which
        // fails the caller's comparison.
        QTest::qWait(20);
        if (ended.count() != 1)
            return {};
        const QList<FakeHttpServer::Request> uploads = cloud->requests(FakeCloud::LegacyV3, "/file/trackthumbnail");
        return uploads.isEmpty() ? QList<FormPart>() : FakeCloudAddPlaylist::multipartParts(uploads.last());
    }

private slots:
    void init()
    {
        // Creates both fakes, so the cover files, the login and the upload route have to follow
        // it.
        QVERIFY(MemberFakes::start(cloud, device, MemberFakes::Plain));
        installCoverFiles(device->server());
        FakeCloudMember::logIn("member1", UPLOAD_TOKEN);
        FakeCloudAddPlaylist::serveThumbnailUpload(*cloud, UPLOAD_TOKEN);
    }

    void cleanup()
    {
        delete device;
        delete cloud;
        // Carries out pending deleteLater() calls now, so that they do not reach into the next
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void multipleNamesEveryTrack_data()
    {
        QTest::addColumn<QStringList>("playUrls");
        QTest::addColumn<QList<QByteArray>>("parts");
        // The space and the umlaut show that a path arrives unchanged as UTF-8. Three tracks make
        // 3 + 3 + 1 = 7 parts; without tracks the picture still goes out alone.
        QTest::newRow("three") << QStringList{"/mnt/a.flac", "/mnt/b c.flac", "/mnt/ü.flac"}
                               << QList<QByteArray>{"playUrl", "playUrl", "playUrl", "macAddress", "macAddress",
                                                    "macAddress", "file"};
        QTest::newRow("none") << QStringList() << QList<QByteArray>{"file"};
    }
    void multipleNamesEveryTrack()
    {
        QFETCH(QStringList, playUrls);
        QFETCH(QList<QByteArray>, parts);
        Proc_UploadThumbnail upload;
        upload.uploadThumbnail_multiple(coverUrl("/covers/album_3.jpg"), playUrls);
        const QList<FormPart> received = runUpload(&upload);
        QCOMPARE(namesOf(received), parts);
        // The parts are grouped, not paired: with three tracks, the path of track 1 is part 1 and
        // its device id is part 3 + 1 = 4.
        for (int i = 0; i < playUrls.size(); i++) {
            QCOMPARE(QString::fromUtf8(received.at(i).body), playUrls.at(i));
            QCOMPARE(received.at(playUrls.size() + i).body, global.device.getDeviceID().toUtf8());
        }
        QCOMPARE(QImage::fromData(received.last().body, "JPG").size(), QSize(300, 300));
        const FakeHttpServer::Request request = cloud->last(FakeCloud::LegacyV3, "/file/trackthumbnail");
        QCOMPARE(request.header("Authorization"), ("Bearer " + UPLOAD_TOKEN).toUtf8());
        // One fetch of the cover serves all the tracks.
        QCOMPARE(device->server().count("/covers/album_3.jpg"), 1);
        QTRY_VERIFY(TestKit::leftThumbnailFiles().isEmpty());
    }

    // A picture that cannot be had is replaced by the 200-pixel default; a
    // cloud that fails still ends the upload.
    void outcomesEndTheUpload_data()
    {
        QTest::addColumn<int>("coverStatus");
        QTest::addColumn<int>("cloudStatus");
        QTest::addColumn<int>("uploadedSize");
        QTest::newRow("cover") << 200 << 200 << 300;
        // The first 200 is the cloud's status, the second the edge of the default picture in
        // pixels.
        QTest::newRow("cover missing") << 404 << 200 << 200;
        QTest::newRow("cloud fails") << 200 << 500 << 300;
    }
    void outcomesEndTheUpload()
    {
        QFETCH(int, coverStatus);
        QFETCH(int, cloudStatus);
        QFETCH(int, uploadedSize);
        if (coverStatus != 200)
            device->server().route("/covers/a.jpg", [coverStatus](const FakeHttpServer::Request &p_request) {
                // An error page that is a picture all the same.
                return FakeHttpServer::Reply::bytes(fakeCoverPicture(p_request.path), "image/jpeg", coverStatus);
            });
        // Replaces the accepting route that init() has set up.
        if (cloudStatus != 200)
            FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyV3, "/file/trackthumbnail", UPLOAD_TOKEN,
                                              QJsonObject{{"result", "fail"}}, cloudStatus);
        Proc_UploadThumbnail upload;
        upload.uploadThumbnail_single(coverUrl("/covers/a.jpg"), "/mnt/usb/a.flac");
        const QList<FormPart> received = runUpload(&upload);
        QCOMPARE(namesOf(received), (QList<QByteArray>{"playUrl", "macAddress", "file"}));
        QCOMPARE(received.first().body, QByteArray("/mnt/usb/a.flac"));
        // For the missing cover the error page would decode as a picture, so a size of 200 proves
        // that the status was looked at and not only the bytes.
        QCOMPARE(QImage::fromData(received.last().body, "JPG").size(), QSize(uploadedSize, uploadedSize));
        QTRY_VERIFY(TestKit::leftThumbnailFiles().isEmpty());
    }

    void unreachableCoverUploadsTheDefault()
    {
        Proc_UploadThumbnail upload;
        upload.uploadThumbnail_single("not a url", "/mnt/usb/a.flac");
        const QList<FormPart> received = runUpload(&upload);
        // If the upload never ended, the list is empty and value(2) gives an empty part, so the
        // sizes differ and the test fails without reading past the end.
        QCOMPARE(QImage::fromData(received.value(2).body, "JPG").size(), QSize(200, 200));
    }

    // The upload goes through the thread's shared manager, not one of its
    // own per upload.
    void uploadUsesTheSharedManager()
    {
        Proc_UploadThumbnail upload;
        int sentByShared = 0;
        // With the upload as context the connection ends together with it, while the shared
        // manager lives on.
        connect(NetworkAccess::manager(), &QNetworkAccessManager::finished, &upload, [&] { sentByShared++; });
        // The picture is handed over directly, so no cover download passes through the manager and
        // the count of 1 is the upload alone.
        upload.uploadThumbnail(QPixmap(":images/def_mus_200.png"), {"/mnt/usb/a.flac"});
        QVERIFY(upload.findChildren<QNetworkAccessManager *>().isEmpty());
        QCOMPARE(runUpload(&upload).size(), 3);
        QCOMPARE(sentByShared, 1);
    }

    // Two uploads side by side each send their own picture.
    void uploadsSideBySideKeepTheirPictures()
    {
        Proc_UploadThumbnail first;
        Proc_UploadThumbnail second;
        device->server().route("/covers/missing.jpg", FakeHttpServer::Reply::withStatus(404));
        // Both are started before the event loop runs again, so they really overlap.
        first.uploadThumbnail_single(coverUrl("/covers/album_1.jpg"), "/first.flac");
        second.uploadThumbnail_single(coverUrl("/covers/missing.jpg"), "/second.flac");
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/file/trackthumbnail", 2));
        // The uploads may arrive in either order, so the widths are kept by track path. With
        // swapped pictures the first track would show 200 and the second 300.
        QMap<QByteArray, int> sizeByTrack;
        for (const FakeHttpServer::Request &request : cloud->requests(FakeCloud::LegacyV3, "/file/trackthumbnail")) {
            const QList<FormPart> parts = FakeCloudAddPlaylist::multipartParts(request);
            sizeByTrack.insert(parts.first().body, QImage::fromData(parts.last().body, "JPG").width());
        }
        QCOMPARE(sizeByTrack, (QMap<QByteArray, int>{{"/first.flac", 300}, {"/second.flac", 200}}));
        QTRY_VERIFY(TestKit::leftThumbnailFiles().isEmpty());
    }
};

LIRK_TEST(TestProcUploadThumbnail)
#include "tst_proc_uploadthumbnail.moc"
