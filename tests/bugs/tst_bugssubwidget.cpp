// The Bugs page base against the fake Bugs API and the fake device: the
// login gate and panel, the login chain from the token to the device's
// session, logout, the tile and row builders, clicks and "more" choices,
// likes put back when Bugs refuses them, and replies and row covers that
// come after the gate removed the body.
#include "bugsfixture.h"
#include "fakebugslists.h"
#include "fakedevicebugs.h"
#include "faketidal.h"
#include "sqliteprobe.h"
#include "testkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "bugs/abstractbugssubwidget.h"
#include "bugs/bugssearchmain.h"
#include "bugs/bugstrackslistall.h"
#include "bugs/convertdata.h"
#include "bugs/procbugsapi.h"
#include "core/global.h"
#include "core/sqlitehelper.h"
#include "widget/nodata_widget.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Opens the base's helpers to the test and notes the like hooks it gets.
class BugsProbePage : public bugs::AbstractBugsSubWidget {
public:
    BugsProbePage()
        : bugs::AbstractBugsSubWidget(VerticalScroll)
    {
    }
    using AbstractBugsSubWidget::fillListWidget_tracks;
    using AbstractBugsSubWidget::fillTiles_albums;
    using AbstractBugsSubWidget::fillTiles_trackSquares;
    using AbstractBugsSubWidget::flagUiBuilt;
    using AbstractBugsSubWidget::isReplyForBody;
    using AbstractBugsSubWidget::newBugsClient;
    using AbstractBugsSubWidget::proc_clickedItemAlbum;
    using AbstractBugsSubWidget::proc_clickedItemArtist;
    using AbstractBugsSubWidget::proc_clickedItemTrackSqure;
    using AbstractBugsSubWidget::proc_clickedItemTrack_inList;
    using AbstractBugsSubWidget::proc_detailInfo_btnClicked_pdAlbum;
    using AbstractBugsSubWidget::proc_optMorePopup_track;

    // One favourite hook call as a test sees it. The position is kept by value, so it can still be
    // read after the click code has returned.
    struct Hook {
        QString kind;
        bugs::ItemPositionData position;
    };
    // The hooks in the order they ran. The tests read first() and last() and count entries, so an
    // override may append just one entry per call.
    QList<Hook> hooks;
    // Counts the track replies that isReplyForBody() let through, not the replies that arrived. A
    // dropped reply leaves it unchanged.
    int appliedLists = 0;

    // This override and the three after it change no widget and only record. A like that is first
    // shown and then put back therefore leaves two entries of the same kind, told apart by
    // likes_yn.
    void updateFavorite_track(const bugs::ItemPositionData &p) override { hooks.append({"track", p}); }
    void updateFavorite_album(const bugs::ItemPositionData &p) override { hooks.append({"album", p}); }
    void updateFavorite_pd_album(const bugs::ItemPositionData &p) override { hooks.append({"pd_album", p}); }
    void updateFavorite_artist(const bugs::ItemPositionData &p) override { hooks.append({"artist", p}); }

    // Asks for a track list the way a page does, with a client from newBugsClient(), and lets
    // slot_applyResult_tracks() judge the reply. It does not look at the login or at flagUiBuilt,
    // so a test can call it before the body exists.
    void requestList()
    {
        bugs::ProcBugsAPI *proc = newBugsClient(1);
        // Connected before the request goes out, so the reply cannot be missed. The page is the
        // receiver, which makes sender() in the slot the client that made this request.
        connect(proc, &bugs::ProcBugsAPI::completeReq_list_tracks, this, &BugsProbePage::slot_applyResult_tracks);
        proc->request_getList_tracks("chart/track/realtime", 5, 1);
    }
    // The payload is ignored; what matters is whether the reply would be used. The slot must be
    // reached through the signal, because sender() is null in a direct call.
    void slot_applyResult_tracks(QList<bugs::TrackItemData>, QJsonArray, bool) override
    {
        if (isReplyForBody(sender()))
            ++appliedLists;
    }
};

// Reads the stored token rows straight from the local database instead of asking ProcBugsAPI, so a
// test checks what was really written or deleted.
QVariantList bugsStoredTokenRows()
{
    return SqliteProbe::rows(SqliteHelper::pathLocal(), "SELECT * FROM User_Bugs");
}

// Sets just the fields that the tests look at. The title follows from the id, so id 4 gives "T4".
// With no video ids the track gets the menu without a video entry.
bugs::TrackItemData bugsTrack(int p_id, bool p_liked = false, QList<int> p_mvIds = {})
{
    bugs::TrackItemData track;
    track.track_id = p_id;
    track.track_title = QString("T%1").arg(p_id);
    track.likes_yn = p_liked;
    track.list_mv_id = p_mvIds;
    return track;
}

// The token reply of a successful login. Here expires_in is a JSON number, while the session sent
// to the device carries it as the string "3600".
const QJsonObject BUGS_TOKENS{{"access_token", "acc-1"}, {"refresh_token", "ref-1"}, {"expires_in", 3600},
                              {"token_type", "bearer"}, {"scope", "all"}};

} // namespace

// Each test runs between init() and cleanup() against a freshly started fixture, but the login
// itself lives in the process-wide global.user_forBugs. A test that needs a login therefore calls
// BugsFixture::logIn() itself, before it activates the page.
class TestBugsSubWidget : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and every data row. When the QVERIFY fails, Qt Test skips the test
    // function, so no test runs with a fixture that did not start.
    void init()
    {
        QVERIFY(fixture.start());
        fake = &fixture.bugs();
    }
    void cleanup()
    {
        // trackMenuModeAndItsVideos() installs an opener that captures its own local variables by
        // reference. Those are gone once the test returns, so the opener must not stay for the
        // next test.
        OptMoreTypes::setPopupOpener(nullptr);
        fixture.stop();
    }

    // Walks the gate through logged out, logged in and logged out again. Each time the login state
    // changes first and setActivePage() then makes the page follow it; flagUiBuilt tells whether
    // the body is there.
    void gateSwapsPanelAndBody()
    {
        BugsProbePage page;
        // The panel is already there after construction, before the page has been activated once.
        QVERIFY(bugsPageShows(&page, "You can use various services by logging in."));
        QVERIFY(bugsPageShows(&page, "Log in"));
        page.setActivePage();
        QVERIFY(!page.flagUiBuilt);
        BugsFixture::logIn();
        page.setActivePage();
        QVERIFY(page.flagUiBuilt);
        QVERIFY(!bugsPageShows(&page, "Log in"));
        global.user_forBugs.clearLoginInfo();
        page.setActivePage();
        QVERIFY(!page.flagUiBuilt);
        QVERIFY(bugsPageShows(&page, "Log in"));
    }

    // Follows one login from the authorisation code to the session on the device. The token reply,
    // the genre list and the member data are all routed beforehand, since the chain runs by itself
    // once the slot is called.
    void loginChainHandsTheSessionToTheDevice()
    {
        fake->server().route(FakeBugs::tokenPath(), FakeBugs::Reply::json(BUGS_TOKENS));
        fake->route("genre", FakeBugs::Reply::json(FakeBugs::listReply(
                                 {QJsonObject{{"genre_id", 1}, {"genre_nm", "Ballad"}, {"genre_category", "ALL"}}})));
        fake->route("member/info",
                    FakeBugs::Reply::json(FakeBugs::resultReply(
                        {{"member", QJsonObject{{"nickname", "Nick"}, {"adult_yn", true}}},
                         {"product", QJsonObject{{"product_name", "Pass"},
                                                 {"rights", QJsonObject{{"streaming_yn", true}}}}}})));
        // The slot below takes no argument, so the code has to be in the global user before it is
        // called.
        global.user_forBugs.setAuthCode("the-code");
        BugsProbePage page;
        page.show();
        page.slot_dialogLogin_acceptedAuthCode();
        // The device request marks the end of the chain. The checks below read their values
        // without waiting again, so toast, database row, user data and body must all be in place
        // by now.
        QVERIFY(fixture.device().waitFor("bugs_set_session_info", 1, 10000));
        QVERIFY(ToastProbe::texts(&page).contains("You have successfully logged in to the Bugs service."));
        QCOMPARE(bugsStoredTokenRows().size(), 1);
        QCOMPARE(fake->requests("member/info").size(), 1);
        QCOMPARE(fake->requests("genre").size(), 1);
        const QJsonObject session = fixture.sentSession();
        QCOMPARE(session.value("BUGS_Nickname").toString(), QString("Nick"));
        QCOMPARE(session.value("BUGS_ProductName").toString(), QString("Pass"));
        QCOMPARE(session.value("BUGS_AccessToken").toString(), QString("acc-1"));
        // QJsonValue::toString() gives an empty string for a number, so this line also holds the
        // field to being a string.
        QCOMPARE(session.value("BUGS_ExpiresIn").toString(), QString("3600"));
        QCOMPARE(session.value("BUGS_StreamingYn").toBool(), true);
        QCOMPARE(session.value("BUGS_AdultYn").toBool(), true);
        QVERIFY(global.user_forBugs.isLogined());
        QCOMPARE(global.user_forBugs.nickname, QString("Nick"));
        QCOMPARE(global.user_forBugs.productName, QString("Pass"));
        QVERIFY(page.flagUiBuilt);
    }

    // Two ways to end without a token: an HTTP error, and a well-formed reply that has a
    // token_type but no access_token.
    void tokenFailureKeepsThePanel_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::newRow("500") << FakeHttpServer::Reply::withStatus(500);
        QTest::newRow("no tokens") << FakeBugs::Reply::json(QJsonObject{{"token_type", "bearer"}});
    }
    void tokenFailureKeepsThePanel()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        fake->server().route(FakeBugs::tokenPath(), reply);
        global.user_forBugs.setAuthCode("the-code");
        BugsProbePage page;
        page.show();
        // The button is looked up once and used again after the failure, so the panel must keep
        // the same button while the login runs.
        auto *login = TestKit::buttonOf(&page, "Log in");
        page.slot_dialogLogin_acceptedAuthCode();
        // Checked before the event loop runs again, so the token reply cannot have been handled
        // yet: the button is off while the login is under way and comes back on with the failure
        // toast.
        QVERIFY(!login->isEnabled());
        QTRY_VERIFY(ToastProbe::texts(&page).contains("Bugs Service is unavailable."));
        QVERIFY(login->isEnabled());
        QVERIFY(!global.user_forBugs.isLogined());
        page.setActivePage();
        QVERIFY(!page.flagUiBuilt);
        // The chain has to stop at the token: no member data is asked for and the device gets no
        // session.
        QVERIFY(fake->requests("member/info").isEmpty());
        QVERIFY(fixture.device().requests("bugs_set_session_info").isEmpty());
    }

    void logoutEmptiesEverything()
    {
        // A token row is stored first, and further down a session is put on the device. Without
        // them the checks for emptiness after the logout would hold even if the logout did
        // nothing.
        bugs::ProcBugsAPI(nullptr).saveToken_toDB({"acc", "ref", 10, "bearer", "all"});
        BugsFixture::logIn();
        global.user_forBugs.nickname = "Nick";
        FakeDeviceBugs::setSession(fixture.device(), QJsonObject{{"BUGS_AccessToken", "acc"}});
        BugsProbePage page;
        page.setActivePage();
        QVERIFY(page.flagUiBuilt);
        page.slot_clickBtnLogout();
        // Database, global user and gate are checked right after the slot returns, with no wait,
        // so the logout must clear them before it returns. Only the device is waited for.
        QVERIFY(bugsStoredTokenRows().isEmpty());
        QVERIFY(!global.user_forBugs.isLogined());
        QVERIFY(global.user_forBugs.nickname.isEmpty());
        QVERIFY(!page.flagUiBuilt);
        QVERIFY(bugsPageShows(&page, "Log in"));
        QVERIFY(fixture.device().waitFor("bugs_set_session_info"));
        const QJsonObject sent = fixture.sentSession();
        // Checked before the comparison because two empty objects would also be equal. A logout
        // has to send the full default session, with its fields present, and not an empty object.
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent, bugs::LirkSessionInfo_forBugs().toJson());
        QTRY_COMPARE(FakeDeviceBugs::session(fixture.device()), bugs::LirkSessionInfo_forBugs().toJson());
    }

    // An empty result adds the "no data" line only when the fourth argument of fillTiles_albums()
    // is 0. With 20 the layout stays at 0 items, with 0 it gets one.
    void tileBuildersAndTheirEmptyLine()
    {
        BugsProbePage page;
        QHBoxLayout row;
        page.fillTiles_albums({}, tidal::AbstractItem::Square_200x200, &row, 20, 1);
        QCOMPARE(row.count(), 0);
        page.fillTiles_albums({}, tidal::AbstractItem::Square_200x200, &row, 0, 1);
        QCOMPARE(row.count(), 1);
        auto *noData = qobject_cast<NoData_Widget *>(row.itemAt(0)->widget());
        QVERIFY(noData);
        QCOMPARE(noData->height(), 60);
        QHBoxLayout squares;
        // fillTiles_trackSquares() has no such argument, so each empty call adds its own line and
        // two calls give two items.
        page.fillTiles_trackSquares({}, tidal::AbstractItem::Square_200x200, &squares, 1);
        page.fillTiles_trackSquares({}, tidal::AbstractItem::Square_200x200, &squares, 1);
        QCOMPARE(squares.count(), 2);
        QVERIFY(qobject_cast<NoData_Widget *>(squares.itemAt(1)->widget()));
    }

    void trackRowsGrowAndHide()
    {
        BugsProbePage page;
        auto *list = new QListWidget(&page);
        QList<bugs::TrackItemData> twenty;
        for (int i = 1; i <= 20; ++i)
            twenty.append(bugsTrack(i));
        // Two batches of 20 are appended, not replaced: the list ends with 40 rows. Its height
        // grows along, 40 rows of 70 pixels being 2800.
        page.fillListWidget_tracks(twenty, list, 0, 2, true);
        page.fillListWidget_tracks(twenty, list, 20, 2, true);
        QCOMPARE(list->count(), 40);
        QCOMPARE(list->height(), 2800);
        // Each row keeps the JSON of its track in Qt::UserRole. Index 3 is the track with id 4.
        QCOMPARE(list->item(3)->data(Qt::UserRole).toJsonObject(),
                 bugs::ConvertData::getObjectJson_trackData(twenty.at(3)));
        // The tracks carry no cover address and nothing is waited for, so a row must get a picture
        // at the moment it is added.
        QVERIFY(!list->item(0)->data(Qt::DecorationRole).value<QPixmap>().isNull());
        auto *empty = new QListWidget(&page);
        // Showing the page also shows its child lists. The list is therefore not hidden before the
        // call, and isHidden() reports what the empty fill did.
        page.show();
        page.fillListWidget_tracks({}, empty, 0, 3, true);
        QVERIFY(empty->isHidden());
    }

    void clicksWhileLoggedOutAreRefused()
    {
        BugsProbePage page;
        page.show();
        page.proc_clickedItemTrackSqure({bugsTrack(1)}, FakeBugs::tracks(1), tidal::AbstractItem::AllBox, 0, 1);
        // Comparing the whole list checks two things: there is exactly one toast, and its text
        // keeps the padding spaces.
        QCOMPARE(ToastProbe::texts(&page), QStringList{"      Bugs account login required.      "});
        // That something is not sent can be seen only by giving it time to arrive, so the event
        // loop runs for a moment first.
        QTest::qWait(100);
        QVERIFY(fixture.device().requests("bugs_set_queue").isEmpty());
    }

    void trackMenuModeAndItsVideos()
    {
        BugsFixture::logIn();
        BugsProbePage page;
        QSignalSpy moved(&page, &common::AbstractCommonSubWidget::signal_clickedMovePage);
        OptMoreTypes::PopupMenuMode mode = OptMoreTypes::None;
        OptMoreTypes::ClickHandler choose;
        // Stands in for the real popup and notes which menu was asked for. It captures locals by
        // reference, so it may be called only while this test runs.
        OptMoreTypes::setPopupOpener([&](QWidget *, OptMoreTypes::PopupMenuMode p_mode, OptMoreTypes::HeaderData,
                                         int, int, bool, OptMoreTypes::ClickHandler p_onClicked) {
            mode = p_mode;
            choose = p_onClicked;
        });
        // The video id on the second track decides the menu: index 0 has none and gives
        // Bugs_Track, index 1 has 55 and gives Bugs_Track_withVideo.
        const QList<bugs::TrackItemData> tracks{bugsTrack(1), bugsTrack(2, false, {55})};
        page.proc_clickedItemTrackSqure(tracks, FakeBugs::tracks(2), tidal::AbstractItem::MoreBtn, 0, 1);
        QCOMPARE(mode, OptMoreTypes::Bugs_Track);
        page.proc_clickedItemTrack_inList(tracks, FakeBugs::tracks(2), tidal::AbstractTidalTrackDelegate::MoreBtn, 1,
                                          2);
        QCOMPARE(mode, OptMoreTypes::Bugs_Track_withVideo);
        // The choice is handed to the page directly, with index 1 for the second track. The move
        // message must be that track's JSON with the page code added, and nothing else.
        page.proc_optMorePopup_track(tracks, FakeBugs::tracks(2), 1, OptMoreTypes::Go_Ref_Videos);
        QCOMPARE(moved.size(), 1);
        QJsonObject expected = bugs::ConvertData::getObjectJson_trackData(tracks.at(1));
        expected.insert("pageCode", "BUGS___VIDEO_ALL_VIEW___OF_TRACK");
        QCOMPARE(moved.first().first().toJsonObject(), expected);
    }

    void tileClicksOpenAndPlay()
    {
        BugsFixture::logIn();
        // Playing an album tile needs the album's tracks, which the tile's record does not hold.
        // They come from this route before the queue goes to the device.
        fake->route("album/7/track", FakeBugs::Reply::json(FakeBugs::listReply(FakeBugs::tracks(3))));
        BugsProbePage page;
        QSignalSpy moved(&page, &common::AbstractCommonSubWidget::signal_clickedMovePage);
        bugs::AlbumItemData album;
        album.album_id = 7;
        album.title = "Seven";
        page.proc_clickedItemAlbum({album}, tidal::AbstractItem::AllBox, 0, 1);
        QCOMPARE(moved.size(), 1);
        const QJsonObject message = moved.first().first().toJsonObject();
        QCOMPARE(message.value("pageCode").toString(), QString("BUGS___ALBUM_DETAIL"));
        QCOMPARE(message.value("album_id").toInt(), 7);
        // The title was set to "Seven" above, yet the message does not carry it: the detail page
        // is given the id.
        QCOMPARE(message.value("title").toString(), QString());
        page.proc_clickedItemAlbum({album}, tidal::AbstractItem::PlayBtn, 0, 1);
        QVERIFY(fixture.device().waitFor("bugs_set_queue"));
        QCOMPARE(fixture.device().last("bugs_set_queue").json().value("playType").toInt(), 15);
        // The third of three square tracks leads the queue.
        page.proc_clickedItemTrackSqure({bugsTrack(1), bugsTrack(2), bugsTrack(3)}, FakeBugs::tracks(3),
                                        tidal::AbstractItem::PlayBtn, 2, 1);
        // The album's queue request is still on record, so the wait is for two. Waiting for one
        // would return at once and last() could still be the album's queue.
        QVERIFY(fixture.device().waitFor("bugs_set_queue", 2));
        const QJsonArray sent = fixture.device().last("bugs_set_queue").json().value("tracks").toArray();
        QCOMPARE(sent.first().toObject().value("track_id").toInt(), 3);
        // Starting at index 2 puts track 3 in front but drops none of the others.
        QCOMPARE(sent.size(), 3);
    }

    // Both rows run the same clicks. They part only at the status check near the end of the test.
    void likeHooksAndRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("accepted") << 200;
        QTest::newRow("refused") << 500;
    }
    // Each click must call its hook at once with the new state, before Bugs has answered. An
    // accepted like ends there; a refused one calls the same hook a second time with the old
    // state.
    void likeHooksAndRefusals()
    {
        QFETCH(int, status);
        BugsFixture::logIn();
        // The same body goes out with 200 and with 500, so in the refused run nothing but the HTTP
        // status says that the like failed.
        const QJsonObject answer{{"ret_code", 0}, {"result", QJsonObject{{"likes_yn", true}}}};
        fake->route("album/7/like", FakeBugs::Reply::json(answer, status));
        fake->route("artist/9/like", FakeBugs::Reply::json(answer, status));
        fake->route("track/like", FakeBugs::Reply::json(answer, status));
        fake->route("musicpd/album/4/like", FakeBugs::Reply::json(answer, status));
        BugsProbePage page;
        page.show();
        page.setActivePage();
        bugs::AlbumItemData album;
        album.album_id = 7;
        page.proc_clickedItemAlbum({album}, tidal::AbstractItem::FavBtn_Add, 0, 3);
        // Read without a wait after the click, so the hook cannot depend on the reply. The
        // position holds the id as text, "7" for album_id 7.
        QCOMPARE(page.hooks.size(), 1);
        QCOMPARE(page.hooks.first().kind, QString("album"));
        QCOMPARE(page.hooks.first().position.likes_yn, true);
        QCOMPARE(page.hooks.first().position.section, 3);
        QCOMPARE(page.hooks.first().position.data_id, QString("7"));
        QVERIFY(fake->waitFor("album/7/like"));
        QCOMPARE(fake->last("album/7/like").method, QByteArray("POST"));

        bugs::ArtistItemData artist;
        artist.artist_id = 9;
        page.proc_clickedItemArtist({artist}, tidal::AbstractItem::FavBtn_Add, 0, 2);
        QCOMPARE(page.hooks.last().kind, QString("artist"));

        // A liked row's heart deletes the like, with the position as pass-through.
        page.proc_clickedItemTrack_inList({bugsTrack(1), bugsTrack(5, true)}, FakeBugs::tracks(2),
                                          tidal::AbstractTidalTrackDelegate::FavBtn, 1, 2);
        QCOMPARE(page.hooks.last().kind, QString("track"));
        QCOMPARE(page.hooks.last().position.likes_yn, false);
        QVERIFY(fake->waitFor("track/like"));
        QCOMPARE(fake->last("track/like").method, QByteArray("DELETE"));
        // Albums, artists and PD albums have their id in the path, but a track's id travels in the
        // query. One route therefore serves every track.
        QCOMPARE(fake->last("track/like").query.queryItemValue("track_ids"), QString("5"));

        bugs::PD_AlbumItemData pdAlbum;
        pdAlbum.es_album_id = 4;
        // A detail page's header has no row or tile index, so the hook gets index 0 together with
        // the section given here.
        page.proc_detailInfo_btnClicked_pdAlbum(pdAlbum, QJsonArray(), 6, AbstractImageDetailInfo::Favorite_toAdd);
        QCOMPARE(page.hooks.last().kind, QString("pd_album"));
        QCOMPARE(page.hooks.last().position.section, 6);
        QCOMPARE(page.hooks.last().position.index, 0);
        QVERIFY(fake->waitFor("musicpd/album/4/like"));

        // Four clicks make four hook calls. The wait gives a fifth call or a toast time to show up
        // before both are ruled out.
        if (status == 200) {
            QTest::qWait(300);
            QCOMPARE(page.hooks.size(), 4);
            QVERIFY(ToastProbe::texts(&page).isEmpty());
            return;
        }
        // Each refusal puts the old state back through the same hook.
        QTRY_COMPARE(page.hooks.size(), 8);
        QStringList last;
        // The four refusals may arrive in any order, so the calls are grouped by kind. Within a
        // kind the last call wins: the track was liked, went to false by the click and must end at
        // true, giving "track 2 1".
        for (const QString &kind : {"album", "artist", "track", "pd_album"}) {
            int calls = 0;
            bool state = false;
            for (const BugsProbePage::Hook &hook : page.hooks)
                if (hook.kind == kind) {
                    ++calls;
                    state = hook.position.likes_yn;
                }
            last << QString("%1 %2 %3").arg(kind).arg(calls).arg(state);
        }
        QCOMPARE(last, (QStringList{"album 2 0", "artist 2 0", "track 2 1", "pd_album 2 0"}));
        QVERIFY(ToastProbe::texts(&page).contains("The like could not be changed. Please try again."));
    }

    void replyAfterTheBodyWentIsDropped()
    {
        BugsFixture::logIn();
        FakeBugs::Reply slow = FakeBugs::Reply::json(FakeBugs::listReply(FakeBugs::tracks(2)));
        // The delay leaves room to log out between request and reply. The waits of 600 ms below
        // outlast it, so the reply has arrived when the count is read.
        slow.delayMs = 300;
        fake->route("chart/track/realtime", slow);
        BugsProbePage page;
        page.setActivePage();
        page.requestList();
        // The request must have reached the server before the logout; otherwise the test would not
        // show what happens to a reply already on its way.
        QVERIFY(fake->waitFor("chart/track/realtime"));
        page.slot_clickBtnLogout();
        QTest::qWait(600);
        QCOMPARE(page.appliedLists, 0);
        // Nor does the body built after the request.
        BugsFixture::logIn();
        // The order matters: the user is logged in but no body exists when the request goes out.
        // The body built on the next line must not take a reply that was asked for before it.
        page.requestList();
        page.setActivePage();
        QTest::qWait(600);
        QCOMPARE(page.appliedLists, 0);
        // The counterpart to both zeros: with the body in place before the request, the same route
        // and slot do count one reply.
        page.requestList();
        QTRY_COMPARE(page.appliedLists, 1);
    }

    // Row covers still on their way when a logout removes the rows: they
    // are let go, and the rows of the next login get theirs.
    void rowCoversAfterTheBodyWent_data()
    {
        QTest::addColumn<bool>("flagSearch");
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QString>("apiPath");
        QTest::newRow("search overview") << true << QJsonObject{{"search_word", "ab"}} << "search/track";
        QTest::newRow("track list") << false
                                    << QJsonObject{{"api_subPath", "chart/track/realtime"}, {"pathTitle", "Chart"}}
                                    << "chart/track/realtime";
    }
    void rowCoversAfterTheBodyWent()
    {
        QFETCH(bool, flagSearch);
        QFETCH(QJsonObject, data);
        QFETCH(QString, apiPath);
        BugsFixture::logIn();
        FakeBugsLists::route(*fake, apiPath, FakeBugsLists::Kind::Track, 5, "T");
        // Answers whatever has no route, here the covers. All of them come 400 ms late, so they
        // are still on their way when the logout removes the rows.
        fake->server().setFallback([](const FakeHttpServer::Request &p_request) {
            FakeHttpServer::Reply reply = p_request.path.startsWith("/images/")
                                              ? FakeHttpServer::Reply::bytes(FakeTidal::coverPng(Qt::red), "image/png")
                                              : FakeHttpServer::Reply::withStatus(404);
            reply.delayMs = 400;
            return reply;
        });
        std::unique_ptr<bugs::AbstractBugsSubWidget> page;
        if (flagSearch)
            page = std::make_unique<bugs::BugsSearchMain>();
        else
            page = std::make_unique<bugs::BugsTracksListAll>();
        page->show();
        page->setJsonObject_forData(data);
        page->setActivePage();
        QTRY_COMPARE(page->findChild<QListWidget *>()->count(), 5);
        // All five requests have arrived but their replies are still held back, which is the
        // moment the logout has to hit.
        QTRY_COMPARE(fake->imageRequests(), 5);
        page->slot_clickBtnLogout();
        // Longer than the 400 ms delay, so the held covers come in while their rows are gone.
        QTest::qWait(900);
        QVERIFY(bugsPageShows(page.get(), "Log in"));
        QVERIFY(page->findChildren<QListWidget *>().isEmpty());

        BugsFixture::logIn();
        page->setJsonObject_forData(data);
        page->setActivePage();
        // The lists of the first login are gone, so the list is looked up again instead of keeping
        // a pointer across the logout.
        QListWidget *rows = page->findChild<QListWidget *>();
        QTRY_COMPARE(rows->count(), 5);
        // The last of the five rows is polled until its cover is red, since the covers of this
        // login come late as well.
        QTRY_COMPARE(rows->item(4)->data(Qt::DecorationRole).value<QPixmap>().toImage().pixelColor(30, 30),
                     QColor(Qt::red));
    }

private:
    BugsFixture fixture;
    // Points into the fixture, which owns the fake, and is taken anew in each init().
    FakeBugs *fake = nullptr;
};

LIRK_TEST(TestBugsSubWidget)
#include "tst_bugssubwidget.moc"
