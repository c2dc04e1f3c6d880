// The Bugs list-all pages, the theme chooser and the settings page against
// the fake Bugs API and the fake device: sorts and filters as sent, paging
// numbered on so the n-th row plays the n-th track, the videos of a track in
// the order of their answers, tags of the theme shown only, the chooser
// through a logout and a new login, and logout.
#include "bugsfixture.h"
#include "fakebugslists.h"
#include "sqliteprobe.h"
#include "testkit.h"
#include "testregistry.h"

#include "bugs/bugspdalbumlistall.h"
#include "bugs/bugssettings.h"
#include "bugs/bugsthemeschoose.h"
#include "bugs/bugstracklistall_ofartist.h"
#include "bugs/bugsvideolist_withtrack.h"
#include "bugs/convertdata.h"
#include "bugs/datacommon_bugs.h"
#include "bugs/itemvideo_bugs.h"
#include "core/global.h"
#include "core/sqlitehelper.h"
#include "widget/segmenttabwidget.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using FakeBugsLists::Kind;

namespace {

// Gives the tag buttons by their "idx", so that at(1) is the second tag whatever order
// findChildren returns them in.
QList<QPushButton *> bugsTagButtons(QWidget *p_page)
{
    QList<QPushButton *> buttons;
    for (QPushButton *button : p_page->findChildren<QPushButton *>())
        if (button->property("idx").isValid())
            buttons << button;
    // Compares the indices as numbers; as text, 10 would come before 2.
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton *a, QPushButton *b) { return a->property("idx").toInt() < b->property("idx").toInt(); });
    return buttons;
}

// Ids go up in tens, so an id cannot be taken for an index or for the number in the name: the
// second "season" tag is "season tag 2" with id 20. The delay lets one theme's answer arrive after
// another's.
FakeHttpServer::Reply bugsTags(const QString &p_theme, int p_count, int p_delayMs = 0)
{
    QJsonArray list;
    for (int i = 1; i <= p_count; ++i)
        list.append(QJsonObject{{"tag_id", i * 10}, {"tag_nm", QString("%1 tag %2").arg(p_theme).arg(i)}});
    FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(FakeBugs::listReply(list));
    reply.delayMs = p_delayMs;
    return reply;
}

} // namespace

// The pages are driven without a section: setJsonObject_forData() hands over what a move would
// bring, then setActivePage() sends the requests. What was asked is read from the fake API, what
// was played from the fake device.
class TestBugsListAll : public QObject {
    Q_OBJECT
private slots:
    // A signal argument of this type has to be known to Qt's meta-type system before it can be
    // queued or recorded; once for the whole class is enough.
    void initTestCase() { qRegisterMetaType<tidal::AbstractItem::ClickMode>(); }
    void init()
    {
        QVERIFY(fixture.start());
        BugsFixture::logIn();
    }
    void cleanup() { fixture.stop(); }

    // "Popular" is the one word that gives POPULAR. "Recent" and the made-up "Word" both give
    // RECENT, so an unknown sort falls back instead of being sent on. The second row has no tags.
    void pdAlbumSortAndTags_data()
    {
        QTest::addColumn<QString>("sortOpt");
        QTest::addColumn<QString>("tagIds");
        QTest::addColumn<QString>("sort");
        QTest::newRow("popular") << "Popular" << "7" << "POPULAR";
        QTest::newRow("recent") << "Recent" << QString() << "RECENT";
        QTest::newRow("anything else") << "Word" << "7" << "RECENT";
    }
    void pdAlbumSortAndTags()
    {
        QFETCH(QString, sortOpt);
        QFETCH(QString, tagIds);
        FakeBugsLists::route(fixture.bugs(), "musicpd/album", Kind::PdAlbum, 0, "PD");
        bugs::BugsPDAlbumListAll page;
        page.setJsonObject_forData(QJsonObject{{"sortOpt", sortOpt}, {"tag_ids", tagIds}, {"mainTitle", "Calm"}});
        // The title is there before the activation, so it comes from the data handed over and not
        // from a reply.
        QVERIFY(bugsPageShows(&page, "Calm"));
        page.setActivePage();
        QVERIFY(fixture.bugs().waitFor("musicpd/album"));
        const FakeBugs::Request request = fixture.bugs().last("musicpd/album");
        // QTEST compares with the "sort" column of the current data row.
        QTEST(request.query.queryItemValue("sort"), "sort");
        // Without tags the parameter is left out altogether. hasQueryItem() is needed to see that,
        // because an absent and an empty value both read as an empty string.
        QCOMPARE(request.query.hasQueryItem("tag_ids"), !tagIds.isEmpty());
        QCOMPARE(request.query.queryItemValue("tag_ids"), tagIds);
        // The route holds 0 albums, so the page has to end with its text for an empty list.
        QTRY_VERIFY(bugsPageShows(&page, "No music PD album information."));
    }

    // 45 tracks come as 30 and 15 rows, numbered on; row 40 plays track 40.
    void artistTracksPageOn()
    {
        // The two artists have paths of their own, so a request or a title shows which artist it
        // belongs to.
        FakeBugsLists::route(fixture.bugs(), "artist/5/track", Kind::Track, 45, "Five");
        FakeBugsLists::route(fixture.bugs(), "artist/6/track", Kind::Track, 3, "Six");
        bugs::BugsTrackListAll_ofArtist page;
        page.setJsonObject_forData(
            QJsonObject{{"artist_id", 5}, {"filterOpt", "All"}, {"sortOpt", "Popular"}, {"mainTitle", "Five"}});
        page.setActivePage();
        QVERIFY(fixture.bugs().waitFor("artist/5/track"));
        const FakeBugs::Request first = fixture.bugs().last("artist/5/track");
        QCOMPARE(first.query.queryItemValue("size"), QString("30"));
        QCOMPARE(first.query.queryItemValue("page"), QString("1"));
        QCOMPARE(first.query.queryItemValue("filter"), QString("All"));
        QCOMPARE(first.query.queryItemValue("sort"), QString("POPULAR"));
        // The first page has to be in before the wheel turns, so that the next request is for page
        // 2.
        QTRY_COMPARE(page.tracks().size(), 30);
        // One wheel notch downwards is enough to make the page ask for more: 30 rows held and the
        // remaining 15 make 45.
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(page.tracks().size(), 45);
        QCOMPARE(fixture.bugs().last("artist/5/track").query.queryItemValue("page"), QString("2"));
        // The tracks, the array to play and the rows must stay equally long, because the index of
        // a clicked row is used to find the track to play.
        QCOMPARE(page.tracksToPlay().size(), 45);
        QCOMPARE(page.findChild<QListWidget *>()->count(), 45);

        auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(
            page.findChild<QListWidget *>()->itemDelegate());
        QCOMPARE(delegate->getSection(), 2);
        // Rows count from 0, so 39 is the 40th, which came as the 10th of the second page.
        // Numbering that starts again with each page would play "Five 10".
        emit delegate->clicked(39, tidal::AbstractTidalTrackDelegate::AllBox);
        QTRY_COMPARE(fixture.device().requests("bugs_set_queue").size(), 1);
        const QJsonArray sent = fixture.device().requests("bugs_set_queue").last().json().value("tracks").toArray();
        QCOMPARE(sent.first().toObject().value("track_title").toString(), QString("Five 40"));

        // Another artist starts again at page 1.
        page.setJsonObject_forData(
            QJsonObject{{"artist_id", 6}, {"filterOpt", "Join"}, {"sortOpt", "Recent"}, {"mainTitle", "Six"}});
        page.setActivePage();
        QVERIFY(fixture.bugs().waitFor("artist/6/track"));
        QCOMPARE(fixture.bugs().last("artist/6/track").query.queryItemValue("page"), QString("1"));
        QCOMPARE(fixture.bugs().last("artist/6/track").query.queryItemValue("filter"), QString("Join"));
        QCOMPARE(fixture.bugs().last("artist/6/track").query.queryItemValue("sort"), QString("RECENT"));
        // Three and not 48: the same page object is used again, and new data has to clear the rows
        // and the page count of the artist before.
        QTRY_COMPARE(page.tracks().size(), 3);
        QCOMPARE(page.tracks().first().track_title, QString("Six 1"));
    }

    // Answers in reverse order: grid and play array agree; a failed video is missing.
    void videosOfATrack()
    {
        // The first video answers last, so the replies come in the order 3, 2, 1 although the
        // track lists 1, 2, 3, 4.
        const int delays[] = {400, 200, 0};
        for (int i = 0; i < 3; ++i) {
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(
                FakeBugs::resultReply(FakeBugs::video(i + 1, QString("Clip %1").arg(i + 1))));
            reply.delayMs = delays[i];
            fixture.bugs().route(QString("mv/%1").arg(i + 1), reply);
        }
        fixture.bugs().route("mv/4", FakeHttpServer::Reply::withStatus(500));
        bugs::TrackItemData track;
        track.track_id = 9;
        track.track_title = "Song";
        track.list_mv_id = {1, 2, 3, 4};
        bugs::BugsVideoList_withTrack page;
        // The track goes in as JSON, the form in which a page receives its data.
        page.setJsonObject_forData(bugs::ConvertData::getObjectJson_trackData(track));
        page.setActivePage();
        QVERIFY(bugsPageShows(&page, "Song"));
        QTRY_COMPARE(page.videos().size(), 3);
        // A further pause after the third video, so that an entry added late for the failed fourth
        // one would be counted by the next check.
        QTest::qWait(200);
        QCOMPARE(page.videos().size(), 3);
        // The videos stand in the order of their replies, so the one without a delay comes first.
        QCOMPARE(page.videos().first().mv_id, 3);
        // A tile's index is looked up in the array to play, so both lists must hold the same video
        // at each place.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(page.videosToPlay().at(i).toObject().value("mv_id").toInt(), page.videos().at(i).mv_id);
        QList<bugs::ItemVideo_bugs *> tiles = page.findChildren<bugs::ItemVideo_bugs *>();
        QCOMPARE(tiles.size(), 3);
        // The tile is picked by getIndex(), not by its place in findChildren. Index 1 is the
        // second video to arrive, and that one must lead the queue.
        for (bugs::ItemVideo_bugs *tile : qAsConst(tiles)) {
            if (tile->getIndex() == 1)
                emit tile->signal_clicked(tidal::AbstractItem::AllBox);
        }
        QTRY_COMPARE(fixture.device().requests("bugs_set_queue.video").size(), 1);
        const QJsonArray sent = fixture.device().requests("bugs_set_queue.video").last().json().value("mvs").toArray();
        QCOMPARE(sent.first().toObject().value("mv_id").toInt(), page.videos().at(1).mv_id);
    }

    // The themes are put straight into the shared DataCommon_Bugs, where the page finds its tabs,
    // so no theme list has to be requested.
    void themeChooser()
    {
        bugs::DataCommon_Bugs *common = bugs::DataCommon_Bugs::instance();
        common->list_theme = {bugs::FilterOptData{QVariant("mood"), "Mood"}, bugs::FilterOptData{QVariant("season"), "Season"}};
        fixture.bugs().route("theme/mood/tag", bugsTags("mood", 3, 300));
        fixture.bugs().route("theme/season/tag", bugsTags("season", 2));
        fixture.bugs().route("theme/other/tag", bugsTags("other", 1));
        bugs::BugsThemesChoose page;
        page.show();

        // A code outside the list: the first tab, its own tags.
        page.setJsonObject_forData(QJsonObject{{"opt_code", "other"}, {"opt_name", "Other"}});
        page.setActivePage();
        auto *tabs = page.findChild<SegmentTabWidget *>();
        QVERIFY(tabs);
        QCOMPARE(tabs->selectedIndex(), 0);
        QTRY_COMPARE(bugsTagButtons(&page).size(), 1);
        QCOMPARE(page.tags().first().tag_nm, QString("other tag 1"));

        // Mood (slow), then Season at once: only Season's tags are shown.
        emit tabs->signal_clicked(0);
        // Tab 0 is already the marked one, yet the click must send a request, as the tags shown
        // belong to "other". Waiting for it makes sure that the slow reply is under way when the
        // next tab is clicked.
        QVERIFY(fixture.bugs().waitFor("theme/mood/tag"));
        emit tabs->signal_clicked(1);
        QTRY_COMPARE(page.tags().size(), 2);
        // Longer than the 300 ms delay of "mood", so its reply arrives within this wait and has to
        // be dropped. Otherwise there would be three tags, or five.
        QTest::qWait(400);
        QCOMPARE(page.tags().size(), 2);
        QCOMPARE(bugsTagButtons(&page).size(), 2);
        // The tab already shown sends nothing.
        emit tabs->signal_clicked(1);
        QTest::qWait(100);
        QCOMPARE(fixture.bugs().requests("theme/season/tag").size(), 1);

        QSignalSpy moved(&page, &common::AbstractCommonSubWidget::signal_clickedMovePage);
        bugsTagButtons(&page).at(1)->click();
        QCOMPARE(moved.size(), 1);
        // The tag id goes out as the text "20", the form in which the album list page takes
        // "tag_ids", and the tag's name becomes that page's title.
        QCOMPARE(moved.first().first().toJsonObject(),
                 (QJsonObject{{"sortOpt", "Recent"}, {"tag_ids", "20"}, {"mainTitle", "season tag 2"},
                              {"pageCode", "BUGS___PD_ALBUM_ALL_VIEW"}}));
    }

    // A logout takes the title and tab bar with the tag grid; a new login
    // shows them once and asks for the theme's tags again.
    void themeChooserAfterLogoutAndLogin()
    {
        bugs::DataCommon_Bugs::instance()->list_theme = {bugs::FilterOptData{QVariant("mood"), "Mood"},
                                                         bugs::FilterOptData{QVariant("season"), "Season"}};
        fixture.bugs().route("theme/mood/tag", bugsTags("mood", 3));
        fixture.bugs().route("theme/season/tag", bugsTags("season", 2));
        const QJsonObject mood{{"opt_code", "mood"}, {"opt_name", "Mood"}};
        bugs::BugsThemesChoose page;
        page.show();
        page.setJsonObject_forData(mood);
        page.setActivePage();
        QTRY_COMPARE(bugsTagButtons(&page).size(), 3);

        // A QPointer turns null when its object is deleted, so the check after the logout can tell
        // a destroyed tab bar from one that is merely hidden.
        QPointer<SegmentTabWidget> tabs = page.findChild<SegmentTabWidget *>();
        page.slot_clickBtnLogout();
        QTRY_VERIFY(bugsPageShows(&page, "Log in"));
        QVERIFY(!tabs);
        QVERIFY(!bugsPageShows(&page, "Genre/Theme"));

        BugsFixture::logIn();
        page.setJsonObject_forData(mood);
        page.setActivePage();
        // findChildren also finds hidden widgets, so an old bar kept out of sight beside the new
        // one would be counted.
        QCOMPARE(page.findChildren<SegmentTabWidget *>().size(), 1);
        int titles = 0;
        // Each comparison adds 0 or 1, which counts the labels with this title, hidden ones
        // included.
        for (QLabel *label : page.findChildren<QLabel *>())
            titles += label->text() == "Genre/Theme";
        QCOMPARE(titles, 1);
        // The first request was made before the logout. A second one shows that the tags are not
        // taken from what the page held then.
        QVERIFY(fixture.bugs().waitFor("theme/mood/tag", 2));
        QTRY_COMPARE(bugsTagButtons(&page).size(), 3);
        // The new bar's tabs work on the new grid.
        emit page.findChild<SegmentTabWidget *>()->signal_clicked(1);
        // The three "mood" tags have to give way to the two of "season".
        QTRY_COMPARE(bugsTagButtons(&page).size(), 2);
    }

    // The page reads the user from the global state on each activation, so the test changes that
    // state and activates again instead of building a new page.
    void settingsAndLogout()
    {
        global.user_forBugs.nickname = "Nick";
        // An empty product name is the case of a user without a pass, which has a text of its own.
        global.user_forBugs.productName = QString();
        bugs::BugsSettings page;
        page.show();
        page.setActivePage();
        // Widgets put into a shown page show a moment later.
        QTRY_VERIFY(bugsPageShows(&page, "Nick"));
        QVERIFY(bugsPageShows(&page, "There is no pass in use."));
        global.user_forBugs.productName = "Unlimited";
        page.setActivePage();
        QTRY_VERIFY(bugsPageShows(&page, "Unlimited"));

        QPushButton *logout = nullptr;
        // The page can hold a matching button that is not shown, so visibility counts as well.
        // isVisibleTo() asks whether the button would show with the page, whatever the state of
        // the window.
        for (QPushButton *button : page.findChildren<QPushButton *>())
            if (button->text() == "Log out" && button->isVisibleTo(&page))
                logout = button;
        QVERIFY(logout);
        logout->click();
        // Checked straight after the click: the login in memory and the stored row go at once,
        // without waiting for the device.
        QVERIFY(!global.user_forBugs.isLogined());
        QVERIFY(SqliteProbe::rows(SqliteHelper::pathLocal(), "SELECT * FROM User_Bugs").isEmpty());
        QTRY_VERIFY(bugsPageShows(&page, "Log in"));
        QVERIFY(fixture.device().waitFor("bugs_set_session_info"));
        // The device is told of the logout with an empty access token, so its session does not
        // outlive the one here.
        QCOMPARE(fixture.sentSession().value("BUGS_AccessToken").toString(), QString());
    }

private:
    BugsFixture fixture;
};

LIRK_TEST(TestBugsListAll)

#include "tst_bugslistall.moc"
