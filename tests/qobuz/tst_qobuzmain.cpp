// The Qobuz section's router against the fake Qobuz and the fake device:
// the login gate, a page of its own for every code (genre and album
// view-all codes included), the codes without a page, the search entry,
// and taking over the session the device holds.
#include "fakedeviceqobuz.h"
#include "fakeqobuzcatalogue.h"
#include "qobuzfixture.h"
#include "sectionprobe.h"
#include "koreanui.h"
#include "testkit.h"
#include "testregistry.h"

#include "core/global.h"
#include "qobuz/proccommon.h"
#include "qobuz/qobuzmain.h"

#include <QtTest>

using QobuzSectionProbe = SectionProbe<qobuz::QobuzMain>;

namespace {

// The codes of the sub menu, in the order it lists them. Once logged in, these four codes keep the
// bar visible and the pages of other codes hide it, so the list serves both as the expected menu
// and as the test for the bar.
const QStringList QOBUZ_TABS{"Q_HOME", "Q_EXPLORE", "Q_MY_COLLECTION", "Q_SETTINGS"};

} // namespace

class TestQobuzMain : public QObject {
    Q_OBJECT
private slots:
    // Starts the fixture without a login: the tests that need one call fixture.login() before they
    // build the section, and the others begin at the login gate. The catalogue is installed for
    // all of them, since a session taken over from the device leads to a home page that loads.
    void init()
    {
        QVERIFY(fixture.start());
        FakeQobuzCatalogue::install(fixture.qobuz(), QobuzFixture::userId);
        fixture.qobuz().setGenres(3);
    }
    void cleanup() { fixture.stop(); }

    // Without a login the settings stand in for the page asked for, with their tab selected and
    // the bar visible, even for a code that is no tab.
    void withoutLoginEveryCodeOpensTheSettings()
    {
        QobuzSectionProbe section;
        section.show();
        QCOMPARE(section.currentClass(), QString("qobuz::QobuzSettings"));
        QVERIFY(TestKit::showsText(section.currentPage(), "You can use it by logging in to your Qobuz account."));
        QVERIFY(TestKit::showsText(section.currentPage(), "Log in"));
        QVERIFY(section.bar()->isVisibleTo(&section));
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), QString("Q_SETTINGS"));
        QCOMPARE(section.bar()->getMenuName(), QString("Qobuz"));
        QCOMPARE(section.bar()->getMainMenuCode(), 11);
        QCOMPARE(section.subMenuCodes(), QOBUZ_TABS);
        QVERIFY(fixture.device().waitFor("qobuz_get_session_info"));
        // The device holds no session: its answer enters the settings again.
        QTRY_COMPARE(section.getHistoryPageCodes().size(), 2);

        section.slot_clickedMoveSubPage(QJsonObject{{"pageCode", "Q_ALBUM_DETAIL"}, {"id", "0000000000017"}});
        QCOMPARE(section.currentClass(), QString("qobuz::QobuzSettings"));
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), QString("Q_SETTINGS"));
        QVERIFY(section.bar()->isVisibleTo(&section));
        // The history keeps the code asked for, not the settings shown in its place.
        QCOMPARE(section.getHistoryData().last().value("pageCode").toString(), QString("Q_ALBUM_DETAIL"));
        QTest::qWait(200);
        QVERIFY(fixture.qobuz().server().requests().isEmpty());
    }

    // The page names are given without their namespace, and it is added below because className()
    // returns the qualified name. Several codes share a class, such as the genre codes and the two
    // album lists, so the class alone does not tell whether the right code was opened; the test
    // compares the selected sub menu code too.
    void everyCodeHasItsPage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("page");
        const QList<QPair<QString, QString>> table{
            {"Q_HOME", "QobuzHome"},
            {"Q_EXPLORE", "QobuzExplore"},
            {"Q_EXPLORE_GENRES_ALL", "QobuzGenresChoose"},
            {"Q_EXPLORE_GENRES_MAIN", "QobuzGenresMain"},
            {"Q_EXPLORE_GENRES_POP", "QobuzGenresMain"},
            {"Q_EXPLORE_GENRES_OTHER", "QobuzGenresMain"},
            {"Q_EXPLORE_NEW_MAIN", "QobuzNewMain"},
            {"Q_EXPLORE_TOP_MAIN", "QobuzTop20Main"},
            {"Q_SETTINGS", "QobuzSettings"},
            {"Q_PLAYLIST_DETAIL", "QobuzPlaylistDetail"},
            {"Q_ALBUM_DETAIL", "QobuzAlbumDetail"},
            {"Q_TRACK_ALL_LIST_VIEW", "QobuzTracksListAll"},
            {"Q_PLAYLIST_ALL_LIST_VIEW", "QobuzPlaylistAll"},
            {"Q_APPEARSON_ALL_LIST_VIEW", "QobuzAppearsonListAll"},
            {"Q_ARTIST_RELEASE_LIST_VIEW", "QobuzLastReleaseList"},
            {"Q_ALBUM_ALL_LIST_VIEW", "QobuzAlbumListAll"},
            {"Q_TOP_RELEASE_ALL_LIST_VIEW", "QobuzAlbumListAll"},
            {"Q_ARTIST_ALL_LIST_VIEW", "QobuzArtistListAll"},
            {"Q_ARTIST_DETAIL", "QobuzArtistDetail"},
            {"Q_MY_COLLECTION", "QobuzMycollection"},
            {"Q_MY_COLLECTION_PLAYLIST_ALL_LIST", "QobuzMyPlaylistAll"},
            {"Q_MY_COLLECTION_PLAYLIST_DETAIL", "QobuzMyPlaylistDetail"},
            {"Q_MY_COLLECTION_PLAYLIST_EDIT", "QobuzMyPlaylistEdit"},
            {"Q_MY_COLLECTION_FAVORITES", "QobuzMyFavorites"},
            {"Q_MY_COLLECTION_ALBUM_ALL_LIST", "QobuzMyAlbumAll"},
            {"Q_MY_COLLECTION_ARTIST_ALL_LIST", "QobuzMyArtistAll"},
            {"Q_MY_COLLECTION_TRACK_ALL_LIST", "QobuzMyTrackAll"},
            {"QOBUZ___SEARCH_MAIN", "QobuzSearchMain"},
            {"QOBUZ___SEARCH_TRACK_ALL_VIEW", "QobuzSearchTrackAll"},
            {"QOBUZ___SEARCH_ARTIST_ALL_VIEW", "QobuzSearchArtistAll"},
            {"QOBUZ___SEARCH_ALBUM_ALL_VIEW", "QobuzSearchAlbumAll"},
            {"QOBUZ___SEARCH_PLAYLIST_ALL_VIEW", "QobuzSearchPlaylistAll"},
        };
        for (const auto &entry : table)
            QTest::newRow(qPrintable(entry.first)) << entry.first << "qobuz::" + entry.second;
    }
    // Opens each code twice with home in between and expects the same page object, so a page is
    // kept once built. In the Q_HOME row all steps lead to home itself, and the checks hold there
    // as well.
    void everyCodeHasItsPage()
    {
        QFETCH(QString, code);
        QFETCH(QString, page);
        fixture.login();
        QobuzSectionProbe section;
        section.show();
        QCOMPARE(section.currentClass(), QString("qobuz::QobuzHome"));
        section.open(code);
        QCOMPARE(section.currentClass(), page);
        QWidget *first = section.currentPage();
        QCOMPARE(section.bar()->isVisibleTo(&section), QOBUZ_TABS.contains(code));
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), code);

        section.open("Q_HOME");
        section.open(code);
        QCOMPARE(section.currentPage(), first);
        section.goToBackPage();
        QCOMPARE(section.currentClass(), QString("qobuz::QobuzHome"));
        QVERIFY(section.bar()->isVisibleTo(&section));
    }

    // The view-all titles in both languages: the English as it always read,
    // the Korean as the sections that lead to them read.
    void viewAllTitlesSpeakTheLanguage_data()
    {
        const QString search = QString::fromUtf8("'love' 검색 결과 - ");
        // Each row holds the code, the English title and the Korean one. The titles are compared
        // letter by letter, so the differing "Result" and "result" and the small "releases" are
        // part of what is expected.
        const QList<QStringList> table{
            {"QOBUZ___SEARCH_PLAYLIST_ALL_VIEW", "'love' Search Result - Playlists", search + QString::fromUtf8("플레이리스트")},
            {"QOBUZ___SEARCH_TRACK_ALL_VIEW", "'love' Search Result - Tracks", search + QString::fromUtf8("곡")},
            {"QOBUZ___SEARCH_ARTIST_ALL_VIEW", "'love' Search result - Artists", search + QString::fromUtf8("아티스트")},
            {"QOBUZ___SEARCH_ALBUM_ALL_VIEW", "'love' Search result - Albums", search + QString::fromUtf8("앨범")},
            {"Q_MY_COLLECTION_ALBUM_ALL_LIST", "releases", QString::fromUtf8("앨범")},
            {"Q_MY_COLLECTION_ARTIST_ALL_LIST", "My Artists", QString::fromUtf8("좋아요 한 아티스트")},
            {"Q_MY_COLLECTION_TRACK_ALL_LIST", "My Tracks", QString::fromUtf8("좋아요 한 곡")},
        };
        KoreanUi::addRows(table);
    }
    void viewAllTitlesSpeakTheLanguage()
    {
        QFETCH(QString, key);
        QFETCH(bool, flagKorean);
        QFETCH(QString, text);
        fixture.login();
        // The language is set before the section is built, so that the pages take their titles in
        // it. The check that follows tells a translation that was not installed from a title that
        // is wrong.
        KoreanUi korean(flagKorean);
        QCOMPARE(korean.isInstalled(), flagKorean);
        QobuzSectionProbe section;
        section.open(key, QJsonObject{{"search_word", "love"}});
        // The title is read while the language is still in force. The language is ended before the
        // comparison, because a failing QCOMPARE leaves the function at once.
        const QString shown = TestKit::pageTitleOf(section.currentPage());
        korean.end();
        QCOMPARE(shown, text);
    }

    // Genre and album view-all codes share a class, not a page object.
    void codesOfOneClassHaveAPageEach_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("genres") << "Q_EXPLORE_GENRES_LATIN" << "Q_EXPLORE_GENRES_MAIN";
        QTest::newRow("album lists") << "Q_CLASSIC_ALL_LIST_VIEW" << "Q_PRESS_AWARDS_ALL_LIST_VIEW";
    }
    // Pages are kept by code. Equal class names with different pointers show that the second code
    // did not reuse the first one's page, and opening the first code again must give back the
    // first object.
    void codesOfOneClassHaveAPageEach()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        fixture.login();
        QobuzSectionProbe section;
        section.open(first);
        QWidget *firstPage = section.currentPage();
        section.open(second);
        QWidget *secondPage = section.currentPage();
        QCOMPARE(QString(secondPage->metaObject()->className()), QString(firstPage->metaObject()->className()));
        QVERIFY(secondPage != firstPage);
        section.open(first);
        QCOMPARE(section.currentPage(), firstPage);
    }

    void codesWithoutAPageKeepThePageShown_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"Q_EXPLORE_MOODS_MAIN", "Q_EXPLORE_RISING_MAIN", "Q_VIDEO", "Q_MASTER",
                                 "Q_VIDEO_ALL_LIST_VIEW", "Q_MY_COLLECTION_VIDEO_ALL_LIST",
                                 "QOBUZ___SEARCH_VIDEO_ALL_VIEW", "Q_NO_SUCH_PAGE"})
            QTest::newRow(code) << QString(code);
    }
    // A code without a page still counts as a move: it enters the history, becomes the selected
    // code and hides the bar, while the page before it stays on screen.
    void codesWithoutAPageKeepThePageShown()
    {
        QFETCH(QString, code);
        fixture.login();
        QobuzSectionProbe section;
        section.show();
        // A page other than home is opened first, so that a fall back to home would not pass for
        // the page being kept.
        section.open("Q_EXPLORE_NEW_MAIN");
        QWidget *shown = section.currentPage();
        section.open(code);
        QCOMPARE(section.currentPage(), shown);
        QCOMPARE(section.getHistoryPageCodes().last(), code);
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), code);
        QVERIFY(!section.bar()->isVisibleTo(&section));
    }

    void searchReachesTheSearchPageAgainOnBackAndForward()
    {
        fixture.login();
        QobuzSectionProbe section;
        section.search("abc");
        QCOMPARE(section.currentClass(), QString("qobuz::QobuzSearchMain"));
        // The whole history entry is compared. It carries the search word, which is what lets a
        // step back open the same search without the caller giving it again.
        const QJsonObject stored{{"pageCode", "QOBUZ___SEARCH_MAIN"}, {"data", QJsonObject{{"search_word", "abc"}}}};
        QCOMPARE(section.getHistoryData().last(), stored);
        section.open("Q_HOME");
        section.goToBackPage();
        QCOMPARE(section.currentClass(), QString("qobuz::QobuzSearchMain"));
        // After the step back the current entry is no longer the last one, so it is read through
        // getCurrentIndex(); moving through the history must leave it unchanged.
        QCOMPARE(section.getHistoryData().at(section.getCurrentIndex()), stored);
        section.goToNextPage();
        QCOMPARE(section.currentClass(), QString("qobuz::QobuzHome"));
    }

    // The rows differ in the user id alone: without one the session is refused although e-mail and
    // token are there.
    void theDevicesSessionIsTakenOver_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<bool>("takenOver");
        QTest::newRow("usable") << "9" << true;
        QTest::newRow("no user id") << "" << false;
    }
    void theDevicesSessionIsTakenOver()
    {
        QFETCH(QString, userId);
        QFETCH(bool, takenOver);
        // The session has to be on the device before the section is built, because building it is
        // enough to make it ask; the section is never shown here.
        setQobuzSession(fixture.device(), qobuzSessionFor("dev@example.invalid", userId, "dev-token"));
        QobuzSectionProbe section;
        QCOMPARE(section.currentClass(), QString("qobuz::QobuzSettings"));
        QVERIFY(fixture.device().waitFor("qobuz_get_session_info"));
        if (!takenOver) {
            // A refused session ends like none at all: the settings are entered a second time,
            // nobody is logged in, and the genre list, which is asked for after a take-over, is
            // not requested.
            QTRY_COMPARE(section.getHistoryPageCodes(), (QStringList{"Q_SETTINGS", "Q_SETTINGS"}));
            QVERIFY(!global.user_forQobuz.isLogined());
            QTest::qWait(150);
            QVERIFY(fixture.qobuz().requests("/genre/list").isEmpty());
            return;
        }
        QTRY_COMPARE(section.currentClass(), QString("qobuz::QobuzHome"));
        QCOMPARE(section.getHistoryPageCodes(), (QStringList{"Q_SETTINGS", "Q_HOME"}));
        QVERIFY(global.user_forQobuz.isLogined());
        QCOMPARE(global.user_forQobuz.getUserAuthToken(), QString("dev-token"));
        QCOMPARE(global.user_forQobuz.getEmail(), QString("dev@example.invalid"));
        QCOMPARE(global.user_forQobuz.getUserId(), QString("9"));
        QVERIFY(fixture.qobuz().waitFor("/genre/list"));
        // The login may reach the database after home is shown, so the token is polled for first;
        // the other fields are then read once from the saved record.
        QTRY_COMPARE(qobuz::ProcCommon(nullptr).loadLoginInfo_fromDB().token, QString("dev-token"));
        const qobuz::UserLoginInfo stored = qobuz::ProcCommon(nullptr).loadLoginInfo_fromDB();
        QCOMPARE(stored.email, QString("dev@example.invalid"));
        QCOMPARE(stored.user_id, QString("9"));
        // The session given to the device names no password, and none was stored before, so the
        // saved one is empty.
        QCOMPARE(stored.password, QString());
        QTest::qWait(150);
        QCOMPARE(fixture.qobuz().requests("/genre/list").size(), 1);
    }

    // The stored password stays with its e-mail; another e-mail replaces it.
    void theTakeOverKeepsThePasswordOfTheSameAccount_data()
    {
        QTest::addColumn<QString>("deviceEmail");
        QTest::addColumn<QString>("password");
        QTest::newRow("same e-mail") << "dev@example.invalid" << "stored-pass";
        QTest::newRow("another e-mail") << "other@example.invalid" << "";
    }
    void theTakeOverKeepsThePasswordOfTheSameAccount()
    {
        QFETCH(QString, deviceEmail);
        QFETCH(QString, password);
        // A record with another token is stored first. The token then tells when the take-over has
        // been saved: the test polls until "old-token" has become "new-token" and compares the
        // rest after that.
        qobuz::UserLoginInfo before;
        before.email = "dev@example.invalid";
        before.password = "stored-pass";
        before.user_id = "9";
        before.token = "old-token";
        qobuz::ProcCommon(nullptr).saveLoginInfo_toDB(before);
        setQobuzSession(fixture.device(), qobuzSessionFor(deviceEmail, "9", "new-token"));
        QobuzSectionProbe section;
        QTRY_COMPARE(section.currentClass(), QString("qobuz::QobuzHome"));
        QTRY_COMPARE(qobuz::ProcCommon(nullptr).loadLoginInfo_fromDB().token, QString("new-token"));
        const qobuz::UserLoginInfo after = qobuz::ProcCommon(nullptr).loadLoginInfo_fromDB();
        QCOMPARE(after.email, deviceEmail);
        // In the second row the password expected is empty: one kept from the old record would be
        // stored under an account it does not belong to.
        QCOMPARE(after.password, password);
        QCOMPARE(after.user_id, QString("9"));
    }

private:
    QobuzFixture fixture;
};

LIRK_TEST(TestQobuzMain)
#include "tst_qobuzmain.moc"
