// A new member end to end: the sign-up form against the fake cloud, then the
// login dialog with the address and password just chosen, then My page
// showing the new member; and the form's fields as they read.
#include "dialoghook.h"
#include "testkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/global.h"
#include "core/networkhttp.h"
#include "core/sqlitehelper.h"
#include "core/usertable.h"
#include "fakecloud.h"
#include "fakecloudcollection.h"
#include "fakecloudfriends.h"
#include "fakecloudmember.h"
#include "fakecloudtube.h"
#include "fakedevice.h"
#include "memberfakes.h"
#include "login/dialogjoin.h"
#include "login/dialoglogin.h"
#include "setting/friendprofileitem.h"
#include "setting/settingfriendpage.h"
#include "setting/settingmypage.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>

namespace {

const QString SAMPLE_EMAIL = QStringLiteral("sample@member.invalid");
const QString SAMPLE_NAME = QStringLiteral("Sample");

} // namespace

class TestSignUpToLogin : public QObject {
    Q_OBJECT
private:
    FakeCloud *cloud = nullptr;
    FakeDevice *device = nullptr;
    Dialog::DialogJoin *join = nullptr;

    QLineEdit *field(QWidget *p_dialog, const QString &p_placeholder) const
    {
        for (QLineEdit *edit : p_dialog->findChildren<QLineEdit *>())
            if (edit->placeholderText() == p_placeholder)
                return edit;
        return nullptr;
    }
    // Fills the form, checks the nickname and waits for the check's toast.
    void fillAndCheck(const QString &p_email, const QString &p_nickname, const QString &p_toast)
    {
        field(join, "e-mail")->setText(p_email);
        field(join, "nickname")->setText(p_nickname);
        field(join, "password")->setText("secret1");
        TestKit::buttonOf(join, "Duplicate check")->click();
        QTRY_VERIFY(ToastProbe::texts(join).contains(p_toast));
    }

    // The names the friends page's current tab shows, top first.
    static QStringList shownFriends(SettingFriendPage &p_page)
    {
        QList<FriendProfileItem *> rows;
        for (FriendProfileItem *row : p_page.findChild<QStackedWidget *>()->currentWidget()->findChildren<FriendProfileItem *>())
            if (!row->isHidden())
                rows << row;
        std::sort(rows.begin(), rows.end(), [](FriendProfileItem *a, FriendProfileItem *b) { return a->y() < b->y(); });
        QStringList names;
        for (FriendProfileItem *row : rows)
            names << row->getName();
        return names;
    }
    // Signs up "Newbie" through the form and logs it in through the login dialog.
    void signUpAndLogIn(QWidget *p_opener)
    {
        fillAndCheck(" new@member.invalid", "Newbie", "Availiable nickname.");
        DialogHook::answerNext("Confirm");
        TestKit::buttonOf(join, "Sign Up")->click();
        QTRY_VERIFY(!join->isVisible());
        auto *login = new Dialog::DialogLogin(p_opener);
        login->show();
        field(login, "ID")->setText("new@member.invalid");
        field(login, "password")->setText("secret1 ");
        login->findChild<QPushButton *>("btn_login")->click();
        QTRY_VERIFY(global.user.isLogined());
    }

private slots:
    void init()
    {
        QVERIFY(MemberFakes::start(cloud, device));
        // One member already there, as the hand run's fake cloud holds one.
        FakeCloudMember::install(*cloud);
        FakeCloudMember::setLogin(*cloud, SAMPLE_EMAIL, UserTable::passwordDigest("sample-pass"), SAMPLE_NAME,
                                  "sample-key");
        FakeCloudMember::setMember(*cloud, SAMPLE_NAME);
        FakeCloudMember::installMyPage(*cloud, "sample-key", QJsonArray(), QJsonArray());
        FakeCloudMember::logOut();
        QDir().mkpath(SqliteHelper::configFolder());
        join = new Dialog::DialogJoin;
        join->setWindowModality(Qt::NonModal);
        join->show();
    }
    void cleanup()
    {
        delete join;
        delete device;
        delete cloud;
        FakeCloudMember::logOut();
        DialogHook::reset();
        UserTable::clear();
        TestKit::flushDeletes();
    }

    // What is typed is white; only an empty field shows its grey placeholder.
    void typedTextIsNotGrey()
    {
        const QList<QLineEdit *> fields = join->findChildren<QLineEdit *>();
        QCOMPARE(fields.size(), 3);
        for (QLineEdit *edit : fields)
            QCOMPARE(edit->palette().color(QPalette::Text), QColor("#777777"));
        for (QLineEdit *edit : fields)
            edit->setText("typed");
        for (QLineEdit *edit : fields)
            QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::white));
    }

    void newMemberLogsInWithWhatItSignedUpWith()
    {
        fillAndCheck(" new@member.invalid", "Newbie", "Availiable nickname.");
        DialogHook::answerNext("Confirm");
        TestKit::buttonOf(join, "Sign Up")->click();
        QTRY_VERIFY(!join->isVisible());

        // My page open, logged out, as where the login dialog is opened from.
        SettingMyPage page;
        page.resize(1000, 900);
        page.show();
        page.refreshLoginState();
        QVERIFY(page.findChild<QWidget *>("widget_loginBefore")->isVisible());
        auto *login = new Dialog::DialogLogin(&page);
        login->show();
        field(login, "ID")->setText("new@member.invalid");
        field(login, "password")->setText("secret1 ");
        login->findChild<QPushButton *>("btn_login")->click();
        QTRY_VERIFY(global.user.isLogined());
        QCOMPARE(global.user.getUserName(), QString("Newbie"));
        QCOMPARE(global.user.getEmail(), QString("new@member.invalid"));

        QTRY_COMPARE(page.findChild<QLabel *>("lb_nickname")->text(), QString("Newbie"));
        QCOMPARE(page.findChild<QLabel *>("lb_email")->text(), QString("new@member.invalid"));
        QVERIFY(page.findChild<QWidget *>("widget_loginAfter")->isVisible());
    }

    // A new member holds empty lists of its own, not a refusal nor the
    // sample member's: My page says it has no playlists, the friends page
    // lists none of the sample's friends and keeps the request it makes.
    void newMemberHasItsOwnEmptyLists()
    {
        // The collection's and the friends' routes come after the member's,
        // as in the program; the sample member holds playlists and friends.
        FakeCloudTube::install(*cloud, "sample-key");
        FakeCloudTube::setMyPlaylists(*cloud, FakeCloudMember::makePlaylists(2, "youtube"));
        FakeCloudCollection::serveMyPlaylists(*cloud, "sample-key", FakeCloudMember::makePlaylists(3), 3);
        FakeCloudFriends::install(*cloud);
        FakeCloudFriends::setList(*cloud, FakeCloudFriends::Friends, {FakeCloudFriends::person("Marta")});
        FakeCloudFriends::setList(*cloud, FakeCloudFriends::Suggested, {FakeCloudFriends::person("Theo")});
        SettingMyPage page;
        page.resize(1000, 900);
        page.show();
        page.refreshLoginState();
        signUpAndLogIn(&page);
        QTRY_VERIFY(TestKit::showsText(&page, "There is no music playlist."));
        QTRY_VERIFY(TestKit::showsText(&page, "There is no LirkTube Playlist."));
        QVERIFY(!TestKit::showsText(&page, "The music playlist information could not be verified."));

        SettingFriendPage friends;
        friends.resize(900, 700);
        friends.show();
        friends.setDataABSPage(QJsonObject{{"pageCode", "friend"}, {"contentStep", "find"}});
        QTRY_COMPARE(shownFriends(friends), QStringList{"Theo"});
        FriendProfileItem *theo = friends.findChild<FriendProfileItem *>();
        TestKit::buttonOf(theo, "Request")->click();
        QTRY_COMPARE(ToastProbe::texts(theo), QStringList{"Friend Request sent."});
        friends.setDataABSPage(QJsonObject{{"pageCode", "friend"}, {"contentStep", "send"}});
        QTRY_COMPARE(shownFriends(friends), QStringList{"Theo"});
        friends.setDataABSPage(QJsonObject{{"pageCode", "friend"}});
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, "/user/friend/fetch"));
        QTRY_VERIFY(friends.findChildren<NetworkHttp *>().isEmpty());
        QCOMPARE(shownFriends(friends), QStringList());
        // The sample member's lists are as they were.
        QCOMPARE(FakeCloudFriends::names(*cloud, FakeCloudFriends::Sent), QStringList());
    }

    // What a member already holds is reported taken and refused.
    void heldNicknameOrAddressIsRefused_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("checkToast");
        QTest::addColumn<QString>("signUpToast");
        QTest::newRow("the member's nickname") << "other@member.invalid" << SAMPLE_NAME
                                               << "this nick anme os already using."
                                               << "Please check your nickname Duplication.";
        QTest::newRow("the member's address") << SAMPLE_EMAIL << "Fresh" << "Availiable nickname."
                                              << "This e-mail is already registered.";
    }
    void heldNicknameOrAddressIsRefused()
    {
        QFETCH(QString, email);
        QFETCH(QString, nickname);
        QFETCH(QString, checkToast);
        QFETCH(QString, signUpToast);
        fillAndCheck(email, nickname, checkToast);
        DialogHook::answerNext(DialogHook::Reject); // a "notice" would be a sign-up taken
        TestKit::buttonOf(join, "Sign Up")->click();
        QTRY_VERIFY(ToastProbe::texts(join).contains(signUpToast));
        QVERIFY(join->isVisible());
        QCOMPARE(DialogHook::seen().size(), 0);
    }
};

LIRK_TEST(TestSignUpToLogin)

#include "tst_signuptologin.moc"
