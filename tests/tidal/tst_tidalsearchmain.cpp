// The TIDAL search result page driven as the section router drives it,
// against the fake TIDAL's search route: the five searches of a new text,
// what each section shows, "View All", stale and failed searches, and the
// text reaching TIDAL as typed.
#include "faketidal.h"
#include "faketidalsearch.h"
#include "tidalfixture.h"
#include "testkit.h"
#include "testregistry.h"

#include "core/constants.h"
#include "service/abstractitemimage.h"
#include "tidal/itemalbum.h"
#include "tidal/itemartist.h"
#include "tidal/itemplaylist.h"
#include "tidal/itemvideo.h"
#include "tidal/tidalsearchmain.h"
#include "widget/delegate/abstracttidaltrackdelegate.h"
#include "widget/nodata_widget.h"
#include "widget/pushbtn_withid.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using FT = FakeTidal;

namespace {

// The data goes in before the activation, so the page already holds the text when it becomes
// active. A second call on the same page stands for a later visit.
void searchOn(tidal::TidalSearchMain &p_page, const QJsonObject &p_data)
{
    p_page.setJsonObject_forData(p_data);
    p_page.setActivePage();
}

// Takes the message from a throwaway widget of that kind, so the tests compare with the text the
// widget really carries and need no copy of it.
QString searchMainNoDataText(NoData_Widget::NoData_Message p_kind)
{
    return NoData_Widget(p_kind).findChild<QLabel *>()->text();
}

// Looks through the whole widget tree, whose order says nothing about the sections, so the texts
// are sorted; the expected list has to be sorted as well.
QStringList searchMainNoDataShown(QWidget *p_page)
{
    QStringList texts;
    for (auto *noData : p_page->findChildren<NoData_Widget *>())
        texts << noData->findChild<QLabel *>()->text();
    std::sort(texts.begin(), texts.end());
    return texts;
}

// The ids from index p_first on, wrapping round at p_count: with 2 and 5 the indices are 2, 3, 4,
// 0, 1, and with 0 and 5 they stay in plain order.
QList<int> searchMainIdsFrom(const QString &p_text, int p_first, int p_count)
{
    QList<int> ids;
    for (int i = 0; i < p_count; ++i)
        ids << tidalSearchItemId(p_text, (p_first + i) % p_count);
    return ids;
}

// The five searches of a text as the fake got them; they travel side by
// side, so they arrive in any order.
QStringList searchMainKindsSent(const FakeTidal &p_tidal)
{
    QStringList kinds = tidalSearchLog(p_tidal);
    kinds.sort();
    return kinds;
}

// Written in alphabetical order, because searchMainKindsSent() sorts what it returns; an entry out
// of order here would fail every comparison.
QStringList searchMainFiveKinds()
{
    return QStringList{"ALBUMS:10@0", "ARTISTS:10@0", "PLAYLISTS:10@0", "TRACKS:5@0", "VIDEOS:10@0"};
}

} // namespace

// Qt Test runs init() and cleanup() around every test function and around each row of a
// data-driven one, so the fixture is started and stopped each time.
class TestTidalSearchMain : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // When this fails, Qt Test does not run the test function, so no test goes on with a
        // fixture that did not start.
        QVERIFY(fixture.start());
        fake = &fixture.tidal();
    }
    void cleanup() { fixture.stop(); }

    void aNewTextSearchesEveryKindOnce()
    {
        // Twenty hits per kind are more than a section asks for, so the 5 rows and 10 tiles below
        // come from the page's own limits and not from a lack of results.
        routeTidalSearch(*fake, 20);
        tidal::TidalSearchMain page;
        searchOn(page, QJsonObject{{"search_word", "abc"}});
        QCOMPARE(TestKit::pageTitleOf(&page), QString("'abc' Search result"));
        // The log is read only after the fifth request is in; read earlier, it could lack some of
        // the parallel searches.
        QVERIFY(fake->waitFor(FT::Api, "/search", 5));
        QCOMPARE(searchMainKindsSent(*fake), searchMainFiveKinds());
        for (const FakeHttpServer::Request &req : fake->requests(FT::Api, "/search"))
            QCOMPARE(req.method, QByteArray("GET"));
        QVERIFY(fake->requests(FT::Api2, "/search").isEmpty());

        auto *tracks = page.findChild<QListWidget *>();
        QTRY_COMPARE(tracks->count(), 5);
        // The list is as tall as its rows: 5 rows of 70 pixels make 350.
        QCOMPARE(tracks->height(), 350);
        QCOMPARE(TestKit::rowIds(tracks), searchMainIdsFrom("abc", 0, 5));
        // Each kind has its own request and so its own reply, which is why every count is polled
        // separately.
        QTRY_COMPARE(page.findChildren<tidal::ItemVideo *>().size(), 10);
        QTRY_COMPARE(page.findChildren<tidal::ItemPlaylist *>().size(), 10);
        QTRY_COMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 10);
        QTRY_COMPARE(page.findChildren<tidal::ItemArtist *>().size(), 10);
        const QList<int> zeroToNine = tidalIndexRange(10);
        // Tiles are numbered from 0 within their section, not on through the page.
        QCOMPARE(tidalTileIndicesOf<tidal::ItemAlbum>(&page), zeroToNine);
        QCOMPARE(tidalTileIndicesOf<tidal::ItemVideo>(&page), zeroToNine);
        // Expected section and image width by class name. Section 1 is absent because the track
        // list has it. A tile of a class not named here would get the default pair of zeros and
        // fail the comparison.
        const QHash<QString, QPair<int, int>> sectionAndWidth{
            {"tidal::ItemArtist", {2, tidal::AbstractItem::get_imageWidth(tidal::AbstractItem::Square_180x180)}},
            {"tidal::ItemAlbum", {3, tidal::AbstractItem::get_imageWidth(tidal::AbstractItem::Square_200x200)}},
            {"tidal::ItemPlaylist", {4, tidal::AbstractItem::get_imageWidth(tidal::AbstractItem::Square_200x200)}},
            {"tidal::ItemVideo", {5, tidal::AbstractItem::get_imageWidth(tidal::AbstractItem::Ractangle_340x188)}},
        };
        for (auto *tile : page.findChildren<tidal::AbstractItem *>()) {
            const auto expected = sectionAndWidth.value(tile->metaObject()->className());
            QCOMPARE(tile->section(), expected.first);
            QCOMPARE(tile->findChild<tidal::AbstractItemImage *>()->width(), expected.second);
        }

        // The same text again, as on a return to the page: the requests stay at five and the tiles
        // are not added a second time.
        searchOn(page, QJsonObject{{"search_word", "abc"}});
        // Nothing reports a request that is not sent, so a fixed wait gives an unwanted one the
        // time to arrive.
        QTest::qWait(100);
        QCOMPARE(fake->requests(FT::Api, "/search").size(), 5);
        QCOMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 10);
    }

    // Three ways to come without a usable text: the key is missing, its text is empty, or its
    // value is a number. The page has to treat them alike.
    void noTextOnAFirstVisitSendsNothing_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::newRow("no search_word") << QJsonObject();
        QTest::newRow("empty search_word") << QJsonObject{{"search_word", ""}};
        QTest::newRow("search_word not a text") << QJsonObject{{"search_word", 5}};
    }
    void noTextOnAFirstVisitSendsNothing()
    {
        QFETCH(QJsonObject, data);
        routeTidalSearch(*fake, 20);
        tidal::TidalSearchMain page;
        searchOn(page, data);
        QTest::qWait(150);
        QVERIFY(fake->requests(FT::Api, "/search").isEmpty());
        // Without a text the title is a single space, not an empty string and not a pair of quotes
        // around nothing.
        QCOMPARE(TestKit::pageTitleOf(&page), QString(" "));
        // The frame of the page does not depend on a search: the five section buttons are there
        // while no tile is.
        QCOMPARE(page.findChildren<tidal::PushBtn_withID *>().size(), 5);
        QVERIFY(page.findChildren<tidal::AbstractItem *>().isEmpty());
    }

    void aTextWithoutResultsShowsTheNoDataMessages()
    {
        routeTidalSearch(*fake, 0);
        tidal::TidalSearchMain page;
        searchOn(page, QJsonObject{{"search_word", "zzz"}});
        // Only four messages are expected for five sections, because the track section hides its
        // list instead of showing a message.
        const QStringList expected = [] {
            QStringList texts{searchMainNoDataText(NoData_Widget::Artist_NoData),
                              searchMainNoDataText(NoData_Widget::Album_NoData),
                              searchMainNoDataText(NoData_Widget::Playlist_NoData),
                              searchMainNoDataText(NoData_Widget::Video_NoData)};
            std::sort(texts.begin(), texts.end());
            return texts;
        }();
        QTRY_COMPARE(searchMainNoDataShown(&page), expected);
        QTRY_VERIFY(page.findChild<QListWidget *>()->isHidden());
        QCOMPARE(TestKit::pageTitleOf(&page), QString("'zzz' Search result"));
        QStringList subTitles;
        for (auto *label : page.findChildren<QLabel *>())
            subTitles << label->text();
        // The headings stay over the empty sections, so the user can see which kinds were
        // searched.
        for (const QString &title : {"Tracks", "Artists", "Album", "Playlist", "Music Video"})
            QVERIFY2(subTitles.contains(title), qPrintable(title));
        QCOMPARE(page.findChildren<tidal::PushBtn_withID *>().size(), 5);
    }

    void viewAllOpensTheKindsPageForTheText()
    {
        routeTidalSearch(*fake, 3);
        tidal::TidalSearchMain page;
        QSignalSpy moved(&page, &tidal::TidalSearchMain::signal_clickedMovePage);
        searchOn(page, QJsonObject{{"search_word", "abc"}});
        QVERIFY(fake->waitFor(FT::Api, "/search", 5));
        for (auto *button : page.findChildren<tidal::PushBtn_withID *>())
            button->click();
        QStringList codes;
        for (const QList<QVariant> &args : moved) {
            const QJsonObject message = args.at(0).toJsonObject();
            QCOMPARE(message.value("search_word").toString(), QString("abc"));
            // The message holds the page code and the text and nothing else.
            QCOMPARE(message.size(), 2);
            codes << message.value(KEY_PAGE_CODE).toString();
        }
        // The codes are compared in the order findChildren() returned the buttons, so moving a
        // section or adding one changes this list.
        QCOMPARE(codes, (QStringList{"TIDAL___SEARCH_TRACK_ALL_VIEW", "TIDAL___SEARCH_ARTIST_ALL_VIEW",
                                     "TIDAL___SEARCH_ALBUM_ALL_VIEW", "TIDAL___SEARCH_PLAYLIST_ALL_VIEW",
                                     "TIDAL___SEARCH_VIDEO_ALL_VIEW"}));
        // 6 lies past the five sections; the slot has to ignore it, so the spy stays at five.
        page.slot_clickBtn_subTitle_side(6);
        QCOMPARE(moved.size(), 5);

        // Back from the album page, as the router comes back to this one.
        searchOn(page, QJsonObject{{"search_word", "abc"}});
        QTest::qWait(100);
        QCOMPARE(fake->requests(FT::Api, "/search").size(), 5);
    }

    // "ab" answers late, after "abc" was searched: nothing of it is shown.
    void repliesOfAnEarlierTextAreDropped()
    {
        // Both texts have 8 hits, so counts alone cannot tell them apart; the track ids can. Only
        // "ab" is held back, by 400 ms.
        routeTidalSearch(*fake, [](const QString &p_text, const QString &) {
            return TidalSearchHits{8, p_text == "ab" ? 400 : 0};
        });
        tidal::TidalSearchMain page;
        searchOn(page, QJsonObject{{"search_word", "ab"}});
        // All five "ab" searches must be on their way before the text changes, or there would be
        // no late reply to drop.
        QVERIFY(fake->waitFor(FT::Api, "/search", 5));
        searchOn(page, QJsonObject{{"search_word", "abc"}});
        auto *tracks = page.findChild<QListWidget *>();
        QTRY_COMPARE(tracks->count(), 5);
        QTRY_COMPARE(page.findChildren<tidal::ItemVideo *>().size(), 8);
        // Longer than the 400 ms delay, so the late replies have had their chance to spoil the
        // page before it is checked.
        QTest::qWait(600);
        QCOMPARE(TestKit::rowIds(tracks), searchMainIdsFrom("abc", 0, 5));
        QCOMPARE(page.findChildren<tidal::ItemAlbum *>().size(), 8);
        // Four kinds of tiles with 8 each; tiles of "ab" left in or added late would push the
        // number above 32.
        QCOMPARE(page.findChildren<tidal::AbstractItem *>().size(), 32);
        QCOMPARE(TestKit::pageTitleOf(&page), QString("'abc' Search result"));
    }

    void aTrackRowPlaysTheTracksFromItself()
    {
        routeTidalSearch(*fake, 5);
        tidal::TidalSearchMain page;
        searchOn(page, QJsonObject{{"search_word", "abc"}});
        auto *tracks = page.findChild<QListWidget *>();
        QTRY_COMPARE(tracks->count(), 5);
        auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(tracks->itemDelegate());
        QCOMPARE(delegate->getSection(), 1);
        // Emitted on the delegate in place of a mouse click on the row with index 2, the third
        // track.
        emit delegate->clicked(2, tidal::AbstractTidalTrackDelegate::AllBox);
        QVERIFY(fixture.device().waitFor("tidalPlay_set_queue"));
        QList<int> ids;
        for (const QJsonValue &item :
             fixture.device().last("tidalPlay_set_queue").json().value("tidalModeItem").toArray())
            ids << item.toObject().value("id").toInt();
        // All five tracks are queued: the two before the clicked row move to the end and are not
        // cut off.
        QCOMPARE(ids, searchMainIdsFrom("abc", 2, 5));
    }

    void aFailedKindShowsOnlyItsNoDataMessage()
    {
        // Only the album search fails, with status 500; the other four kinds get 4 hits each.
        routeTidalSearch(*fake, [](const QString &, const QString &p_types) {
            return TidalSearchHits{4, 0, p_types == "ALBUMS" ? 500 : 200};
        });
        tidal::TidalSearchMain page;
        searchOn(page, QJsonObject{{"search_word", "abc"}});
        // A failed search shows the same message as one without results, and no other section
        // shows a message.
        QTRY_COMPARE(searchMainNoDataShown(&page), QStringList{searchMainNoDataText(NoData_Widget::Album_NoData)});
        // Three kinds with 4 tiles each, as the albums add none.
        QTRY_COMPARE(page.findChildren<tidal::AbstractItem *>().size(), 12);
        QVERIFY(page.findChildren<tidal::ItemAlbum *>().isEmpty());
        QTRY_COMPARE(page.findChild<QListWidget *>()->count(), 4);
    }

    // Each text would change its meaning in an unescaped query: a plus can be read as a space, %41
    // decodes to "A", & starts another field, and é has to travel as its UTF-8 bytes C3 A9.
    void theTextReachesTidalAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sent");
        QTest::newRow("plus") << "C++" << "query=C%2B%2B";
        QTest::newRow("percent") << "%41" << "query=%2541";
        QTest::newRow("more fields") << "a&types=X" << "query=a%26types%3DX";
        QTest::newRow("non-ASCII") << QString::fromUtf8("é") << "query=%C3%A9";
    }
    void theTextReachesTidalAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(QString, sent);
        routeTidalSearch(*fake, 1);
        tidal::TidalSearchMain page;
        searchOn(page, QJsonObject{{"search_word", text}});
        QVERIFY(fake->waitFor(FT::Api, "/search", 5));
        // The raw query is split before any decoding. Unescaped, "a&types=X" would fall apart into
        // query=a and types=X, and the expected part would be missing.
        for (const FakeHttpServer::Request &req : fake->requests(FT::Api, "/search"))
            QVERIFY2(req.rawQuery.split('&').contains(sent), qPrintable(req.rawQuery));
        // The kinds are still the five usual ones, so a types field typed by the user has not
        // displaced the page's own.
        QCOMPARE(searchMainKindsSent(*fake), searchMainFiveKinds());
        // The text is put in by a single arg() call, so the %41 inside it is not taken for a
        // placeholder.
        QCOMPARE(TestKit::pageTitleOf(&page), QString("'%1' Search result").arg(text));
    }

private:
    TidalFixture fixture;
    // Points into the fixture, which owns it; set again by each init().
    FakeTidal *fake = nullptr;
};

// The class with Q_OBJECT sits in a source file, so the generated .moc has to be included after
// it, as the last line does.
LIRK_TEST(TestTidalSearchMain)

#include "tst_tidalsearchmain.moc"
