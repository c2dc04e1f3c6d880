// The Qobuz that the hand-run program serves takes its demo account through
// the login dialog, and takes it again after a logout; the device gets the
// session each time. An album's pictures share one colour.
#include "fakeqobuzcatalogue.h"
#include "fakeqobuzservice.h"
#include "fakeweblogin.h"
#include "qobuzfixture.h"
#include "testregistry.h"

#include "core/global.h"
#include "qobuz/dialoglogin_forqobuz.h"
#include "qobuz/proccommon.h"

#include <QImage>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using qobuz::DialogLogin_forQobuz;

namespace {

// Returns whether the dialog reported success within the spy's default wait of 5 seconds. A
// refused login gives false after that whole time. The dialog and its parent live just for the
// call, so each login starts with empty fields.
bool logInThroughTheDialog(const FakeWebLogin::Account &p_account)
{
    QWidget page;
    DialogLogin_forQobuz dialog(&page);
    QSignalSpy success(&dialog, &DialogLogin_forQobuz::successLogin);
    dialog.show();
    // The fields are told apart by echo mode: the one that hides its text gets the password,
    // another one gets the user name.
    for (QLineEdit *field : dialog.findChildren<QLineEdit *>())
        QTest::keyClicks(field, field->echoMode() == QLineEdit::Password ? p_account.password : p_account.user);
    dialog.findChild<QPushButton *>("btn_login")->click();
    return success.wait();
}

// The colour of the picture at p_url (invalid when none came).
QColor pictureColour(const QString &p_url)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(p_url)));
    // On a timeout the reply is left to the manager, which owns it and deletes it on return.
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
        return QColor();
    const QImage image = QImage::fromData(reply->readAll());
    delete reply;
    // The centre pixel stands for the picture. Data that does not decode, such as an error page,
    // gives a null image and so an invalid colour.
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// Missing keys turn into empty objects and an empty string, so callers can poll this until the
// session has arrived.
QString sentSessionEmail(FakeDevice &p_device)
{
    const QJsonObject item = p_device.last("qobuz_set_session_info").json().value("QOBUZ_LoginUserItem").toObject();
    return item.value("user").toObject().value("email").toString();
}

} // namespace

class TestQobuzHandrunService : public QObject {
    Q_OBJECT
private slots:
    // Uses start() and not startLoggedIn(), since logging in is what these tests do themselves.
    void init()
    {
        QVERIFY(fx.start());
        installQobuzService(fx.qobuz());
    }
    void cleanup()
    {
        // The image base is set on the catalogue, not on the fixture, so stopping the fixture
        // would leave it in place for later tests.
        FakeQobuzCatalogue::setImageBase(QString());
        fx.stop();
    }

    void demoAccountLogsInOutAndInAgain()
    {
        const FakeWebLogin::Account account = FakeWebLogin::demoAccount();
        QVERIFY(logInThroughTheDialog(account));
        QVERIFY(global.user_forQobuz.isLogined());
        QTRY_COMPARE(sentSessionEmail(fx.device()), account.user);

        qobuz::ProcCommon proc(nullptr);
        QSignalSpy out(&proc, &qobuz::ProcCommon::successLogout);
        proc.request_logout();
        QVERIFY(out.wait());
        QVERIFY(!global.user_forQobuz.isLogined());
        // Both logins use the same account, so the email alone could still be that of the first
        // session. Waiting for one request more than this count proves that the second login sent
        // its own.
        const int sessionsBefore = fx.device().requests("qobuz_set_session_info").size();

        QVERIFY(logInThroughTheDialog(account));
        QVERIFY(global.user_forQobuz.isLogined());
        QVERIFY(fx.device().waitFor("qobuz_set_session_info", sessionsBefore + 1));
        QTRY_COMPARE(sentSessionEmail(fx.device()), account.user);
    }

    // The user name is right and just the password differs, so it is the password that gets the
    // login refused.
    void otherPasswordIsRefused()
    {
        QVERIFY(!logInThroughTheDialog({FakeWebLogin::demoAccount().user, "other"}));
        QVERIFY(!global.user_forQobuz.isLogined());
    }

    // One album's pictures are the same picture at each size.
    void anAlbumsPicturesLookAlike()
    {
        using FakeQobuzCatalogue::Kind;
        const QJsonObject image = FakeQobuzCatalogue::item(Kind::Album, 1).value("image").toObject();
        const QColor large = pictureColour(image.value("large").toString());
        QVERIFY(large.isValid());
        QCOMPARE(pictureColour(image.value("small").toString()), large);
        QCOMPARE(pictureColour(image.value("thumbnail").toString()), large);
        const QJsonObject other = FakeQobuzCatalogue::item(Kind::Album, 2).value("image").toObject();
        // Hue is an angle, so the distance is taken the shorter way round: hues 350 and 10 are 340
        // apart by subtraction, but 360 - 340 = 20, which just passes.
        const int apart = qAbs(pictureColour(other.value("large").toString()).hue() - large.hue());
        QVERIFY2(qMin(apart, 360 - apart) >= 20, qPrintable(QString::number(apart)));
    }

private:
    QobuzFixture fx;
};

LIRK_TEST(TestQobuzHandrunService)
#include "tst_qobuzhandrunservice.moc"
