// The member sign-up: the consent dialog and the form against the fake
// cloud's member API (what is refused before sending, the nickname check,
// the sign-up body and its answers).
#include "dialoghook.h"
#include "testkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/usertable.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "login/dialogjoin.h"
#include "login/dialogjoinagree.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Serves both to count sign-up requests and to choose the fake's answer to them.
const QString JOIN_PATH = FakeCloudMember::memberPath("/v1/member");
// Selects the route whose status a test changes. The path really requested also holds the nickname
// and is compared through nicknamePath().
const QString CHECK_KEY = FakeCloudMember::memberPath("/v1/member/nickname");

} // namespace

// Fills in the sign-up form, presses its buttons and compares toasts, dialogs and the requests
// recorded by a fake cloud. init() opens a new form for each test or data row; the consent test
// also builds its own dialog. A successful sign-up takes a fixed order: fill(), then check() for
// the nickname, then "Sign Up", since a later edit of the nickname cancels the check. signUps()
// separates input refused by the form from input refused by the server.
class TestDialogJoin : public QObject {
    Q_OBJECT
private:
    FakeCloud *cloud = nullptr;
    Dialog::DialogJoin *join = nullptr;

    // Matches the placeholder exactly and returns null when none fits. Callers use the result
    // directly, so the text they pass must be that of an existing field.
    QLineEdit *field(const QString &p_placeholder) const
    {
        for (QLineEdit *edit : join->findChildren<QLineEdit *>())
            if (edit->placeholderText() == p_placeholder)
                return edit;
        return nullptr;
    }
    // Call it before check(), because it sets the nickname again.
    void fill(const QString &p_email, const QString &p_nickname, const QString &p_password)
    {
        field("e-mail")->setText(p_email);
        field("nickname")->setText(p_nickname);
        field("password")->setText(p_password);
    }
    // Presses "Duplicate check" and waits for the answer's toast.
    void check(const QString &p_toast)
    {
        // The same toast may still be there from an earlier check, so one more than before is
        // awaited. A timeout here records a failure but leaves only this helper; the calling test
        // goes on.
        const int before = ToastProbe::texts(join).count(p_toast);
        TestKit::buttonOf(join, "Duplicate check")->click();
        QTRY_COMPARE(ToastProbe::texts(join).count(p_toast), before + 1);
    }
    // Zero means that the form itself refused and nothing was posted.
    int signUps() const { return cloud->server().count(JOIN_PATH); }

private slots:
    void init()
    {
        cloud = new FakeCloud;
        QVERIFY(cloud->start());
        FakeCloudMember::installMyPage(*cloud, QString(), QJsonArray(), QJsonArray());
        // Only "taken" is reported as in use; other nicknames such as "fresh" are free.
        FakeCloudMember::setTakenNicknames(*cloud, {"taken"});
        join = new Dialog::DialogJoin;
        // Shown without exec(): not modal, so the dialog hook answers only
        // the dialogs the form opens.
        join->setWindowModality(Qt::NonModal);
        join->show();
    }
    void cleanup()
    {
        // The form goes first, so it never outlives the server it talks to.
        delete join;
        delete cloud;
        DialogHook::reset();
        TestKit::flushDeletes();
    }

    void consentButtonFollowsTheBox()
    {
        Dialog::DialogJoinAgree agree;
        agree.setWindowModality(Qt::NonModal);
        agree.show();
        QCOMPARE(agree.size(), QSize(700, 750));
        QVERIFY(agree.findChildren<QLabel *>().size() > 2);
        bool textShown = false;
        for (QLabel *label : agree.findChildren<QLabel *>())
            textShown = textShown || label->text().contains("[Personal information collected]");
        QVERIFY(textShown);

        auto *button = agree.findChild<QPushButton *>("btn_join");
        auto *box = agree.findChild<QCheckBox *>();
        QCOMPARE(button->text(), QString("Agree and Sign Up"));
        QVERIFY(button->styleSheet().contains("border:3px solid #666666"));
        button->click();
        QTRY_COMPARE(ToastProbe::texts(&agree), QStringList{"Please consent to collection of Person Information."});
        QCOMPARE(DialogHook::seen().size(), 0);

        box->setChecked(true);
        QCOMPARE(button->text(), QString("next"));
        QVERIFY(button->styleSheet().contains("background-color:#B18658"));
        // Unticking has to restore both the caption and the style, not just block the click.
        box->setChecked(false);
        QCOMPARE(button->text(), QString("Agree and Sign Up"));
        QVERIFY(button->styleSheet().contains("border:3px solid #666666"));

        box->setChecked(true);
        // The sign-up form opens and is rejected inside click(), so the answer must be queued
        // first. The consent dialog closes even though the sign-up was abandoned.
        DialogHook::answerNext(DialogHook::Reject);
        button->click();
        QCOMPARE(DialogHook::seen().size(), 1);
        QCOMPARE(DialogHook::seen().first().className, QString("Dialog::DialogJoin"));
        QCOMPARE(DialogHook::seen().first().geometry.size(), QSize(700, 560));
        QVERIFY(!agree.isVisible());
    }

    void refusedBeforeSending_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("flagCheck");
        QTest::addColumn<QString>("editedNickname");
        QTest::addColumn<QString>("toast");
        // All three fields are wrong, and the email message shows that the email is examined
        // first.
        QTest::newRow("all empty") << "" << "" << "" << false << "" << "Please check your email.";
        QTest::newRow("no check") << "new@member.invalid" << "fresh" << "secret1" << false << ""
                                  << "Please check your nickname Duplication.";
        QTest::newRow("edited after the check") << "new@member.invalid" << "fresh" << "secret1" << true << "fresher"
                                                << "Please check your nickname Duplication.";
        // Five characters as typed, but one after trimming, so it falls short of the minimum of 5.
        QTest::newRow("short once trimmed") << "new@member.invalid" << "fresh" << "    a" << true << ""
                                            << "Please enter your password at least 5 digits.";
        // No check was made here either, yet the message differs from the "no check" row: an
        // unusable nickname is reported before a missing check.
        QTest::newRow("dot dot") << "new@member.invalid" << ".." << "secret1" << false << ""
                                 << "please check your nickname.";
    }
    void refusedBeforeSending()
    {
        QFETCH(QString, email);
        QFETCH(QString, nickname);
        QFETCH(QString, password);
        QFETCH(bool, flagCheck);
        QFETCH(QString, editedNickname);
        QFETCH(QString, toast);
        fill(email, nickname, password);
        if (flagCheck)
            check("Availiable nickname.");
        // Edited only after the check has succeeded, so the form must notice that "fresher" is not
        // the name that was checked.
        if (!editedNickname.isEmpty())
            field("nickname")->setText(editedNickname);
        TestKit::buttonOf(join, "Sign Up")->click();
        QTRY_VERIFY(ToastProbe::texts(join).contains(toast));
        QCOMPARE(signUps(), 0);
        QVERIFY(join->isVisible());
    }

    void nicknameCheckAnswers_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        // Status 0 leaves the fake's normal answer in place.
        QTest::newRow("free") << "fresh" << 0 << "Availiable nickname.";
        QTest::newRow("taken") << "taken" << 0 << "this nick anme os already using.";
        QTest::newRow("server error") << "fresh" << 500 << "Please try again.(SMCN)";
        // Unescaped, the slash would split the path and the question mark would start a query, so
        // the server would see another name.
        QTest::newRow("separators stay in the segment") << "a/b?c d" << 0 << "Availiable nickname.";
    }
    void nicknameCheckAnswers()
    {
        QFETCH(QString, nickname);
        QFETCH(int, status);
        QFETCH(QString, toast);
        FakeCloudMember::setRouteStatus(*cloud, CHECK_KEY, status);
        field("nickname")->setText(nickname);
        check(toast);
        // Exactly one check reached the server, and the nickname arrived whole.
        QCOMPARE(FakeCloudMember::checkedNicknames(*cloud), QStringList{nickname});
        const FakeHttpServer::Request request = cloud->server().requests().last();
        QCOMPARE(request.method, QByteArray("GET"));
        // Compares the path as sent, before decoding, which is where missing escapes would show.
        QCOMPARE(request.rawPath, FakeCloudMember::nicknamePath(nickname));
        QVERIFY(request.header("Authorization").isEmpty());
    }

    void aFailedCheckAfterAGoodOneAsksAgain()
    {
        fill("new@member.invalid", "fresh", "secret1");
        check("Availiable nickname.");
        // Changed between the two checks, so the same nickname first passes and then fails. The
        // failure must cancel the earlier pass.
        FakeCloudMember::setRouteStatus(*cloud, CHECK_KEY, 500);
        check("Please try again.(SMCN)");
        TestKit::buttonOf(join, "Sign Up")->click();
        QTRY_VERIFY(ToastProbe::texts(join).contains("Please check your nickname Duplication."));
        QCOMPARE(signUps(), 0);
    }

    void unsendableNicknameIsNotChecked_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::newRow("empty") << "";
        // As a URL path segment, "." or ".." means the current or parent level and can be resolved
        // away, so the request would miss the nickname route.
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
    }
    void unsendableNicknameIsNotChecked()
    {
        QFETCH(QString, nickname);
        field("nickname")->setText(nickname);
        TestKit::buttonOf(join, "Duplicate check")->click();
        QTRY_COMPARE(ToastProbe::texts(join), QStringList{"please check your nickname."});
        // Gives a request sent by mistake time to arrive before the list is checked.
        QTest::qWait(50);
        QVERIFY(cloud->server().requests().isEmpty());
    }

    void signUpSendsTheMemberAndConfirmCloses()
    {
        // The spaces are deliberate input: the body below keeps the one before the email, while
        // the password is trimmed to "secret1" before its digest is taken.
        fill(" new@member.invalid", "fresh", "  secret1 ");
        check("Availiable nickname.");
        // Picks the button by its caption. The form closes as accepted once this notice is
        // confirmed.
        DialogHook::answerNext("Confirm");
        TestKit::buttonOf(join, "Sign Up")->click();
        QTRY_VERIFY(!join->isVisible());
        QCOMPARE(join->result(), int(QDialog::Accepted));
        QCOMPARE(signUps(), 1);
        const FakeHttpServer::Request request = cloud->server().last(JOIN_PATH);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.json(), (QJsonObject{{"member", QJsonObject{{"username", "fresh"},
                                                                     {"email", " new@member.invalid"},
                                                                     {"pw", UserTable::passwordDigest("secret1")}}}}));
        QVERIFY(request.header("Authorization").isEmpty());
        QCOMPARE(DialogHook::seen().size(), 1);
        QCOMPARE(DialogHook::seen().first().className, QString("DialogConfirm"));
        QVERIFY(DialogHook::seen().first().text.contains("notice"));
        QCOMPARE(DialogHook::seen().first().buttons, QStringList{"Confirm"});
    }

    void signUpRefused_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        // Status 0 makes the test install the reply instead, and the server's own msg becomes the
        // toast. The 500 row has no such text and gets the general message.
        QTest::newRow("server's msg") << QJsonObject{{"status", "FAIL"}, {"msg", "Address in use"}} << 0
                                      << "Address in use";
        QTest::newRow("500") << QJsonObject() << 500 << "Please try again.(SMCN)";
    }
    void signUpRefused()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(int, status);
        QFETCH(QString, toast);
        if (status)
            FakeCloudMember::setRouteStatus(*cloud, JOIN_PATH, status);
        else
            FakeCloudMember::setRouteReply(*cloud, JOIN_PATH, reply);
        fill("new@member.invalid", "fresh", "secret1");
        check("Availiable nickname.");
        TestKit::buttonOf(join, "Sign Up")->click();
        QTRY_VERIFY(ToastProbe::texts(join).contains(toast));
        // Unlike the refusals above, the request did go out, and just once, so the form does not
        // retry by itself.
        QCOMPARE(signUps(), 1);
        QVERIFY(join->isVisible());
        // The form stays open and the button works again, so the user can correct the input and
        // send it once more.
        QVERIFY(TestKit::buttonOf(join, "Sign Up")->isEnabled());
        QCOMPARE(DialogHook::seen().size(), 0);
    }
};

LIRK_TEST(TestDialogJoin)

#include "tst_dialogjoin.moc"
