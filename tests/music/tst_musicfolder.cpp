// The Folder tab shell against the fake device: which page its navigation
// message opens, the favourite-folder bar (its requests, buttons, place and
// failures), the way back to the roots, and share addresses that reach the
// history without a login.
#include "testregistry.h"

#include "core/global.h"
#include "core/linker.h"
#include "fakedevice.h"
#include "fakedevicefavoritefolders.h"
#include "fakedevicenetworkshares.h"
#include "fakedeviceusbfolders.h"
#include "music/musicfolder.h"
#include "music/musicfolder_filelist.h"
#include "music/musicfolder_usb.h"
#include "music/musicfolder_usbfilelist.h"
#include "netdriverecorder.h"
#include "testkit.h"
#include "widget/folder_topdirname.h"
#include "widget/folder_topdirpath.h"
#include "widget/mediafiletree.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

namespace Favs = FakeDeviceFavoriteFolders;
namespace Shares = FakeDeviceNetworkShares;

namespace {

// One favourite in the form the device lists it. Whether it is a local or a network folder follows
// from the path alone.
QJsonObject folderFavorite(const QString &p_name, const QString &p_path)
{
    return QJsonObject{{"albumFavName", p_name}, {"albumFavPath", p_path}};
}

// The favourites without the edit button that shares the bar with them. Tests index the result by
// the favourite's place in the device's list.
QList<QPushButton *> favoriteButtonsOf(MusicFolder &p_page)
{
    QList<QPushButton *> buttons;
    for (QPushButton *button : p_page.favoriteBar()->findChildren<QPushButton *>())
        if (button->objectName() != QLatin1String("btn_edit"))
            buttons << button;
    return buttons;
}

// The roots listings only; folder listings share the endpoint.
int rootListingsOf(FakeDevice &p_device)
{
    // A folder listing names the media types it wants under "mediaSrcType"; the request for the
    // roots has no such key, which is what tells the two apart.
    int count = 0;
    for (const FakeHttpServer::Request &request : p_device.requests(Shares::endpoint_roots))
        count += request.json().contains("mediaSrcType") ? 0 : 1;
    return count;
}

QStringList pathBarNamesOf(MusicFolder_FileList *p_list)
{
    QStringList names;
    for (Folder_TopDirName *element : p_list->pathBar()->dirNames())
        names << element->getDirName();
    return names;
}

} // namespace

// Each test function gets a new fake device from init, and each test builds its own Shell, so the
// request counts passed to waitFor start at zero.
class TestMusicFolder : public QObject {
    Q_OBJECT

    FakeDevice *device = nullptr;
    QTcpServer closedProbe;

    // The page as the music router makes it: a 1,200-pixel bar above it.
    struct Shell {
        QWidget top;
        MusicFolder *page;
        explicit Shell(bool p_flagMusic)
        {
            // The bar gets its size before the page is built, because the place of the favourite
            // bar is worked out from these 1,200 by 70 pixels.
            top.resize(1200, 70);
            page = new MusicFolder(&top, p_flagMusic);
            page->resize(1200, 600);
        }
        // The page is also a child of top. This body runs before the members are destroyed, and
        // deleting a child removes it from its parent, so it is not deleted twice.
        ~Shell() { delete page; }
    };

    void setFavorites(int p_count)
    {
        QJsonArray favorites;
        for (int i = 0; i < p_count; i++)
            favorites << folderFavorite(QString("Fav %1").arg(i), QString("/storage/a/f%1").arg(i));
        Favs::setFolders(*device, favorites);
    }

    // p_requests counts all favourite requests since init, not just new ones. The buttons need a
    // wait of their own, as the device has seen the request before the page handles the reply.
    void waitForFavorites(MusicFolder &p_page, int p_requests, int p_buttons)
    {
        QVERIFY(device->waitFor(Favs::endpoint_get, p_requests));
        QTRY_COMPARE(favoriteButtonsOf(p_page).size(), p_buttons);
    }

private slots:
    // The routes are installed before any page can ask, and the global device data then points at
    // the fake. The roots are one USB drive and one share with a stored login.
    void init()
    {
        NetDriveRecorder::install();
        device = new FakeDevice;
        QVERIFY(device->start());
        FakeDeviceUsbFolders::install(*device);
        Shares::install(*device);
        Favs::install(*device);
        device->pointGlobal();
        global.flagConnected = true;
        Shares::setRoots(*device, QJsonArray{Shares::driveRecord("usb_a", "/storage/a"),
                                             Shares::shareRecord("127.0.0.2", "music/", "u", "secret")});
    }

    // Undoes the process-wide state as well, since the flag and the recorder would otherwise carry
    // over into the tests that follow.
    void cleanup()
    {
        global.flagConnected = false;
        delete device;
        device = nullptr;
        NetDriveRecorder::uninstall();
        TestKit::flushDeletes();
    }

    // The contentStep picks the page: empty opens the roots, "usb_0" the device's file list,
    // "fav_network_1" the network list. An unknown step leaves the current page in place.
    void navigationMessageChoosesThePage()
    {
        Shell shell(true);
        MusicFolder &page = *shell.page;
        page.setDataABSPage({{"pageCode", "folder"}, {"contentStep", ""}});
        QVERIFY(device->waitFor(Shares::endpoint_roots, 1));
        QCOMPARE(page.currentPage(), page.rootsPage());

        const QJsonObject folder = FakeDeviceUsbFolders::folderEntry("/storage/a");
        page.setDataABSPage({{"pageCode", "folder"}, {"contentStep", "usb_0"}, {"data", folder}});
        QCOMPARE(page.currentPage(), page.deviceFileListPage());
        // The roots' own list shares the endpoint and may arrive after the
        // listing: the listing is the one with the media types.
        QJsonObject listing;
        // The lambda is called anew at each poll, and the listing it finds stays in the outer
        // variable for the check below.
        QTRY_VERIFY([&] {
            for (const FakeHttpServer::Request &request : device->requests("external_usb"))
                if (request.json().contains("mediaSrcType"))
                    listing = request.json();
            return !listing.isEmpty();
        }());
        QCOMPARE(listing.value("music").toArray().first().toObject().value("path").toString(), QString("/storage/a"));
        // The page keeps the message that opened it, so the step can be read back.
        QCOMPARE(page.getDataJson().value("contentStep").toString(), QString("usb_0"));

        page.setDataABSPage({{"pageCode", "folder"},
                             {"contentStep", "fav_network_1"},
                             {"favName", "jazz"},
                             {"albumFavPath", "smb://nas/music/jazz"}});
        QCOMPARE(page.currentPage(), page.networkFileListPage());
        // The "smb:" is cut and the two slashes stay, which gives the path form used for opening
        // the share.
        QCOMPARE(page.networkFileListPage()->tree()->getRootPath(), QString("//nas/music/jazz"));
        // The path bar starts at the favourite's name; the host and the folders above it do not
        // appear.
        QCOMPARE(pathBarNamesOf(page.networkFileListPage()), QStringList{"jazz"});

        page.setDataABSPage({{"pageCode", "folder"}, {"contentStep", "somewhere"}});
        QCOMPARE(page.currentPage(), page.networkFileListPage());
    }

    void favoriteBarButtonsAndPlace()
    {
        Shell shell(true);
        MusicFolder &page = *shell.page;
        QJsonArray favorites;
        for (int i = 0; i < 6; i++)
            favorites << folderFavorite(QString("Folder %1").arg(i), QString("/storage/a/f%1").arg(i));
        // The seventh favourite tests two things: a name too long for its button, and a scheme in
        // capitals that must still count as a network address.
        favorites << folderFavorite("A rather long favourite folder name indeed", "SMB://nas/x");
        Favs::setFolders(*device, favorites);
        page.setDataABSPage({{"pageCode", "folder"}, {"contentStep", ""}});
        waitForFavorites(page, 1, 7);

        QCOMPARE(page.favoriteBar()->parentWidget(), &shell.top);
        QVERIFY(page.favoriteBar()->isVisible() || !shell.top.isVisible());
        // The bar sits at the right end of the top bar over its full height: 707 + 493 = 1200.
        QCOMPARE(page.favoriteBar()->geometry(), QRect(707, 0, 493, 70));
        const QList<QPushButton *> buttons = favoriteButtonsOf(page);
        QCOMPARE(buttons.first()->property("contentStep").toString(), QString("fav_usb_0"));
        // The number is the place in the whole list and not within its kind: the only network
        // favourite is number 6, after the local ones 0 to 5.
        QCOMPARE(buttons.last()->property("contentStep").toString(), QString("fav_network_6"));
        QCOMPARE(buttons.last()->size(), QSize(125, 38));
        // A name that does not fit is cut and ends in an ellipsis character. The limit of 115
        // leaves 10 of the button's 125 pixels free.
        QVERIFY(buttons.last()->text().endsWith(QChar(0x2026)));
        QVERIFY(buttons.last()->fontMetrics().horizontalAdvance(buttons.last()->text()) <= 115);

        // The edit button hands on what the device listed.
        QSignalSpy edit(&page, &MusicFolder::signal_clickedFavoriteFolderEdit);
        page.favoriteBar()->findChild<QPushButton *>("btn_edit")->click();
        // The device's array is passed on unchanged, so the editor gets the full name and not the
        // shortened button text.
        QCOMPARE(edit.first().first().toJsonArray(), favorites);

        // A failed reply keeps the buttons; an empty list removes them.
        device->route(Favs::endpoint_get, FakeHttpServer::Reply::withStatus(500));
        emit Linker::getInstance()->signal_favoriteFolderChanged();
        QVERIFY(device->waitFor(Favs::endpoint_get, 2));
        // The request has arrived but the failure may not be handled yet; without the pause the
        // check could run too early.
        QTest::qWait(100);
        QCOMPARE(favoriteButtonsOf(page).size(), 7);
        // Puts the working route back in place of the failing one. The request that failed counts
        // too, so the next is the third.
        Favs::install(*device);
        Favs::setFolders(*device, QJsonArray());
        emit Linker::getInstance()->signal_favoriteFolderChanged();
        waitForFavorites(page, 3, 0);
    }

    void favoriteButtonsOpenTheirFolder()
    {
        Shell shell(true);
        MusicFolder &page = *shell.page;
        Favs::setFolders(*device, QJsonArray{folderFavorite("Album 1", "/storage/a/Album 1"),
                                             folderFavorite("jazz", "smb://u:p@nas/music/jazz")});
        page.setDataABSPage({{"pageCode", "folder"}, {"contentStep", ""}});
        waitForFavorites(page, 1, 2);
        // clickedSubTab carries the record that the history keeps, so it shows what a click would
        // leave there.
        QSignalSpy steps(&page, &AbstractPage::clickedSubTab);

        favoriteButtonsOf(page).at(0)->click();
        QCOMPARE(page.currentPage(), page.deviceFileListPage());
        QJsonObject step = steps.last().first().toJsonObject();
        QCOMPARE(step.value("contentStep").toString(), QString("fav_usb_0"));
        const QJsonObject record = step.value("data").toObject();
        QCOMPARE(record.value("path").toString(), QString("/storage/a/Album 1"));
        // Compared as a QJsonValue because toBool() would also give false for a missing key; here
        // the key must exist.
        QCOMPARE(record.value("isServer"), QJsonValue(false));
        QVERIFY(!record.contains("isDir"));

        // Stored with a login by another client: it opens, and neither the
        // history nor the path bar carries the login.
        favoriteButtonsOf(page).at(1)->click();
        QCOMPARE(page.currentPage(), page.networkFileListPage());
        step = steps.last().first().toJsonObject();
        QCOMPARE(step.value("contentStep").toString(), QString("fav_network_1"));
        QCOMPARE(step.value("albumFavPath").toString(), QString("smb://nas/music/jazz"));
        MediaFileTree *tree = page.networkFileListPage()->tree();
        // The login leaves the address but is not lost: it is handed to the file tree, which needs
        // it to open the share.
        QCOMPARE(tree->getSmbId(), QString("u"));
        QCOMPARE(tree->getSmbPw(), QString("p"));
        for (Folder_TopDirName *element : page.networkFileListPage()->pathBar()->dirNames())
            QVERIFY(!element->getDirPath().contains("p@"));
    }

    void favoritesAskedInMusicModeOnly_data()
    {
        QTest::addColumn<bool>("music");
        QTest::newRow("music") << true;
        QTest::newRow("video") << false;
    }

    // Opening the roots twice gives two favourite requests in music mode and none in video mode.
    // Waiting for both roots requests first makes sure that the openings have taken effect.
    void favoritesAskedInMusicModeOnly()
    {
        QFETCH(bool, music);
        Shell shell(music);
        setFavorites(2);
        shell.page->setDataABSPage({{"pageCode", "folder"}, {"contentStep", ""}});
        shell.page->setDataABSPage({{"pageCode", "folder"}, {"contentStep", ""}});
        QVERIFY(device->waitFor(Shares::endpoint_roots, 2));
        QTest::qWait(100);
        QCOMPARE(device->requests(Favs::endpoint_get).size(), music ? 2 : 0);
        if (music)
            QCOMPARE(device->last(Favs::endpoint_get).json(), QJsonObject());

        emit Linker::getInstance()->signal_favoriteFolderChanged();
        // The change signal is followed in both modes: video goes from 0 requests to 1, music from
        // 2 to 3, and both then show two buttons.
        waitForFavorites(*shell.page, music ? 3 : 1, 2);
    }

    void sameSubMenuReturnsToTheRootsWithoutReloading()
    {
        Shell shell(true);
        MusicFolder &page = *shell.page;
        page.setDataABSPage({{"pageCode", "folder"}, {"contentStep", ""}});
        QVERIFY(device->waitFor(Shares::endpoint_roots, 1));
        page.setDataABSPage({{"pageCode", "folder"},
                             {"contentStep", "usb_0"},
                             {"data", FakeDeviceUsbFolders::folderEntry("/storage/a")}});
        // Taken after the folder was opened, as the number to compare with after going back.
        const int listed = rootListingsOf(*device);

        // The name of another sub menu is ignored; only "folder" leads back to the roots.
        page.slot_goToInitiPageFolder("album");
        QCOMPARE(page.currentPage(), page.deviceFileListPage());
        page.slot_goToInitiPageFolder("folder");
        QCOMPARE(page.currentPage(), page.rootsPage());
        QTest::qWait(100);
        QCOMPARE(rootListingsOf(*device), listed);

        // Unlike the sub menu, this way back asks the device again, hence one listing more.
        page.goToRootPage();
        QTRY_COMPARE(rootListingsOf(*device), listed + 1);
        QCOMPARE(page.currentPage(), page.rootsPage());

        page.hideFavoriteBar();
        QVERIFY(!page.favoriteBar()->isVisible());
    }

    void registeredShareReachesTheHistoryWithoutItsLogin()
    {
        QTcpServer shareHost;
        // Listens on the address of the share registered in init, on a port the system picks, so
        // that the reachability probe finds an open host without a real file server.
        QVERIFY(shareHost.listen(QHostAddress("127.0.0.2")));
        Shell shell(true);
        MusicFolder &page = *shell.page;
        page.rootsPage()->setProbePort(shareHost.serverPort());
        // Replaces the real access test, which would need an SMB server that accepts the login.
        page.rootsPage()->setShareAccessTest([](const QString &, const QString &) { return true; });
        page.setDataABSPage({{"pageCode", "folder"}, {"contentStep", ""}});
        QVERIFY(device->waitFor(Shares::endpoint_roots, 1));
        // Finds the share's row by the properties set on it and gives nullptr until the row is
        // marked as accessible, so it can be polled.
        auto shareOn = [&]() -> QWidget * {
            for (QWidget *row : page.rootsPage()->findChildren<QWidget *>())
                if (row->property("type").toString() == "added_network" && row->property("flagAccess").toBool())
                    return row;
            return nullptr;
        };
        QWidget *shareRow = nullptr;
        // The inner parentheses make the assignment the tested value: each poll stores the row,
        // and the wait ends once it is not null.
        QTRY_VERIFY((shareRow = shareOn()));

        QSignalSpy steps(&page, &AbstractPage::clickedSubTab);
        QTest::mousePress(shareRow, Qt::LeftButton);
        QTRY_COMPARE(steps.size(), 1);
        const QJsonObject step = steps.first().first().toJsonObject();
        QCOMPARE(step.value("contentStep").toString(), QString("netfolder_0"));
        QVERIFY(!step.value("favName").toString().isEmpty());
        QCOMPARE(step.value("albumFavPath").toString(), QString("smb://127.0.0.2/music/"));
        // Searches the whole serialized record, so the password is found under whatever key it
        // might stand, while the tree below must still receive it.
        QVERIFY(!QJsonDocument(step).toJson().contains("secret"));
        QCOMPARE(page.networkFileListPage()->tree()->getSmbPw(), QString("secret"));

        // Back from the history: the share opens again with its login.
        page.setDataABSPage({{"pageCode", "folder"}, {"contentStep", ""}});
        QVERIFY(device->waitFor(Shares::endpoint_roots, 2));
        // The roots are loaded again, so their rows must be usable before the step is replayed.
        QTRY_VERIFY(shareOn());
        // The recorded step holds no login. The page has to find it again from the registered
        // share, which the last two checks confirm for password and user.
        page.setDataABSPage(step);
        QCOMPARE(page.currentPage(), page.networkFileListPage());
        QCOMPARE(page.networkFileListPage()->tree()->getSmbPw(), QString("secret"));
        QCOMPARE(page.networkFileListPage()->tree()->getSmbId(), QString("u"));
    }
};

LIRK_TEST(TestMusicFolder)
#include "tst_musicfolder.moc"
