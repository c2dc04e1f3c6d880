// The TIDAL setting tab against the fake TIDAL and the fake device: the
// account row, the logout that is local first, and the login watch that
// moves the section when a login comes or goes from outside.
#include "faketidalaccount.h"
#include "sqliteprobe.h"
#include "testregistry.h"
#include "tidalfixture.h"
#include "tidalsectionprobe.h"

#include "core/constants.h"
#include "core/global.h"
#include "core/sqlitehelper.h"
#include "tidal/proccommon.h"
#include "tidal/tidalmain.h"
#include "tidal/tidalsettings.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using FT = FakeTidal;

namespace {

// Compares the whole text and returns null when no button carries it. settingsShows() accepts that
// null.
QPushButton *settingsButton(QWidget *p_page, const QString &p_text)
{
    for (QPushButton *button : p_page->findChildren<QPushButton *>())
        if (button->text() == p_text)
            return button;
    return nullptr;
}

// isVisibleTo() tells whether the part would show once the page does, so the page need not be on
// screen. A null part counts as not shown.
bool settingsShows(QWidget *p_page, QWidget *p_part)
{
    return p_part && p_part->isVisibleTo(p_page);
}

// Queries the database file by its path, so the tests see what is really stored and not what the
// program holds in memory.
QVariantList settingsTokenRows()
{
    return SqliteProbe::rows(SqliteHelper::pathLocal(), "SELECT * FROM User_Tidal");
}

} // namespace

class TestTidalSettings : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.start());
        fake = &fixture.tidal();
        // global outlives the single test, so the flag and the login are set anew here, whatever
        // the test before left in them.
        global.user_forTidal.setEnteredMain(false);
        global.user_forTidal.setLoginInfo("tidal-access", "tidal-refresh", "US", "tidal-session", 7, "abc");
    }
    void cleanup() { fixture.stop(); }

    void theAccountRowNamesTheUser()
    {
        tidal::TidalSettings page;
        page.show();
        page.setActivePage();
        // Stays null when no label has exactly this text, and the check below then fails.
        QLabel *account = nullptr;
        for (QLabel *label : page.findChildren<QLabel *>())
            if (label->text() == "abc  (Account ID)")
                account = label;
        QVERIFY(settingsShows(&page, account));
        QVERIFY(settingsShows(&page, settingsButton(&page, "Log out")));
        QVERIFY(!settingsShows(&page, settingsButton(&page, "Log in")));

        // The same page object has to swap the two buttons on its next activation, without being
        // built again.
        global.user_forTidal.clearLoginInfo();
        page.setActivePage();
        QVERIFY(settingsShows(&page, settingsButton(&page, "Log in")));
        QVERIFY(!settingsShows(&page, settingsButton(&page, "Log out")));
    }

    // The login in memory and the stored token are gone before TIDAL has
    // answered; the device is told to drop its session; the section shows
    // the login within about a second.
    void logoutIsLocalFirst()
    {
        // TIDAL accepts the logout but answers only after 2000 ms, which leaves room to check all
        // that must happen before the answer.
        routeTidalLogout(*fake, 200, 2000);
        tidal::TokenInfo token;
        token.access_token = "tidal-access";
        token.email = "abc";
        // Stores a token first, so that its row can be seen to vanish.
        tidal::ProcCommon(nullptr).saveToken_toDB(token);
        QCOMPARE(settingsTokenRows().size(), 1);

        TidalSectionProbe section;
        section.show();
        section.goToMoveNewOrderPage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_T_SETTINGS}});
        auto *page = qobject_cast<tidal::TidalSettings *>(section.currentPage());
        QVERIFY(page);
        QTest::qWait(1100); // the watch has seen the login
        QElapsedTimer clock;
        // Started before the click, so less than 2000 ms on this clock means that the delayed
        // answer cannot have come yet.
        clock.start();
        settingsButton(page, "Log out")->click();
        // No event loop runs between the click and these four checks, so memory, database and
        // buttons must change within the click itself.
        QVERIFY(!global.user_forTidal.isLogined());
        QVERIFY(global.user_forTidal.accessToken.isEmpty());
        QVERIFY(settingsTokenRows().isEmpty());
        QVERIFY(settingsShows(page, settingsButton(page, "Log in")));

        QVERIFY(fake->waitFor(FT::Api2, "/logout"));
        QCOMPARE(fake->last(FT::Api2, "/logout").method, QByteArray("POST"));
        // The request still carries the old token although memory is already cleared, so the token
        // has to be taken before the login is dropped.
        QCOMPARE(fake->last(FT::Api2, "/logout").header("Authorization"), QByteArray("Bearer tidal-access"));
        QVERIFY(fixture.device().waitFor("tidalPlay_set_session_info"));
        const QJsonObject session = fixture.device().last("tidalPlay_set_session_info").json();
        QCOMPARE(session.value("authorization_token").toString(), QString());
        QCOMPARE(session.value("refresh_token").toString(), QString());
        QCOMPARE(session.value("sessionId").toString(), QString());

        // The settings are entered once more, which adds a third history entry, yet the page
        // object stays the same one.
        QTRY_COMPARE_WITH_TIMEOUT(section.getHistoryPageCodes().size(), 3, 1500);
        QCOMPARE(section.getHistoryPageCodes().last(), QString("T_SETTINGS"));
        QCOMPARE(section.currentPage(), page);
        QVERIFY(settingsShows(page, settingsButton(page, "Log in")));
        QVERIFY(clock.elapsed() < 2000); // before TIDAL answered

        // A login made before the late reply stays after it.
        global.user_forTidal.setLoginInfo("new-access", "new-refresh", "US", "s2", 7, "abc");
        // Waits until 2300 ms after the click, 300 ms past the late answer: with 1200 ms gone it
        // waits 1100. The check for less than 2000 above keeps the number positive.
        QTest::qWait(2300 - int(clock.elapsed()));
        QVERIFY(global.user_forTidal.isLogined());
        // A reply handler that cleared the login only now would wipe out the new one.
        QCOMPARE(global.user_forTidal.accessToken, QString("new-access"));
    }

    // The history column leaves out the entry the section starts with. With enteredMain set, the
    // watch must not move the section, as the login came through it.
    void theWatchMovesTheSectionWhenTheLoginChanges_data()
    {
        QTest::addColumn<bool>("enteredMain");
        QTest::addColumn<QStringList>("history");
        QTest::newRow("login from outside") << false << QStringList{"T_SETTINGS", "T_HOME"};
        QTest::newRow("login through the section") << true << QStringList{"T_SETTINGS"};
    }
    void theWatchMovesTheSectionWhenTheLoginChanges()
    {
        QFETCH(bool, enteredMain);
        QFETCH(QStringList, history);
        global.user_forTidal.clearLoginInfo();
        TidalSectionProbe section;
        QCOMPARE(section.getHistoryPageCodes(), QStringList{"T_SETTINGS"});
        // The device holds no session: its answer re-enters the settings.
        QVERIFY(fixture.device().waitFor("tidalPlay_get_session_info"));
        QTRY_COMPARE(section.getHistoryPageCodes().size(), 2);
        // Longer than one turn of the watch: while nobody logs in, it must add no entry.
        QTest::qWait(1100);
        QCOMPARE(section.getHistoryPageCodes().size(), 2);

        global.user_forTidal.setEnteredMain(enteredMain);
        FakeTidal::logIn();
        // A fixed wait and not a poll, because the second row expects that nothing happens.
        QTest::qWait(1200);
        // mid(1) drops the starting entry, so T_SETTINGS, T_SETTINGS, T_HOME is compared as
        // T_SETTINGS, T_HOME.
        QCOMPARE(section.getHistoryPageCodes().mid(1), history);

        // Gone from outside while another page shows: back to the settings.
        if (!enteredMain) {
            // Only the first row has left the settings for the home page; in the other one there
            // is no other page to come back from.
            global.user_forTidal.clearLoginInfo();
            QTRY_VERIFY_WITH_TIMEOUT(section.getHistoryPageCodes().last() == "T_SETTINGS", 1500);
            QVERIFY(qobject_cast<tidal::TidalSettings *>(section.currentPage()));
        }
    }

private:
    TidalFixture fixture;
    FakeTidal *fake = nullptr;
};

LIRK_TEST(TestTidalSettings)
#include "tst_tidalsettings.moc"
