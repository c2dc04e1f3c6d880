// The member's collection on the music section: the login notice, the
// three cloud lists with their texts, favourite tracks looked up in the
// library, played and refused for playlists, and the view-all list paged
// by the wheel.
#include "testregistry.h"
#include "testkit.h"

#include "core/global.h"
#include "core/linker.h"
#include "core/sqlitehelper.h"
#include "fakecloud.h"
#include "fakecloudcollection.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedeviceplay.h"
#include "mediadbgenerator.h"
#include "memberfakes.h"
#include "music/musiccollection.h"
#include "music/musiclist_collectiontrack.h"
#include "toastprobe.h"
#include "widget/delegate/musiccollectiontrackdelegate.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QWheelEvent>
#include <QtTest>

namespace {

// The member is logged in with this token. A route served for another token refuses the page's
// requests, which the "refused" row makes use of.
const QString COLLECTION_TOKEN = QStringLiteral("collection-token");
// The same path goes into the library and into a cloud track; this match is what lets a favourite
// be found in the library.
const QString LIBRARY_FILE = QStringLiteral("/mnt/usb/Music/in library.flac");

// Works for both pages, the collection and the view-all list, as each keeps its rows in a
// QListWidget with a map per row. The word template is needed because the page's type is not known
// until the function is used.
template <class Page>
QList<QVariantMap> collectionRowsOf(Page &p_page)
{
    QList<QVariantMap> rows;
    auto *list = p_page.template findChild<QListWidget *>();
    for (int i = 0; i < list->count(); i++)
        rows << list->item(i)->data(Qt::UserRole).toMap();
    return rows;
}

// Emits the delegate's signal directly, so a button can be pressed on a row that is not painted or
// not even shown.
template <class Page>
void collectionClick(Page &p_page, int p_index, int p_type)
{
    emit p_page.template findChild<MusicCollectionTrackDelegate *>()->signal_clickedBtn(p_index, p_type);
}

// Empty texts are kept, which does no harm because the callers only ask whether a certain text is
// among them.
QStringList visibleLabelTexts(QWidget &p_page)
{
    QStringList texts;
    for (QLabel *label : p_page.findChildren<QLabel *>())
        if (label->isVisibleTo(&p_page))
            texts << label->text();
    return texts;
}

// A device that takes play commands and a cloud, the member logged in.
bool startCollectionFakes(FakeDevice *&p_device, FakeCloud *&p_cloud)
{
    // The pointers are passed by reference, so the fakes end up in the fixture's own members and
    // its cleanup deletes them. If the start fails, nobody is logged in and init stops.
    if (!MemberFakes::start(p_cloud, p_device, MemberFakes::Plain))
        return false;
    installPlayCommands(*p_device);
    FakeCloudMember::logIn("member1", COLLECTION_TOKEN);
    return true;
}

// Sends one notch downwards straight to the page, not to its list. sendEvent delivers it before
// returning, but the rows it asks for come later with the cloud's reply, so callers have to poll.
void wheelDown(QWidget &p_page)
{
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&p_page, &event);
}

} // namespace

class TestMusicCollection : public QObject
{
    Q_OBJECT

    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;

private slots:
    void init()
    {
        QVERIFY(startCollectionFakes(device, cloud));

        MediaDbSpec spec;
        // The library holds this one track, so any other path in a favourite counts as outside of
        // it.
        spec.trackPaths = QStringList{LIBRARY_FILE};
        QDir().mkpath(SqliteHelper::configFolder());
        QString error;
        QVERIFY2(MediaDbGenerator::write(SqliteHelper::pathLirk(), spec, &error), qPrintable(error));
    }

    void cleanup()
    {
        delete device;
        delete cloud;
        TestKit::flushDeletes();
    }

    void loggedOutShowsTheNoticeAndSendsNothing()
    {
        // Undoes the login made in init, before the page is built.
        FakeCloudMember::logOut();
        MusicCollection page;
        page.show();
        page.checkLoginAndRequestData();
        QVERIFY(visibleLabelTexts(page).contains("You can use various services by logging in."));
        QVERIFY(TestKit::buttonOf(&page, "login")->isVisible());
        // Gives a request sent by mistake the time to arrive; without the wait the count of zero
        // would prove little.
        QTest::qWait(100);
        QCOMPARE(cloud->server().requests().size(), 0);
    }

    void asksTheThreeListsAndShowsTheirTexts_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("flagWithList");
        QTest::addColumn<bool>("flagRefused");
        QTest::addColumn<QString>("myText");
        QTest::addColumn<QString>("friendText");
        QTest::newRow("empty") << 0 << true << false << "There is no My Playlist." << "There is no friend playlist.";
        QTest::newRow("refused") << 0 << true << true << "My playlist information cannot be checked."
                                 << "I can't check my friend's playlist information.";
        // The count says three but the lists themselves are null. The page neither calls this
        // empty nor an error, and keeps the text it shows while loading.
        QTest::newRow("count without lists") << 3 << false << false << "Retrieving information."
                                             << "Retrieving information.";
    }

    void asksTheThreeListsAndShowsTheirTexts()
    {
        QFETCH(int, total);
        QFETCH(bool, flagWithList);
        QFETCH(bool, flagRefused);
        QFETCH(QString, myText);
        QFETCH(QString, friendText);
        // For the refused case the routes expect a token other than the member's, so the requests
        // arrive but are turned down.
        const QString token = flagRefused ? QStringLiteral("other") : COLLECTION_TOKEN;
        // An empty array and a default QJsonValue, which is null, are different replies: the first
        // means no playlists, the second that no list was sent.
        const QJsonValue lists = flagWithList ? QJsonValue(QJsonArray()) : QJsonValue();
        FakeCloudCollection::serveFavoriteTracks(*cloud, token, QJsonArray());
        FakeCloudCollection::serveMyPlaylists(*cloud, token, lists, total);
        FakeCloudCollection::serveFriendPlaylists(*cloud, token, lists, total);

        MusicCollection page;
        page.show();
        page.checkLoginAndRequestData();
        // The three lists are asked for separately, and nothing here relies on the order in which
        // the requests come in.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/playlist/friend"));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist"));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/playlist/0"));

        const auto favorites = cloud->last(FakeCloud::LegacyV3Beta, "/playlist/0");
        // The collection page asks for only the first five favourites and ten playlists. The
        // view-all list further down asks for thirty at a time.
        QCOMPARE(favorites.rawQuery, QString("page=0&size=5"));
        QCOMPARE(favorites.json(), (QJsonObject{{"local_ip", global.device.getDeviceIP()},
                                                {"mac_address", global.device.getDeviceID()},
                                                {"permission", "1"}}));
        QCOMPARE(cloud->last(FakeCloud::LegacyV3, "/playlist").rawQuery, QString("page=0&size=10"));
        const auto friends = cloud->last(FakeCloud::LegacyV3Beta, "/playlist/friend");
        QCOMPARE(friends.json().value("type").toString(), QString("music"));
        // The member's token travels in the header of the cloud request. The play command to the
        // device, tested below, must go without it.
        QCOMPARE(friends.header("Authorization"), QByteArray("Bearer ") + COLLECTION_TOKEN.toUtf8());

        // A request seen by the cloud is not yet a reply shown on the page, so the texts are
        // polled.
        QTRY_VERIFY(visibleLabelTexts(page).contains(myText));
        QTRY_VERIFY(visibleLabelTexts(page).contains(friendText));
    }

    void aReplyOfAnEarlierCycleChangesNothing()
    {
        const QJsonArray tracks = FakeCloudCollection::makeTracks(2, {}, "other-device");
        FakeCloudCollection::serveFavoriteTracks(*cloud, COLLECTION_TOKEN, tracks);
        MusicCollection page;
        page.checkLoginAndRequestData();
        QTest::qWait(5); // the token is the time in milliseconds
        page.checkLoginAndRequestData();
        // Both cycles must have reached the cloud, or the count below would pass simply because
        // the second had not been sent.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/playlist/0", 2));
        // Each cycle brings two tracks, so accepting both replies would give four rows.
        QTRY_COMPARE(collectionRowsOf(page).size(), 2);
        // Leaves time for a reply still under way, since the two rows may already be there after
        // the first one.
        QTest::qWait(200);
        QCOMPARE(collectionRowsOf(page).size(), 2);
    }

    void aTrackOutsideTheLibraryPlaysButCannotBeAdded()
    {
        // The first track lies in the library and the second does not, so one list covers both
        // cases. The device id given here returns in the menu data and the play command with a
        // question mark in front.
        const QJsonArray tracks = FakeCloudCollection::makeTracks(2, {LIBRARY_FILE, "/mnt/other/x.flac"}, "dev-9");
        FakeCloudCollection::serveFavoriteTracks(*cloud, COLLECTION_TOKEN, tracks);
        MusicCollection page;
        page.checkLoginAndRequestData();
        QTRY_COMPARE(collectionRowsOf(page).size(), 2);
        const QList<QVariantMap> rows = collectionRowsOf(page);
        // The title comes from the cloud for both tracks. The artist comes from the library, so
        // the second track has none, and its duration falls back to 00:00.
        QCOMPARE(rows.at(0).value("title").toString(), QString("Cloud 1"));
        QCOMPARE(rows.at(0).value("artist").toString(), MediaDbGenerator::artistName(1));
        QCOMPARE(rows.at(1).value("title").toString(), QString("Cloud 2"));
        QCOMPARE(rows.at(1).value("artist").toString(), QString());
        QCOMPARE(rows.at(1).value("duration").toString(), QString("00:00"));

        // Adding to a playlist is refused with a toast for the track outside the library, while
        // its menu and play buttons go on working.
        collectionClick(page, 1, MusicCollectionTrackDelegate::BtnAddPlayList);
        QCOMPARE(ToastProbe::texts(page.window()), QStringList{"You cannot add playlists."});

        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        collectionClick(page, 1, MusicCollectionTrackDelegate::BtnMenu);
        QCOMPARE(hover.size(), 1);
        QCOMPARE(hover.at(0).at(0).toString(), QString("more"));
        const QJsonObject option = hover.at(0).at(1).toJsonObject();
        QCOMPARE(option.value("op_type").toInt(), 10);
        QCOMPARE(option.value("mainMenuCode").toInt(), 3);
        QCOMPARE(option.value("op_data").toArray().at(0).toObject().value("ip").toString(), QString("?dev-9"));

        collectionClick(page, 1, MusicCollectionTrackDelegate::BtnRow);
        QVERIFY(device->waitFor("music_network_play"));
        const auto play = device->last("music_network_play");
        QVERIFY(play.header("Authorization").isEmpty());
        // The path is split for the device: "/mnt/other/x.flac" becomes the name "x.flac" and a
        // path that ends in "/mnt/other/" behind a local address.
        QCOMPARE(play.json().value("music").toArray(),
                 (QJsonArray{QJsonObject{{"ip", "?dev-9"}, {"isFile", true}, {"isServer", true}, {"name", "x.flac"},
                                         {"path", "http://127.0.0.1:7080/mnt/other/"}, {"thumbnail", ""}}}));
        QCOMPARE(play.json().value("musicPlayType").toInt(), 15);
        QCOMPARE(play.json().value("playType").toInt(), 20);
        QCOMPARE(play.json().value("shuffle").toInt(), 0);
    }
};

// The view-all list on its own. Its init writes no library, so these tests are about paging,
// reloading and the play command rather than about the lookup.
class TestMusicListCollectionTrack : public QObject
{
    Q_OBJECT

    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;

private slots:
    void init()
    {
        QVERIFY(startCollectionFakes(device, cloud));
    }

    void cleanup()
    {
        delete device;
        delete cloud;
        TestKit::flushDeletes();
    }

    void pagesThirtyOneTracksByTheWheel()
    {
        // One track more than a page holds: the first request brings 30 rows and the second brings
        // the last one.
        FakeCloudCollection::serveFavoriteTracks(*cloud, COLLECTION_TOKEN,
                                                 FakeCloudCollection::makeTracks(31, {}, "dev-1"));
        MusicList_CollectionTrack page;
        // The slot for changed favourites also does the first load, starting at page 0.
        page.slot_favoriteTrackChanged();
        QTRY_COMPARE(collectionRowsOf(page).size(), 30);
        QCOMPARE(cloud->last(FakeCloud::LegacyV3Beta, "/playlist/0").rawQuery, QString("page=0&size=30"));
        wheelDown(page);
        QTRY_COMPARE(collectionRowsOf(page).size(), 31);
        QCOMPARE(cloud->last(FakeCloud::LegacyV3Beta, "/playlist/0").rawQuery, QString("page=1&size=30"));
        // The second page came back short, so the list has reached its end and this turn must not
        // ask for a third.
        wheelDown(page);
        QTest::qWait(200);
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3Beta, "/playlist/0").size(), 2);
        // The index runs on across the pages, so the only row of the second page has 30 and not 0.
        QCOMPARE(collectionRowsOf(page).at(30).value("index").toInt(), 30);

        TestKit::buttonOf(&page, "Shuffle play")->click();
        QVERIFY(device->waitFor("music_network_play"));
        const QJsonObject body = device->last("music_network_play").json();
        // Shuffle play sends all loaded tracks, from both pages, in a single command.
        QCOMPARE(body.value("music").toArray().size(), 31);
        QCOMPARE(body.value("shuffle").toInt(), 1);
        const QJsonObject item = body.value("music").toArray().at(0).toObject();
        // Compared as a QJsonValue on purpose: a missing key is undefined and differs from false,
        // while toBool() would give false for both.
        QCOMPARE(item.value("isCloud"), QJsonValue(false));
        QCOMPARE(item.value("isNetworkAdd"), QJsonValue(false));
        QCOMPARE(item.value("isShare"), QJsonValue(false));
        QCOMPARE(item.value("isThumbNailGetting"), QJsonValue(true));
        QCOMPARE(item.value("rcloneServe"), QJsonValue(""));
    }

    void aReloadDuringAPageNeverDoublesRows()
    {
        FakeCloudCollection::serveFavoriteTracks(*cloud, COLLECTION_TOKEN,
                                                 FakeCloudCollection::makeTracks(3, {}, "dev-1"));
        MusicList_CollectionTrack page;
        page.slot_favoriteTrackChanged();
        // Called again before the event loop has run, so the first reply cannot have been handled
        // yet and both loads are open together.
        page.slot_favoriteTrackChanged();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/playlist/0", 2));
        // Each reply carries all three tracks, so a list that took both would show six rows.
        QTRY_COMPARE(collectionRowsOf(page).size(), 3);
        QTest::qWait(200);
        QCOMPARE(collectionRowsOf(page).size(), 3);
    }

    void playAllOnAnEmptyListSendsNothing()
    {
        FakeCloudCollection::serveFavoriteTracks(*cloud, COLLECTION_TOKEN, QJsonArray());
        MusicList_CollectionTrack page;
        page.slot_favoriteTrackChanged();
        // The click has to come after the list was asked for, so that the page is empty because
        // the cloud has nothing and not because it was never loaded.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/playlist/0"));
        TestKit::buttonOf(&page, "Play all")->click();
        // Nothing announces a command that is not sent, so the test waits a while before it looks
        // at the device.
        QTest::qWait(200);
        QVERIFY(device->requests("music_network_play").isEmpty());
    }
};

LIRK_TEST(TestMusicCollection)
LIRK_TEST(TestMusicListCollectionTrack)
#include "tst_musiccollection.moc"
