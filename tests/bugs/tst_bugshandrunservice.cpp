// The Bugs that the hand-run program serves, reached through the real
// dialog and client: the web login page leads, through its form, to a code
// the token endpoint takes once, a PD album's track list holds tracks, and
// a chart row names its album and artist as their pages do.
#include "fakebugs.h"
#include "fakeweblogin.h"
#include "testregistry.h"
#include "webengineloginwatch.h"
#include "webenginesandbox.h"

#include "bugs/bugswebview.h"
#include "bugs/dialoglogin_forbugs.h"
#include "bugs/procbugsapi.h"
#include "core/global.h"
#include "core/sqlitehelper.h"

#include <QDir>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QtTest>

#include <memory>

using bugs::DialogLogin_forBugs;
using bugs::ProcBugsAPI;

class TestBugsHandrunService : public QObject {
    Q_OBJECT
private slots:
    // Runs once, ahead of every init(), so the web engine is prepared before the login test
    // creates its first web view.
    void initTestCase()
    {
        WebEngineSandbox::prepare();
    }
    void init()
    {
        // The folder has to exist before the token calls below, as the client keeps its token in a
        // database.
        QDir().mkpath(SqliteHelper::configFolder());
        fake = std::make_unique<FakeBugs>();
        QVERIFY(fake->start());
        fake->installSampleCatalogue();
        // Login data, code and stored token are all cleared, so a token found later can only come
        // from the test itself.
        global.user_forBugs.clearLoginInfo();
        global.user_forBugs.setAuthCode(QString());
        ProcBugsAPI(nullptr).logout_deleteToken();
    }
    void cleanup()
    {
        // The token is removed while the fake service is still there; only then is the service
        // taken down.
        ProcBugsAPI(nullptr).logout_deleteToken();
        fake.reset();
    }

    void webLoginThroughTheLoginPage()
    {
        QWidget window;
        window.resize(900, 900);
        window.show();
        // The window is the parent, so the dialog is destroyed with it if a check returns early.
        // The delete further down is for the normal path.
        auto *dialog = new DialogLogin_forBugs(&window);
        QSignalSpy success(dialog, &DialogLogin_forBugs::signal_successLogin);
        // The spy and the watch are in place before show(), so nothing that showing the dialog
        // sets off can be missed.
        WebEngineLoginWatch login(dialog);
        dialog->show();
        QVERIFY(login.waitLoaded());
        QCOMPARE(fake->server().count("/oauth/2/member/login"), 1);
        // runJavaScript() returns before the script has run, so the outcome is awaited through the
        // dialog's success signal.
        login.page()->runJavaScript(FakeWebLogin::signInScript(FakeWebLogin::demoAccount()));
        QVERIFY(success.wait(30000));
        QVERIFY(!global.user_forBugs.authCode.isEmpty());
        delete dialog;

        ProcBugsAPI api(nullptr);
        QSignalSpy token(&api, &ProcBugsAPI::signal_completeReq_getToken);
        // No code is passed in: the dialog has left it in global.user_forBugs, which was checked
        // above. The signal's first argument tells whether a token was given.
        api.request_getToken();
        QVERIFY(token.wait());
        QCOMPARE(token.first().at(0).toBool(), true);
        QVERIFY(!api.loadToken_fromDB().access_token.isEmpty());
        // A code serves one login only.
        api.request_getToken();
        QVERIFY(token.wait());
        QCOMPARE(token.last().at(0).toBool(), false);
    }

    void pdAlbumTracksAreTracks()
    {
        ProcBugsAPI api(nullptr);
        QList<bugs::TrackItemData> tracks;
        QJsonArray toPlay;
        // Counting replies tells an empty list from no reply at all: an empty one fails the check
        // after the wait and does not run into the timeout.
        int replies = 0;
        connect(&api, &ProcBugsAPI::completeReq_list_items_of_pd_album, this,
                [&](QList<bugs::TrackItemData> p_list, QJsonArray p_toPlay, bool) {
                    tracks = p_list;
                    toPlay = p_toPlay;
                    ++replies;
                });
        api.request_getList_itemsOfPDAlbum(3);
        QTRY_COMPARE(replies, 1);
        QVERIFY(!tracks.isEmpty());
        for (const bugs::TrackItemData &track : tracks) {
            QVERIFY(track.track_id > 0);
            QVERIFY(!track.track_title.isEmpty());
        }
        // The list meant for playing must match the one shown in length, so no entry is dropped
        // from just one of them.
        QCOMPARE(toPlay.size(), tracks.size());
    }

    // A chart row names its album and artist as their own pages do.
    void chartRowsNameWhatTheirPagesShow()
    {
        ProcBugsAPI api(nullptr);
        QList<bugs::TrackItemData> tracks;
        connect(&api, &ProcBugsAPI::completeReq_list_tracks, this,
                [&](QList<bugs::TrackItemData> p_list, QJsonArray, bool) { tracks = p_list; });
        api.request_getList_tracks("chart/track/realtime/20151", 5, 1);
        QTRY_VERIFY(!tracks.isEmpty());
        const bugs::TrackItemData track = tracks.first();
        // Both the artist request and the last comparison call first() on these lists, which must
        // not be done on an empty one.
        QVERIFY(!track.list_artist_id.isEmpty());

        QString albumTitle;
        QString artistName;
        connect(&api, &ProcBugsAPI::completeReq_album, this,
                [&](bugs::AlbumItemData p_album) { albumTitle = p_album.title; });
        connect(&api, &ProcBugsAPI::completeReq_artist, this,
                [&](bugs::ArtistItemData p_artist) { artistName = p_artist.artist_nm; });
        api.request_getAlbumInfo(track.album_id);
        api.request_getArtistInfo(track.list_artist_id.first());
        // The album and the artist are asked for together and may answer in either order, so the
        // test waits until both names are there.
        QTRY_VERIFY(!albumTitle.isEmpty() && !artistName.isEmpty());
        QCOMPARE(track.album_title, albumTitle);
        QCOMPARE(track.list_artist_nm.first(), artistName);
    }

private:
    // Made anew by init() and dropped by cleanup(), so a code used up in one test has no effect on
    // the next.
    std::unique_ptr<FakeBugs> fake;
};

LIRK_TEST(TestBugsHandrunService)
#include "tst_bugshandrunservice.moc"
