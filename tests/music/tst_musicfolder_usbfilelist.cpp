// A folder of a drive on the device: the listing asked and shown in the
// device's order, library tags found by path, plays and their bodies in
// both modes, cloud favourites per file, and the path bar's way back.
#include "testregistry.h"
#include "testkit.h"

#include "core/global.h"
#include "core/networkhttp.h"
#include "core/sqlitehelper.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedevicefiles.h"
#include "fakedeviceplay.h"
#include "fakedeviceusbfolders.h"
#include "mediadbgenerator.h"
#include "memberfakes.h"
#include "music/musicfolder_usbfilelist.h"
#include "toastprobe.h"
#include "widget/delegate/usbfiledelegate.h"
#include "widget/folder_topdirname.h"
#include "widget/folder_topdirpath.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace Usb = FakeDeviceUsbFolders;

namespace {

const QString USB_TOKEN = QStringLiteral("member-token");
// The fake drive's top folder. In init its listing holds FOLDER as its one entry, so a page opened
// here shows a single row.
const QString ROOT = QStringLiteral("/mnt/usb");
const QString FOLDER = QStringLiteral("/mnt/usb/Music");
// The first three library tracks lie here; the apostrophe and the LIKE
// wildcards must still find their rows.
const QStringList FILES{"/mnt/usb/Music/it's a.flac", "/mnt/usb/Music/100%_b.flac", "/mnt/usb/Music/c.mp3"};
// Left out of the generated library's track paths, so the page finds no row for it and must refuse
// what needs a library track.
const QString NOT_IN_LIBRARY = QStringLiteral("/mnt/usb/Music/unknown.flac");

// Reads the row maps from the list items' Qt::UserRole data, in the order shown. The maps are
// copies, so a change in the page needs a new call; inside QTRY_COMPARE the call is repeated on
// each try.
QList<QVariantMap> usbRowsOf(MusicFolder_USBFileList &p_page)
{
    QList<QVariantMap> rows;
    auto *list = p_page.findChild<QListWidget *>();
    for (int i = 0; i < list->count(); i++)
        rows << list->item(i)->data(Qt::UserRole).toMap();
    return rows;
}

// Keeps the order of the rows, so comparing the result checks sequence as well as content.
QStringList pathsOf(MusicFolder_USBFileList &p_page)
{
    QStringList paths;
    for (const QVariantMap &row : usbRowsOf(p_page))
        paths << row.value("filePath").toString();
    return paths;
}

// Sends the delegate's signal directly instead of a mouse event, so no row has to be painted or
// hit. p_index counts shown rows from 0, folders included; p_type is one of the USBFileDelegate
// button values.
void click(MusicFolder_USBFileList &p_page, int p_index, int p_type)
{
    emit p_page.findChild<USBFileDelegate *>()->signal_clickedBtn(p_index, p_type);
}

} // namespace

// Each test starts with fresh fakes, a member logged in and a small library, all set up by init. A
// test then changes folders or routes before it builds its page, since the page asks the device as
// soon as it gets a folder. The page is a local of the test, so it is gone before cleanup deletes
// the fakes it talks to.
class TestMusicFolderUSBFileList : public QObject
{
    Q_OBJECT

    FakeDevice *device = nullptr;
    // Both fakes are handed to MemberFakes::start in init and deleted in cleanup, so they last for
    // one test.
    FakeCloud *cloud = nullptr;

    // The check answers "not a favourite", so hearts start off. Adding and deleting both answer
    // with p_result; calling this again with "fail" in the middle of a test makes the later
    // changes be refused.
    void serveFavorites(const QString &p_result)
    {
        cloud->route(FakeCloud::LegacyV3, "/track/isfavorite",
                     FakeHttpServer::Reply::json(QJsonObject{{"favorite", false}}));
        for (const QString &path : {"/track/favorite/add", "/track/favorite/delete"})
            cloud->route(FakeCloud::LegacyV3Beta, path, FakeHttpServer::Reply::json(QJsonObject{{"result", p_result}}));
    }

    // Opens the folder and waits until its rows and their replies are in.
    void open(MusicFolder_USBFileList &p_page, int p_rows)
    {
        // The listing comes back through the event loop, hence the retrying compare. p_rows counts
        // shown rows, not served entries, and must be above 0, because a new page's empty list
        // would match 0 before any reply.
        p_page.setData(Usb::folderEntry(FOLDER));
        QTRY_COMPARE(usbRowsOf(p_page).size(), p_rows);
    }

private slots:
    // The fakes come first because the rest is installed on them. Library and folder listings are
    // ready before a test builds its page, so the first listing can already find its tags.
    void init()
    {
        QVERIFY(MemberFakes::start(cloud, device, MemberFakes::DeviceFiles));
        installPlayCommands(*device);
        Usb::install(*device);
        installCoverFiles(device->server());
        FakeCloudMember::logIn("member1", USB_TOKEN);
        serveFavorites("success");

        MediaDbSpec spec;
        // Library ids follow this list from 1: FILES.at(0) becomes track 1 with trackTitle(1),
        // which the tests rely on.
        spec.trackPaths = FILES;
        // SQLite creates a missing database file but not a missing folder, so the folder is made
        // first.
        QDir().mkpath(SqliteHelper::configFolder());
        QString error;
        QVERIFY2(MediaDbGenerator::write(SqliteHelper::pathLirk(), spec, &error), qPrintable(error));
        Usb::setFolder(*device, ROOT, QJsonArray{Usb::folderEntry(FOLDER)});
        // Six entries give five rows, as notes.txt is no music file. Folders and files are mixed
        // on purpose: a page that sorted folders first would fail the order check.
        Usb::setFolder(*device, FOLDER,
                       QJsonArray{Usb::folderEntry(FOLDER + "/Live"), Usb::fileEntry(FILES.at(0)),
                                  Usb::fileEntry(FOLDER + "/notes.txt"), Usb::folderEntry(FOLDER + "/Demo"),
                                  Usb::fileEntry(FILES.at(1)), Usb::fileEntry(FILES.at(2))});
    }

    void cleanup()
    {
        delete device;
        delete cloud;
        // Objects given to deleteLater are normally freed by an event loop. Sending those events
        // here frees them now instead of during the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Follows one folder from the listing request through its rows to three plays: all files,
    // shuffled, and a single row.
    void listsTheFolderAndPlaysItsFiles()
    {
        MusicFolder_USBFileList page(nullptr, true);
        open(page, 5);
        const QJsonObject body = device->last("external_usb").json();
        QCOMPARE(body.value("lirkToken").toString(), device->token());
        // The listing sends this code as a string, while the play body below sends its musicType
        // as a number. QJsonValue compares the type too, so the two forms are not interchangeable.
        QCOMPARE(body.value("musicType"), QJsonValue("10"));
        QCOMPARE(body.value("mediaSrcType").toArray(), QJsonArray::fromStringList(MusicFolder_USBFileList::musicTypes()));
        QCOMPARE(body.value("mediaSrcType").toArray().size(), 22);
        // The request carries the whole entry given to setData, plus two flags which the page
        // adds, both false.
        QJsonObject folder = Usb::folderEntry(FOLDER);
        folder.insert("isNetworkAdd", false);
        folder.insert("isThumbNailGetting", false);
        QCOMPARE(body.value("music").toArray(), QJsonArray{folder});
        // A member is logged in by init, yet the call to the device must not carry the member's
        // authorization.
        QVERIFY(device->last("external_usb").header("Authorization").isEmpty());

        // The device's order stays as it was, with only notes.txt missing.
        QCOMPARE(pathsOf(page), (QStringList{FOLDER + "/Live", FILES.at(0), FOLDER + "/Demo", FILES.at(1), FILES.at(2)}));
        const QList<QVariantMap> rows = usbRowsOf(page);
        QCOMPARE(rows.at(0).value("isFile").toBool(), false);
        // Found by their paths, the apostrophe and wildcards taken as they are.
        QCOMPARE(rows.at(1).value("title").toString(), MediaDbGenerator::trackTitle(1));
        // Row 3 is the second file, because the folder Demo takes row 2.
        QCOMPARE(rows.at(3).value("title").toString(), MediaDbGenerator::trackTitle(2));
        QCOMPARE(rows.at(1).value("id").toInt(), 1);
        QVERIFY(rows.at(1).value("album_art").toString().startsWith("/covers/"));
        // Two digits, a colon and two digits, such as 03:25.
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d$").match(rows.at(1).value("duration").toString()).hasMatch());

        // Of the five rows only the three files are sent; the two folders are left out.
        TestKit::buttonOf(&page, "Play all")->click();
        QVERIFY(device->waitFor("music_network_play"));
        const FakeHttpServer::Request play = device->last("music_network_play");
        QVERIFY(play.header("Authorization").isEmpty());
        const QJsonObject playBody = play.json();
        QCOMPARE(playBody.value("musicType"), QJsonValue(11));
        QCOMPARE(playBody.value("playType"), QJsonValue(20));
        QCOMPARE(playBody.value("musicPlayType"), QJsonValue(15));
        QCOMPARE(playBody.value("mainMenuCode"), QJsonValue(3));
        QCOMPARE(playBody.value("shuffle"), QJsonValue(0));
        const QJsonArray items = playBody.value("music").toArray();
        QCOMPARE(items.size(), 3);
        const QJsonObject first = items.at(0).toObject();
        QCOMPARE(first.value("path").toString(), FILES.at(0));
        QCOMPARE(first.value("name").toString(), QString("it's a.flac"));
        QVERIFY(first.contains("rcloneServer"));
        // The row keeps the cover as a path on the device. The play body turns it into a full
        // address by putting the device's ip and port before that path.
        QCOMPARE(first.value("thumbnail").toString(),
                 "http://" + device->ip() + ":" + device->portText() + rows.at(1).value("album_art").toString());
        QCOMPARE(first.value("isThumbNailGetting"), QJsonValue(false));

        TestKit::buttonOf(&page, "Shuffle play")->click();
        // The second argument is the total seen so far, not the number of new requests: Play all
        // was the first, this is the second.
        QVERIFY(device->waitFor("music_network_play", 2));
        QCOMPARE(device->last("music_network_play").json().value("shuffle"), QJsonValue(1));
        // A row plays alone.
        click(page, 4, USBFileDelegate::BtnRow);
        // Row 4 is the last of the five, c.mp3, and this is the third play in total.
        QVERIFY(device->waitFor("music_network_play", 3));
        QCOMPARE(device->last("music_network_play").json().value("music").toArray().size(), 1);
    }

    // False as the second constructor argument selects video mode. Of the two files served only
    // film.mkv becomes a row; the flac is dropped.
    void videoModePlaysByRowOnly()
    {
        Usb::setFolder(*device, FOLDER, QJsonArray{Usb::fileEntry(FOLDER + "/film.mkv"), Usb::fileEntry(FILES.at(0))});
        MusicFolder_USBFileList page(nullptr, false);
        // isVisible is false for every child of a window that is not shown, so without this the
        // two button checks below would pass whatever the page did.
        page.show();
        open(page, 1);
        // Video mode asks for 39 media types where music mode asks for 22.
        QCOMPARE(device->last("external_usb").json().value("mediaSrcType").toArray().size(), 39);
        QVERIFY(!TestKit::buttonOf(&page, "Play all")->isVisible());
        QVERIFY(!TestKit::buttonOf(&page, "Shuffle play")->isVisible());
        // A video is played through the same command that lists folders, so the count before the
        // click is needed to tell the play from the listing.
        const int listings = device->requests("external_usb").size();
        click(page, 0, USBFileDelegate::BtnRow);
        QVERIFY(device->waitFor("external_usb", listings + 1));
        const QJsonObject body = device->last("external_usb").json();
        QCOMPARE(body.value("playType"), QJsonValue(21));
        // The key is present with an empty string; a missing key would give an undefined value and
        // fail the compare.
        QCOMPARE(body.value("music").toArray().first().toObject().value("thumbnail"), QJsonValue(""));
        QCOMPARE(device->requests("music_network_play").size(), 0);
    }

    void heartsAskAndChangeTheCloud()
    {
        Usb::setFolder(*device, FOLDER, QJsonArray{Usb::fileEntry(FILES.at(0)), Usb::fileEntry(NOT_IN_LIBRARY)});
        MusicFolder_USBFileList page(nullptr, true);
        open(page, 2);
        // One check goes out per file row, also for the file that is not in the library.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/track/isfavorite", 2));
        // QJsonObject returns its keys sorted, so the expected list is alphabetical.
        QCOMPARE(cloud->last(FakeCloud::LegacyV3, "/track/isfavorite").json().keys(),
                 (QStringList{"local_ip", "mac_address", "url"}));
        // Running requests are NetworkHttp children of the page. Once none is left, no check reply
        // can still arrive and blur the result of the clicks below.
        QTRY_VERIFY(page.findChildren<NetworkHttp *>(QString(), Qt::FindChildrenRecursively).isEmpty());

        // The heart turns once the cloud has taken the change.
        click(page, 0, USBFileDelegate::BtnFav);
        // Compared without a wait: the event loop has not run since the click, so the cloud's
        // answer cannot have been handled yet.
        QCOMPARE(usbRowsOf(page).at(0).value("favorites").toBool(), false);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/track/favorite/add"));
        const QJsonObject body = cloud->last(FakeCloud::LegacyV3Beta, "/track/favorite/add").json();
        QCOMPARE(body.value("url").toString(), FILES.at(0));
        QCOMPARE(body.value("favorite"), QJsonValue(true));
        // The client_id is the library id of the track, 1 for FILES.at(0).
        QCOMPARE(body.value("tracks").toArray().first().toObject().value("client_id"), QJsonValue(1));
        QTRY_COMPARE(usbRowsOf(page).at(0).value("favorites").toBool(), true);

        // Refused: the heart stays as it was.
        serveFavorites("fail");
        // The heart is on by now, so the same click asks for a delete instead of an add.
        click(page, 0, USBFileDelegate::BtnFav);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/track/favorite/delete"));
        QTRY_COMPARE(ToastProbe::texts(&page), QStringList{"You cannot change your favorites."});
        QCOMPARE(usbRowsOf(page).at(0).value("favorites").toBool(), true);

        // Outside the library neither the heart nor a playlist can be had.
        click(page, 1, USBFileDelegate::BtnFav);
        click(page, 1, USBFileDelegate::BtnAddPlayList);
        // The first toast, from the refused change above, is still in the list; mid(1) skips it
        // and leaves the two that these clicks made, in click order.
        QTRY_COMPARE(ToastProbe::texts(&page).mid(1),
                     (QStringList{"You cannot change your favorites.", "You cannot add playlists."}));
        QCOMPARE(usbRowsOf(page).at(1).value("favorites").toBool(), false);
    }

    void heartWithoutMemberSendsNothing()
    {
        // Undoes the login made by init, before the page is built.
        FakeCloudMember::logOut();
        Usb::setFolder(*device, FOLDER, QJsonArray{Usb::fileEntry(FILES.at(0))});
        MusicFolder_USBFileList page(nullptr, true);
        open(page, 1);
        click(page, 0, USBFileDelegate::BtnFav);
        QCOMPARE(ToastProbe::texts(&page), QStringList{"You cannot change your favorites."});
        QCOMPARE(usbRowsOf(page).at(0).value("favorites").toBool(), false);
        // Nothing can be waited for when no request is expected, so a stray one gets 100 ms to
        // arrive before the count.
        QTest::qWait(100);
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3Beta, "/track/favorite/add").size(), 0);
    }

    // The check answers after the member pressed the heart: the press wins.
    void lateCheckDoesNotUndoAPress()
    {
        // Replaces the route from init. The reply says "not a favourite" but takes 400 ms, so the
        // click and its add request overtake it.
        cloud->route(FakeCloud::LegacyV3, "/track/isfavorite", [](const FakeHttpServer::Request &) {
            auto reply = FakeHttpServer::Reply::json(QJsonObject{{"favorite", false}});
            reply.delayMs = 400;
            return reply;
        });
        Usb::setFolder(*device, FOLDER, QJsonArray{Usb::fileEntry(FILES.at(0))});
        MusicFolder_USBFileList page(nullptr, true);
        open(page, 1);
        click(page, 0, USBFileDelegate::BtnFav);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/track/favorite/add"));
        QTRY_COMPARE(usbRowsOf(page).at(0).value("favorites").toBool(), true);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/track/isfavorite"));
        // When no request is left, the late "false" has come in too. Only then does the last
        // compare prove that it was ignored.
        QTRY_VERIFY(page.findChildren<NetworkHttp *>(QString(), Qt::FindChildrenRecursively).isEmpty());
        QCOMPARE(usbRowsOf(page).at(0).value("favorites").toBool(), true);
    }

    void folderClicksAndThePathBar()
    {
        MusicFolder_USBFileList page(nullptr, true);
        page.setData(Usb::folderEntry(ROOT));
        QTRY_COMPARE(pathsOf(page), QStringList{FOLDER});
        // Row 0 is a folder, so the same click that plays a file opens it here.
        click(page, 0, USBFileDelegate::BtnRow);
        QTRY_COMPARE(usbRowsOf(page).size(), 5);
        auto *bar = page.findChild<Folder_TopDirPath *>();
        // One element per level: the drive's top folder and Music.
        QCOMPARE(bar->dirNames().size(), 2);

        // Back to the drive's top folder through the first element.
        QTest::mousePress(bar->dirNames().first(), Qt::LeftButton);
        QTRY_COMPARE(pathsOf(page), QStringList{FOLDER});
        // Going back also drops the elements below the chosen one, and the folder is asked for
        // anew.
        QCOMPARE(bar->dirNames().size(), 1);
        QCOMPARE(device->last("external_usb").json().value("music").toArray().first().toObject().value("path"),
                 QJsonValue(ROOT));
    }

    void repliesOfAnEarlierFolderAreDropped()
    {
        // Counts the requests and names each reply's file: the first reply holds from-0.flac, the
        // second from-1.flac, so the rows show which reply filled them.
        int served = 0;
        device->route("external_usb", [this, &served](const FakeHttpServer::Request &p_request) {
            const QString path = p_request.json().value("music").toArray().first().toObject().value("path").toString();
            const QJsonArray entries{Usb::fileEntry(path + "/from-" + QString::number(served) + ".flac")};
            auto reply = FakeHttpServer::Reply::json(QJsonObject{{"externalArr", entries}, {"status", "ok"}});
            // The number is used in the file name before it grows here. Request 0 is held back 300
            // ms and request 1 answers at once, so the replies arrive in reverse order.
            reply.delayMs = served++ == 0 ? 300 : 0;
            return reply;
        });
        MusicFolder_USBFileList page(nullptr, true);
        page.setData(Usb::folderEntry(ROOT));
        // The first request must have reached the device before the folder changes, or the delay
        // could fall on the wrong one.
        QVERIFY(device->waitFor("external_usb"));
        page.setData(Usb::folderEntry(FOLDER));
        QTRY_COMPARE(pathsOf(page), QStringList{FOLDER + "/from-1.flac"});
        // Longer than the 300 ms delay, so the older reply has had its time to arrive and do harm.
        QTest::qWait(400);
        QCOMPARE(pathsOf(page), QStringList{FOLDER + "/from-1.flac"});
    }

    // A drive written on another system names a file in Latin-1, and the
    // device sends those bytes as they are: the folder is listed, that
    // name with U+FFFD in place of its byte, the rest beside it as ever.
    void aNameOfNoValidUtf8IsListedWithTheRest()
    {
        // A QString holds characters, not raw bytes, so the name is set up in valid form and
        // broken only in the finished reply.
        Usb::setFolder(*device, FOLDER,
                       QJsonArray{Usb::fileEntry(FOLDER + QString::fromUtf8("/Caf\xC3\xA9.flac")),
                                  Usb::fileEntry(FILES.at(0))});
        device->route("external_usb", [this](const FakeHttpServer::Request &p_request) {
            FakeHttpServer::Reply reply = Usb::answer(*device, p_request);
            // The two UTF-8 bytes of the accented letter become the one Latin-1 byte, which cannot
            // stand alone before the dot in UTF-8.
            reply.body.replace("Caf\xC3\xA9", "Caf\xE9");
            return reply;
        });
        MusicFolder_USBFileList page(nullptr, true);
        open(page, 2);
        QCOMPARE(pathsOf(page), (QStringList{FOLDER + "/Caf" + QChar(0xFFFD) + ".flac", FILES.at(0)}));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
LIRK_TEST(TestMusicFolderUSBFileList)
#include "tst_musicfolder_usbfilelist.moc"
