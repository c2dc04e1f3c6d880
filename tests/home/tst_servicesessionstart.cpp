#include "testkit.h"
#include "testregistry.h"

#include "core/global.h"
#include "core/linker.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"
#include "fakedevice.h"
#include "fakedeviceplaystate.h"
#include "fakedeviceqobuz.h"
#include "fakedevicetidal.h"
#include "fakeqobuz.h"
#include "faketidal.h"
#include "home/homemain.h"
#include "home/servicesessionstart.h"
#include "qobuz/proccommon.h"
#include "tidal/proccommon.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>

namespace {

// What a pass does takes long on a busy machine; a wait ends as soon as it holds.
const int WAIT_MS = 30000;

QVariantMap tidalRow()
{
    QVariantList rows;
    SqliteHelper::withLocal([&](SqliteHelper &p_db) { return p_db.exec("SELECT * FROM User_Tidal", rows); });
    return rows.isEmpty() ? QVariantMap() : rows.first().toMap();
}

} // namespace

// The TIDAL and Qobuz sessions reconciled between the device and the PC
// when the home layout starts with a known device.
class TestServiceSessionStart : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<FakeTidal> tidalApi;
    std::unique_ptr<FakeQobuz> qobuzApi;
    std::unique_ptr<HomeMain> home;

    void startHome() { home = std::make_unique<HomeMain>(); }

    // A TIDAL login stored on the PC, and the session and subscription
    // TIDAL answers for it.
    void storePcTidalLogin()
    {
        tidal::TokenInfo token;
        token.access_token = "pc-access";
        token.refresh_token = "pc-refresh";
        token.email = "pc@example.invalid";
        tidal::ProcCommon(nullptr).saveToken_toDB(token);
        tidalApi->route(FakeTidal::Api2, "/sessions",
                        FakeHttpServer::Reply::json(
                            QJsonObject{{"countryCode", "DE"}, {"sessionId", "s-1"}, {"userId", 7}}));
        tidalApi->route(FakeTidal::Api2, "/users/7/subscription",
                        FakeHttpServer::Reply::json(QJsonObject{{"highestSoundQuality", "HI_RES"},
                                                                {"subscription", QJsonObject{{"type", "MASTER"}}}}));
    }

    // A Qobuz login stored on the PC with p_password.
    static void storePcQobuzLogin(const QString &p_password)
    {
        qobuz::UserLoginInfo stored;
        stored.email = "pc@example.invalid";
        stored.password = p_password;
        stored.user_id = "5";
        stored.token = "pc-token";
        qobuz::ProcCommon(nullptr).saveLoginInfo_toDB(stored);
    }

    // Limits that a case meets only where it waits for them: on a loaded
    // machine a shorter one could end a pass that was doing well.
    static void setRoomyIntervals() { ServiceSessionStart::setIntervalsForTest(400, WAIT_MS); }

private slots:
    void initTestCase()
    {
        setRoomyIntervals();
        QDir().mkpath(SqliteHelper::configFolder());
    }

    void init()
    {
        device = std::make_unique<FakeDevice>();
        tidalApi = std::make_unique<FakeTidal>();
        qobuzApi = std::make_unique<FakeQobuz>();
        QVERIFY(device->start() && tidalApi->start() && qobuzApi->start());
        installTidalPlay(*device);
        installQobuzSession(*device);
        // It answers the bar's poll: one shown as not answering is sent nothing.
        installPlayState(*device);
        global.port = device->portText();
        global.device.setData(QJsonObject{{"deviceIP", device->ip()}});
        global.user_forTidal.clearSessionInfo();
        global.user_forTidal.clearLoginInfo();
        global.user_forQobuz.clearLoginInfo();
        global.user_forQobuz.flagLoginInProgress = false;
        tidal::ProcCommon(nullptr).clearToken_inDB();
        qobuz::ProcCommon(nullptr).deleteLoginInfo_fromDB();
        tidalApi->route(FakeTidal::Api2, "/genres",
                        FakeHttpServer::Reply::json(QJsonObject{
                            {"array", QJsonArray{QJsonObject{{"name", "Pop"}, {"path", "pop"}}}}}));
    }
    void cleanup()
    {
        // A case that failed midway must not leave its slow store or intervals to the next.
        SecretStore::setAnswerDelayForTest(0);
        setRoomyIntervals();
        home.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qobuzApi.reset();
        tidalApi.reset();
        device.reset();
    }

    void noTidalLoginAnywhereFreesTheSection()
    {
        startHome();
        QVERIFY(global.user_forTidal.flagLoginInProgress);
        QVERIFY(device->waitFor("tidalPlay_get_session_info"));
        QTRY_VERIFY_WITH_TIMEOUT(home->findChild<ServiceSessionStart *>()->isTidalSessionAnswered(), WAIT_MS);
        QVERIFY(!global.user_forTidal.flagLoginInProgress);
        // The Qobuz pass reads its stored login first, so it may end a little later.
        QTRY_VERIFY_WITH_TIMEOUT(!global.user_forQobuz.flagLoginInProgress, WAIT_MS);
    }

    void deviceTidalLoginIsAdoptedAndStored()
    {
        setTidalSession(*device, QJsonObject{{"user_id_name", "dev@example.invalid"},
                                             {"authorization_token", "dev-access"},
                                             {"refresh_token", "dev-refresh"},
                                             {"userId", "9"}});
        startHome();
        QTRY_COMPARE_WITH_TIMEOUT(global.user_forTidal.accessToken, QString("dev-access"), WAIT_MS);
        QCOMPARE(global.user_forTidal.getEmail(), QString("dev@example.invalid"));
        // The row follows once the store has taken the secrets.
        QTRY_COMPARE_WITH_TIMEOUT(tidalRow().value("email").toString(), QString("dev@example.invalid"), WAIT_MS);
        const QVariantMap row = tidalRow();
        QCOMPARE(row.value("token_type").toString(), QString("Bearer"));
        QCOMPARE(row.value("expires_in").toInt(), 0);
        QCOMPARE(row.value("email").toString(), QString("dev@example.invalid"));
        QVERIFY(tidalApi->waitFor(FakeTidal::Api2, "/genres"));
        QTRY_VERIFY_WITH_TIMEOUT(!global.user_forTidal.flagLoginInProgress, WAIT_MS);
    }

    void pcLoginWithSleepingDeviceIsCheckedAndHandedOver()
    {
        storePcTidalLogin();
        setTidalSleep(*device, true);
        // The check falls back on the PC's login only after the device said
        // it sleeps: its interval leaves room for that answer.
        ServiceSessionStart::setIntervalsForTest(3000, WAIT_MS);
        startHome();
        QVERIFY(tidalApi->waitFor(FakeTidal::Api2, "/sessions", 1, WAIT_MS));
        QVERIFY(tidalApi->waitFor(FakeTidal::Api2, "/users/7/subscription"));
        setTidalSleep(*device, false);
        QVERIFY(device->waitFor("tidalPlay_set_session_info"));
        const QJsonObject sent = device->last("tidalPlay_set_session_info").json();
        QCOMPARE(sent.value("highestSoundQuality").toString(), QString("3"));
        QCOMPARE(sent.value("soundQuality").toString(), QString("3"));
        QCOMPARE(sent.value("user_id_name").toString(), QString("pc@example.invalid"));
        QTRY_VERIFY_WITH_TIMEOUT(!global.user_forTidal.flagLoginInProgress, WAIT_MS);
        QCOMPARE(global.user_forTidal.getCountryCode(), QString("DE"));
    }

    // A credential store that answers late (a locked keyring, a busy
    // machine) holds up neither the home layout nor the pass: no event loop
    // runs inside a wait for it, and the stored PC login is checked once it
    // answers, also when that is later than the pass's limits.
    void slowStoreHoldsUpNoTidalPass_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("checkMs");
        QTest::addColumn<int>("endMs");
        QTest::newRow("answers within the limits") << 600 << 2000 << 6000;
        QTest::newRow("answers after the limits") << 3000 << 400 << 2500;
    }
    void slowStoreHoldsUpNoTidalPass()
    {
        QFETCH(int, delayMs);
        QFETCH(int, checkMs);
        QFETCH(int, endMs);
        storePcTidalLogin();
        ServiceSessionStart::setIntervalsForTest(checkMs, endMs);
        SecretStore::setAnswerDelayForTest(delayMs);
        TestKit::LoopDepthProbe probe;
        startHome();
        // The layout is up while the store has not answered: nothing waited for it
        // (however long building took on a loaded machine, no event loop ran inside).
        QVERIFY(global.user_forTidal.accessToken.isEmpty());
        QVERIFY(global.user_forTidal.flagLoginInProgress);
        QTRY_COMPARE_WITH_TIMEOUT(tidalApi->requests(FakeTidal::Api2, "/users/7/subscription").size(), 1, 8 * delayMs);
        QCOMPARE(global.user_forTidal.accessToken, QString("pc-access"));
        QCOMPARE(global.user_forTidal.getEmail(), QString("pc@example.invalid"));
        QCOMPARE(global.user_forTidal.getCountryCode(), QString("DE"));
        // The pass ends with the login, not with its limit.
        QTRY_VERIFY_WITH_TIMEOUT(!global.user_forTidal.flagLoginInProgress, 8 * delayMs);
        QCOMPARE(global.user_forTidal.accessToken, QString("pc-access"));
        QCOMPARE(probe.deepest(), 0);
    }

    // The stored Qobuz login, read later than the pass's limits, still
    // logs in: the late store answer does not log the user out.
    void slowStoreStillLogsQobuzIn()
    {
        storePcQobuzLogin("secret");
        qobuzApi->setAccount("pc@example.invalid", "secret", 5, "new-token");
        const int delayMs = 3000;
        ServiceSessionStart::setIntervalsForTest(400, 2500);
        SecretStore::setAnswerDelayForTest(delayMs);
        startHome();
        QVERIFY(qobuzApi->waitFor("/user/login", 1, 8 * delayMs));
        QTRY_VERIFY_WITH_TIMEOUT(!global.user_forQobuz.flagLoginInProgress, 8 * delayMs);
        QVERIFY(global.user_forQobuz.isLogined());
        QCOMPARE(global.user_forQobuz.getEmail(), QString("pc@example.invalid"));
    }

    void subscriptionCodes_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("type");
        QTest::newRow("top") << "HI_RES" << 3 << 0;
        QTest::newRow("lower case") << "hi_res" << 0 << 0;
        QTest::newRow("lossless") << "LOSSLESS" << 2 << 0;
        QTest::newRow("master") << "MASTER" << 0 << 3;
        QTest::newRow("hifi") << "HIFI" << 0 << 2;
        QTest::newRow("high") << "HIGH" << 1 << 1;
    }
    void subscriptionCodes()
    {
        QFETCH(QString, word);
        QFETCH(int, quality);
        QFETCH(int, type);
        QCOMPARE(ServiceSessionStart::soundQualityCode(word), quality);
        QCOMPARE(ServiceSessionStart::subscriptionTypeCode(word), type);
    }

    void hangingTidalChainEndsLoggedOutEveryPass()
    {
        tidal::TokenInfo token;
        token.access_token = "pc-access";
        token.refresh_token = "pc-refresh";
        token.email = "pc@example.invalid";
        tidal::ProcCommon(nullptr).saveToken_toDB(token);
        setTidalSleep(*device, true);
        tidalApi->route(FakeTidal::Api2, "/sessions", FakeHttpServer::Reply::hang());
        // Room for the device's sleep answer before the check, and for the
        // check before the limit.
        ServiceSessionStart::setIntervalsForTest(3000, 9000);
        startHome();
        QVERIFY(tidalApi->waitFor(FakeTidal::Api2, "/sessions", 1, WAIT_MS));
        QVERIFY(global.user_forTidal.flagLoginInProgress);
        QTRY_VERIFY_WITH_TIMEOUT(!global.user_forTidal.flagLoginInProgress, WAIT_MS);
        QVERIFY(global.user_forTidal.accessToken.isEmpty());

        // A later pass that hangs on the device ends within its own limit too.
        setTidalSleep(*device, false);
        device->route("tidalPlay_get_session_info", FakeHttpServer::Reply::hang());
        emit Linker::getInstance()->signal_change_device_state();
        QVERIFY(global.user_forTidal.flagLoginInProgress);
        QTRY_VERIFY_WITH_TIMEOUT(!global.user_forTidal.flagLoginInProgress, WAIT_MS);
    }

    void deviceQobuzLoginReplacesStoredOne()
    {
        storePcQobuzLogin("secret");
        setQobuzSession(*device, qobuzSessionFor("other@example.invalid", "6", "dev-token"));
        qobuzApi->setGenres(2);
        startHome();
        QTRY_COMPARE_WITH_TIMEOUT(global.user_forQobuz.getEmail(), QString("other@example.invalid"), WAIT_MS);
        QVERIFY(global.user_forQobuz.isLogined());
        // The row follows once the store has taken the secrets.
        QTRY_COMPARE_WITH_TIMEOUT(qobuz::ProcCommon(nullptr).loadLoginInfo_fromDB().email,
                                  QString("other@example.invalid"), WAIT_MS);
        const qobuz::UserLoginInfo now = qobuz::ProcCommon(nullptr).loadLoginInfo_fromDB();
        QCOMPARE(now.user_id, QString("6"));
        QVERIFY(now.password.isEmpty());
        QVERIFY(qobuzApi->waitFor("/genre/list"));
        QTRY_VERIFY_WITH_TIMEOUT(!global.user_forQobuz.flagLoginInProgress, WAIT_MS);
    }

    void refusedQobuzLoginFreesTheSection()
    {
        storePcQobuzLogin("wrong");
        qobuzApi->setAccount("pc@example.invalid", "right", 5, "new-token");
        startHome();
        QVERIFY(qobuzApi->waitFor("/user/login"));
        QTRY_VERIFY_WITH_TIMEOUT(!global.user_forQobuz.flagLoginInProgress, WAIT_MS);
    }

    void silentDeviceAndStoredPasswordLogQobuzIn()
    {
        if (!qEnvironmentVariableIsSet("LIRK_IN_DBUS"))
            QSKIP("the stored password lives in the credential store of the test sandbox");
        storePcQobuzLogin("secret");
        device->route("qobuz_get_session_info", FakeHttpServer::Reply::withStatus(500));
        startHome();
        QTRY_VERIFY_WITH_TIMEOUT(!global.user_forQobuz.flagLoginInProgress, WAIT_MS);
        QVERIFY(global.user_forQobuz.isLogined());
        QCOMPARE(global.user_forQobuz.getUserAuthToken(), QString("pc-token"));
    }
};

LIRK_TEST(TestServiceSessionStart)

#include "tst_servicesessionstart.moc"
