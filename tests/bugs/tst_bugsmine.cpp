// The member's own Bugs pages (my collection, liked music, my album)
// against the fake Bugs API with a member's likes, history and albums and
// the fake device: what each show asks for, sections and tabs filled once
// however the replies cross, sort and paging of the liked lists, hearts
// changed at once and put back when refused, and playing from a playlist
// of two pages.
#include "bugsfixture.h"
#include "fakebugsmine.h"
#include "fakedevicebugs.h"
#include "testkit.h"
#include "testregistry.h"
#include "tidalfixture.h"
#include "tidalsectionprobe.h"
#include "toastprobe.h"

#include "bugs/bugsartistdelegate.h"
#include "bugs/bugsmyalbumdetail.h"
#include "bugs/bugsmycollection.h"
#include "bugs/bugsmylikemusic.h"
#include "bugs/bugstrackdelegate.h"
#include "bugs/convertdata.h"
#include "bugs/itemalbum_bugs.h"
#include "bugs/itemmyalbum_bugs.h"
#include "bugs/itempd_album_bugs.h"
#include "bugs/itemtracksqure_bugs.h"
#include "bugs/procbugsapi.h"
#include "core/global.h"
#include "widget/bugschoosefilteropt.h"
#include "widget/filterwidget.h"
#include "widget/nodata_widget.h"
#include "widget/pushbtn_withid.h"
#include "widget/segmenttabwidget.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using MineKind = FakeBugsMine::Kind;
using MineSort = bugs::ProcBugsAPI::BugsMyMusic_Sort;

namespace {

// Both fakes and pages know these histories and likes by such paths: the tests set delays by them,
// count requests by them, and compare MINE_MOST with the api_subPath handed to the full list page.
const QString MINE_LIKED = "mymusic/like/track";
const QString MINE_RECENT = "mymusic/track/listened/recent";
const QString MINE_MOST = "mymusic/track/listened/most";

// The list whose delegate has that section.
QListWidget *mineListOf(QWidget *p_page, int p_section)
{
    // A page holds several lists, so the section number kept by the delegate tells them apart.
    // Lists with another kind of delegate are passed over. The result is null when the page has no
    // such list, and callers use it unchecked, so the page must have built its sections first.
    for (QListWidget *list : p_page->findChildren<QListWidget *>())
        if (auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(list->itemDelegate()))
            if (delegate->getSection() == p_section)
                return list;
    return nullptr;
}

// The row's JSON is read straight from Qt::UserRole, where the hearts are kept too. A missing row
// gives an empty object, whose likes_yn reads as false, so a test waits for the rows before it
// checks that a heart went out.
QJsonObject mineRow(QListWidget *p_list, int p_row)
{
    return p_list->item(p_row) ? p_list->item(p_row)->data(Qt::UserRole).toJsonObject() : QJsonObject();
}

// The ids come in row order, which lets one comparison check both content and sorting. A row
// without the key counts as 0.
QList<int> mineRowIds(QListWidget *p_list, const QString &p_key)
{
    QList<int> ids;
    for (int row = 0; row < p_list->count(); ++row)
        ids << mineRow(p_list, row).value(p_key).toInt();
    return ids;
}

// With p_request below zero the last request of the path is read, otherwise the one at that index,
// counted from 0. No request, or an index past the end, gives an empty string, so a comparison
// with a real value fails instead of crashing. Full decoding lets the callers compare plain text.
QString mineQuery(FakeBugs &p_fake, const QString &p_path, const QString &p_key, int p_request = -1)
{
    const QList<FakeHttpServer::Request> requests = p_fake.requests(p_path);
    if (requests.isEmpty())
        return QString();
    const FakeHttpServer::Request request = p_request < 0 ? requests.last() : requests.value(p_request);
    return request.query.queryItemValue(p_key, QUrl::FullyDecoded);
}

// p_id counts sections from 1 and the child list from 0, so section 3 is entry 2. value() returns
// null past the end, which is what the check for section 4 relies on.
tidal::PushBtn_withID *mineViewAll(QWidget *p_page, int p_id)
{
    // In the order of the sections; "My album" has none.
    return p_page->findChildren<tidal::PushBtn_withID *>().value(p_id - 1);
}

// The "no data" lines of the lists (the sort overlay's backdrop is none).
QList<NoData_Widget *> mineNoData(QWidget *p_page)
{
    // Ancestry decides, not visibility: from each line the parents are climbed until an overlay is
    // met or the top is reached. A line that reaches the top without meeting one belongs to a
    // section and is kept, so the counts in the tests stand for sections without content.
    QList<NoData_Widget *> lines;
    for (NoData_Widget *line : p_page->findChildren<NoData_Widget *>()) {
        QObject *up = line->parent();
        while (up && !qobject_cast<bugs::BugsChooseFilterOpt *>(up))
            up = up->parent();
        if (!up)
            lines << line;
    }
    return lines;
}

// The object is built by the same converter the app uses for playlist data, so the detail page
// gets the key names it expects. Id, title and track count are set here; the other fields keep
// their defaults.
QJsonObject minePlaylist(int p_id, const QString &p_title, int p_count)
{
    bugs::MyAlbumItemData album;
    album.playlist_id = p_id;
    album.title = p_title;
    album.track_count = p_count;
    return bugs::ConvertData::getObjectJson_myAlbumData(album);
}

} // namespace

// Every test starts its own fixture and logs in, so requests are counted from zero. Replies come
// through the event loop: QTRY checks wait for them, while a plain check right after a call proves
// that the page acted at once. A fixed wait followed by a plain check proves that nothing more
// came.
class TestBugsMine : public QObject {
    Q_OBJECT
private slots:
    // The click mode travels as a signal argument, and registering it with the meta-type system
    // lets queued connections and signal spies carry it.
    void initTestCase() { qRegisterMetaType<tidal::AbstractItem::ClickMode>(); }
    void init()
    {
        // A failed start ends init() here, and Qt Test then skips the test function, so no test
        // runs with fake unset. The order matters: the likes and playlists are laid over the fake
        // server, which the fixture has to provide first.
        QVERIFY(fixture.start());
        fake = &fixture.bugs();
        mine = std::make_unique<FakeBugsMine>(*fake);
        BugsFixture::logIn();
    }
    void cleanup()
    {
        // The member's data was built on the fixture's fake server, so it goes before that server
        // is stopped.
        mine.reset();
        fixture.stop();
    }

    // ---- my collection ---------------------------------------------------

    void collectionAsksAllFourOnEveryShow()
    {
        // The last argument is the first track id: the recent list holds 11 to 15 and the most
        // played 21 to 25, so a reply put into the wrong list would show. The first argument of
        // setListened chooses the most played history when true.
        mine->setLiked(MineKind::Track, 0, "Liked");
        mine->setListened(false, 5, "Recent", 11);
        mine->setListened(true, 5, "Most", 21);
        mine->addMyAlbum(1, "First", 3);
        mine->addMyAlbum(2, "Second", 0);
        // The delay keeps all four replies out until the page has been shown a second time.
        // Without it some could be in by then, and those sections would rightly be asked again.
        for (const QString &path : {MINE_LIKED, MINE_RECENT, MINE_MOST, QString("myalbum")})
            mine->setDelay(path, 300);
        bugs::BugsMyCollection page;
        page.show();
        page.setActivePage();
        for (const QString &path : {MINE_LIKED, MINE_RECENT, MINE_MOST, QString("myalbum")})
            QVERIFY(fake->waitFor(path));
        // Shown again while all four are out: none is asked again, each
        // waits for its reply, and nothing shows twice.
        page.setActivePage();
        for (const QString &path : {MINE_LIKED, MINE_RECENT, MINE_MOST, QString("myalbum")}) {
            QVERIFY2(fake->last(path).query.hasQueryItem("device_id"), qPrintable(path));
            QCOMPARE(mineQuery(*fake, path, "page"), QString("1"));
        }
        // Each section asks for one page of its own size: ten tracks for the strip, five for
        // either history, and 500 for the playlists, which have no page of their own to show the
        // rest.
        QCOMPARE(mineQuery(*fake, MINE_LIKED, "size"), QString("10"));
        QCOMPARE(mineQuery(*fake, MINE_RECENT, "size"), QString("5"));
        QCOMPARE(mineQuery(*fake, MINE_MOST, "size"), QString("5"));
        QCOMPARE(mineQuery(*fake, "myalbum", "size"), QString("500"));
        QListWidget *recent = mineListOf(&page, 2);
        QListWidget *most = mineListOf(&page, 3);
        // The list already has room for five rows of 70 pixels, 350 in all, whether or not its
        // reply is in.
        QCOMPARE(recent->height(), 350);
        QTRY_COMPARE(recent->count(), 5);
        QTRY_COMPARE(most->count(), 5);
        QTRY_COMPARE(tidalTileIndicesIn<bugs::ItemMyAlbum_bugs>(&page, 4), tidalIndexRange(2));
        // Longer than the delay of 300 ms, so a second round of requests or a doubled reply would
        // have shown itself before the counts below are taken.
        QTest::qWait(400);
        for (const QString &path : {MINE_LIKED, MINE_RECENT, MINE_MOST, QString("myalbum")})
            QCOMPARE(fake->requests(path).size(), 1);
        QCOMPARE(recent->count(), 5);
        QCOMPARE(most->count(), 5);
        // Five rows numbered from 21, each once and in the order of the reply.
        QCOMPARE(mineRowIds(most, "track_id"), (QList<int>{21, 22, 23, 24, 25}));
        QCOMPARE(tidalTileIndicesIn<bugs::ItemMyAlbum_bugs>(&page, 4), tidalIndexRange(2));
        QCOMPARE(recent->height(), 5 * 70);
        // No liked track: the strip says so, once.
        QCOMPARE(mineNoData(&page).size(), 1);
        QVERIFY(page.findChildren<bugs::ItemTrackSqure_bugs *>().isEmpty());

        // A third show, all answered: each section emptied and asked anew.
        mine->setLiked(MineKind::Track, 4, "Liked");
        page.setActivePage();
        // No event loop runs between the show and these checks, so they prove that the page
        // empties its sections itself, before any reply. The list keeps its height of 350, and the
        // "no data" line of the earlier empty strip goes as well.
        QCOMPARE(recent->count(), 0);
        QCOMPARE(recent->height(), 350);
        QVERIFY(mineNoData(&page).isEmpty());
        QVERIFY(page.findChildren<bugs::ItemMyAlbum_bugs *>().isEmpty());
        // The strip was empty on the first show and now has four liked tracks, so its tiles can
        // come from the new request alone.
        QTRY_COMPARE(tidalTileIndicesIn<bugs::ItemTrackSqure_bugs>(&page, 1), tidalIndexRange(4));
        QTRY_COMPARE(recent->count(), 5);
        for (const QString &path : {MINE_LIKED, MINE_RECENT, MINE_MOST, QString("myalbum")})
            QVERIFY2(fake->waitFor(path, 2), qPrintable(path));
    }

    // Only the section still waiting keeps what it shows; the answered
    // ones are emptied and asked anew.
    void collectionSectionStillOutIsNotAskedAgain()
    {
        // All four sections get content, so that each reply can be seen to arrive and the delayed
        // section is the one left waiting.
        mine->setLiked(MineKind::Track, 3, "Liked");
        mine->setListened(false, 5, "Recent", 11);
        mine->setListened(true, 5, "Most", 21);
        mine->addMyAlbum(1, "First", 3);
        // Long enough to be still out when the others answered on a busy machine.
        mine->setDelay("myalbum", 3000);
        bugs::BugsMyCollection page;
        page.show();
        page.setActivePage();
        // Every section but the delayed one answered before the next show.
        QTRY_COMPARE(mineListOf(&page, 3)->count(), 5);
        // The next show must find these sections answered. If one were still out it would not be
        // asked again, and the wait for a second request below would fail.
        QTRY_COMPARE(mineListOf(&page, 2)->count(), 5);
        QTRY_COMPARE(tidalTileIndicesIn<bugs::ItemTrackSqure_bugs>(&page, 1), tidalIndexRange(3));
        page.setActivePage();
        for (const QString &path : {MINE_LIKED, MINE_RECENT, MINE_MOST})
            QVERIFY2(fake->waitFor(path, 2), qPrintable(path));
        // The other three paths have their second request by now, so the playlists were passed
        // over by the same show and not just asked later.
        QCOMPARE(fake->requests("myalbum").size(), 1);
        // The first reply alone takes three seconds, which leaves little of the usual five-second
        // limit on a busy machine, hence the longer one.
        QTRY_COMPARE_WITH_TIMEOUT(tidalTileIndicesIn<bugs::ItemMyAlbum_bugs>(&page, 4), tidalIndexRange(1), 10000);
        QTRY_COMPARE(mineListOf(&page, 2)->count(), 5);
        QTRY_COMPARE(tidalTileIndicesIn<bugs::ItemTrackSqure_bugs>(&page, 1), tidalIndexRange(3));
        // The reply that filled the tile was that of the first request; its arrival has not set
        // off another.
        QCOMPARE(fake->requests("myalbum").size(), 1);
        // Its reply in, the next show asks it again.
        page.setActivePage();
        QVERIFY(fake->waitFor("myalbum", 2));
    }

    void collectionFailedSections()
    {
        // A status of 500 is a reply as well, so the sections stop waiting, but it brings no
        // content.
        for (const QString &path : {MINE_LIKED, MINE_RECENT, MINE_MOST, QString("myalbum")})
            fake->route(path, FakeBugs::Reply::withStatus(500));
        bugs::BugsMyCollection page;
        page.show();
        page.setActivePage();
        // Two sections answer the failure with a "no data" line, whereas the two history lists are
        // hidden.
        QTRY_COMPARE(mineNoData(&page).size(), 2);
        QTRY_VERIFY(mineListOf(&page, 2)->isHidden());
        QTRY_VERIFY(mineListOf(&page, 3)->isHidden());
        page.setActivePage();
        // A failed reply frees the section like a good one: if it still counted as waiting, this
        // show would not ask for the playlists a second time.
        QVERIFY(fake->waitFor("myalbum", 2));
    }

    void collectionViewAllAndPlaylistTile()
    {
        mine->setLiked(MineKind::Track, 0, "Liked");
        mine->setListened(false, 5, "Recent");
        mine->setListened(true, 5, "Most");
        mine->addMyAlbum(7, "Seven", 12);
        // init() has logged the member in already. That login is cleared so that the section has
        // to take the tokens from the device's session, and the wait below proves that it did.
        global.user_forBugs.clearLoginInfo();
        FakeDeviceBugs::setSession(fixture.device(), {{"BUGS_AccessToken", "acc"}, {"BUGS_RefreshToken", "ref"}});
        BugsSectionProbe section;
        section.show();
        QTRY_VERIFY(global.user_forBugs.isLogined());
        section.open(PAGECODE_BUGS_MY_COLLECTION);
        QWidget *page = section.currentPage();
        QCOMPARE(section.currentClass(), QString("bugs::BugsMyCollection"));
        // With no liked track the one "no data" line marks that the strip's reply is in, so the
        // buttons are pressed on a page that has settled.
        QTRY_COMPARE(mineNoData(page).size(), 1);

        // "View All" of the liked tracks opens the liked-music page even
        // with none of them.
        mineViewAll(page, 1)->click();
        QCOMPARE(section.currentClass(), QString("bugs::BugsMyLikeMusic"));
        // Going back must bring up the collection again; the page pointer taken above is used on
        // after it.
        section.goToBackPage();
        QCOMPARE(section.currentClass(), QString("bugs::BugsMyCollection"));
        mineViewAll(page, 3)->click();
        QCOMPARE(section.currentClass(), QString("bugs::BugsTracksListAll"));
        // The last history entry is what the section was told to open, so it shows the data passed
        // on and not just the class of the page that came up.
        const QJsonObject most = section.getHistoryData().last();
        QCOMPARE(most.value("pageCode").toString(), QString("BUGS___TRACK_ALL_VIEW"));
        QCOMPARE(most.value("data").toObject().value("api_subPath").toString(), MINE_MOST);
        QCOMPARE(most.value("data").toObject().value("pathTitle").toString(), QString("Mostly played song"));
        // The list asks the same path 30 at a time.
        auto listAsked = [this]() {
            // The collection itself has asked this path with a size of 5, so a request as such
            // proves nothing. The size of 30 tells the list page's request from it, whichever came
            // last.
            for (const FakeHttpServer::Request &request : fake->requests(MINE_MOST))
                if (request.query.queryItemValue("size") == "30")
                    return true;
            return false;
        };
        QTRY_VERIFY(listAsked());
        section.goToBackPage();
        QVERIFY(mineViewAll(page, 4) == nullptr); // "My album" has no "View All"

        // A playlist tile opens its own page with its JSON.
        QTRY_VERIFY(tidalTileAt<bugs::ItemMyAlbum_bugs>(page, 4, 0));
        // The tile is looked up at the moment of use, because a new show of the collection may
        // have replaced the tiles.
        emit tidalTileAt<bugs::ItemMyAlbum_bugs>(page, 4, 0)->signal_clicked(tidal::AbstractItem::AllBox);
        QCOMPARE(section.currentClass(), QString("bugs::BugsMyAlbumDetail"));
        // The image holds the address of the fake server, so it is taken out and checked by its
        // ending. What is left is compared as a whole, and a missing or additional key fails the
        // test.
        QJsonObject playlist = section.getHistoryData().last().value("data").toObject();
        QVERIFY(playlist.take("image").toString().endsWith("7.png"));
        QCOMPARE(playlist, (QJsonObject{{"pageCode", "BUGS___MY_ALBUM_DETAIL"},
                                        {"playlist_id", 7},
                                        {"title", "Seven"},
                                        {"track_count", 12}}));
        // The twelve rows prove that the new page loads from the JSON it was given, without a
        // further call from the test.
        QTRY_COMPARE(mineListOf(section.currentPage(), 1)->count(), 12);
    }

    void collectionHeartsAtOnceAndRefused()
    {
        // All three sections start at id 2, so the same liked track is the first tile of the strip
        // and the first row of both histories.
        mine->setLiked(MineKind::Track, 3, "Liked", 2);
        mine->setListened(false, 5, "Recent", 2);
        mine->setListened(true, 5, "Most", 2);
        bugs::BugsMyCollection page;
        page.show();
        page.setActivePage();
        QListWidget *recent = mineListOf(&page, 2);
        QListWidget *most = mineListOf(&page, 3);
        QTRY_COMPARE(recent->count(), 5);
        QTRY_COMPARE(most->count(), 5);
        QTRY_COMPARE(tidalTileIndicesIn<bugs::ItemTrackSqure_bugs>(&page, 1), tidalIndexRange(3));
        // Track 2 is liked: unliking it in "Recently played song" changes
        // that row alone, at once.
        QVERIFY(mineRow(recent, 0).value("likes_yn").toBool());
        // The delegate's signal is emitted in place of a mouse click, with the row and the part
        // that was hit. The cast must succeed, as the signal belongs to the Bugs delegate.
        emit qobject_cast<bugs::BugsTrackDelegate *>(recent->itemDelegate())
            ->clicked(0, tidal::AbstractTidalTrackDelegate::FavBtn);
        // Checked before any reply can be handled: the heart has changed ahead of the request's
        // outcome. The same track in the other history keeps its heart.
        QVERIFY(!mineRow(recent, 0).value("likes_yn").toBool());
        QVERIFY(mineRow(most, 0).value("likes_yn").toBool());
        QVERIFY(fake->waitFor("track/like"));
        QCOMPARE(mineQuery(*fake, "track/like", "track_ids"), QString("2"));
        // The server's likes drop from three to two, yet the strip keeps its three tiles, since an
        // unlike does not reload it.
        QTRY_COMPARE(mine->liked(MineKind::Track).size(), 2);
        QCOMPARE(tidalTileIndicesIn<bugs::ItemTrackSqure_bugs>(&page, 1), tidalIndexRange(3));
        QVERIFY(ToastProbe::texts(&page).isEmpty());

        // Refused: the old heart comes back, and the user is told.
        mine->setRefuseLikes(true);
        emit qobject_cast<bugs::BugsTrackDelegate *>(most->itemDelegate())
            ->clicked(0, tidal::AbstractTidalTrackDelegate::FavBtn);
        // The heart goes out first and comes back with the refusal. Checking both steps matters,
        // because a page that ignored the click would pass the second check alone.
        QVERIFY(!mineRow(most, 0).value("likes_yn").toBool());
        QTRY_VERIFY(mineRow(most, 0).value("likes_yn").toBool());
        QTRY_VERIFY(ToastProbe::texts(&page).contains("The like could not be changed. Please try again."));
    }

    void collectionRepliesAfterLogoutDropped()
    {
        mine->setLiked(MineKind::Track, 4, "Liked");
        mine->setListened(false, 5, "Recent");
        mine->setListened(true, 5, "Most");
        mine->addMyAlbum(1, "One", 2);
        // The replies have to be still on their way when the member logs out.
        for (const QString &path : {MINE_LIKED, MINE_RECENT, MINE_MOST, QString("myalbum")})
            mine->setDelay(path, 300);
        bugs::BugsMyCollection page;
        page.show();
        page.setActivePage();
        // Waiting for one request makes sure that there is a reply to drop; a logout before
        // anything was sent would prove nothing.
        QVERIFY(fake->waitFor("myalbum"));
        page.slot_clickBtnLogout();
        // Half a second outlasts the delay of 300 ms, so the replies have had time to come in
        // after the logout.
        QTest::qWait(500);
        QVERIFY(page.findChildren<bugs::ItemTrackSqure_bugs *>().isEmpty());
        QVERIFY(page.findChildren<bugs::ItemMyAlbum_bugs *>().isEmpty());
        // Logging out removes the sections with their lists, so a list pointer taken before it
        // must not be used afterwards. The checks below look the lists up again.
        QVERIFY(page.findChildren<QListWidget *>().isEmpty());
        BugsFixture::logIn();
        page.setActivePage();
        QTRY_COMPARE(mineListOf(&page, 2)->count(), 5);
        QTRY_COMPARE(tidalTileIndicesIn<bugs::ItemTrackSqure_bugs>(&page, 1), tidalIndexRange(4));
        QTRY_COMPARE(tidalTileIndicesIn<bugs::ItemMyAlbum_bugs>(&page, 4), tidalIndexRange(1));
    }

    // ---- liked music -----------------------------------------------------

    void likedSortReachesEveryTab()
    {
        // Twelve singers are needed to tell the sorts apart: up to nine, the order of the numbered
        // names is also the order of the ids.
        mine->setLiked(MineKind::Track, 3, "Song");
        mine->setLiked(MineKind::Artist, 12, "Singer");
        bugs::BugsMyLikeMusic page;
        page.resize(1200, 800);
        page.show();
        page.setActivePage();
        QVERIFY(fake->waitFor(MINE_LIKED));
        // A page opened for the first time sorts by the most recent likes and asks for 30 at a
        // time.
        QCOMPARE(mineQuery(*fake, MINE_LIKED, "sort"), QString("recent"));
        QCOMPARE(mineQuery(*fake, MINE_LIKED, "size"), QString("30"));
        QVERIFY(bugsPageShows(&page, "Recently favorite"));
        QTRY_COMPARE(mineListOf(&page, 1)->count(), 3);

        // The overlay offers the two sorts.
        auto *overlay = page.findChild<bugs::BugsChooseFilterOpt *>();
        // One signal both opens and closes the overlay, so a test that opens it has to emit it
        // again.
        emit page.findChild<FilterWidget *>()->signal_clickedFilter();
        QVERIFY(overlay->isVisible());
        for (const QString &text : {"sorting", "Recently favorite", "Alphabet"})
            QVERIFY2(bugsPageShows(overlay, text), qPrintable(text));
        emit page.findChild<FilterWidget *>()->signal_clickedFilter();
        QVERIFY(!overlay->isVisible());

        // Tabs count from 0 and sections from 1, so tab 2 is the artist list of section 3.
        emit page.findChild<SegmentTabWidget *>()->signal_clicked(2);
        QVERIFY(fake->waitFor("mymusic/like/artist"));
        QTRY_COMPARE(mineListOf(&page, 3)->count(), 12);
        emit overlay->signal_clicked_filterOpt(QVariant::fromValue(MineSort::Name), "Alphabet");
        QCOMPARE(page.selectedSort().toString(), QString("Name"));
        QVERIFY(fake->waitFor("mymusic/like/artist", 2));
        QCOMPARE(mineQuery(*fake, "mymusic/like/artist", "sort"), QString("name"));
        QCOMPARE(mineQuery(*fake, "mymusic/like/artist", "page"), QString("1"));
        QVERIFY(bugsPageShows(&page, "Alphabet"));
        QVERIFY(!bugsPageShows(&page, "Recently favorite"));
        QTRY_COMPARE(mineListOf(&page, 3)->count(), 12);
        // By name, 10, 11 and 12 come right after 1 and before 2, because the numbers are compared
        // as text.
        QCOMPARE(mineRowIds(mineListOf(&page, 3), "artist_id").mid(0, 4), (QList<int>{1, 10, 11, 12}));
        // The track tab was emptied and reloads with the new sort.
        QCOMPARE(mineListOf(&page, 1)->count(), 0);
        // The sort change emptied this tab but asked for the visible one alone. The track path
        // still has its one request from the first show, and the second comes when the tab is
        // chosen.
        QCOMPARE(fake->requests(MINE_LIKED).size(), 1);
        emit page.findChild<SegmentTabWidget *>()->signal_clicked(0);
        QVERIFY(fake->waitFor(MINE_LIKED, 2));
        QCOMPARE(mineQuery(*fake, MINE_LIKED, "sort"), QString("name"));
        QTRY_COMPARE(mineListOf(&page, 1)->count(), 3);

        // The sort in force again: nothing changes, nothing is asked.
        emit overlay->signal_clicked_filterOpt(QVariant::fromValue(MineSort::Name), "Alphabet");
        QCOMPARE(mineListOf(&page, 1)->count(), 3);
        // Gives a stray request time to reach the server before they are counted.
        QTest::qWait(100);
        QCOMPARE(fake->requests(MINE_LIKED).size(), 2);

        // A new show keeps the sort and starts on the track tab.
        page.setActivePage();
        QVERIFY(fake->waitFor(MINE_LIKED, 3));
        QCOMPARE(mineQuery(*fake, MINE_LIKED, "sort"), QString("name"));
        QCOMPARE(page.currentTab(), 0);
    }

    void likedTilesPageByWheel_data()
    {
        // Both tabs show tiles but use different item classes, so the test picks the class by the
        // tab.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("path");
        QTest::newRow("albums") << 1 << "mymusic/like/album";
        QTest::newRow("music PD albums") << 3 << "mymusic/like/musicpd/album";
    }
    void likedTilesPageByWheel()
    {
        QFETCH(int, tab);
        QFETCH(QString, path);
        // One more than a page of 30, so the second page holds a single item and is the last.
        mine->setLiked(MineKind::Album, 31, "Record");
        mine->setLiked(MineKind::PdAlbum, 31, "Mix");
        bugs::BugsMyLikeMusic page;
        page.resize(1200, 800);
        page.show();
        page.setActivePage();
        emit page.findChild<SegmentTabWidget *>()->signal_clicked(tab);
        const int section = tab + 1;
        // The indices are returned instead of a count, so a doubled or skipped tile at the seam of
        // the two pages would show.
        auto indices = [&page, tab, section]() {
            return tab == 1 ? tidalTileIndicesIn<bugs::ItemAlbum_bugs>(&page, section)
                            : tidalTileIndicesIn<bugs::ItemPD_Album_bugs>(&page, section);
        };
        QTRY_COMPARE(indices(), tidalIndexRange(30));
        TestKit::wheel(&page, -120);
        TestKit::wheel(&page, -120); // the second page is on its way: not asked twice
        QTRY_COMPARE(indices(), tidalIndexRange(31));
        // Two turns of the wheel made one request for page 2, which with the first page gives two.
        QCOMPARE(fake->requests(path).size(), 2);
        QCOMPARE(mineQuery(*fake, path, "page"), QString("2"));
        TestKit::wheel(&page, -120);
        QTest::qWait(200);
        // All 31 are in, so a further turn asks for nothing, and the end of the list does not
        // count as "no data".
        QCOMPARE(fake->requests(path).size(), 2);
        QVERIFY(mineNoData(&page).isEmpty());
    }

    void likedReplyOfTheOldSortAddsNothing()
    {
        mine->setLiked(MineKind::Track, 5, "Song");
        // The first request is held back for 400 ms and the delay is then lifted, so the second
        // request is answered first and the older reply comes last.
        mine->setDelay(MINE_LIKED, 400);
        bugs::BugsMyLikeMusic page;
        page.show();
        page.setActivePage();
        QVERIFY(fake->waitFor(MINE_LIKED));
        mine->setDelay(MINE_LIKED, 0);
        emit page.findChild<bugs::BugsChooseFilterOpt *>()->signal_clicked_filterOpt(
            QVariant::fromValue(MineSort::Name), "Alphabet");
        QVERIFY(fake->waitFor(MINE_LIKED, 2));
        QListWidget *tracks = mineListOf(&page, 1);
        QTRY_COMPARE(tracks->count(), 5);
        QTest::qWait(500); // the first sort's reply has come meanwhile
        QCOMPARE(tracks->count(), 5);
        // Play all holds the five once.
        TestKit::buttonOf(&page, "Play all")->click();
        // The rows could look right while the tracks kept for playing were doubled, so the queue
        // sent to the device is counted too.
        QVERIFY(fixture.device().waitFor("bugs_set_queue"));
        QCOMPARE(fixture.device().last("bugs_set_queue").json().value("tracks").toArray().size(), 5);
    }

    void likedHeartsOfTrackAndArtistRows()
    {
        mine->setLiked(MineKind::Track, 3, "Song");
        mine->setLiked(MineKind::Artist, 2, "Singer");
        bugs::BugsMyLikeMusic page;
        page.show();
        page.setActivePage();
        QListWidget *tracks = mineListOf(&page, 1);
        QTRY_COMPARE(tracks->count(), 3);
        // Row 1 holds track 2, as rows count from 0 and the ids from 1.
        emit qobject_cast<bugs::BugsTrackDelegate *>(tracks->itemDelegate())
            ->clicked(1, tidal::AbstractTidalTrackDelegate::FavBtn);
        QVERIFY(!mineRow(tracks, 1).value("likes_yn").toBool());
        QVERIFY(fake->waitFor("track/like"));
        QCOMPARE(fake->last("track/like").method, QByteArray("DELETE"));
        QCOMPARE(mineQuery(*fake, "track/like", "track_ids"), QString("2"));
        QTRY_COMPARE(mine->liked(MineKind::Track).size(), 2);
        QCOMPARE(tracks->count(), 3); // listed until the next load

        emit page.findChild<SegmentTabWidget *>()->signal_clicked(2);
        QListWidget *artists = mineListOf(&page, 3);
        QTRY_COMPARE(artists->count(), 2);
        mine->setRefuseLikes(true);
        emit qobject_cast<bugs::BugsArtistDelegate *>(artists->itemDelegate())
            ->clicked(0, tidal::AbstractTidalTrackDelegate::FavBtn);
        QVERIFY(!mineRow(artists, 0).value("likes_yn").toBool());
        // An artist's id is part of the path, while a track's id goes in the track_ids query.
        QVERIFY(fake->waitFor("artist/1/like"));
        QCOMPARE(fake->last("artist/1/like").method, QByteArray("DELETE"));
        // The old heart is back once the refusal is in, and the message is there by then, so it is
        // checked without another wait.
        QTRY_VERIFY(mineRow(artists, 0).value("likes_yn").toBool());
        QVERIFY(ToastProbe::texts(&page).contains("The like could not be changed. Please try again."));
        // The artist row opens the artist.
        QSignalSpy moved(&page, &common::AbstractCommonSubWidget::signal_clickedMovePage);
        emit qobject_cast<bugs::BugsArtistDelegate *>(artists->itemDelegate())
            ->clicked(1, tidal::AbstractTidalTrackDelegate::AllBox);
        // The signal comes within the click, so no wait is needed.
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.last().first().toJsonObject().value("pageCode").toString(), QString("BUGS___ARTIST_DETAIL"));
        QCOMPARE(moved.last().first().toJsonObject().value("artist_id").toInt(), 2);
    }

    // ---- my album ----------------------------------------------------------

    void myAlbumEachPlaylistFromItsFirstPage()
    {
        // Twelve tracks fit one page, while 40 take two, of 30 and 10.
        mine->addMyAlbum(1, "Short", 12);
        mine->addMyAlbum(2, "Long", 40);
        bugs::BugsMyAlbumDetail page;
        page.resize(1200, 800);
        page.show();
        // The playlist has to be set before the page is made active, since that call sends the
        // request for it.
        page.setJsonObject_forData(minePlaylist(1, "Short", 12));
        page.setActivePage();
        // The same list widget serves every playlist of the page, so this pointer stays good when
        // the next one is set.
        QListWidget *rows = mineListOf(&page, 1);
        QTRY_COMPARE(rows->count(), 12);
        QVERIFY(bugsPageShows(&page, "Short"));

        page.setJsonObject_forData(minePlaylist(2, "Long", 40));
        page.setActivePage();
        QVERIFY(bugsPageShows(&page, "Long"));
        QVERIFY(fake->waitFor("myalbum/2/track"));
        QCOMPARE(mineQuery(*fake, "myalbum/2/track", "page"), QString("1"));
        QCOMPARE(mineQuery(*fake, "myalbum/2/track", "size"), QString("30"));
        QVERIFY(fake->last("myalbum/2/track").query.hasQueryItem("device_id"));
        QTRY_COMPARE(rows->count(), 30);
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(rows->count(), 40);
        QCOMPARE(mineQuery(*fake, "myalbum/2/track", "page"), QString("2"));
        TestKit::wheel(&page, -120);
        QTest::qWait(200);
        // Page 1 and page 2: the turn of the wheel after the last page added no third request.
        QCOMPARE(fake->requests("myalbum/2/track").size(), 2);
        QCOMPARE(page.tracksToPlay().size(), 40);
        // The fake numbers tracks by playlist, 2001 to 2040 for playlist 2, so the division by
        // 1000 gives 2. A track left over from playlist 1 would give 1.
        for (const QJsonValue &track : page.tracksToPlay())
            QVERIFY(track.toObject().value("track_id").toInt() / 1000 == 2);

        // Row 31 plays from its track, both pages in order.
        emit qobject_cast<bugs::BugsTrackDelegate *>(rows->itemDelegate())
            ->clicked(30, tidal::AbstractTidalTrackDelegate::AllBox);
        QVERIFY(fixture.device().waitFor("bugs_set_queue"));
        const QJsonArray queued = fixture.device().last("bugs_set_queue").json().value("tracks").toArray();
        QCOMPARE(queued.size(), 40);
        // Row 30 is track 2031. The queue runs from there to 2040, ten tracks, then goes on with
        // 2001 at index 10, so all 40 are kept.
        QCOMPARE(queued.first().toObject().value("track_id").toInt(), 2031);
        QCOMPARE(queued.at(10).toObject().value("track_id").toInt(), 2001);

        // Back through the history: from the first page again.
        page.setJsonObject_forData(minePlaylist(2, "Long", 40));
        page.setActivePage();
        // The old rows go at once, before the reply, though it is the same playlist.
        QCOMPARE(rows->count(), 0);
        QVERIFY(fake->waitFor("myalbum/2/track", 3));
        QCOMPARE(mineQuery(*fake, "myalbum/2/track", "page"), QString("1"));
        QTRY_COMPARE(rows->count(), 30);
    }

    void myAlbumReplyOfTheEarlierPlaylistDropped()
    {
        mine->addMyAlbum(1, "Slow", 12);
        mine->addMyAlbum(2, "Quick", 3);
        // Playlist 1 is answered after playlist 2, so its twelve tracks arrive at a page that
        // already shows another playlist.
        mine->setDelay("myalbum/1/track", 400);
        bugs::BugsMyAlbumDetail page;
        page.show();
        page.setJsonObject_forData(minePlaylist(1, "Slow", 12));
        page.setActivePage();
        QVERIFY(fake->waitFor("myalbum/1/track"));
        page.setJsonObject_forData(minePlaylist(2, "Quick", 3));
        page.setActivePage();
        QListWidget *rows = mineListOf(&page, 1);
        QTRY_COMPARE(rows->count(), 3);
        // Outlasts the 400 ms of the slow reply; had it been taken, there would be more than three
        // rows.
        QTest::qWait(500);
        QCOMPARE(rows->count(), 3);
        QCOMPARE(page.tracksToPlay().size(), 3);
    }

    void myAlbumEmptyPlaysNothing()
    {
        mine->addMyAlbum(5, "Nothing yet", 0);
        bugs::BugsMyAlbumDetail page;
        page.show();
        page.setJsonObject_forData(minePlaylist(5, "Nothing yet", 0));
        page.setActivePage();
        QVERIFY(fake->waitFor("myalbum/5/track"));
        // An empty playlist and one still loading both have no rows, so the end of the loading is
        // awaited before the list is checked.
        QTRY_VERIFY(!page.isLoading());
        QVERIFY(mineListOf(&page, 1)->isHidden());
        TestKit::buttonOf(&page, "Play all")->click();
        QTRY_VERIFY(ToastProbe::texts(&page).contains("There is no track to play."));
        // The message has been shown by now, so the click was handled, and no queue was sent to
        // the device.
        QVERIFY(fixture.device().requests("bugs_set_queue").isEmpty());
    }

private:
    // The fixture owns the fake server that fake points to, so fake is set anew in init(). Being
    // declared last, mine would also be destroyed before the fixture.
    BugsFixture fixture;
    FakeBugs *fake = nullptr;
    std::unique_ptr<FakeBugsMine> mine;
};

// The class has Q_OBJECT in a .cpp file, so the moc file included below is needed for its
// meta-object; without it the test would not link.
LIRK_TEST(TestBugsMine)
#include "tst_bugsmine.moc"
