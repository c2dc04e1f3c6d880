// The member login dialog against the fake cloud and the fake device: what
// is sent, what a reply leads to, and the login kept for the next start.
#include "dialoghook.h"
#include "testkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/appsettings.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"
#include "core/usertable.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "memberfakes.h"
#include "home/deviceconnection.h"
#include "login/dialogjoinagree.h"
#include "login/dialoglogin.h"
#include "widget/onoffwidget.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString MEMBER_EMAIL = QStringLiteral("ann@member.invalid");
const QString MEMBER_PASSWORD = QStringLiteral("s3cret pass");

// Computes the expected digest apart from UserTable::passwordDigest, so a change there shows up as
// a mismatch. SHA-1 gives 20 bytes and toHex writes each as two lower-case digits, which makes 40
// characters.
QString sha1Of(const QString &p_text)
{
    return QString::fromLatin1(QCryptographicHash::hash(p_text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// Reads through a new QSettings object at each call, so tests can poll it with QTRY_VERIFY. A
// missing key counts as false, which is the state init leaves behind.
bool autoLoginSetting()
{
    return QSettings(AppSettings::organizationName, AppSettings::applicationName)
        .value(AppSettings::key_autoLogin, false)
        .toBool();
}

// Each entry is a QVariant holding a map from column name to value; that is how the kept login
// test gets at "email" and "pw".
QVariantList userRows()
{
    QVariantList rows;
    SqliteHelper::withLocal([&](SqliteHelper &p_sqlite) { return p_sqlite.exec("SELECT * FROM User", rows); });
    return rows;
}

// Looks at whether the variable is set, not at its value. Without the credential store no login is
// kept, so tests either skip the checks that need it or skip themselves.
bool storeAvailable()
{
    return qEnvironmentVariableIsSet("LIRK_IN_DBUS");
}

} // namespace

// Each test function, and each data row, runs between its own init and cleanup with a new cloud,
// device and dialog. A test types into the dialog, presses a button, then compares what the two
// fakes received with the state in global.user, the settings and the User table. That state
// outlives a test, so init resets it.
class TestDialogLogin : public QObject {
    Q_OBJECT
private:
    FakeCloud *cloud = nullptr;
    FakeDevice *device = nullptr;
    QWidget *opener = nullptr;
    // A child of opener, so deleting opener deletes it too. The good login test deletes it earlier
    // and sets the pointer to null; from then on field(), type() and pressLogin() must not be
    // called.
    Dialog::DialogLogin *dialog = nullptr;

    // Goes by the order in which findChildren returns the fields: 0 is the ID, 1 the password. A
    // further QLineEdit placed before them in the dialog would shift these numbers.
    QLineEdit *field(int p_index) const { return dialog->findChildren<QLineEdit *>().at(p_index); }
    void type(const QString &p_email, const QString &p_password)
    {
        field(0)->setText(p_email);
        field(1)->setText(p_password);
    }
    void pressLogin() { dialog->findChild<QPushButton *>("btn_login")->click(); }

private slots:
    void init()
    {
        QVERIFY(MemberFakes::start(cloud, device));
        FakeCloudMember::install(*cloud);
        // The fake gets the digest and not the plain password, because the digest is what the
        // dialog sends.
        FakeCloudMember::setLogin(*cloud, MEMBER_EMAIL, sha1Of(MEMBER_PASSWORD), "ann", "ann-key");
        FakeCloudMember::logOut();
        // SQLite can create a missing database file but not a missing folder, so the folder comes
        // before the table is cleared.
        QDir().mkpath(SqliteHelper::configFolder());
        QSettings(AppSettings::organizationName, AppSettings::applicationName).remove(AppSettings::key_autoLogin);
        QVERIFY(UserTable::clear());
        opener = new QWidget;
        opener->resize(800, 600);
        opener->show();
        dialog = new Dialog::DialogLogin(opener);
        dialog->show();
    }
    void cleanup()
    {
        // The opener takes the dialog with it, so both are gone before the servers they talk to
        // are deleted.
        delete opener;
        delete device;
        delete cloud;
        FakeCloudMember::logOut();
        DialogHook::reset();
        TestKit::flushDeletes();
        // The secret lies outside the database, so clearing the User table in init is not relied
        // on to remove it.
        if (storeAvailable())
            SecretStore::remove(UserTable::secretName);
        TestKit::flushDeletes();
    }

    // The placeholders "ID" and "password" are grey, what is typed white.
    void placeholdersAreGreyTypedTextWhite()
    {
        for (int i = 0; i < 2; ++i)
            QCOMPARE(field(i)->palette().color(QPalette::Text), QColor("#777777"));
        type(MEMBER_EMAIL, MEMBER_PASSWORD);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(field(i)->palette().color(QPalette::Text), QColor(Qt::white));
    }

    void goodLoginTellsTheDeviceAndCloses()
    {
        // The switch starts on. The check at the end that the login was kept depends on this, as
        // the test does not touch the switch.
        QVERIFY(dialog->findChild<OnOffWidget *>()->getCurrentValue());
        QSignalSpy logined(Linker::getInstance(), &Linker::signal_logined);
        // The reply is held back for 300 ms so that the second press below falls while the first
        // login is still under way.
        FakeCloudMember::setLoginDelay(*cloud, 300);
        // Gone as soon as it closes, as a dialog on its opener's stack is.
        connect(dialog, &QDialog::accepted, this, [this] { delete dialog; dialog = nullptr; }, Qt::QueuedConnection);
        // The blanks around the ID must not reach the cloud: the request is compared with the
        // plain address further down.
        type("  " + MEMBER_EMAIL + " ", MEMBER_PASSWORD);
        pressLogin();
        pressLogin();
        // The device is told after the cloud has answered, so once this wait ends the login
        // request can be counted without a wait of its own.
        QVERIFY(device->waitFor("set_lirk_user_info"));
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3, "/auth/login").size(), 1);
        const FakeHttpServer::Request login = cloud->last(FakeCloud::LegacyV3, "/auth/login");
        QCOMPARE(login.json(), (QJsonObject{{"user_name", MEMBER_EMAIL}, {"password", sha1Of(MEMBER_PASSWORD)}}));
        QVERIFY(login.header("Authorization").isEmpty());
        const FakeHttpServer::Request notice = device->last("set_lirk_user_info");
        QCOMPARE(notice.json(),
                 (QJsonObject{{"accesskey", "ann-key"}, {"email", MEMBER_EMAIL}, {"userName", "ann"}}));
        // The notice alone carries the member's Authorization.
        QCOMPARE(notice.header("Authorization"), QByteArray("Bearer ann-key"));
        for (const FakeHttpServer::Request &other : device->server().requests())
            if (other.path != notice.path)
                QVERIFY2(other.header("Authorization").isEmpty(), qPrintable(other.path));
        QCOMPARE(logined.size(), 1);
        QVERIFY(global.user.isLogined());
        // The toast is looked for on the opener, since the dialog that caused it has closed.
        // Refusals show theirs on the dialog instead.
        QCOMPARE(ToastProbe::texts(opener), QStringList{"You are logged in."});
        QVERIFY(!dialog);
        // The kept login is written once the credential store answers.
        if (storeAvailable())
            QTRY_VERIFY(autoLoginSetting());
    }

    void passwordDigestIsOfTheTrimmedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("as typed") << MEMBER_PASSWORD;
        // Two leading blanks and the closing tab are dropped, while the blank inside "s3cret pass"
        // stays part of the digest.
        QTest::newRow("with blanks") << "  " + MEMBER_PASSWORD + "\t";
    }
    void passwordDigestIsOfTheTrimmedText()
    {
        QFETCH(QString, typed);
        const QString digest = UserTable::passwordDigest(typed);
        QCOMPARE(digest, sha1Of(MEMBER_PASSWORD));
        QVERIFY(QRegularExpression("^[0-9a-f]{40}$").match(digest).hasMatch());
    }

    // An empty answer or a status of 0 means that the fake's login is left as init set it. The
    // last column is the number of login requests expected: 0 where the dialog must stop before it
    // asks the cloud.
    void refusalsAndButtons_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("logins");
        const QString fail = "You can't logged in.";
        QTest::newRow("msg when message empty")
            << MEMBER_EMAIL << "x" << QJsonObject{{"result", "fail"}, {"message", ""}, {"msg", "Nope"}} << 0
            << "login" << "Nope" << 1;
        QTest::newRow("message wins")
            << MEMBER_EMAIL << "x" << QJsonObject{{"result", "fail"}, {"message", "Locked"}, {"msg", "Nope"}} << 0
            << "login" << "Locked" << 1;
        QTest::newRow("500") << MEMBER_EMAIL << "x" << QJsonObject() << 500 << "login" << fail << 1;
        // A reply of SUCCESS that brings no access key counts as a failed login and gets the same
        // toast as the 500.
        QTest::newRow("success without key")
            << MEMBER_EMAIL << "x" << QJsonObject{{"result", "SUCCESS"}, {"email", MEMBER_EMAIL}, {"userName", "ann"}}
            << 0 << "login" << fail << 1;
        // The ID is judged after trimming, so two blanks are the same as no ID and nothing is
        // sent.
        QTest::newRow("no ID") << "  " << "x" << QJsonObject() << 0 << "login" << "Please enter your ID." << 0;
        QTest::newRow("blank password") << MEMBER_EMAIL << "   " << QJsonObject() << 0 << "login"
                                        << "Please enter a password." << 0;
        QTest::newRow("find email") << "" << "" << QJsonObject() << 0 << "Find Email"
                                    << "[B-03] Scenario change scheduled" << 0;
        QTest::newRow("find password") << "" << "" << QJsonObject() << 0 << "Find Forgot your password"
                                       << "[B-03] Scenario change scheduled" << 0;
    }
    void refusalsAndButtons()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QJsonObject, answer);
        QFETCH(int, status);
        QFETCH(QString, button);
        QFETCH(QString, toast);
        QFETCH(int, logins);
        if (!answer.isEmpty())
            FakeCloudMember::setLoginAnswer(*cloud, answer);
        if (status)
            FakeCloudMember::setLoginStatus(*cloud, status);
        QSignalSpy logined(Linker::getInstance(), &Linker::signal_logined);
        type(email, password);
        TestKit::buttonOf(dialog, button)->click();
        if (logins)
            QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/auth/login"));
        // The reply is read some time after the request arrived, so the toast is polled for. Once
        // it is there the dialog is done with the answer, and the checks below need no wait.
        QTRY_COMPARE(ToastProbe::texts(dialog), QStringList{toast});
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3, "/auth/login").size(), logins);
        QVERIFY(!global.user.isLogined());
        QCOMPARE(logined.size(), 0);
        QVERIFY(dialog->isVisible());
        // The button must be usable again, or the member could not try a second time in the same
        // dialog.
        QVERIFY(dialog->findChild<QPushButton *>("btn_login")->isEnabled());
        QCOMPARE(device->requests("set_lirk_user_info").size(), 0);
    }

    void signUpClosesAndOpensTheConsent()
    {
        // The answer has to be set before the click: the consent dialog opens and is answered
        // within it, which is why seen() is read straight afterwards.
        DialogHook::answerNext(DialogHook::Reject);
        TestKit::buttonOf(dialog, "Sign Up")->click();
        QCOMPARE(DialogHook::seen().size(), 1);
        QCOMPARE(DialogHook::seen().first().className, QString("Dialog::DialogJoinAgree"));
        QVERIFY(!dialog->isVisible());
    }

    void keptLoginLogsInAgainAtTheNextConnection()
    {
        if (!storeAvailable())
            QSKIP("the credential store runs in the test sandbox only");
        type(MEMBER_EMAIL, MEMBER_PASSWORD);
        pressLogin();
        // The setting serves as the sign that the login has been stored; the row is read right
        // after it without another wait.
        QTRY_VERIFY(autoLoginSetting());
        const QVariantList rows = userRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().toMap().value("email").toString(), MEMBER_EMAIL);
        // The table holds a marker that stands for the secret and not the digest itself.
        QCOMPARE(rows.first().toMap().value("pw").toString(), SecretStore::markerFor(UserTable::secretName));

        // Forgets the member in memory but not the stored login, as a new start would. A later
        // isLogined() can then come from the second login alone.
        FakeCloudMember::logOut();
        DeviceConnection connection;
        QSignalSpy logined(Linker::getInstance(), &Linker::signal_logined);
        connection.requestGetLirkUserInfo();
        // The count of 2 includes the dialog's own login, so this waits for the one made from the
        // stored data.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/auth/login", 2));
        QCOMPARE(cloud->last(FakeCloud::LegacyV3, "/auth/login").json(),
                 (QJsonObject{{"user_name", MEMBER_EMAIL}, {"password", sha1Of(MEMBER_PASSWORD)}}));
        QTRY_COMPARE(logined.size(), 1);
        QVERIFY(global.user.isLogined());
    }

    void switchOffForgetsTheLogin()
    {
        UserTable::saveLoginAsync("old@member.invalid", sha1Of("old"), false, this);
        // One click turns the switch from its initial on to off, so the login that follows must
        // succeed without being kept.
        QTest::mouseClick(dialog->findChild<OnOffWidget *>(), Qt::LeftButton);
        QVERIFY(!dialog->findChild<OnOffWidget *>()->getCurrentValue());
        type(MEMBER_EMAIL, MEMBER_PASSWORD);
        pressLogin();
        QTRY_VERIFY(global.user.isLogined());
        QVERIFY(!autoLoginSetting());
        QVERIFY(userRows().isEmpty());
    }

    void unwritableDatabaseKeepsTheLoginButNotTheSwitch()
    {
        // A folder where the database file should be: it cannot open.
        QFile::remove(SqliteHelper::pathLocal());
        QVERIFY(QDir().mkpath(SqliteHelper::pathLocal()));
        // Set to true beforehand, so that finding false at the end shows that the failed save
        // switched it off.
        QSettings(AppSettings::organizationName, AppSettings::applicationName).setValue(AppSettings::key_autoLogin, true);
        type(MEMBER_EMAIL, MEMBER_PASSWORD);
        pressLogin();
        QTRY_VERIFY(global.user.isLogined());
        // The login is complete before the attempt to keep it has ended, so this leaves time for a
        // late write to the setting.
        QTest::qWait(200);
        QVERIFY(!autoLoginSetting());
        // The folder has to go again, or the database could not be opened in the tests that
        // follow.
        QVERIFY(QDir(SqliteHelper::pathLocal()).removeRecursively());
    }
};

LIRK_TEST(TestDialogLogin)

#include "tst_dialoglogin.moc"
