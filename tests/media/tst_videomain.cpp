// The video section through its router: the title and tabs, the album grid
// asked again after a failed reply, the album page, the search over the
// local library copy and the Folder tab in video mode.
#include "testregistry.h"

#include "core/constants.h"
#include "core/linker.h"
#include "core/sqlitehelper.h"
#include "fakedevicenetworkshares.h"
#include "fakedeviceusbfolders.h"
#include "fakedevicevideo.h"
#include "librarydbfixture.h"
#include "music/musicfolder.h"
#include "music/musicfolder_usb.h"
#include "music/musicfolder_usbfilelist.h"
#include "testkit.h"
#include "tilefixture.h"
#include "toastprobe.h"
#include "video/videodetail.h"
#include "video/videohome.h"
#include "video/videomain.h"
#include "video/videosearch.h"
#include "widget/delegate/usbfiledelegate.h"
#include "widget/framevideo.h"
#include "widget/topmenubar.h"
#include "widget/topmenusubitem.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QtTest>

namespace {

// The subclass makes the section's navigation calls public and reads its bar, page stack and
// history, so the tests can drive it as the shell would and then look at the outcome.
class VideoSection : public VideoMain
{
public:
    using VideoMain::goToBackPage;
    using VideoMain::goToMoveNewOrderPage;
    TopMenuBar *bar() const { return topMenuBar; }
    QWidget *currentPage() const { return stackedWidget_content->currentWidget(); }
    QStringList history() const { return list_pageCode; }
    // The tabs are read from the bar at each call, so the list is empty while a page such as the
    // album or search page hides them.
    QStringList tabs() const
    {
        QStringList names;
        for (TopMenuSubItem *item : topMenuBar->getSubItems())
            names << item->getSubMenuCode() + ":" + item->getButton()->text();
        return names;
    }
};

const QStringList sectionTabs{"home:Home", "folder:Folder"};

// The local library copy with one video per (album, title) pair.
void writeVideoTable(const QList<QPair<QString, QString>> &p_videos)
{
    // A file left from before is removed, since CREATE TABLE would fail on an existing table, and
    // the folder is made because SQLite does not create one.
    const QString path = SqliteHelper::pathLirk();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    {
        // The connection has its own name, so the default one is not touched. The inner block ends
        // the life of the database and query objects before removeDatabase, which needs a
        // connection that nothing uses any more.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "videofixture");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("CREATE TABLE video (_id INTEGER, album TEXT, title TEXT, _data TEXT)"));
        int id = 1;
        for (const auto &video : p_videos) {
            // Bound values carry names such as "it's here" and "50% off" into the table unchanged,
            // with no quoting to get wrong.
            query.prepare("INSERT INTO video VALUES (?, ?, ?, ?)");
            query.addBindValue(id++);
            query.addBindValue(video.first);
            query.addBindValue(video.second);
            query.addBindValue(QString("/storage/video/%1.mp4").arg(id));
            QVERIFY(query.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("videofixture");
}

// The order of the rows is kept, so comparing the result with a list checks the sorting too. A row
// without an album would give an empty string.
QStringList albumsOf(const QJsonArray &p_rows)
{
    QStringList albums;
    for (const QJsonValue &row : p_rows)
        albums << row.toObject().value("album").toString();
    return albums;
}

} // namespace

// Each test gets a fresh fake device and builds its section after setting the device's replies or
// the library file, because the section opens on Home and asks for the grid straight away.
// Navigation is checked at once, while whatever depends on a reply is awaited with the QTRY
// macros.
class TestVideoMain : public QObject
{
    Q_OBJECT
private:
    // Created in init and deleted in cleanup, which run around every test row, so no request count
    // or route carries over.
    FakeDevice *device = nullptr;

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(TileFixture::startDevice(*device));
        installVideoAlbums(*device);
        setVideoGroup(*device, "Holiday", QJsonArray{QJsonObject{{"id", 1}, {"videoTitle", "Beach"}}});
    }
    void cleanup()
    {
        delete device;
        device = nullptr;
        // The library copy is a file outside the device, so it has to be removed here, or the next
        // test would search this one's videos.
        QFile::remove(SqliteHelper::pathLirk());
        TestKit::flushDeletes();
    }

    void opensOnHomeAndAsksAgainAfterAFailedGrid()
    {
        // The failing reply is set before the section exists, because building the section already
        // sends the first request.
        device->route("video_data", FakeHttpServer::Reply::withStatus(500));
        VideoSection section;
        QVERIFY(device->waitFor("video_data"));
        QCOMPARE(device->last("video_data").json().value("pagingCnt"), QJsonValue("50"));
        QTest::qWait(200); // the failed reply handled
        QCOMPARE(section.bar()->getMenuName(), QString("Video"));
        QCOMPARE(section.bar()->getMainMenuCode(), 4);
        QCOMPARE(section.tabs(), sectionTabs);
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), QString("home"));
        QCOMPARE(section.history(), QStringList{"home"});
        QCOMPARE(section.currentPage(), section.homePage());

        // Another visit of Home after the failure asks again and fills the grid.
        installVideoAlbums(*device);
        // Home is left and entered again, and the second visit finds an empty grid and asks once
        // more.
        section.goToMoveNewOrderPage({{KEY_PAGE_CODE, "folder"}});
        section.goToMoveNewOrderPage({{KEY_PAGE_CODE, "home"}});
        QTRY_COMPARE(section.homePage()->tileCount(), 1);
        section.goToMoveNewOrderPage({{KEY_PAGE_CODE, "home"}});
        // The grid is filled by now, so this last visit must not ask. The wait gives a wrong third
        // request time to arrive; the expected two are the failed one and the retry.
        QTest::qWait(100);
        QCOMPARE(device->requests("video_data").size(), 2);
    }

    void albumPageHidesTheTabsAndFolderBringsThemBack()
    {
        VideoSection section;
        QTRY_COMPARE(section.homePage()->tileCount(), 1);
        auto *tile = section.homePage()->findChild<FrameVideo *>();
        // The tile learns its videos from a separate group reply. Waiting for the count of 1 keeps
        // the click from running ahead of that reply.
        QTRY_COMPARE(tile->getVideoCount(), 1);
        TileFixture::clickCover(tile);

        QTRY_COMPARE(section.currentPage(), static_cast<QWidget *>(section.detailPage()));
        QCOMPARE(section.bar()->getMenuName(), QString("Holiday"));
        QVERIFY(section.tabs().isEmpty());
        // The album page is a step on top of Home, so Home stays in the history beneath it.
        QCOMPARE(section.history(), (QStringList{"home", "videoInfo"}));

        section.goToMoveNewOrderPage({{KEY_PAGE_CODE, "folder"}});
        QCOMPARE(section.bar()->getMenuName(), QString("Video"));
        QCOMPARE(section.tabs(), sectionTabs);
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), QString("folder"));
    }

    void searchFindsAlbumsLiterally_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("albums");
        // "Abba live" has two rows but is listed once, "Crab" matches inside the album name, and
        // "Zoo" is found by its title "Cabaret". Case does not matter, and the result is sorted by
        // name although "Crab" was written first.
        QTest::newRow("name or title") << "ab" << QStringList{"Abba live", "Crab", "Zoo"};
        QTest::newRow("quote") << "it's" << QStringList{"it's here"};
        // Taken as an SQL wildcard, the percent sign would also let in "500 off", which is in the
        // table for that reason.
        QTest::newRow("percent") << "50%" << QStringList{"50% off"};
        // As a wildcard the underscore stands for any one character and would match "axb" too.
        QTest::newRow("underscore") << "a_b" << QStringList{"a_b"};
        QTest::newRow("none") << "qq" << QStringList{};
    }
    void searchFindsAlbumsLiterally()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, albums);
        writeVideoTable({{"Crab", "one"}, {"Abba live", "two"}, {"Abba live", "three"}, {"Zoo", "Cabaret"},
                         {"it's here", "x"}, {"its", "y"}, {"50% off", "z"}, {"500 off", "w"}, {"a_b", "v"},
                         {"axb", "u"}});
        VideoSection section;
        // The checks below follow without waiting, so the search has to be carried out within the
        // emit itself.
        emit Linker::getInstance()->signal_search(text);
        QCOMPARE(section.currentPage(), static_cast<QWidget *>(section.searchPage()));
        QCOMPARE(section.bar()->getMenuName(), QString("'%1' Search Result").arg(text));
        QVERIFY(section.tabs().isEmpty());
        QCOMPARE(albumsOf(section.searchPage()->selectAlbums()), albums);
        QCOMPARE(section.searchPage()->tileCount(), albums.size());
        QLabel *noResult = nullptr;
        for (QLabel *label : section.searchPage()->findChildren<QLabel *>())
            if (label->text() == QLatin1String("No results found"))
                noResult = label;
        QVERIFY(noResult);
        // isVisibleTo asks whether the message would show if the search page did. The section is
        // never shown in this test, so isVisible would be false in either case. The label's parent
        // is checked, as that is what must be hidden when there are results.
        QCOMPARE(noResult->parentWidget()->isVisibleTo(section.searchPage()), albums.isEmpty());
    }

    // The library as the device ships it, converted as the shell converts it.
    void searchFindsTheVideosOfTheDevicesLibrary()
    {
        MediaDbSpec spec;
        spec.videos = 4;
        QString error;
        QVERIFY2(LibraryDbFixture::install(spec, {}, &error), qPrintable(error));
        setGeneratedVideoGroups(*device, spec);
        VideoSection section;
        emit Linker::getInstance()->signal_search("video 3");
        // The album is called just "video", which does not contain the text "video 3", so the hit
        // has to come from a video inside it.
        QCOMPARE(albumsOf(section.searchPage()->selectAlbums()), QStringList{"video"});
        QCOMPARE(section.searchPage()->tileCount(), 1);
        // The home page's tiles ask for their own groups meanwhile, each on a
        // connection of its own, so the search's request need not come last.
        const auto searchAsked = [this] {
            // The whole list of group requests is searched for the filter "video", and QTRY_VERIFY
            // repeats the search until it turns up or the time runs out.
            for (const FakeHttpServer::Request &request : device->requests("video_group_data"))
                if (request.json().value("filter").toString() == QLatin1String("video"))
                    return true;
            return false;
        };
        QTRY_VERIFY(searchAsked());
    }

    void searchKeepsThirtyAlbumsAndRefusesOneLetter()
    {
        QList<QPair<QString, QString>> videos;
        // The albums are written from 40 down to 1, so a right order cannot come from the order of
        // the rows. Two padded digits, such as "Album 07", make order by text the same as order by
        // number.
        for (int i = 40; i > 0; --i)
            videos.append({QString("Album %1").arg(i, 2, 10, QChar('0')), "clip"});
        writeVideoTable(videos);
        VideoSection section;
        section.resize(1200, 800);
        emit Linker::getInstance()->signal_search("album");
        const QStringList found = albumsOf(section.searchPage()->selectAlbums());
        // All 40 albums match, and the limit must apply after the sorting: the 30 kept are 01 to
        // 30, not the first 30 rows written, which are 40 to 11.
        QCOMPARE(found.size(), 30);
        QCOMPARE(found.first(), QString("Album 01"));
        QCOMPARE(found.last(), QString("Album 30"));

        // A search text of one letter is refused before any navigation, so the history is
        // unchanged and a message appears instead.
        const QStringList before = section.history();
        emit Linker::getInstance()->signal_search("a");
        QCOMPARE(section.history(), before);
        QTRY_VERIFY(ToastProbe::texts(&section).contains("Please enter at least two letters for the search word."));
    }

    void folderTabBrowsesAndPlaysVideos()
    {
        // The device's shares and folders are set up before the section is built, so each request
        // it makes finds its reply in place.
        FakeDeviceUsbFolders::install(*device);
        FakeDeviceNetworkShares::install(*device);
        FakeDeviceNetworkShares::setRoots(*device, {FakeDeviceNetworkShares::driveRecord("USB", "/storage")});
        FakeDeviceUsbFolders::addSampleTree(*device);

        VideoSection section;
        section.goToMoveNewOrderPage({{KEY_PAGE_CODE, "folder"}, {"contentStep", ""}});
        auto *folder = qobject_cast<MusicFolder *>(section.folderPage());
        QVERIFY(folder);
        // The Folder tab uses the music section's folder page, and this flag is what tells its
        // video use apart.
        QVERIFY(!folder->isMusicMode());
        QCOMPARE(section.currentPage(), static_cast<QWidget *>(folder));

        const QJsonObject videoFolder = FakeDeviceUsbFolders::folderEntry("/storage/video");
        // A step and a folder entry together lead straight to that folder's listing, without
        // clicking down from the roots.
        section.goToMoveNewOrderPage({{KEY_PAGE_CODE, "folder"}, {"contentStep", "usb_0"}, {"data", videoFolder}});
        QCOMPARE(folder->currentPage(), folder->deviceFileListPage());
        QTRY_COMPARE(folder->deviceFileListPage()->findChild<QListWidget *>()->count(), 3);

        // Emitting the delegate's signal stands in for a click on a row, with no need for a
        // painted list. Rows count from 0, so 1 is the second of the three, expected below as
        // video_2.mp4.
        emit folder->deviceFileListPage()->findChild<USBFileDelegate *>()->signal_clickedBtn(1, USBFileDelegate::BtnRow);
        // The roots and the listings share the endpoint; the play is the one with a play type.
        QTRY_VERIFY(device->last("external_usb").json().contains("playType"));
        const QJsonObject play = device->last("external_usb").json();
        QCOMPARE(play.value("playType"), QJsonValue(21));
        QCOMPARE(play.value("music").toArray().first().toObject().value("path"),
                 QJsonValue("/storage/video/video_2.mp4"));

        // Back walks the folder's own steps, then home.
        section.goToBackPage();
        QCOMPARE(folder->currentPage(), folder->rootsPage());
        // The first back moved inside the folder page, from the listing to its roots. With no
        // inner step left, this one leaves the folder for Home.
        section.goToBackPage();
        QCOMPARE(section.currentPage(), static_cast<QWidget *>(section.homePage()));
    }
};

LIRK_TEST(TestVideoMain)
#include "tst_videomain.moc"
