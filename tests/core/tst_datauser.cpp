// The member session and the three service sessions.
#include "core/datauser.h"
#include "core/datauser_forbugs.h"
#include "core/datauser_forqobuz.h"
#include "core/datauser_fortidal.h"
#include "testregistry.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

QString jwt(const QJsonObject &p_claims)
{
    const QByteArray payload = QJsonDocument(p_claims).toJson(QJsonDocument::Compact)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return "eyJhbGciOiJIUzI1NiJ9." + QString::fromLatin1(payload) + ".c2lnbmF0dXJl";
}

QJsonObject goodLogin(const QString &p_token)
{
    return QJsonObject{{"flagOk", true}, {"result", "success"}, {"email", "a@b.invalid"},
                       {"userName", "neo"}, {"access_token", p_token}};
}

} // namespace

class TestDataUser : public QObject {
    Q_OBJECT
private slots:
    void failedReplyLogsOut()
    {
        DataUser user;
        user.setData(goodLogin("abc"));
        QVERIFY(user.isLogined());
        user.setData(QJsonObject{{"flagOk", false}, {"email", "x@y.invalid"}, {"token_type", "Basic"}});
        QVERIFY(user.getEmail().isEmpty());
        QVERIFY(user.getAccessToken().isEmpty());
        QCOMPARE(user.getTokenType(), QString("Bearer"));
        QVERIFY(!user.isLogined());
        user.setData(goodLogin("abc"));
        user.setData(QJsonObject());
        QVERIFY(!user.isLogined());
    }

    void keyPreferences()
    {
        DataUser user;
        user.setData(QJsonObject{{"flagOk", true}, {"email", "a@b.invalid"}, {"accesskey", "fromDevice"},
                                 {"access_token", "fromCloud"}, {"userName", "Camel"}, {"username", "lower"}});
        QCOMPARE(user.getAccessToken(), QString("fromDevice"));
        QCOMPARE(user.getUserName(), QString("Camel"));
        QCOMPARE(user.getTokenType(), QString("Bearer"));
        QVERIFY(user.isLogined());
        user.setData(QJsonObject{{"flagOk", true}, {"email", "a@b.invalid"}, {"access_token", "fromCloud"},
                                 {"username", "lower"}, {"token_type", "Custom"}});
        QCOMPARE(user.getAccessToken(), QString("fromCloud"));
        QCOMPARE(user.getUserName(), QString("lower"));
        QCOMPARE(user.getTokenType(), QString("Custom"));
    }

    void tokenClaims()
    {
        // Two question marks before ">>" make the payload's base64url text hold both "-" and "_",
        // and its length needs padding that is left out.
        const QString token = jwt(QJsonObject{{"sub", "\?\?>>"}, {"friend", "[3,9]"}, {"iat", 1700000000},
                                              {"exp", 1700003600}, {"lirktubeRecentPlaylist", "42"}});
        const QString payload = token.section('.', 1, 1);
        QVERIFY(payload.contains('-') && payload.contains('_'));
        QVERIFY(payload.size() % 4 != 0);
        DataUser user;
        user.setData(goodLogin(token));
        QCOMPARE(user.getSub(), QString("\?\?>>"));
        QCOMPARE(user.getFriend(), QString("[3,9]"));
        QCOMPARE(user.getIat(), 1700000000);
        QCOMPARE(user.getExp(), 1700003600);
        QCOMPARE(user.getLirktubeRecentPlaylist(), QString("42"));
    }

    void claimsThatCannotBeRead()
    {
        DataUser user;
        user.setData(goodLogin(jwt(QJsonObject{{"sub", "first"}, {"iat", 100}, {"lirktubeRecentPlaylist", 17}})));
        QCOMPARE(user.getLirktubeRecentPlaylist(), QString("17"));
        user.setData(goodLogin("no-dots-here"));
        QVERIFY(user.isLogined());
        QCOMPARE(user.getSub(), QString("first"));
        QCOMPARE(user.getIat(), 100);
        user.setData(goodLogin(jwt(QJsonObject{{"iat", "100"}, {"exp", 1.5}})));
        QCOMPARE(user.getIat(), 0);
        QCOMPARE(user.getExp(), 0);
        QCOMPARE(user.getSub(), QString("first"));
    }

    void profile()
    {
        DataUser user;
        user.setProfileData(QJsonObject{{"flagOk", false}, {"bio", "x"}, {"no", 5}});
        QVERIFY(user.getBio().isEmpty());
        user.setProfileData(QJsonObject{{"flagOk", true}, {"bio", "hi"}, {"no", 5}, {"rank", 2}, {"privacy", 1}});
        QCOMPARE(user.getBio(), QString("hi"));
        QCOMPARE(user.getNo(), 5);
        QCOMPARE(user.getRank(), 2);
        QCOMPARE(user.getPrivacy(), 1);
        user.setData(QJsonObject());
        QCOMPARE(user.getNo(), 5);
    }
};

class TestServiceUsers : public QObject {
    Q_OBJECT
private slots:
    void tidal()
    {
        DataUser_forTIDAL tidal;
        tidal.setLoginInfo("acc", "ref", "KR", "sess", 77, "t@b.invalid");
        QVERIFY(tidal.isLogined());
        tidal.setLoginInfo("", "other", "DE", "other", 1, "o@b.invalid");
        QVERIFY(!tidal.isLogined());
        QCOMPARE(tidal.getSessionId(), QString("sess"));
        QCOMPARE(tidal.getCountryCode(), QString("KR"));
        QCOMPARE(tidal.refreshToken, QString("ref"));

        tidal.setEnteredMain(true);
        tidal.clearLoginInfo();
        QVERIFY(tidal.accessToken.isEmpty() && tidal.refreshToken.isEmpty());
        QCOMPARE(tidal.getUserId(), 77);
        QCOMPARE(tidal.getCountryCode(), QString("US"));
        QVERIFY(tidal.isEnteredMain());

        tidal.accessToken = "kept";
        tidal.setSessionInfo("s2", "FR", 9, "t@b.invalid", true);
        QVERIFY(tidal.isLogined());
        tidal.flagLoginInProgress = true;
        tidal.clearSessionInfo();
        QVERIFY(!tidal.isLogined() && !tidal.flagLoginInProgress && !tidal.isEnteredMain());
        QCOMPARE(tidal.getUserId(), 0);
        QCOMPARE(tidal.accessToken, QString("kept"));
        QCOMPARE(tidal.getEmail(), QString("t@b.invalid"));
        // No session id, no login.
        tidal.setSessionInfo("", "FR", 9, "t@b.invalid", true);
        QVERIFY(!tidal.isLogined());
    }

    void qobuz()
    {
        DataUser_forQOBUZ qobuz;
        qobuz.setLoginInfo("utok", "q@b.invalid", "123", true);
        QVERIFY(qobuz.isLogined());
        QCOMPARE(qobuz.getUserAuthToken(), QString("utok"));
        qobuz.flagLoginInProgress = true;
        qobuz.clearLoginInfo();
        QVERIFY(!qobuz.isLogined());
        QVERIFY(qobuz.getEmail().isEmpty() && qobuz.getUserId().isEmpty());
        QVERIFY(qobuz.flagLoginInProgress);
        // Without a user token nothing can be asked of the service.
        qobuz.setLoginInfo("", "", "", false);
        QVERIFY(!qobuz.isLogined());
    }

    void bugs()
    {
        DataUser_forBugs bugs;
        // A code alone is no session: only the tokens log in.
        bugs.setAuthCode("code-1");
        QVERIFY(!bugs.isLogined());
        bugs.setLoginInfo("acc", "");
        QVERIFY(!bugs.isLogined());
        QVERIFY(bugs.accessToken.isEmpty());
        bugs.setLoginInfo("acc", "ref");
        QVERIFY(bugs.isLogined());
        bugs.setAuthCode("");
        QVERIFY(!bugs.isLogined());
        bugs.setAuthCode("code-2");
        bugs.nickname = "nick";
        bugs.clearLoginInfo();
        QVERIFY(!bugs.isLogined());
        QVERIFY(bugs.accessToken.isEmpty() && bugs.refreshToken.isEmpty() && bugs.nickname.isEmpty());
        QCOMPARE(bugs.authCode, QString("code-2"));
    }
};

LIRK_TEST(TestDataUser)
LIRK_TEST(TestServiceUsers)
#include "tst_datauser.moc"
