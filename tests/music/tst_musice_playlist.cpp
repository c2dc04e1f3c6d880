// The page of one cloud playlist against the fake cloud and device: what it
// asks, what its header and rows show, hearts and stars that change only
// once the cloud accepted them, play bodies, option data, replies of
// another playlist dropped, and the way in from a playlist tile.
#include "testregistry.h"
#include "testkit.h"

#include "core/constants.h"
#include "core/global.h"
#include "core/linker.h"
#include "fakecloud.h"
#include "fakecloudcollection.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedeviceplay.h"
#include "faketidal.h"
#include "memberfakes.h"
#include "music/musice_playlist.h"
#include "music/musicmain.h"
#include "toastprobe.h"
#include "widget/clickablelabel.h"
#include "widget/delegate/musicdelegate.h"
#include "widget/framemyplaylist.h"
#include "widget/imagelabel.h"
#include "widget/uiutil.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Login of the member every test starts with; the same token is given to the fake cloud's routes
// and is expected back as "Bearer playlist-token" in the detail request.
const QString PLAYLIST_TOKEN = QStringLiteral("playlist-token");
const QString PLAYLIST_MEMBER = QStringLiteral("member1");
const int PLAYLIST_NO = 7;

// Builds the detail reply for one playlist: unfavoured, two stars, p_trackCount tracks. Tests
// compare the page against these values, and some call it again with the same arguments to get an
// equal object for comparison, so its result must depend on nothing but its parameters.
QJsonObject playlistFixture(int p_no, int p_trackCount, const QString &p_owner = PLAYLIST_MEMBER,
                            const QString &p_share = QStringLiteral("1"), const QString &p_coverBase = QString())
{
    QJsonArray tracks;
    for (const QJsonValue &value : FakeCloudCollection::makeTracks(p_trackCount, {}, "dev-9", p_coverBase)) {
        QJsonObject track = value.toObject();
        // Track ids start at 101, so id 102 gives n = 2 and the names "Album 2" and "Artist 2".
        // The row index is one lower: that track sits in row 1.
        const int n = track.value("id").toInt() - 100;
        track.insert("album", QStringLiteral("Album %1").arg(n));
        track.insert("artists", QJsonArray{QJsonObject{{"name", QStringLiteral("Artist %1").arg(n)}}});
        track.insert("isFavorite", false);
        tracks.append(track);
    }
    // The tag string has an empty middle entry on purpose: splitting "rock,,jazz" gives three
    // labels, "#rock", a bare "#" and "#jazz", and the header test expects all three.
    return QJsonObject{{"id", p_no},
                       {"name", QStringLiteral("List %1").arg(p_no)},
                       {"memo", QStringLiteral("Memo %1").arg(p_no)},
                       {"user_name", p_owner},
                       {"share", p_share},
                       {"star", 2},
                       {"isFavorite", false},
                       {"tags", "rock,,jazz"},
                       {"tracks", tracks}};
}

// Navigation message that opens playlist p_no. p_flagMine decides the address asked: true leads to
// /playlist/7 with pages of 30, false to /playlist/friend/7 with pages of 20.
QJsonObject navigationTo(int p_no, bool p_flagMine = true)
{
    return QJsonObject{{"playListNo", p_no}, {"flagPlayListMy", p_flagMine}, {"pageCode", "playListInfo"}};
}

// Returns copies of the maps stored under Qt::UserRole, so a result does not follow later changes;
// call it again after each change. The page must already hold its QListWidget, as the pointer is
// used unchecked.
QList<QVariantMap> playlistRowsOf(QWidget &p_page)
{
    QList<QVariantMap> rows;
    auto *list = p_page.findChild<QListWidget *>();
    for (int i = 0; i < list->count(); i++)
        rows << list->item(i)->data(Qt::UserRole).toMap();
    return rows;
}

// Raises the delegate's signal directly, so no painting or mouse position is involved and the page
// need not be shown. p_index is the row counted from zero, p_type one of the MusicDelegate button
// values.
void playlistClick(QWidget &p_page, int p_index, int p_type)
{
    emit p_page.findChild<MusicDelegate *>()->signal_clickedBtn(p_index, p_type);
}

// QImage's comparison also fails when only the pixel formats differ, so both sides are first
// converted to ARGB32. Sizes still have to match.
bool sameImage(const QImage &p_shown, const QString &p_path)
{
    return p_shown.convertToFormat(QImage::Format_ARGB32)
           == UiUtil::loadPixmap(p_path).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The state is read from the picture the button shows. The icon is rendered at the button's own
// iconSize, so the comparison holds only while that size equals the one of the image file.
bool heartIsOn(QWidget &p_page)
{
    auto *heart = p_page.findChild<QPushButton *>("btn_heart");
    return sameImage(heart->icon().pixmap(heart->iconSize()).toImage(), ":/images/list_fav_icon_on.png");
}

// Compares every ClickableLabel of the page with the lit star image, so the result is the rating
// the user sees and not a stored number.
int litStarsOf(QWidget &p_page)
{
    int lit = 0;
    for (ClickableLabel *star : p_page.findChildren<ClickableLabel *>())
        lit += sameImage(star->pixmap(Qt::ReturnByValue).toImage(), ":/images/star_icon_on.png") ? 1 : 0;
    return lit;
}

// p_position counts from zero in child order, while ratings count from one: position 2 asks for
// three stars, position 4 for five.
void clickStar(QWidget &p_page, int p_position)
{
    emit p_page.findChildren<ClickableLabel *>().at(p_position)->signal_clicked();
}

// isVisibleTo(&p_page) tells whether a label would show if the page did, so this works for pages
// that were never shown. The stars are labels too and are left out by class name.
QStringList playlistLabelTexts(QWidget &p_page)
{
    QStringList texts;
    for (QLabel *label : p_page.findChildren<QLabel *>())
        if (label->isVisibleTo(&p_page) && !label->inherits("ClickableLabel"))
            texts << label->text();
    return texts;
}

// The router as the shell makes it, to follow a tile into the page.
class PlaylistSection : public MusicMain
{
public:
    QWidget *currentPage() const { return stackedWidget_content->currentWidget(); }
};

} // namespace

// init builds new fakes for each test function and data row, so request counts start at zero. The
// pages are locals of the test functions and are gone before cleanup deletes the fakes they talk
// to.
class TestMusicePlaylist : public QObject
{
    Q_OBJECT

    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;

    // Opens playlist p_no on p_page and waits for its rows.
    void openPlaylist(Musice_playlist &p_page, int p_no, int p_rows, bool p_flagMine = true)
    {
        // The row count is the only sign of the reply waited for. When one page moves between
        // playlists their counts must differ, such as 1 and then 2, or the wait ends on the old
        // rows.
        p_page.setData(navigationTo(p_no, p_flagMine));
        QTRY_COMPARE(playlistRowsOf(p_page).size(), p_rows);
    }

private slots:
    void init()
    {
        // This has to come first, since it fills both pointers that the next lines use. If it
        // fails, Qt Test skips the test function.
        QVERIFY(MemberFakes::start(cloud, device, MemberFakes::Plain));
        installPlayCommands(*device);
        FakeCloudMember::logIn(PLAYLIST_MEMBER, PLAYLIST_TOKEN);
        // Accepts changes for playlist 7 only. Tests that need late or refused answers alter this
        // after init.
        FakeCloudCollection::servePlaylistChanges(*cloud, PLAYLIST_TOKEN, PLAYLIST_NO);
    }

    void cleanup()
    {
        delete device;
        delete cloud;
        TestKit::flushDeletes();
    }

    // The owner text depends on the sharing code only for the member's own playlist. An unknown
    // code such as "9" falls back to the owner's name, and a playlist of someone else shows that
    // name even with code "1".
    void anOwnPlaylistShowsWhatTheCloudStored_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("share");
        QTest::addColumn<QString>("ownerText");
        QTest::newRow("private") << PLAYLIST_MEMBER << "0" << "Private";
        QTest::newRow("all open") << PLAYLIST_MEMBER << "1" << "All open";
        QTest::newRow("friends open") << PLAYLIST_MEMBER << "2" << "Friends open";
        QTest::newRow("unknown sharing") << PLAYLIST_MEMBER << "9" << PLAYLIST_MEMBER;
        QTest::newRow("another owner") << "friend2" << "1" << "friend2";
    }
    void anOwnPlaylistShowsWhatTheCloudStored()
    {
        QFETCH(QString, owner);
        QFETCH(QString, share);
        QFETCH(QString, ownerText);
        FakeCloudCollection::servePlaylistDetail(*cloud, PLAYLIST_TOKEN, PLAYLIST_NO,
                                                 playlistFixture(PLAYLIST_NO, 3, owner, share));
        Musice_playlist page;
        page.show();
        // The spy is attached before the playlist is opened, so no name signal of the loading can
        // be missed.
        QSignalSpy names(&page, &Musice_playlist::signal_changedMenuName);
        openPlaylist(page, PLAYLIST_NO, 3);

        const auto request = cloud->last(FakeCloud::LegacyV3, "/playlist/7");
        QCOMPARE(request.rawQuery, QString("page=0&size=30"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer ") + PLAYLIST_TOKEN.toUtf8());
        // The permission is "1" in every data row, also where the stored share is "0", "2" or "9",
        // so it does not mirror the sharing of the playlist. Comparing the whole object also
        // rejects additional keys.
        QCOMPARE(request.json(), (QJsonObject{{"local_ip", global.device.getDeviceIP()},
                                              {"mac_address", global.device.getDeviceID()},
                                              {"permission", "1"}}));

        // A label added to the shown page appears only once its queued
        // show has run: wait for each.
        for (const QString &text : {QString("List 7"), QString("Memo 7"), ownerText, QString("#rock"), QString("#"),
                                    QString("#jazz")})
            QTRY_VERIFY2(playlistLabelTexts(page).contains(text), qPrintable(text));
        // The signal may come more than once while loading; only the last name counts.
        QTRY_VERIFY(!names.isEmpty());
        QCOMPARE(names.last().at(0).toString(), QString("List 7"));
        // Stars and row hearts follow the flag of the navigation message and not the owner's name:
        // the row "another owner" is opened as one's own and has them too.
        QTRY_VERIFY(page.findChild<ClickableLabel *>()->isVisibleTo(&page));
        QTRY_COMPARE(litStarsOf(page), 2);
        // Stored as no favourite, the playlist opens with the heart off.
        QVERIFY(!heartIsOn(page));
        QVERIFY(page.findChild<MusicDelegate *>()->getFlagOption());

        const QVariantMap second = playlistRowsOf(page).at(1);
        QCOMPARE(second.value("index").toInt(), 1);
        QCOMPARE(second.value("title").toString(), QString("Cloud 2"));
        QCOMPARE(second.value("artist").toString(), QString("Artist 2"));
        QCOMPARE(second.value("isFavorite").toBool(), false);
    }

    // Changes the fixture before it is served. The heart is checked without a wait of its own, so
    // the page must have set it by the time the row appears.
    void aStoredFavouriteOpensWithTheHeartOn()
    {
        QJsonObject playlist = playlistFixture(PLAYLIST_NO, 1);
        playlist.insert("isFavorite", true);
        FakeCloudCollection::servePlaylistDetail(*cloud, PLAYLIST_TOKEN, PLAYLIST_NO, playlist);
        Musice_playlist page;
        openPlaylist(page, PLAYLIST_NO, 1);
        QVERIFY(heartIsOn(page));
    }

    // The last argument serves the detail under the friend address, and the false given to
    // openPlaylist makes the page ask there. Both have to agree, or no reply arrives.
    void aFriendsPlaylistHasNoStarsAndNoRowHearts()
    {
        FakeCloudCollection::servePlaylistDetail(*cloud, PLAYLIST_TOKEN, PLAYLIST_NO,
                                                 playlistFixture(PLAYLIST_NO, 2, "friend2"), true);
        Musice_playlist page;
        page.show();
        openPlaylist(page, PLAYLIST_NO, 2, false);
        QCOMPARE(cloud->last(FakeCloud::LegacyV3, "/playlist/friend/7").rawQuery, QString("page=0&size=20"));
        QVERIFY(!page.findChild<ClickableLabel *>()->isVisibleTo(&page));
        QVERIFY(!page.findChild<MusicDelegate *>()->getFlagOption());

        playlistClick(page, 0, MusicDelegate::BtnFav);
        // A request that must not be sent gives nothing to wait for, so the test leaves it 200 ms
        // to turn up before looking.
        QTest::qWait(200);
        QVERIFY(cloud->requests(FakeCloud::LegacyV3, "/track/favorite/add").isEmpty());
        QCOMPARE(playlistRowsOf(page).at(0).value("isFavorite").toBool(), false);

        // The option menu stays available without hearts. A track of a friend's playlist reports
        // type 18, where one of an own playlist reports 17.
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        playlistClick(page, 1, MusicDelegate::BtnMenu);
        QCOMPARE(hover.size(), 1);
        QCOMPARE(hover.at(0).at(1).toJsonObject().value("op_type").toInt(), 18);
    }

    void changesShowOnlyOnceTheCloudAcceptedThem_data()
    {
        QTest::addColumn<bool>("flagRefused");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused") << true;
    }
    // Makes three changes in turn: rating, playlist heart, track heart. Right after each click the
    // page must still look as before, as click() and emit return before the event loop can handle
    // a reply; the final state is compared once the answers are in.
    void changesShowOnlyOnceTheCloudAcceptedThem()
    {
        QFETCH(bool, flagRefused);
        FakeCloudCollection::servePlaylistDetail(*cloud, PLAYLIST_TOKEN, PLAYLIST_NO, playlistFixture(PLAYLIST_NO, 2));
        Musice_playlist page;
        openPlaylist(page, PLAYLIST_NO, 2);
        FakeCloudCollection::setRefuseChanges(*cloud, flagRefused);
        const QJsonObject identity{{"local_ip", global.device.getDeviceIP()},
                                   {"mac_address", global.device.getDeviceID()}};

        // The third star is clicked while two are lit, so the body must ask for 3 and the page
        // must still show 2. The playlist id travels as the string "7".
        clickStar(page, 2);
        QCOMPARE(litStarsOf(page), 2);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/star"));
        QJsonObject star = identity;
        star.insert("id", "7");
        star.insert("star", 3);
        QCOMPARE(cloud->last(FakeCloud::LegacyV3, "/playlist/star").json(), star);

        page.findChild<QPushButton *>("btn_heart")->click();
        QVERIFY(!heartIsOn(page));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/7/favorite"));
        QJsonObject heart = identity;
        // The body carries the wanted state, the opposite of the one shown, and not a request to
        // toggle.
        heart.insert("favorite", true);
        QCOMPARE(cloud->last(FakeCloud::LegacyV3, "/playlist/7/favorite").json(), heart);

        playlistClick(page, 1, MusicDelegate::BtnFav);
        QCOMPARE(playlistRowsOf(page).at(1).value("isFavorite").toBool(), false);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/track/favorite/add"));
        const QJsonObject track = cloud->last(FakeCloud::LegacyV3, "/track/favorite/add").json();
        QCOMPARE(track.value("favorite").toBool(), true);
        // The track goes back to the cloud as the complete object it delivered, artists and album
        // included, wrapped in an array of one.
        QCOMPARE(track.value("tracks").toArray(),
                 QJsonArray{playlistFixture(PLAYLIST_NO, 2).value("tracks").toArray().at(1)});

        if (flagRefused) {
            // The three replies come in any order.
            QTRY_COMPARE(ToastProbe::texts(page.window()).size(), 3);
            QStringList toasts = ToastProbe::texts(page.window());
            toasts.sort();
            // Sorted text order: "the" comes before "your", and "favorite settings" before
            // "favorites" because a space sorts before "s".
            QCOMPARE(toasts, (QStringList{"You cannot change the star rating.", "You cannot change your favorite settings.",
                                          "You cannot change your favorites."}));
        } else {
            // The track heart was clicked last, so its answer is the one waited for before the
            // rest is compared.
            QTRY_VERIFY(playlistRowsOf(page).at(1).value("isFavorite").toBool());
            QVERIFY(ToastProbe::texts(page.window()).isEmpty());
            QVERIFY(FakeCloudCollection::isTrackFavorite(*cloud, 102));
        }
        QCOMPARE(litStarsOf(page), flagRefused ? 2 : 3);
        QCOMPARE(heartIsOn(page), !flagRefused);
        QCOMPARE(playlistRowsOf(page).at(1).value("isFavorite").toBool(), !flagRefused);
        // The cloud's own record must agree with the page: three stars and a heart when accepted,
        // the original two and none when refused.
        QCOMPARE(FakeCloudCollection::storedPlaylist(*cloud, PLAYLIST_NO),
                 (QJsonObject{{"isFavorite", !flagRefused}, {"star", flagRefused ? 2 : 3}}));
    }

    // The cloud may accept a track heart in either of its reply forms.
    void trackHeartAcceptedInTheStatusForm()
    {
        FakeCloudCollection::servePlaylistDetail(*cloud, PLAYLIST_TOKEN, PLAYLIST_NO, playlistFixture(PLAYLIST_NO, 2));
        Musice_playlist page;
        openPlaylist(page, PLAYLIST_NO, 2);
        // Replaces the answer that init installed for this address, so the click below gets an
        // object with only a status in it.
        cloud->route(FakeCloud::LegacyV3, "/track/favorite/add",
                     FakeHttpServer::Reply::json(QJsonObject{{"status", "OK"}}));
        playlistClick(page, 1, MusicDelegate::BtnFav);
        QTRY_VERIFY(playlistRowsOf(page).at(1).value("isFavorite").toBool());
        QTest::qWait(50);
        QVERIFY(ToastProbe::texts(page.window()).isEmpty());
    }

    // The member logs out after the playlist has loaded, so the page still shows everything but
    // has no login to send changes with.
    void withoutAMemberNothingIsChanged()
    {
        FakeCloudCollection::servePlaylistDetail(*cloud, PLAYLIST_TOKEN, PLAYLIST_NO, playlistFixture(PLAYLIST_NO, 1));
        Musice_playlist page;
        openPlaylist(page, PLAYLIST_NO, 1);
        FakeCloudMember::logOut();
        clickStar(page, 4);
        page.findChild<QPushButton *>("btn_heart")->click();
        playlistClick(page, 0, MusicDelegate::BtnFav);
        // No reply is involved, so the messages are there at once and in click order, and need
        // neither waiting nor sorting. The header heart speaks of "favorites", the row heart of
        // "favorite settings".
        QCOMPARE(ToastProbe::texts(page.window()),
                 (QStringList{"You cannot change the star rating.", "You cannot change your favorites.",
                              "You cannot change your favorite settings."}));
        QTest::qWait(200);
        // The one request is the loading of the playlist.
        QCOMPARE(cloud->server().requests().size(), 1);
    }

    void playsOneTrackEveryTrackShuffledOrNothing()
    {
        FakeCloudCollection::servePlaylistDetail(*cloud, PLAYLIST_TOKEN, PLAYLIST_NO, playlistFixture(PLAYLIST_NO, 3));
        FakeCloudCollection::servePlaylistDetail(*cloud, PLAYLIST_TOKEN, 8, playlistFixture(8, 0));
        Musice_playlist page;
        openPlaylist(page, PLAYLIST_NO, 3);

        playlistClick(page, 1, MusicDelegate::BtnRow);
        QVERIFY(device->waitFor("music_network_play"));
        const auto one = device->last("music_network_play");
        // The member's token belongs to the cloud; the play command to the device must not carry
        // it.
        QVERIFY(one.header("Authorization").isEmpty());
        QCOMPARE(one.json().value("shuffle").toInt(), 0);
        QCOMPARE(one.json().value("musicPlayType").toInt(), 15);
        // An exact comparison, so a missing or additional key fails too. The track's nested artist
        // list becomes the plain name "Artist 2", and the cloud id 102 travels as favorite_id
        // beside the file's own id "2".
        QCOMPARE(one.json().value("music").toArray(),
                 (QJsonArray{QJsonObject{{"ip", "?dev-9"},
                                         {"isFile", true},
                                         {"isServer", true},
                                         {"id", "2"},
                                         {"name", "2.flac"},
                                         {"path", "http://127.0.0.1:7080/mnt/cloud/"},
                                         {"data", "/mnt/cloud/2.flac"},
                                         {"thumbnail", ""},
                                         {"album", "Album 2"},
                                         {"title", "Cloud 2"},
                                         {"artist", "Artist 2"},
                                         {"favorite_id", 102},
                                         {"isShare", true}}}));

        TestKit::buttonOf(&page, "Shuffle play")->click();
        // Counts include the earlier single play, hence 2.
        QVERIFY(device->waitFor("music_network_play", 2));
        const QJsonObject all = device->last("music_network_play").json();
        QCOMPARE(all.value("shuffle").toInt(), 1);
        QCOMPARE(all.value("music").toArray().size(), 3);
        // Shuffling is only a flag in the body: the third track is still "Cloud 3", so the list
        // keeps its order.
        QCOMPARE(all.value("music").toArray().at(2).toObject().value("title").toString(), QString("Cloud 3"));

        page.setData(navigationTo(8));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/8"));
        // An empty playlist has no rows to wait for, so the name in the header shows that its
        // reply has been applied.
        QTRY_VERIFY(playlistLabelTexts(page).contains("List 8"));
        TestKit::buttonOf(&page, "Play all")->click();
        QCOMPARE(ToastProbe::texts(page.window()), QStringList{"There is no track to play."});
        QTest::qWait(200);
        // Still the two plays from above: "Play all" on an empty list ends in the message.
        QCOMPARE(device->requests("music_network_play").size(), 2);
    }

    void optionDataOfThePlaylistAndOfATrack()
    {
        FakeCloudCollection::servePlaylistDetail(*cloud, PLAYLIST_TOKEN, PLAYLIST_NO, playlistFixture(PLAYLIST_NO, 3));
        Musice_playlist page;
        openPlaylist(page, PLAYLIST_NO, 3);
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);

        // Both clicks report through the same signal, so the spy holds the playlist's record at 0
        // and the track's at 1.
        page.findChild<QPushButton *>("btn_more")->click();
        playlistClick(page, 0, MusicDelegate::BtnMenu);
        QCOMPARE(hover.size(), 2);
        const QJsonObject playlist = hover.at(0).at(1).toJsonObject();
        QCOMPARE(hover.at(0).at(0).toString(), QString("more"));
        QCOMPARE(playlist.value("op_mainTitle").toString(), QString("List 7"));
        QCOMPARE(playlist.value("op_type").toInt(), 16);
        QCOMPARE(playlist.value("op_cntStar").toInt(), 2);
        QCOMPARE(playlist.value("op_data").toArray().size(), 3);
        QCOMPARE(playlist.value("mainMenuCode").toInt(), 3);
        QCOMPARE(playlist.value("pageCode").toString(), QString("playListInfo"));
        // Only the track's record names the playlist it was opened from; the playlist's own record
        // must leave the key out.
        QVERIFY(!playlist.contains("playListNo"));

        const QJsonObject track = hover.at(1).at(1).toJsonObject();
        QCOMPARE(track.value("op_mainTitle").toString(), QString("Cloud 1"));
        QCOMPARE(track.value("op_subTitle").toString(), QString("Artist 1"));
        QCOMPARE(track.value("op_type").toInt(), 17);
        QCOMPARE(track.value("op_data").toArray().size(), 1);
        QCOMPARE(track.value("playListNo").toInt(), PLAYLIST_NO);
    }

    // The cover base makes track n point to /covers/n.png on the fake cloud. No route is set for
    // the third.
    void rowCoversAreTheDownloadedPictures()
    {
        // Row 1 gets a picture, row 2 bytes that are none, row 3 nothing at all.
        cloud->server().route("/covers/1.png", FakeHttpServer::Reply::bytes(FakeTidal::coverPng(Qt::red), "image/png"));
        cloud->server().route("/covers/2.png", FakeHttpServer::Reply::bytes("no picture", "image/png"));
        FakeCloudCollection::servePlaylistDetail(
            *cloud, PLAYLIST_TOKEN, PLAYLIST_NO,
            playlistFixture(PLAYLIST_NO, 3, PLAYLIST_MEMBER, "1", cloud->server().baseUrl() + "/covers"));
        Musice_playlist page;
        openPlaylist(page, PLAYLIST_NO, 3);
        // Wait for the request of the last cover, so that all rows have been through the download
        // step before their pictures are judged.
        QVERIFY(cloud->server().waitFor("/covers/3.png"));
        auto *list = page.findChild<QListWidget *>();
        auto coverOf = [list](int p_row) { return list->item(p_row)->data(Qt::DecorationRole).value<QPixmap>().toImage(); };
        // The point (30, 30) is the middle of the 60 by 60 cover, away from edges that scaling or
        // rounding could change.
        QTRY_COMPARE(coverOf(0).pixelColor(30, 30), QColor(Qt::red));
        QCOMPARE(coverOf(0).size(), QSize(60, 60));
        // Leaves time for the two bad replies to be handled; the default picture must survive
        // them.
        QTest::qWait(100);
        QVERIFY(sameImage(coverOf(1), ":images/def_mus_60.png"));
        QVERIFY(sameImage(coverOf(2), ":images/def_mus_60.png"));
    }

    void repliesOfAnotherPlaylistAreDropped()
    {
        // The 400 delays the answer of playlist 7, so playlist 8, asked second, is answered first.
        FakeCloudCollection::servePlaylistDetail(*cloud, PLAYLIST_TOKEN, PLAYLIST_NO, playlistFixture(PLAYLIST_NO, 3),
                                                 false, 400);
        FakeCloudCollection::servePlaylistDetail(*cloud, PLAYLIST_TOKEN, 8, playlistFixture(8, 2));
        Musice_playlist page;
        page.setData(navigationTo(PLAYLIST_NO));
        page.setData(navigationTo(8));
        QTRY_COMPARE(playlistRowsOf(page).size(), 2);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/7"));
        // Longer than the delay, so the late reply has come by now. Playlist 7 has three tracks
        // and 8 has two, so a wrongly used reply would show in the count.
        QTest::qWait(600);
        QCOMPARE(playlistRowsOf(page).size(), 2);
        QVERIFY(playlistLabelTexts(page).contains("List 8"));
    }

    void aHeartAnsweredAfterLeavingItsPlaylistChangesNothing()
    {
        FakeCloudCollection::servePlaylistDetail(*cloud, PLAYLIST_TOKEN, PLAYLIST_NO, playlistFixture(PLAYLIST_NO, 1));
        FakeCloudCollection::servePlaylistDetail(*cloud, PLAYLIST_TOKEN, 8, playlistFixture(8, 2));
        // Installs the changes again with a delay of 300, which leaves time to move to playlist 8
        // while both answers are pending.
        FakeCloudCollection::servePlaylistChanges(*cloud, PLAYLIST_TOKEN, PLAYLIST_NO, 300);
        Musice_playlist page;
        openPlaylist(page, PLAYLIST_NO, 1);
        page.findChild<QPushButton *>("btn_heart")->click();
        clickStar(page, 4);
        openPlaylist(page, 8, 2);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/star"));
        QTest::qWait(600);
        QVERIFY(!heartIsOn(page));
        // Two is the rating of playlist 8 itself; five would be the late answer for playlist 7.
        // The next check proves that the cloud did accept that rating, so the answer was dropped
        // and not refused.
        QCOMPARE(litStarsOf(page), 2);
        QCOMPARE(FakeCloudCollection::storedPlaylist(*cloud, PLAYLIST_NO).value("star").toInt(), 5);
    }

    // A missing number reads as 0 through QJsonValue::toInt, so both rows describe the same case.
    void noPlaylistNumberSendsNothing_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::newRow("missing") << QJsonObject{{"flagPlayListMy", true}};
        QTest::newRow("zero") << QJsonObject{{"flagPlayListMy", true}, {"playListNo", 0}};
    }
    void noPlaylistNumberSendsNothing()
    {
        QFETCH(QJsonObject, data);
        Musice_playlist page;
        page.setData(data);
        // The heart must stay silent as well, although a member is logged in.
        page.findChild<QPushButton *>("btn_heart")->click();
        QTest::qWait(200);
        QCOMPARE(cloud->server().requests().size(), 0);
    }

    void reloadsWhenPlaylistTracksChanged()
    {
        FakeCloudCollection::servePlaylistDetail(*cloud, PLAYLIST_TOKEN, PLAYLIST_NO, playlistFixture(PLAYLIST_NO, 2));
        Musice_playlist page;
        openPlaylist(page, PLAYLIST_NO, 2);
        emit Linker::getInstance()->signal_myPlaylistTrackChanged();
        // The first request is the opening, the second the reload.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/7", 2));
        QTRY_COMPARE(playlistRowsOf(page).size(), 2);
    }

    void aPlaylistTileOfTheCollectionOpensThePage()
    {
        FakeCloudCollection::serveFavoriteTracks(*cloud, PLAYLIST_TOKEN, QJsonArray());
        // The tile's playlist is listed without tracks while the detail has two, so the rows at
        // the end can only come from the page's own request.
        FakeCloudCollection::serveMyPlaylists(*cloud, PLAYLIST_TOKEN, QJsonArray{playlistFixture(PLAYLIST_NO, 0)}, 1);
        FakeCloudCollection::serveFriendPlaylists(*cloud, PLAYLIST_TOKEN, QJsonArray(), 0);
        FakeCloudCollection::servePlaylistDetail(*cloud, PLAYLIST_TOKEN, PLAYLIST_NO, playlistFixture(PLAYLIST_NO, 2));
        PlaylistSection section;
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "my"}});
        // The tile exists only after the cloud has answered the collection page.
        QTRY_VERIFY(section.findChild<FrameMyPlayList *>());

        emit section.findChild<FrameMyPlayList *>()->findChild<ImageLabel *>()->clickedItem();
        auto *page = section.findChild<Musice_playlist *>();
        QVERIFY(page);
        QCOMPARE(section.currentPage(), page);
        // Other code may ask the same address with another query, so only the page's own first
        // request, 30 entries from page 0, counts.
        auto askedByThePage = [this] {
            for (const auto &request : cloud->requests(FakeCloud::LegacyV3, "/playlist/7"))
                if (request.rawQuery == QLatin1String("page=0&size=30"))
                    return true;
            return false;
        };
        QTRY_VERIFY(askedByThePage());
        QTRY_COMPARE(playlistRowsOf(*page).size(), 2);
    }
};

LIRK_TEST(TestMusicePlaylist)
#include "tst_musice_playlist.moc"
