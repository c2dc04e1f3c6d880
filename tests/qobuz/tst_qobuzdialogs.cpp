// The Qobuz login dialog and add-to-playlist chooser against the fake
// Qobuz: input checks, one request per press, what a refused and a good
// login show, the user's playlists with their covers, and the choice.
#include "fakeqobuzcatalogue.h"
#include "qobuzfixture.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/global.h"
#include "qobuz/convertdata.h"
#include "qobuz/dialog_chooseplaylist_forqobuz.h"
#include "qobuz/dialoglogin_forqobuz.h"
#include "qobuz/proccommon.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using qobuz::Dialog_ChoosePlaylist_forQobuz;
using qobuz::DialogLogin_forQobuz;

namespace {

// The fields are told apart by their echo mode, not by name or order. Keys are sent one by one, so
// length limits and change signals act as they do for a user, and clearing first allows a second
// call on the same dialog.
void qobuzType(DialogLogin_forQobuz &p_dialog, const QString &p_email, const QString &p_password)
{
    const QList<QLineEdit *> fields = p_dialog.findChildren<QLineEdit *>();
    for (QLineEdit *field : fields) {
        field->clear();
        QTest::keyClicks(field, field->echoMode() == QLineEdit::Password ? p_password : p_email);
    }
}

// The lookup goes by object name and gives null if the button is renamed; the callers use the
// result without a check.
QPushButton *qobuzLoginButton(QWidget &p_dialog)
{
    return p_dialog.findChild<QPushButton *>("btn_login");
}

// No label of the window is cut: each text fits its label.
void qobuzCheckWholeTexts(QWidget &p_window)
{
    // Hidden and empty labels are skipped, so the window has to be shown before this is called. A
    // failing QVERIFY2 leaves only this helper: the test is marked as failed, but its caller goes
    // on.
    for (QLabel *label : p_window.findChildren<QLabel *>())
        if (!label->text().isEmpty() && label->isVisible())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->text()));
}

} // namespace

// Each test talks to the fixture's fake server and judges the dialogs from outside, by their
// widgets, toasts and signals and by the requests the server recorded.
class TestQobuzDialogs : public QObject {
    Q_OBJECT
private:
    QobuzFixture fx;

private slots:
    // The fixture is started anew for each test and each data row, and a failed start keeps the
    // test body from running.
    void init() { QVERIFY(fx.start()); }
    void cleanup() { fx.stop(); }

    void inputChecks_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no e-mail") << "" << "secret" << "Please enter your Qobuz account email.";
        // Blanks alone count as no input, for the e-mail here and for the password in the next
        // row.
        QTest::newRow("blank e-mail") << "   " << "secret" << "Please enter your Qobuz account email.";
        QTest::newRow("no password") << "a@x.org" << "  " << "Please enter a password.";
    }
    void inputChecks()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, toast);
        // The page is declared before the dialog and so destroyed after it. The other way round,
        // the parent would try to delete a child that lives on the stack.
        QWidget page;
        DialogLogin_forQobuz dialog(&page);
        QCOMPARE(dialog.size(), QSize(700, 450));
        dialog.show();
        qobuzType(dialog, email, password);
        qobuzLoginButton(dialog)->click();
        QTRY_COMPARE(ToastProbe::texts(&dialog), QStringList{toast});
        // A request sent by mistake would reach the server a little later, so the test waits
        // before it counts none.
        QTest::qWait(100);
        QCOMPARE(fx.qobuz().requests("/user/login").size(), 0);
    }

    void fieldsTakeThirtyCharacters()
    {
        DialogLogin_forQobuz dialog;
        // 40 characters are typed into each field and 30 must remain.
        qobuzType(dialog, QString(40, 'e'), QString(40, 'p'));
        for (QLineEdit *field : dialog.findChildren<QLineEdit *>())
            QCOMPARE(field->text().size(), 30);
    }

    // What is typed is white; only an empty field shows its grey placeholder.
    void typedTextIsNotGrey()
    {
        DialogLogin_forQobuz dialog;
        const QList<QLineEdit *> fields = dialog.findChildren<QLineEdit *>();
        // The count makes sure that the loops below really look at both fields.
        QCOMPARE(fields.size(), 2);
        for (QLineEdit *field : fields)
            QCOMPARE(field->palette().color(QPalette::Text), QColor("#777777"));
        qobuzType(dialog, "member@example.com", "secret");
        for (QLineEdit *field : fields)
            QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::white));
    }

    void refusedLoginStaysOpen()
    {
        fx.qobuz().setAccount("a@x.org", "right", 5, "tok");
        FakeHttpServer::Reply refused = FakeHttpServer::Reply::withStatus(401);
        // The delay keeps the request open long enough to check the disabled button and press
        // again before the answer arrives.
        refused.delayMs = 300;
        fx.qobuz().server().route(FakeQobuz::path("/user/login"), refused);
        QWidget page;
        DialogLogin_forQobuz dialog(&page);
        dialog.show();
        qobuzType(dialog, "a@x.org", "wrong");
        qobuzLoginButton(dialog)->click();
        // While the request runs the button is off: a second press sends nothing.
        QVERIFY(!qobuzLoginButton(dialog)->isEnabled());
        qobuzLoginButton(dialog)->click();
        // click() does nothing on a disabled button, so the slot is also called directly. It must
        // refuse a second login by itself while one is running.
        dialog.slot_clickedLogin();
        QTRY_COMPARE(ToastProbe::texts(&dialog), QStringList{"Unable to login to QOBUZ service. (1)"});
        // Counted after the refusal has been shown, when all three attempts have had their chance:
        // only the first may have reached the server.
        QCOMPARE(fx.qobuz().requests("/user/login").size(), 1);
        QVERIFY(dialog.isVisible());
        QVERIFY(qobuzLoginButton(dialog)->isEnabled());
        QVERIFY(!global.user_forQobuz.isLogined());
    }

    void goodLoginClosesAndAsksGenres()
    {
        fx.qobuz().setAccount("a@x.org", "right", 5, "tok");
        fx.qobuz().setGenres(3);
        QWidget page;
        DialogLogin_forQobuz dialog(&page);
        QSignalSpy success(&dialog, &DialogLogin_forQobuz::successLogin);
        dialog.show();
        // Both entries have blanks around them; the login must still succeed, and the user name
        // that was sent is checked at the end.
        qobuzType(dialog, " a@x.org ", " right ");
        qobuzLoginButton(dialog)->click();
        QVERIFY(success.wait());
        QTRY_VERIFY(!dialog.isVisible());
        QVERIFY(global.user_forQobuz.isLogined());
        // If genres are already held, there may be no request to wait for, so the wait applies
        // only while the list is empty.
        if (qobuz::ProcCommon::getCount_listGenre() == 0)
            QVERIFY(fx.qobuz().waitFor("/genre/list"));
        // The typed blanks are not sent.
        QCOMPARE(fx.qobuz().requests("/user/login").first().form().queryItemValue("username", QUrl::FullyDecoded),
                 QString("a@x.org"));
    }

    void chooserListsAndChooses()
    {
        fx.login();
        FakeQobuzCatalogue::install(fx.qobuz(), QobuzFixture::userId);
        FakeQobuzCatalogue::routeList(fx.qobuz(), "/playlist/getUserPlaylists", FakeQobuzCatalogue::Kind::Playlist,
                                      "playlists", 120);
        QWidget page;
        // The dialog is created on the heap and belongs to the page, which deletes it at the end
        // of the test.
        auto *dialog = new Dialog_ChoosePlaylist_forQobuz(&page);
        QCOMPARE(dialog->size(), QSize(600, 500));
        // The kind passed here decides which signal reports the choice: the album one in this
        // test, the track one in the next. The album id stays a string to keep its leading zero.
        dialog->setData(QString("0123456789012"), Dialog_ChoosePlaylist_forQobuz::Album);
        QSignalSpy chosen(dialog, &Dialog_ChoosePlaylist_forQobuz::signal_choosePlaylist_forAlbum);
        dialog->show();
        QVERIFY(fx.qobuz().waitFor("/playlist/getUserPlaylists"));
        const FakeHttpServer::Request sent = fx.qobuz().requests("/playlist/getUserPlaylists").first();
        QCOMPARE(sent.query.queryItemValue("limit"), QString("99"));
        QCOMPARE(sent.query.queryItemValue("offset"), QString("0"));
        QCOMPARE(sent.query.queryItemValue("sort"), QString("updated_at"));
        QListWidget *list = dialog->listWidget();
        // The server has 120 playlists, but the dialog asks for 99 from offset 0, so 99 rows are
        // what one page gives.
        QTRY_COMPARE(list->count(), 99);
        qobuzCheckWholeTexts(*dialog);
        // The picture is saved for a person to look at; the test does not check it.
        dialog->grab().save(QDir::temp().filePath("lirk-qobuz-chooser.png"));

        // The index counts from 0, so 2 is the third row, whose playlist id is "3". The signal
        // gives the playlist first and the album second, and the dialog closes after the choice.
        dialog->slot_clickedItem_inList(2);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().at(0).toString(), QString("3"));
        QCOMPARE(chosen.first().at(1).toString(), QString("0123456789012"));
        QVERIFY(!dialog->isVisible());
    }

    void chooserWithoutPictureDownloadsNothing()
    {
        fx.login();
        QJsonObject bare = FakeQobuzCatalogue::item(FakeQobuzCatalogue::Kind::Playlist, 1);
        // Without this key the playlist has no picture address, so the cover must come from the
        // program's own resources.
        bare.remove("images300");
        fx.qobuz().server().route(
            FakeQobuz::path("/playlist/getUserPlaylists"),
            FakeHttpServer::Reply::json(QJsonObject{{"playlists", QJsonObject{{"offset", 0}, {"limit", 99}, {"total", 1},
                                                                              {"items", QJsonArray{bare}}}}}));
        QWidget page;
        Dialog_ChoosePlaylist_forQobuz dialog(&page);
        dialog.setData(7, Dialog_ChoosePlaylist_forQobuz::Track);
        QSignalSpy chosen(&dialog, &Dialog_ChoosePlaylist_forQobuz::signal_choosePlaylist_forTrack);
        dialog.show();
        QTRY_COMPARE(dialog.listWidget()->count(), 1);
        const QPixmap cover = qvariant_cast<QPixmap>(dialog.listWidget()->item(0)->data(Qt::DecorationRole));
        // QPixmap has no comparison of its own, so both sides are turned into images.
        QCOMPARE(cover.toImage(), QPixmap(":images/playlist-def.png").toImage());
        QTest::qWait(200);
        QCOMPARE(fx.qobuz().coverRequests(), 0);
        const int before = fx.qobuz().server().requests().size();
        // The count is taken after things have settled and again 100 ms later, so a repeated
        // request of any kind would show, not only one for a cover.
        QTest::qWait(100);
        QCOMPARE(fx.qobuz().server().requests().size(), before);

        // The close button chooses nothing.
        dialog.findChild<QPushButton *>("btn_close")->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(chosen.size(), 0);
    }

    void loginDialogLooksWhole()
    {
        DialogLogin_forQobuz dialog;
        dialog.show();
        // Label widths are final only once the window has been laid out and shown, and the text
        // check skips invisible labels.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        qobuzCheckWholeTexts(dialog);
        dialog.grab().save(QDir::temp().filePath("lirk-qobuz-login.png"));
    }
};

LIRK_TEST(TestQobuzDialogs)

#include "tst_qobuzdialogs.moc"
