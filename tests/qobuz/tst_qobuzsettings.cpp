// The Qobuz setting tab against the fake Qobuz and the fake device: the
// account row, the logout that shows the login at once and tells the
// device, and a login through the panel that takes the section home.
#include "dialoghook.h"
#include "fakedeviceqobuz.h"
#include "fakeqobuzcatalogue.h"
#include "qobuzfixture.h"
#include "sectionprobe.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/global.h"
#include "qobuz/proccommon.h"
#include "qobuz/qobuzmain.h"
#include "qobuz/qobuzsettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using QobuzSettingsSection = SectionProbe<qobuz::QobuzMain>;

namespace {

// Returns the first button whose text matches exactly, or null if there is none. Callers that
// click the result directly count on the button being there.
QPushButton *qobuzSettingsButton(QWidget *p_page, const QString &p_text)
{
    for (QPushButton *button : p_page->findChildren<QPushButton *>())
        if (button->text() == p_text)
            return button;
    return nullptr;
}

// isVisibleTo asks whether the button would show if the page itself were shown, so a hidden panel
// between them counts as not shown. A missing button also gives false.
bool qobuzSettingsShows(QWidget *p_page, const QString &p_text)
{
    QPushButton *button = qobuzSettingsButton(p_page, p_text);
    return button && button->isVisibleTo(p_page);
}

} // namespace

class TestQobuzSettings : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Starts without logging in, because the tests differ here: two call login() themselves
        // and the third logs in through the panel.
        QVERIFY(fixture.start());
        FakeQobuzCatalogue::install(fixture.qobuz(), QobuzFixture::userId);
    }
    void cleanup()
    {
        // Dialog answers are held outside the fixture, so they are reset separately to keep one
        // test's answer from reaching the next.
        DialogHook::reset();
        fixture.stop();
    }

    void theAccountRowNamesTheSession()
    {
        fixture.login();
        qobuz::QobuzSettings page;
        page.show();
        page.setActivePage();
        // Stays null when no label carries the exact text, which is why the check below tests the
        // pointer before its visibility.
        QLabel *account = nullptr;
        for (QLabel *label : page.findChildren<QLabel *>())
            if (label->text() == "user@example.invalid  (Account ID)")
                account = label;
        QVERIFY(account && account->isVisibleTo(&page));
        QVERIFY(qobuzSettingsShows(&page, "Log out"));
        QVERIFY(!qobuzSettingsShows(&page, "Log in"));
    }

    // Logged out at once, before Qobuz answers; the device drops its
    // session; every later move in the section lands on this page.
    void logoutShowsTheLoginAtOnce()
    {
        // The 1500 ms delay leaves a gap in which the page must already show the login although
        // Qobuz has not answered.
        fixture.qobuz().setLogoutReply(200, 1500);
        fixture.login();
        // The device is given a session first, so that finding its token empty later means the
        // logout cleared it.
        setQobuzSession(fixture.device(), qobuzSessionFor("user@example.invalid", "7", QobuzFixture::token));
        QobuzSettingsSection section;
        section.show();
        section.open("Q_SETTINGS");
        auto *page = qobject_cast<qobuz::QobuzSettings *>(section.currentPage());
        QVERIFY(page);
        // click() runs directly connected slots before it returns. The three checks after it do
        // not wait, so a page that changed only on the reply would fail them.
        qobuzSettingsButton(page, "Log out")->click();
        QVERIFY(!global.user_forQobuz.isLogined());
        QVERIFY(qobuzSettingsShows(page, "Log in"));
        QVERIFY(!qobuzSettingsShows(page, "Log out"));

        QVERIFY(fixture.qobuz().waitFor("/logout"));
        QCOMPARE(fixture.qobuz().requests("/logout").size(), 1);
        QCOMPARE(fixture.qobuz().requests("/logout").first().method, QByteArray("POST"));
        // The request still carries the session's token even though the user already counts as
        // logged out here, so the token must outlive the local logout long enough to be sent.
        QCOMPARE(fixture.qobuz().requests("/logout").first().header("X-User-Auth-Token"),
                 QByteArray(QobuzFixture::token));
        QVERIFY(fixture.device().waitFor("qobuz_set_session_info"));
        // An absent session reads as an empty string too, so this holds whether the device removes
        // the session or blanks its token.
        QTRY_VERIFY(fixture.device().state().value("qobuzSession").toObject().value("user_auth_token").toString()
                        .isEmpty());

        section.open("Q_HOME");
        QCOMPARE(section.currentPage(), page);
        section.open("Q_EXPLORE");
        QCOMPARE(section.currentPage(), page);
        // 1700 ms is longer than the 1500 ms delay, so the reply has had time to arrive.
        QTest::qWait(1700); // the late reply keeps the panel
        QVERIFY(qobuzSettingsShows(page, "Log in"));
    }

    void loginThroughThePanelGoesHome()
    {
        fixture.qobuz().setAccount("a@x.org", "right", 5, "tok");
        QobuzSettingsSection section;
        section.show();
        QVERIFY(fixture.device().waitFor("qobuz_get_session_info"));
        // The section has to settle on its second history entry before currentPage() is read, or
        // the cast below could see another page.
        QTRY_COMPARE(section.getHistoryPageCodes().size(), 2);
        auto *page = qobject_cast<qobuz::QobuzSettings *>(section.currentPage());
        QVERIFY(page);
        // Queued before the click that opens the dialog, since the login is expected to be
        // complete when click() returns. The echo mode tells the password field from the account
        // field.
        DialogHook::answerNext([](QDialog *p_dialog) {
            for (QLineEdit *field : p_dialog->findChildren<QLineEdit *>())
                field->setText(field->echoMode() == QLineEdit::Password ? "right" : "a@x.org");
            p_dialog->findChild<QPushButton *>("btn_login")->click();
        });
        qobuzSettingsButton(page, "Log in")->click();
        // Nothing left pending means the dialog did open and used the queued answer.
        QCOMPARE(DialogHook::pending(), 0);
        QVERIFY(global.user_forQobuz.isLogined());
        // The login state is set by now, but the move to the home page may come later, so it is
        // polled for.
        QTRY_COMPARE(section.currentClass(), QString("qobuz::QobuzHome"));
        QCOMPARE(section.getHistoryPageCodes().last(), QString("Q_HOME"));
        // The toast is looked up on the settings page, although the section has already moved on
        // to the home page.
        QVERIFY(ToastProbe::texts(page).contains("QOBUZ service login was successful."));
        section.open("Q_SETTINGS");
        QVERIFY(qobuzSettingsShows(page, "Log out"));
        for (QLabel *label : page->findChildren<QLabel *>())
            if (label->text().endsWith("(Account ID)"))
                QCOMPARE(label->text(), QString("a@x.org  (Account ID)"));
    }

private:
    QobuzFixture fixture;
};

LIRK_TEST(TestQobuzSettings)
#include "tst_qobuzsettings.moc"
