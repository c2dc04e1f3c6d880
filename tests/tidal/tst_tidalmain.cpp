// The TIDAL section's router against the fake TIDAL and the fake device:
// the login gate, the page of every code (made once, handed its data and
// activated on every visit), the top menu of the six tabs, moves between
// pages, the search entry, and taking over the session the device holds.
#include "faketidalcatalogue.h"
#include "fakedevicetidal.h"
#include "sqliteprobe.h"
#include "koreanui.h"
#include "testkit.h"
#include "testregistry.h"
#include "tidalfixture.h"
#include "tidalsectionprobe.h"

#include "core/constants.h"
#include "core/global.h"
#include "core/sqlitehelper.h"
#include "tidal/tidalmain.h"
#include "tidal/tidalnewmain.h"
#include "tidal/tidalsettings.h"
#include "widget/pushbtn_withid.h"

#include <QStackedWidget>
#include <QtTest>

using FT = FakeTidal;

namespace {

// The tab codes in the order the bar shows them, which one test compares as a whole. The list also
// decides in everyCodeHasItsPage which codes keep the top menu visible.
const QStringList TIDAL_TABS{"T_HOME", "T_EXPLORE", "T_VIDEO", "T_MASTER", "T_MY_COLLECTION", "T_SETTINGS"};

// Reads the stored row without the section's own code, to check what a session taken over from the
// device leaves behind.
QVariantList tidalTokenRows()
{
    return SqliteProbe::rows(SqliteHelper::pathLocal(), "SELECT * FROM User_Tidal");
}

} // namespace

// Each test builds its own section on a newly started fixture. The login is read from the shared
// global when the section is made, so a test that wants no login has to clear it before that.
class TestTidalMain : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.start());
        fake = &fixture.tidal();
        // Opening a page sets this flag in the shared global, and it would still be set in the
        // next test. withoutLoginEveryCodeOpensTheSettings needs it to start as false.
        global.user_forTidal.setEnteredMain(false);
    }
    void cleanup() { fixture.stop(); }

    void withoutLoginEveryCodeOpensTheSettings()
    {
        // The fixture starts logged in. This has to come before the section is built, because the
        // section picks its first page from the login.
        global.user_forTidal.clearLoginInfo();
        TidalSectionProbe section;
        section.show();
        QCOMPARE(section.currentClass(), QString("tidal::TidalSettings"));
        QVERIFY(TestKit::showsText(section.currentPage(), "You can use it by logging in to your TIDAL account."));
        QVERIFY(TestKit::showsText(section.currentPage(), "Log in"));
        QVERIFY(section.bar()->isVisibleTo(&section));
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), QString("T_SETTINGS"));
        QCOMPARE(section.bar()->getMenuName(), QString("Tidal"));
        QCOMPARE(section.bar()->getMainMenuCode(), 9);
        QCOMPARE(section.subMenuCodes(), TIDAL_TABS);
        // The device was asked for a session it may hold; it holds none.
        QVERIFY(fixture.device().waitFor("tidalPlay_get_session_info"));

        // The gate also holds for a page asked for by name: the album page must not open, and the
        // tab must stay on the settings.
        section.slot_clickedMoveSubPage(QJsonObject{{"pageCode", "T_ALBUM_DETAIL"}, {"id", 17}});
        QCOMPARE(section.currentClass(), QString("tidal::TidalSettings"));
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), QString("T_SETTINGS"));
        QVERIFY(section.bar()->isVisibleTo(&section));
        // Leaves time for a request to reach the fake. An album page opened behind the gate would
        // have asked for album 17.
        QTest::qWait(200);
        QVERIFY(fake->server().requests().isEmpty());
        QVERIFY(!global.user_forTidal.isEnteredMain());
    }

    // Pairs each page code with the class that shows it. A code added to the section needs a row
    // here to be tested.
    void everyCodeHasItsPage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("page");
        // The names are compared letter by letter, so the odd spellings, such as PLAYLSIT in a
        // code and Videl in a class name, have to stay as they are in the section.
        const QList<QPair<QString, QString>> table{
            {"T_HOME", "TidalHome"},
            {"T_EXPLORE", "TidalExplore"},
            {"T_EXPLORE_GENRES_ALL", "TidalGenresChoose"},
            {"T_EXPLORE_GENRES_MAIN", "TidalGenresMain"},
            {"T_EXPLORE_MOODS_MAIN", "TidalMoodsMain"},
            {"T_EXPLORE_NEW_MAIN", "TidalNewMain"},
            {"T_EXPLORE_TOP_MAIN", "TidalTop20Main"},
            {"T_EXPLORE_RISING_MAIN", "TidalRisingMain"},
            {"T_VIDEO", "TidalVideo"},
            {"T_MASTER", "TidalMaster"},
            {"T_SETTINGS", "TidalSettings"},
            {"T_PLAYLIST_DETAIL", "TidalPlaylistDetail"},
            {"T_ALBUM_DETAIL", "TidalAlbumDetail"},
            {"T_TRACK_ALL_LIST_VIEW", "TidalTracksListAll"},
            {"T_PLAYLIST_ALL_LIST_VIEW", "TidalPlaylistAll"},
            {"T_ALBUM_ALL_LIST_VIEW", "TidalAlbumListAll"},
            {"T_ARTIST_ALL_LIST_VIEW", "TidalArtistListAll"},
            {"T_ARTIST_DETAIL", "TidalArtistDetail"},
            {"T_VIDEO_ALL_LIST_VIEW", "TidalVideoListAll"},
            {"T_MY_COLLECTION", "TidalMycollection"},
            {"T_MY_COLLECTION_PLAYLSIT_ALL_TIDAL", "TidalMyTidalPlaylistAll"},
            {"T_MY_COLLECTION_PLAYLIST_ALL_LIST", "TidalMyPlaylistAll"},
            {"T_MY_COLLECTION_PLAYLIST_DETAIL", "TidalMyPlaylistDetail"},
            {"T_MY_COLLECTION_PLAYLIST_EDIT", "TidalMyPlaylistEdit"},
            {"T_MY_COLLECTION_ALBUM_ALL_LIST", "TidalMyAlbumAll"},
            {"T_MY_COLLECTION_ARTIST_ALL_LIST", "TidalMyArtistAll"},
            {"T_MY_COLLECTION_TRACK_ALL_LIST", "TidalMyTrackAll"},
            {"T_MY_COLLECTION_VIDEO_ALL_LIST", "TidalMyVideoAll"},
            {"TIDAL___SEARCH_MAIN", "TidalSearchMain"},
            {"TIDAL___SEARCH_TRACK_ALL_VIEW", "TidalSearchTrackAll"},
            {"TIDAL___SEARCH_ARTIST_ALL_VIEW", "TidalSearchArtistAll"},
            {"TIDAL___SEARCH_ALBUM_ALL_VIEW", "TidalSearchAlbumAll"},
            {"TIDAL___SEARCH_PLAYLIST_ALL_VIEW", "TidalSearchPlaylistAll"},
            {"TIDAL___SEARCH_VIDEO_ALL_VIEW", "TidalSearchVidelAll"},
        };
        // The code names the data row, so a failure tells which page broke. The namespace is put
        // in front because currentClass gives the full class name.
        for (const auto &entry : table)
            QTest::newRow(qPrintable(entry.first)) << entry.first << "tidal::" + entry.second;
    }
    // Opens the page twice with the home page in between, then goes back. This covers the making
    // of the page, its reuse, the top menu and the history in one run.
    void everyCodeHasItsPage()
    {
        QFETCH(QString, code);
        QFETCH(QString, page);
        TidalSectionProbe section;
        section.show();
        // With a login the section starts on the home page. Without this check the T_HOME row
        // would prove nothing about opening it.
        QCOMPARE(section.currentClass(), QString("tidal::TidalHome"));
        section.open(code);
        QCOMPARE(section.currentClass(), page);
        // Kept to compare the object itself later on; a second page of the same class would pass a
        // check of the class name.
        QWidget *first = section.currentPage();
        // The menu shows for the six tabs and hides for the other pages: visible for T_VIDEO,
        // hidden for T_ALBUM_DETAIL.
        QCOMPARE(section.bar()->isVisibleTo(&section), TIDAL_TABS.contains(code));
        // The bar is told the code also when it is hidden, so this holds for the detail and list
        // pages too.
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), code);
        QVERIFY(global.user_forTidal.isEnteredMain());

        section.open("T_HOME");
        section.open(code);
        // The same object must come back, and the menu must again be shown or hidden to match,
        // which a page that is merely raised could miss.
        QCOMPARE(section.currentPage(), first);
        QCOMPARE(section.bar()->isVisibleTo(&section), TIDAL_TABS.contains(code));
        // The history now ends in the code, T_HOME, the code. One step back therefore lands on the
        // home page, where the menu must be visible again.
        section.goToBackPage();
        QCOMPARE(section.currentClass(), QString("tidal::TidalHome"));
        QVERIFY(section.bar()->isVisibleTo(&section));
    }

    // A code that no page answers to is ignored: the page already open stays, with no empty page
    // and no jump to the home page.
    void anUnknownCodeKeepsThePage()
    {
        TidalSectionProbe section;
        section.open("T_EXPLORE_NEW_MAIN");
        QWidget *shown = section.currentPage();
        section.open("T_NO_SUCH_PAGE");
        QCOMPARE(section.currentPage(), shown);
    }

    // Each visit hands the page its data before it is activated: a second
    // album with the same page object asks for that album.
    void pagesAskForWhatTheyAreHanded()
    {
        TidalSectionProbe section;
        section.show();
        auto *home = section.currentPage();
        static_cast<tidal::TidalMain &>(section).slot_clickedMoveSubPage(
            QJsonObject{{"pageCode", "T_ALBUM_DETAIL"}, {"id", 17}});
        QCOMPARE(section.currentClass(), QString("tidal::TidalAlbumDetail"));
        QVERIFY(fake->waitFor(FT::Api2, "/albums/17"));
        QWidget *album = section.currentPage();
        // The history keeps the object exactly as it was handed over, with its pageCode still
        // inside data, next to the pageCode of the entry itself.
        QCOMPARE(section.getHistoryData().last(),
                 (QJsonObject{{"pageCode", "T_ALBUM_DETAIL"},
                              {"data", QJsonObject{{"pageCode", "T_ALBUM_DETAIL"}, {"id", 17}}}}));

        section.open("T_HOME");
        QCOMPARE(section.currentPage(), home);
        // The page is the object made for album 17. If its new data came after the activation, it
        // would ask for 17 again and the wait for 18 would fail.
        section.slot_clickedMoveSubPage(QJsonObject{{"pageCode", "T_ALBUM_DETAIL"}, {"id", 18}});
        QCOMPARE(section.currentPage(), album);
        QVERIFY(fake->waitFor(FT::Api2, "/albums/18"));
    }

    void viewAllOfAPageOpensTheWholeList()
    {
        // 40 albums are more than either load below takes. The generator counts from 0, hence i +
        // 1 for ids that start at 1.
        routeTidalPagedList(*fake, "featured/new/albums", 40, [](int i) { return tidalAlbumJson(i + 1); });
        TidalSectionProbe section;
        section.open("T_EXPLORE_NEW_MAIN");
        auto *page = qobject_cast<tidal::TidalNewMain *>(section.currentPage());
        QVERIFY(page);
        // Takes the second button in the order findChildren returns them. A button of this class
        // put in before it on the page would change which list is opened.
        page->findChildren<tidal::PushBtn_withID *>().at(1)->click();
        QCOMPARE(section.currentClass(), QString("tidal::TidalAlbumListAll"));
        QVERIFY(fake->waitFor(FT::Api2, "featured/new/albums", 2));
        // Both loads start at the beginning, so the list page fetches its first albums itself and
        // does not go on from where the section page stopped.
        QCOMPARE(tidalRequestsAt(*fake, "featured/new/albums", 0), 2);
        QStringList limits;
        for (const FakeHttpServer::Request &req : fake->requests(FT::Api2, "featured/new/albums"))
            limits << req.query.queryItemValue("limit");
        // Sorted so that the test does not depend on which request was recorded first. The two
        // differ in size, 10 and 30.
        limits.sort();
        QCOMPARE(limits, (QStringList{"10", "30"}));
    }

    // The view-all titles in both languages: the English as it always read,
    // the Korean as the sections that lead to them read.
    void viewAllTitlesSpeakTheLanguage_data()
    {
        // The part the five search titles share in Korean; each row adds its own ending. fromUtf8
        // keeps the Korean letters independent of the default text encoding.
        const QString search = QString::fromUtf8("'love' 검색 결과 - ");
        // The English titles write "Search Result" for playlists and tracks but "Search result"
        // for the rest. They are compared exactly, so the difference must stay.
        const QList<QStringList> table{
            {"TIDAL___SEARCH_PLAYLIST_ALL_VIEW", "'love' Search Result - Playlists", search + QString::fromUtf8("플레이리스트")},
            {"TIDAL___SEARCH_TRACK_ALL_VIEW", "'love' Search Result - Tracks", search + QString::fromUtf8("곡")},
            {"TIDAL___SEARCH_ARTIST_ALL_VIEW", "'love' Search result - Artists", search + QString::fromUtf8("아티스트")},
            {"TIDAL___SEARCH_ALBUM_ALL_VIEW", "'love' Search result - Albums", search + QString::fromUtf8("앨범")},
            {"TIDAL___SEARCH_VIDEO_ALL_VIEW", "'love' Search result - Videos", search + QString::fromUtf8("뮤직비디오")},
            {"T_MY_COLLECTION_ALBUM_ALL_LIST", "My Albums", QString::fromUtf8("내 앨범")},
            {"T_MY_COLLECTION_TRACK_ALL_LIST", "My Tracks", QString::fromUtf8("내 곡")},
            {"T_MY_COLLECTION_ARTIST_ALL_LIST", "My Artists", QString::fromUtf8("내 아티스트")},
            {"T_MY_COLLECTION_VIDEO_ALL_LIST", "My Videos", QString::fromUtf8("내 비디오")},
        };
        // Turns each entry into the data that the test fetches as key, flagKorean and text.
        KoreanUi::addRows(table);
    }
    void viewAllTitlesSpeakTheLanguage()
    {
        QFETCH(QString, key);
        QFETCH(bool, flagKorean);
        QFETCH(QString, text);
        // Has to come before the section, so that the pages are built in the language under test.
        KoreanUi korean(flagKorean);
        // Fails here if the Korean texts could not be installed, and not later with a puzzling
        // English title.
        QCOMPARE(korean.isInstalled(), flagKorean);
        TidalSectionProbe section;
        // Each code gets the same data. The search pages put the word in their title, while the
        // titles of the collection pages do not change with it.
        section.open(key, QJsonObject{{"search_word", "love"}});
        // Copied while the language is still in force. The language ends on the next line, before
        // the compare, which would leave the function at once if it failed.
        const QString shown = TestKit::pageTitleOf(section.currentPage());
        korean.end();
        QCOMPARE(shown, text);
    }

    // Both searches show on the same kind of page, so the class name cannot tell them apart. The
    // title does, and it must follow the word kept in each history entry.
    void searchReachesTheSearchPageAgainOnBackAndForward()
    {
        TidalSectionProbe section;
        section.search("abc");
        QCOMPARE(section.currentClass(), QString("tidal::TidalSearchMain"));
        QCOMPARE(section.getHistoryData().last(),
                 (QJsonObject{{"pageCode", "TIDAL___SEARCH_MAIN"}, {"data", QJsonObject{{"search_word", "abc"}}}}));
        QCOMPARE(TestKit::pageTitleOf(section.currentPage()), QString("'abc' Search result"));
        // A search made from the search page has to add an entry of its own. If it replaced the
        // first, the step back could not reach 'abc'.
        section.search("xyz");
        QCOMPARE(TestKit::pageTitleOf(section.currentPage()), QString("'xyz' Search result"));

        section.goToBackPage();
        QCOMPARE(section.currentClass(), QString("tidal::TidalSearchMain"));
        QCOMPARE(TestKit::pageTitleOf(section.currentPage()), QString("'abc' Search result"));
        section.goToNextPage();
        QCOMPARE(TestKit::pageTitleOf(section.currentPage()), QString("'xyz' Search result"));
    }

    // A session with an empty id cannot be used, even though the tokens and the user come with it.
    void theDevicesSessionIsTakenOver_data()
    {
        QTest::addColumn<QString>("sessionId");
        QTest::addColumn<bool>("takenOver");
        QTest::newRow("usable") << "dev-session" << true;
        QTest::newRow("no session id") << "" << false;
    }
    void theDevicesSessionIsTakenOver()
    {
        QFETCH(QString, sessionId);
        QFETCH(bool, takenOver);
        global.user_forTidal.clearLoginInfo();
        // Must be set before the section is made, because the section asks the device for its
        // session right away and the test waits for that question.
        setTidalSession(fixture.device(), QJsonObject{{"authorization_token", "dev-access"},
                                                      {"refresh_token", "dev-refresh"},
                                                      {"country_code", "DE"},
                                                      {"sessionId", sessionId},
                                                      {"userId", 9},
                                                      {"user_id_name", "dev@example.invalid"},
                                                      {"highestSoundQuality", 2},
                                                      {"soundQuality", 3}});
        TidalSectionProbe section;
        QCOMPARE(section.currentClass(), QString("tidal::TidalSettings"));
        QVERIFY(fixture.device().waitFor("tidalPlay_get_session_info"));
        if (!takenOver) {
            // The refused session opens the settings once more. The second T_SETTINGS in the
            // history is the sign that the answer was handled, so the login is checked after it
            // and not too early.
            QTRY_COMPARE(section.getHistoryPageCodes(), (QStringList{"T_SETTINGS", "T_SETTINGS"}));
            QVERIFY(!global.user_forTidal.isLogined());
            return;
        }
        // The section starts on the settings, since nobody is logged in yet, and moves to the home
        // page when the device's answer arrives.
        QTRY_COMPARE(section.currentClass(), QString("tidal::TidalHome"));
        QCOMPARE(section.getHistoryPageCodes(), (QStringList{"T_SETTINGS", "T_HOME"}));
        const DataUser_forTIDAL &user = global.user_forTidal;
        QVERIFY(user.isLogined());
        QCOMPARE(user.accessToken, QString("dev-access"));
        QCOMPARE(user.getSessionId(), QString("dev-session"));
        QCOMPARE(user.getCountryCode(), QString("DE"));
        QCOMPARE(user.getUserId(), 9);
        // The device sends 2 as the highest quality and 3 as the quality. The 3 here shows that
        // the subscription type is taken from soundQuality.
        QCOMPARE(user.getSubscriptionType(), 3);
        // The row can come later than the login in memory, so this check waits while those above
        // do not.
        QTRY_COMPARE(tidalTokenRows().size(), 1);
        const QVariantMap row = tidalTokenRows().first().toMap();
        // The device's session names neither a token type nor a lifetime. The row gets "Bearer"
        // and 0 in their place.
        QCOMPARE(row.value("token_type").toString(), QString("Bearer"));
        QCOMPARE(row.value("expires_in").toInt(), 0);
        QCOMPARE(row.value("email").toString(), QString("dev@example.invalid"));
    }

private:
    TidalFixture fixture;
    // Points into the fixture and is set again by init after each start, so it holds until
    // cleanup.
    FakeTidal *fake = nullptr;
};

LIRK_TEST(TestTidalMain)
#include "tst_tidalmain.moc"
