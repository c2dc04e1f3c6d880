// The TIDAL that the hand-run program serves, reached through the real
// pages and clients: an album page fills and plays whole although its track
// request names no "limit", its tracks last minutes and name the artist as
// the artist's page does, an artist's top tracks and related artists
// come, and the web login page leads, through its form, to a code the token
// endpoint takes once, then to a session and a subscription.
#include "faketidalservice.h"
#include "fakeweblogin.h"
#include "testregistry.h"
#include "tidalfixture.h"
#include "webengineloginwatch.h"
#include "webenginesandbox.h"

#include "core/global.h"
#include "login/dialoglogin_fortidal.h"
#include "login/tidalwebview.h"
#include "tidal/proccommon.h"
#include "tidal/tidalalbumdetail.h"
#include "widget/albumimagedetailinfo.h"

#include <QJsonArray>
#include <QListWidget>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QtTest>

#include <memory>

using FT = FakeTidal;
using tidal::ProcCommon;

// Each test, and each row of a data-driven one, gets a freshly started fixture with the service's
// routes on its fake TIDAL, so the requests it looks at are its own. The tests then drive pages or
// a ProcCommon and wait on what comes back: list rows, signals, or a command at the fake device.
// Replies arrive through the event loop, so results are polled or waited for, not read straight
// after a call. The login test is the longest chain, where each step uses what the step before
// left behind: code, stored tokens, user id.
class TestTidalHandrunService : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        WebEngineSandbox::prepare();
    }
    void init()
    {
        // When this check fails, QtTest skips the test function itself instead of running it
        // against a TIDAL that is not there.
        QVERIFY(fixture.start());
        installTidalService(fixture.tidal());
    }
    void cleanup() { fixture.stop(); }

    void albumPageFillsAndPlaysTheWholeAlbum()
    {
        tidal::TidalAlbumDetail page;
        page.setJsonObject_forData(QJsonObject{{"id", 3}});
        page.setActivePage();
        auto *list = page.findChild<QListWidget *>();
        // No limit goes out with the request, so a service that fell back to a short page would
        // leave fewer than ten rows here.
        QTRY_COMPARE(list->count(), 10);
        // Guards the premise of the row count: if the page began to send a limit, ten rows would
        // no longer show how the service treats a request without one.
        QVERIFY(!fixture.tidal().last(FT::Api2, "/albums/3/tracks").query.hasQueryItem("limit"));

        emit page.findChild<AlbumImageDetailInfo *>()->signal_clicked(AbstractImageDetailInfo::PlayAll);
        QVERIFY(fixture.device().waitFor("tidalPlay_set_queue"));
        const QJsonArray queued = fixture.device().last("tidalPlay_set_queue").json().value("tidalModeItem").toArray();
        QCOMPARE(queued.size(), 10);
        // A missing album or id reads as 0 through toInt(), so this fails for a track queued
        // without its album as well as for one of another album.
        QCOMPARE(queued.first().toObject().value("album").toObject().value("id").toInt(), 3);
    }

    // An album's tracks last a few minutes, and its artist is named as the
    // artist's own page names it.
    void albumTracksAndArtistAsTheirPages()
    {
        ProcCommon proc(nullptr);
        QList<tidal::TrackItemData> tracks;
        connect(&proc, &ProcCommon::completeReq_list_items_of_album, this,
                [&](QList<tidal::TrackItemData> p_list, QJsonArray, bool) { tracks = p_list; });
        proc.request_list_items_of_album(1001);
        QTRY_VERIFY(!tracks.isEmpty());
        // The range takes in 60 and leaves out 600: in seconds, one minute up to just under ten.
        for (const tidal::TrackItemData &track : tracks)
            QVERIFY2(track.duration >= 60 && track.duration < 600, qPrintable(QString::number(track.duration)));
        // Both names start empty and double as arrival marks. An album that came without an artist
        // would leave albumArtist empty, and the wait below would time out.
        QString albumArtist;
        QString artistPage;
        connect(&proc, &ProcCommon::completeReq_album, this,
                [&](tidal::AlbumItemData p_album) { albumArtist = p_album.list_artist_name.value(0); });
        connect(&proc, &ProcCommon::completeReq_artist, this,
                [&](tidal::ArtistItemData p_artist) { artistPage = p_artist.name; });
        proc.request_album(1001);
        QTRY_VERIFY(!albumArtist.isEmpty());
        QCOMPARE(tracks.first().list_artist_name.value(0), albumArtist);
        // The id is taken from the track, not written out, so the test follows the same link from
        // a track to its artist that a user would.
        proc.request_artist(tracks.first().list_artist_id.value(0));
        QTRY_COMPARE(artistPage, albumArtist);
    }

    void artistListsCome_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("top tracks") << "artists/5/toptracks";
        QTest::newRow("related artists") << "artists/5/related";
    }
    void artistListsCome()
    {
        QFETCH(QString, path);
        ProcCommon proc(nullptr);
        // Neither start value can pass for a result: -1 is no list size, and lastPage is true so
        // that the final check holds only if a handler ran and reported more to come.
        int count = -1;
        bool lastPage = true;
        connect(&proc, &ProcCommon::completeReq_list_tracks, this,
                [&](QList<tidal::TrackItemData> p_list, QJsonArray, bool p_last) {
                    count = p_list.size();
                    lastPage = p_last;
                });
        connect(&proc, &ProcCommon::completeReq_list_artists, this,
                [&](QList<tidal::ArtistItemData> p_list, bool p_last) {
                    count = p_list.size();
                    lastPage = p_last;
                });
        // Both handlers are connected, but the end of the path picks the one request that is sent,
        // so only the matching one fills count.
        if (path.endsWith("toptracks"))
            proc.request_list_tracks(path, 5, 0);
        else
            proc.request_list_artists(path, 5, 0);
        QTRY_COMPARE(count, 5);
        QVERIFY(!lastPage);
    }

    // The form of the login page, then the chain the page base runs; a
    // wrong password gets the form again and no code.
    void webLoginThroughTheLoginPage_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("demo account") << FakeWebLogin::demoAccount().password << true;
        QTest::newRow("wrong password") << QString("wrong") << false;
    }
    void webLoginThroughTheLoginPage()
    {
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        QWidget window;
        window.resize(900, 900);
        window.show();
        // Declared after its parent window, so the dialog is destroyed first and leaves the
        // window's children; the window then has nothing left to delete twice.
        std::unique_ptr<tidal::DialogLogin_forTidal> dialog(new tidal::DialogLogin_forTidal(&window));
        QSignalSpy success(dialog.get(), &tidal::DialogLogin_forTidal::signal_successLogin);
        // Attached before show(), so that a load that ends soon afterwards is not missed.
        WebEngineLoginWatch login(dialog.get());
        dialog->show();
        QVERIFY(login.waitLoaded());
        login.page()->runJavaScript(FakeWebLogin::signInScript({FakeWebLogin::demoAccount().user, password}));
        if (!accepted) {
            // The first /authorize request is the page's own load; the second is the form coming
            // back after the refused password.
            QVERIFY(fixture.tidal().waitFor(FT::Login, "/authorize", 2, 30000));
            // Nothing signals that a login did not happen, so half a second is left for a wrong
            // success or token request to turn up before the counts are read.
            QTest::qWait(500);
            QCOMPARE(success.count(), 0);
            QCOMPARE(fixture.tidal().server().count("/service/application/login"), 0);
            QVERIFY(dialog->isVisible());
            return;
        }
        // runJavaScript only starts the script; the signal can come once wait() runs the event
        // loop, so it is not lost between the two.
        QVERIFY(success.wait(30000));
        QVERIFY(!global.tidal_codeValue.isEmpty());
        // From here on the chain runs without the dialog. The success spy and the login watch were
        // made for it and are not used again.
        dialog.reset();

        ProcCommon proc(nullptr);
        QSignalSpy token(&proc, &ProcCommon::signal_completeReq_getToken);
        proc.request_token_byAuthCode();
        QVERIFY(token.wait());
        QCOMPARE(token.first().at(0).toBool(), true);
        // Read back from the database and not from the signal, so the check also covers that the
        // reply was stored.
        const tidal::TokenInfo stored = proc.getToken_fromDB();
        QCOMPARE(stored.email, FakeWebLogin::demoAccount().user);
        // The tokens have to be in the global user before the session request that follows.
        global.user_forTidal.setLoginInfo(stored.access_token, stored.refresh_token, QString(), QString(), 0,
                                          stored.email);

        QSignalSpy session(&proc, &ProcCommon::signal_completeReq_getSession);
        proc.request_getSession();
        QVERIFY(session.wait());
        QCOMPARE(session.first().at(0).toString(), QString());
        // The subscription is asked for by the user id of the session reply, which is why the
        // session must come first.
        const int userId = session.first().at(1).toJsonObject().value("userId").toInt();
        QSignalSpy subscription(&proc, &ProcCommon::signal_completeReq_getSubscription);
        proc.request_getSubscription(userId);
        QVERIFY(subscription.wait());
        QCOMPARE(subscription.first().at(1).toJsonObject().value("highestSoundQuality").toString(), QString("HI_RES"));

        // A code serves one login only.
        QSignalSpy again(&proc, &ProcCommon::signal_completeReq_getToken);
        // A fresh spy is needed because token already holds the first reply, so its first() would
        // still show the success.
        proc.request_token_byAuthCode();
        QVERIFY(again.wait());
        // A refusal also ends in the signal, with false as its first argument, so wait() succeeds
        // and only the flag tells the two apart.
        QCOMPARE(again.first().at(0).toBool(), false);
    }

private:
    TidalFixture fixture;
};

LIRK_TEST(TestTidalHandrunService)

#include "tst_tidalhandrunservice.moc"
