// The shared actions of the library's track lists, on a list page: rows with
// their covers and durations, the row buttons handed to the item menu and
// the playlist chooser, the cloud favourite per row (asked, changed only
// when the cloud accepts, stale answers dropped), and adding a row to a
// playlist with its cover uploaded, against the fake device and cloud.
#include "musicfakes.h"
#include "testregistry.h"
#include "testkit.h"

#include "core/filedownloader.h"
#include "core/global.h"
#include "core/linker.h"
#include "dialoghook.h"
#include "fakecloud.h"
#include "fakecloudaddplaylist.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedevicefiles.h"
#include "widget/dialog_playlist.h"
#include "music/proc_addtackinplaylist.h"
#include "music/proc_musictrackactions.h"
#include "playlistchooserprobe.h"
#include "requestidspy.h"
#include "toastprobe.h"
#include "widget/customlistwidget.h"
#include "widget/delegate/filedelegate.h"

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using FakeCloudAddPlaylist::FormPart;

namespace {

// One key for the start of the fakes, the served change and upload routes and the Authorization
// check, which compares with "Bearer " plus this text.
const QString ROWS_TOKEN = QStringLiteral("rows-member-token");

// The texts are derived from p_id, so a test can tell which track a request or a menu entry came
// from: id 2 gives "Song 2", "Singer 2" and the path of rowsDataOf(2). Only the cover and the
// duration, in milliseconds, are free.
QJsonObject rowsTrack(int p_id, const QString &p_cover, int p_duration)
{
    return QJsonObject{{"id", QString::number(p_id)},
                       {"title", QString("Song %1").arg(p_id)},
                       {"album", QString("Record %1").arg(p_id)},
                       {"artist", QString("Singer %1").arg(p_id)},
                       {"data", QString("/storage/music/song %1.flac").arg(p_id)},
                       {"album_art", p_cover},
                       {"duration", p_duration}};
}

// Has to keep the same pattern as the "data" value of rowsTrack(), because the tests recognise a
// track in the cloud's requests by this path.
QString rowsDataOf(int p_id)
{
    return QString("/storage/music/song %1.flac").arg(p_id);
}

// A list page as the composer, genre, track-list and search pages are built.
struct RowsPage {
    // The page is declared first because the two members after it are given its address while they
    // are built, and members are initialised in the order of their declaration.
    QWidget page;
    CustomListWidget *list = new CustomListWidget(&page);
    Proc_MusicTrackActions *actions = new Proc_MusicTrackActions(Proc_MusicTrackActions::PlaylistStyle::List, &page);

    RowsPage()
    {
        // Has to come before the first append(), so that the rows have a widget to land in.
        actions->setListWidget(list);
        // A page's size in the window: room for its toasts one below the other.
        page.resize(1000, 700);
    }
    // Adds behind the rows already there, in the order given; a test that wants to replace the
    // rows calls clear() on the actions first.
    void fill(const QList<QJsonObject> &p_tracks)
    {
        for (const QJsonObject &track : p_tracks)
            actions->append(track);
    }
    // Reads the map afresh on each call, so a waiting check sees changes made by a later answer.
    // p_index must name an existing row.
    QVariantMap row(int p_index) const { return list->item(p_index)->data(Qt::UserRole).toMap(); }
    // Turned into an image because QImage compares by content, which QPixmap does not offer.
    QImage cover(int p_index) const
    {
        return list->item(p_index)->data(Qt::DecorationRole).value<QPixmap>().toImage();
    }
    // Emits the delegate's own signal instead of sending mouse events. That way no row has to be
    // painted, and an index behind the last row can be sent as well.
    void click(int p_index, int p_type) { emit actions->getDelegate()->signal_clickedBtn(p_index, p_type); }
    // Every favourite request of the rows has had its answer.
    bool settled() const { return RequestIdSpy::pendingOf(actions, true) == 0; }
};

// Holds the answer back, which keeps a request open long enough for a test to press again or to
// replace the rows.
FakeHttpServer::Reply rowsDelayed(const QJsonObject &p_reply, int p_delayMs)
{
    FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(p_reply);
    reply.delayMs = p_delayMs;
    return reply;
}

} // namespace

// Each test gets a fresh device and cloud from init() and builds its own RowsPage on the stack, so
// the page with its requests is gone before cleanup() deletes the fakes.
class TestMusicTrackActions : public QObject
{
    Q_OBJECT
    FakeDevice *device = nullptr;
    // Both pointers are filled by MusicFakes::start() in init() and owned by this class until
    // cleanup().
    FakeCloud *cloud = nullptr;

    // Gives adding and removing the same answer, so one data row decides both directions. The
    // changes go to LegacyV3Beta, while the favourite check goes to LegacyV3.
    void serveChanges(const QJsonObject &p_reply, int p_status = 200)
    {
        for (const QString &path : {"/track/favorite/add", "/track/favorite/delete"})
            FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyV3Beta, path, ROWS_TOKEN, p_reply, p_status);
    }

private slots:
    void init()
    {
        // Comes first, as the routes below need the cloud it creates; on failure QVERIFY leaves
        // init() before they are touched.
        QVERIFY(MusicFakes::start(device, cloud, ROWS_TOKEN));
        // This answer names no favourite at all. The tests that need a certain heart set the route
        // again before they fill their rows, because the check goes out for each appended row.
        cloud->route(FakeCloud::LegacyV3, "/track/isfavorite", FakeHttpServer::Reply::json(QJsonObject{}));
        FakeCloudAddPlaylist::serveThumbnailUpload(*cloud, ROWS_TOKEN);
    }
    void cleanup()
    {
        // A dialog answer that was queued but never used means that the expected dialog did not
        // open.
        QCOMPARE(DialogHook::pending(), 0);
        delete device;
        delete cloud;
        // Objects waiting for their deferred deletion go now, not in the middle of the next test.
        TestKit::flushDeletes();
    }

    // The three rows stand for a good picture, bytes that are no picture, and no cover path at
    // all. The row data and the default cover are compared before any waiting, so they show what
    // append() sets at once; the downloaded cover needs the event loop.
    void rowsShowTracksAndTheirCovers()
    {
        // The content type claims a JPEG, so the failure can only be noticed when the bytes are
        // decoded.
        device->server().route("/covers/broken.jpg",
                               FakeHttpServer::Reply::bytes("no picture here", "image/jpeg"));
        RowsPage rows;
        // In milliseconds, 185000 is 3 minutes 5 seconds and 3900000 is 65 minutes.
        rows.fill({rowsTrack(1, "/covers/album_1.jpg", 185000), rowsTrack(2, "/covers/broken.jpg", 3900000),
                   rowsTrack(3, QString(), -5)});
        QCOMPARE(rows.list->count(), 3);
        QCOMPARE(rows.actions->count(), 3);
        // The whole map is compared, so a key added to the rows has to be added here too. There is
        // no "favorites" key yet, because the check has not been answered.
        QCOMPARE(rows.row(0), (QVariantMap{{"index", 0}, {"fileName", "Song 1"}, {"duration", "03:05"},
                                           {"author", "Singer 1"}, {"albumTitle", "Record 1"}, {"title", "Song 1"},
                                           {"isFile", true}, {"album_art", "/covers/album_1.jpg"}}));
        // An hour or more keeps its hours; a negative length shows nothing.
        QCOMPARE(rows.row(1).value("duration").toString(), QString("1:05:00"));
        QCOMPARE(rows.row(2).value("duration").toString(), QString());

        const QImage defaultCover = QPixmap(":images/def_mus_60.png").toImage();
        QCOMPARE(rows.cover(0), defaultCover);
        // A size of 60 by 60 alone might not tell the downloaded cover from the default, so the
        // next line also waits for other content.
        QTRY_COMPARE(rows.cover(0).size(), QSize(60, 60));
        QTRY_VERIFY(rows.cover(0) != defaultCover);
        // Both downloads have ended and are gone.
        QTRY_VERIFY(rows.actions->findChildren<FileDownloader *>().isEmpty());
        // Counted only after the downloaders are gone: the broken cover was asked for once and not
        // again, and its row keeps the default.
        QCOMPARE(device->server().count("/covers/broken.jpg"), 1);
        QCOMPARE(rows.cover(1), defaultCover);
        QCOMPARE(rows.cover(2), defaultCover);

        // The check of each row, on the release base, with the member's key.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/track/isfavorite", 3));
        // The three checks may arrive in any order, so their paths are collected and sorted before
        // they are compared.
        QStringList checkedUrls;
        for (const FakeHttpServer::Request &check : cloud->requests(FakeCloud::LegacyV3, "/track/isfavorite")) {
            const QJsonObject body = check.json();
            checkedUrls << body.value("url").toString();
            // QJsonObject gives its keys in sorted order, and an additional field in the body
            // would fail here.
            QCOMPARE(body.keys(), (QStringList{"local_ip", "mac_address", "url"}));
            QCOMPARE(body.value("local_ip").toString(), device->ip());
            QCOMPARE(body.value("mac_address").toString(), global.device.getDeviceID());
            QCOMPARE(check.header("Authorization"), ("Bearer " + ROWS_TOKEN).toUtf8());
        }
        checkedUrls.sort();
        QCOMPARE(checkedUrls, (QStringList{rowsDataOf(1), rowsDataOf(2), rowsDataOf(3)}));

        // The widget and the actions have to be emptied together, or their row indexes would no
        // longer agree.
        rows.actions->clear();
        QCOMPARE(rows.list->count(), 0);
        QCOMPARE(rows.actions->count(), 0);
    }

    // A button leads to the item menu, to the chooser or to neither. The two folder buttons have
    // no effect on a track list.
    void rowButtonsGoToTheItemMenuAndTheChooser_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("hoverCode"); // empty: no item menu
        QTest::addColumn<bool>("flagChooser");
        QTest::newRow("row plays") << int(FileDelegate::BtnRow) << "play" << false;
        QTest::newRow("menu") << int(FileDelegate::BtnMenu) << "more" << false;
        QTest::newRow("add to playlist") << int(FileDelegate::BtnAddPlayList) << QString() << true;
        QTest::newRow("folder bookmark") << int(FileDelegate::BtnBookmark) << QString() << false;
        QTest::newRow("folder add") << int(FileDelegate::BtnFolderAdd) << QString() << false;
    }
    void rowButtonsGoToTheItemMenuAndTheChooser()
    {
        QFETCH(int, type);
        QFETCH(QString, hoverCode);
        QFETCH(bool, flagChooser);
        RowsPage rows;
        rows.fill({rowsTrack(1, "/covers/album_1.jpg", 1000), rowsTrack(2, "/covers/album_2.jpg", 1000)});
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        rows.click(1, type);
        // Only rows 0 and 1 exist. This press has to be ignored, so the signal count below stays
        // at 1 and does not become 2.
        rows.click(5, type);
        QCOMPARE(hover.count(), hoverCode.isEmpty() ? 0 : 1);
        if (!hoverCode.isEmpty()) {
            QCOMPARE(hover.first().at(0).toString(), hoverCode);
            const QJsonObject data = hover.first().at(1).toJsonObject();
            QCOMPARE(data.value("op_type").toInt(), 5);
            QCOMPARE(data.value("mainMenuCode").toInt(), 1);
            QCOMPARE(data.value("op_mainTitle").toString(), QString("Song 2"));
            QCOMPARE(data.value("op_subTitle").toString(), QString("Singer 2"));
            QCOMPARE(data.value("op_albumImg").toString(), QString("/covers/album_2.jpg"));
            QCOMPARE(data.value("isAlbum").toBool(), false);
            // Index 1 is the second track, so the texts above come from track 2, and the list
            // holds the pressed row alone.
            const QJsonArray items = data.value("op_data").toArray();
            QCOMPARE(items.size(), 1);
            QCOMPARE(items.first().toObject().value("data").toString(), rowsDataOf(2));
        }
        // The chooser is looked up below the adder and is null as long as none was made, which
        // counts as not shown.
        auto *chooser = rows.actions->getAdder()->findChild<Dialog::Dialog_Playlist *>();
        QCOMPARE(chooser && chooser->isVisible(), flagChooser);
        // With two rows, 2 is the first index past the end; it gives an empty object.
        QCOMPARE(rows.actions->getJsonObject_OptionPopup(2), QJsonObject());
    }

    // The heart shows a change only once the cloud has taken it.
    void heartFollowsTheCloudsAnswer_data()
    {
        // Acceptance may stand in "result" or in "status", and capitals do not matter.
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("flagAccepted");
        QTest::newRow("success in capitals") << QJsonObject{{"result", "SUCCESS"}} << 200 << true;
        QTest::newRow("status ok") << QJsonObject{{"status", "OK"}} << 200 << true;
        QTest::newRow("refused") << QJsonObject{{"result", "fail"}} << 200 << false;
        // The body says success, but the HTTP status of 500 outweighs it.
        QTest::newRow("server error") << QJsonObject{{"result", "success"}} << 500 << false;
    }
    // Track 1 starts as a favourite and track 2 does not, so one run covers a removal and an
    // addition. Accepted, the hearts swap; refused, both stay and each press leaves a toast.
    void heartFollowsTheCloudsAnswer()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(int, status);
        QFETCH(bool, flagAccepted);
        // Decided by path and not by order, because the checks of the two rows may arrive either
        // way round.
        cloud->route(FakeCloud::LegacyV3, "/track/isfavorite", [](const FakeHttpServer::Request &p_request) {
            return FakeHttpServer::Reply::json(
                QJsonObject{{"favorite", p_request.json().value("url").toString() == rowsDataOf(1)}});
        });
        serveChanges(reply, status);
        RowsPage rows;
        rows.page.show();
        rows.fill({rowsTrack(1, "/covers/album_1.jpg", 1000), rowsTrack(2, "/covers/album_2.jpg", 1000)});
        // The press must wait for the checks: an unanswered heart counts as off, so pressing row 0
        // too early would send an add instead of a delete.
        QTRY_VERIFY(rows.settled() && rows.row(0).value("favorites").toBool());
        QCOMPARE(rows.row(1).value("favorites").toBool(), false);

        rows.click(0, FileDelegate::BtnFav);
        // No event loop has run since the press, so the cloud's answer cannot be in yet and the
        // old value must stand.
        QCOMPARE(rows.row(0).value("favorites").toBool(), true);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/track/favorite/delete"));
        const QJsonObject body = cloud->last(FakeCloud::LegacyV3Beta, "/track/favorite/delete").json();
        // Compared as a QJsonValue, because toBool() would also turn a missing field into false
        // and hide the mistake.
        QCOMPARE(body.value("favorite"), QJsonValue(false));
        QCOMPARE(body.value("url").toString(), rowsDataOf(1));
        QCOMPARE(body.value("local_ip").toString(), device->ip());
        const QJsonObject track = body.value("tracks").toArray().first().toObject();
        QCOMPARE(track.value("isFavorite"), QJsonValue(false));
        // The row's "id" travels as "client_id", and its cover path becomes the single entry of
        // "thumbnails".
        QCOMPARE(track.value("client_id").toString(), QString("1"));
        QCOMPARE(track.value("thumbnails").toArray(), (QJsonArray{QJsonObject{{"url", "/covers/album_1.jpg"}}}));
        QTRY_VERIFY(rows.settled());
        // An accepted removal turns the heart off, hence the negation; for the addition further
        // down the heart equals flagAccepted.
        QCOMPARE(rows.row(0).value("favorites").toBool(), !flagAccepted);

        rows.click(1, FileDelegate::BtnFav);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/track/favorite/add"));
        QCOMPARE(cloud->last(FakeCloud::LegacyV3Beta, "/track/favorite/add").json().value("favorite"), QJsonValue(true));
        QTRY_VERIFY(rows.settled());
        QCOMPARE(rows.row(1).value("favorites").toBool(), flagAccepted);
        const QStringList toasts = flagAccepted ? QStringList()
                                                : QStringList{"You cannot change your favorites.",
                                                              "You cannot change your favorites."};
        QCOMPARE(ToastProbe::texts(&rows.page), toasts);

        // An added favourite sends the track's cover along.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/file/trackthumbnail"));
        // This holds for the refused rows of the data too: the upload does not depend on the cloud
        // accepting the change.
        const QList<FormPart> parts =
            FakeCloudAddPlaylist::multipartParts(cloud->last(FakeCloud::LegacyV3, "/file/trackthumbnail"));
        QCOMPARE(parts.value(0).body, rowsDataOf(2).toUtf8());
        // One fetch is for the picture in the row, the other for the upload.
        QCOMPARE(device->server().count("/covers/album_2.jpg"), 2);
    }

    // The member is logged out before the rows are filled, so not even the favourite check may go
    // out.
    void heartWithoutMemberStaysAndSendsNothing()
    {
        FakeCloudMember::logOut();
        RowsPage rows;
        rows.page.show();
        rows.fill({rowsTrack(1, "/covers/album_1.jpg", 1000)});
        rows.click(0, FileDelegate::BtnFav);
        QCOMPARE(ToastProbe::texts(&rows.page), QStringList{"You cannot change your favorites."});
        QCOMPARE(rows.row(0).value("favorites").toBool(), false);
        // Gives a request that was sent after all 100 ms to arrive before the count of zero is
        // taken.
        QTest::qWait(100);
        QCOMPARE(cloud->server().requests().size(), 0);
    }

    // A check sent before a press, a second press while the change is on its
    // way, and answers for rows that were replaced all leave the heart alone.
    void staleAnswersAndRepeatedPressesAreDropped()
    {
        // The first row's checks come late: the first says "not a favourite",
        // every later one "a favourite". The second row's come at once.
        int firstRowChecks = 0;
        cloud->route(FakeCloud::LegacyV3, "/track/isfavorite", [&firstRowChecks](const FakeHttpServer::Request &p_request) {
            if (p_request.json().value("url").toString() != rowsDataOf(1))
                return FakeHttpServer::Reply::json(QJsonObject{{"favorite", false}});
            // The counter is compared before it is raised: the first check sees 0 and answers
            // false, the second sees 1 and answers true.
            return rowsDelayed(QJsonObject{{"favorite", firstRowChecks++ > 0}}, 400);
        });
        // The 150 ms lie below the 400 ms of the checks, so the change is accepted while the first
        // check is still out. The other way round, the old answer would come too early to test
        // anything.
        cloud->route(FakeCloud::LegacyV3Beta, "/track/favorite/add",
                     [](const FakeHttpServer::Request &) { return rowsDelayed({{"result", "success"}}, 150); });
        RowsPage rows;
        rows.fill({rowsTrack(1, "/covers/album_1.jpg", 1000)});
        // Unanswered yet: the heart counts as off, so the press adds; the
        // second press finds the change on its way and adds nothing.
        rows.click(0, FileDelegate::BtnFav);
        rows.click(0, FileDelegate::BtnFav);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/track/favorite/add"));
        // The request has arrived but its answer is held back, so the heart must still be off.
        QCOMPARE(rows.row(0).value("favorites").toBool(), false);
        QTRY_VERIFY(rows.row(0).value("favorites").toBool());
        // The check's late "not a favourite" is older than the press.
        QTRY_VERIFY(rows.settled());
        QCOMPARE(rows.row(0).value("favorites").toBool(), true);
        // The second press neither repeated the add nor turned into a delete.
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3Beta, "/track/favorite/add").size(), 1);
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3Beta, "/track/favorite/delete").size(), 0);

        // The rows are replaced while the first row's check is out: its
        // "a favourite" does not land on the new first row.
        rows.actions->clear();
        rows.fill({rowsTrack(1, "/covers/album_1.jpg", 1000)});
        // Waits until the second check has reached the cloud, so its "a favourite" is really on
        // the way when the rows are replaced again.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/track/isfavorite", 2));
        rows.actions->clear();
        rows.fill({rowsTrack(2, "/covers/album_2.jpg", 1000)});
        QTRY_VERIFY(rows.settled());
        // Track 1 was checked twice, so the dropped answer was the one that said true; the new
        // first row stays off despite it.
        QCOMPARE(firstRowChecks, 2);
        QCOMPARE(rows.row(0).value("title").toString(), QString("Song 2"));
        QCOMPARE(rows.row(0).value("favorites").toBool(), false);
    }

    void playlistChoiceAddsTheRowAndUploadsItsCover()
    {
        // The id 12 returns in the path of the add route and as the key by which the probe finds
        // the row in the chooser.
        FakeCloudAddPlaylist::serveMusicPlaylists(
            *cloud, ROWS_TOKEN,
            QJsonArray{QJsonObject{{"id", 12}, {"name", "Road"}, {"totalcount", 7}, {"thumbnails", QJsonArray()}}});
        FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyV3, "/playlist/12/track/add", ROWS_TOKEN,
                                          QJsonObject{{"result", "success"}});
        FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyV3, "/playlist/create", ROWS_TOKEN,
                                          QJsonObject{{"result", "success"}});
        RowsPage rows;
        rows.fill({rowsTrack(1, "/covers/album_1.jpg", 1000), rowsTrack(2, "/covers/album_2.jpg", 1000)});
        Proc_AddTackInPlayList *adder = rows.actions->getAdder();

        rows.click(1, FileDelegate::BtnAddPlayList);
        // The row comes from the cloud's list of playlists, so it is not there right after the
        // press.
        QTRY_VERIFY(PlaylistChooserProbe::rowOf(adder, 12));
        PlaylistChooserProbe::rowOf(adder, 12)->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/12/track/add"));
        // Exactly one entry, built from index 1: the pressed row is added, not the whole list.
        QCOMPARE(cloud->last(FakeCloud::LegacyV3, "/playlist/12/track/add").json().value("tracks").toArray(),
                 QJsonArray{rows.actions->getJsonObject_trackData(1)});
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/file/trackthumbnail"));
        const QList<FormPart> parts =
            FakeCloudAddPlaylist::multipartParts(cloud->last(FakeCloud::LegacyV3, "/file/trackthumbnail"));
        // One track makes three parts, its path first, then the device id and the picture.
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts.at(0).body, rowsDataOf(2).toUtf8());
        QVERIFY(device->server().count("/covers/album_2.jpg") >= 2);

        // The chooser's new-playlist entry asks for a name; nothing goes out
        // before one is given.
        rows.click(0, FileDelegate::BtnAddPlayList);
        // The probe finds the new-playlist entry under the id -1.
        QTRY_VERIFY(PlaylistChooserProbe::rowOf(adder, -1));
        // Differs from any count, so the comparison below also fails when the dialog never opened
        // and the function never ran.
        QString typedBefore = "unset";
        // Has to be queued before the click that opens the dialog. The dialog is answered within
        // that click, so typedBefore can be read right after it.
        DialogHook::answerNext([&](QDialog *p_dialog) {
            typedBefore = QString::number(cloud->requests(FakeCloud::LegacyV3, "/playlist/create").size());
            p_dialog->findChild<QLineEdit *>()->setText("Evening");
            TestKit::buttonOf(p_dialog, "Confirm")->click();
        });
        PlaylistChooserProbe::rowOf(adder, -1)->click();
        QCOMPARE(typedBefore, QString("0"));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/create"));
        const QJsonObject playlist = cloud->last(FakeCloud::LegacyV3, "/playlist/create").json().value("playlist").toObject();
        QCOMPARE(playlist.value("name").toString(), QString("Evening"));
        // Row 0 was pressed this time, and its track travels inside the create request.
        QCOMPARE(playlist.value("tracks").toArray(), QJsonArray{rows.actions->getJsonObject_trackData(0)});
        // Still the one add from the first half: a new playlist needs no second request for its
        // track.
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3, "/playlist/12/track/add").size(), 1);
        QTRY_VERIFY(TestKit::leftThumbnailFiles().isEmpty());
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in a source file and
// not in a header.
LIRK_TEST(TestMusicTrackActions)
#include "tst_proc_musictrackactions.moc"
