// The device's favourite folders: the form that adds one (its checks, the
// body the device gets, each kind of answer) and the edit page that lists
// and deletes them, against the fake device's list.
#include "testregistry.h"
#include "testkit.h"

#include "core/global.h"
#include "core/linker.h"
#include "dialoghook.h"
#include "fakedevice.h"
#include "fakedevicefavoritefolders.h"
#include "login/dialogadd_favoritefolder.h"
#include "music/musicfolder_editfavor.h"
#include "toastprobe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace Fav = FakeDeviceFavoriteFolders;

namespace {

// The rows of the edit page: name and path as shown.
QList<QStringList> rowsOf(QWidget *p_page)
{
    // Reads the widgets themselves, not the page's data, so a row counts until its "wg_row" widget
    // is gone. Empty labels are skipped, which leaves for example {"Jazz", "/mnt/usb/Jazz"} for
    // one row.
    QList<QStringList> rows;
    for (QWidget *row : p_page->findChildren<QWidget *>("wg_row")) {
        QStringList texts;
        for (QLabel *label : row->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                texts << label->text();
        rows << texts;
    }
    return rows;
}

// A null p_key leaves "albumFavPathKey" out, while an empty but non-null one is written as "". The
// tests need both: an add request has no key at all, a delete request for an entry without a key
// sends it empty.
QJsonObject favorite(const QString &p_name, const QString &p_path, const QString &p_key)
{
    QJsonObject entry{{"albumFavName", p_name}, {"albumFavPath", p_path}};
    if (!p_key.isNull())
        entry.insert("albumFavPathKey", p_key);
    return entry;
}

} // namespace

// Each test gets a fresh fake device with its own folder list. Forms and confirmations run through
// DialogHook, and the outcome is read from the requests the device received, the toasts, and the
// change signal of Linker.
class TestFavoriteFolders : public QObject
{
    Q_OBJECT

    FakeDevice *device = nullptr;

    // Runs the form for p_path with p_name typed and confirmed; closes it
    // itself when the answer leaves it open. Gives exec()'s result and the
    // notices shown over the form.
    int runAddForm(QWidget *p_opener, const QString &p_name, const QString &p_path, QStringList *p_toasts)
    {
        Dialog::DialogAdd_FavoriteFolder form(p_opener);
        // "Proposed" never reaches the device in these tests, as the queued answer overwrites it
        // with p_name before confirming.
        form.setData("Proposed", p_path);
        DialogHook::answerNext([this, p_name, p_toasts](QDialog *p_dialog) {
            p_dialog->findChild<QLineEdit *>()->setText(p_name);
            // Counted before the click, so that the wait below is for the request of this click
            // and not an earlier one. With a blank name none comes; the wait then runs out and the
            // toasts are read all the same.
            const int sent = device->requests(Fav::endpoint_add).size();
            TestKit::buttonOf(p_dialog, "Confirm")->click();
            // The answer, if a request went out, then a little more.
            if (device->waitFor(Fav::endpoint_add, sent + 1, 300))
                QTest::qWait(100);
            // The form's own: a closed form's toasts go down to its opener.
            *p_toasts = p_dialog->isVisible() ? ToastProbe::texts(p_dialog) : QStringList();
            // A refused or failed answer leaves the form open, and exec() would not return without
            // this. reject() makes the result 0. The toasts are taken before it, while the form is
            // still visible.
            if (p_dialog->isVisible())
                p_dialog->reject();
        });
        return form.exec();
    }

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(device->start());
        Fav::install(*device);
        device->pointGlobal();
        global.windowGeometry = {1000, 800, 100, 50};
        DialogHook::reset();
    }

    void cleanup()
    {
        // Fails a test that queued an answer for a dialog which never opened.
        QCOMPARE(DialogHook::pending(), 0);
        delete device;
        // Objects released with deleteLater() are destroyed here, so none of them lives on into
        // the next test, where the device is another one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void addSendsTheTrimmedNameAndPath()
    {
        // The opener outlives the form, so the notice of success can still be read from it after
        // exec() has returned.
        QWidget opener;
        QSignalSpy changed(Linker::getInstance(), &Linker::signal_favoriteFolderChanged);
        QStringList toasts;
        QCOMPARE(runAddForm(&opener, "  Jazz  ", " /mnt/usb/Music/Jazz ", &toasts), 1);

        const FakeHttpServer::Request request = device->last(Fav::endpoint_add);
        QCOMPARE(request.method, QByteArray("POST"));
        // The blanks around both name and path are gone, and the null key means that the body must
        // not contain "albumFavPathKey".
        QCOMPARE(request.json(), (QJsonObject{{"data", QJsonArray{favorite("Jazz", "/mnt/usb/Music/Jazz", QString())}}}));
        // The request to the device must carry no Authorization header.
        QVERIFY(request.header("Authorization").isEmpty());
        QCOMPARE(changed.count(), 1);
        QVERIFY(toasts.isEmpty());
        QCOMPARE(ToastProbe::texts(&opener), QStringList{"Favorites folder has been added."});
        QCOMPARE(Fav::folders(*device).size(), 1);
    }

    void addAnswers_data()
    {
        // Each row gives the typed name, the device's answer and what must follow. The result
        // column serves twice: 1 means that the form was accepted and also that
        // signal_favoriteFolderChanged came once; 0 means neither.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("toast"); // over the form
        QTest::addColumn<int>("requests");
        const QJsonObject status{{"outs", "OK"}};
        // The name is checked before anything is sent, hence no requests; the 200 and the empty
        // reply are not used.
        QTest::newRow("blank name") << "   " << 200 << QJsonObject() << 0 << "Please enter your favorite name." << 0;
        QTest::newRow("no message") << "Jazz" << 200 << QJsonObject{{"status", status}} << 1 << "" << 1;
        // The message is compared without regard to case: "SUCCESS" is accepted just as a missing
        // message is, while other text, as in the next row, is a refusal shown to the user as it
        // came.
        QTest::newRow("message Success") << "Jazz" << 200 << QJsonObject{{"status", status}, {"message", "SUCCESS"}}
                                         << 1 << "" << 1;
        QTest::newRow("refused") << "Jazz" << 200 << QJsonObject{{"status", status}, {"message", "Already registered."}}
                                 << 0 << "Already registered." << 1;
        // The HTTP status decides before the body does: with 500, even a body with "outs" OK
        // counts as a failure.
        QTest::newRow("failed") << "Jazz" << 500 << QJsonObject{{"status", status}} << 0
                                << "Please check the network status." << 1;
        // A message of success is not enough without the "status" object. The form stays open and
        // shows no toast.
        QTest::newRow("no status") << "Jazz" << 200 << QJsonObject{{"message", "Success"}} << 0 << "" << 1;
    }
    void addAnswers()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(QJsonObject, reply);
        QFETCH(int, result);
        QFETCH(QString, toast);
        QFETCH(int, requests);
        // Set after init() has installed the usual answers, so this reply takes the place of the
        // one for adding.
        device->route(Fav::endpoint_add, FakeHttpServer::Reply::json(reply, status));
        QSignalSpy changed(Linker::getInstance(), &Linker::signal_favoriteFolderChanged);
        QWidget opener;
        QStringList toasts;
        QCOMPARE(runAddForm(&opener, name, "/mnt/usb/Music", &toasts), result);
        QCOMPARE(toasts, toast.isEmpty() ? QStringList() : QStringList{toast});
        if (result == 1)
            QCOMPARE(ToastProbe::texts(&opener), QStringList{"Favorites folder has been added."});
        QCOMPARE(device->requests(Fav::endpoint_add).size(), requests);
        // One signal for an accepted form, none for the others, so the expected result is also the
        // expected count.
        QCOMPARE(changed.count(), result);
    }

    void formKeepsNoShareCredentialsAndCutsLongNames()
    {
        Dialog::DialogAdd_FavoriteFolder form;
        form.setData("A name far longer than fifteen", "smb://u:p@nas/music");
        // The name is cut to 15 characters: "A name far long" is 15 with its blanks, and "er than
        // fifteen" is dropped.
        QCOMPARE(form.findChild<QLineEdit *>()->text(), QString("A name far long"));
        QStringList labels;
        for (QLabel *label : form.findChildren<QLabel *>())
            labels << label->text();
        // The "u:p@" part is taken out of the address before it is shown; the joined labels are
        // searched too, so that it appears in no other label either.
        QVERIFY(labels.contains("smb://nas/music"));
        QVERIFY(!labels.join(' ').contains("u:p"));

        // The same address goes through the whole form here, to check that the path sent is
        // stripped as well as the one shown.
        QWidget opener;
        QStringList toasts;
        QCOMPARE(runAddForm(&opener, "NAS", "smb://u:p@nas/music", &toasts), 1);
        QCOMPARE(device->last(Fav::endpoint_add).json().value("data").toArray().first().toObject().value("albumFavPath"),
                 QJsonValue("smb://nas/music"));
    }

    // What is typed is white; only an empty name shows its grey placeholder.
    void typedNameIsNotGrey()
    {
        Dialog::DialogAdd_FavoriteFolder form;
        QLineEdit *name = form.findChild<QLineEdit *>();
        QCOMPARE(name->palette().color(QPalette::Text), QColor("#777777"));
        QTest::keyClicks(name, "Jazz");
        QCOMPARE(name->palette().color(QPalette::Text), QColor(Qt::white));
        name->clear();
        // This name is set by code rather than typed. QLineEdit emits textChanged for that but not
        // textEdited, so a colour that followed textEdited alone would stay grey here.
        form.setData("Music", "/storage/music");
        QCOMPARE(name->palette().color(QPalette::Text), QColor(Qt::white));
    }

    // Typing starts in the name at once; a blank goes into it, not to a button.
    void typingGoesIntoTheName()
    {
        Dialog::DialogAdd_FavoriteFolder form;
        form.setData(QString(), "/storage/music");
        form.show();
        // There is a focus widget only once the window is active, so the focus cannot be checked
        // before this.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QLineEdit *name = form.findChild<QLineEdit *>();
        QCOMPARE(QApplication::focusWidget(), name);
        // The keys go to whatever has the focus, not to the name field directly. A blank sent to a
        // focused button would press it; "My Jazz" contains one, and the form must still be open
        // afterwards.
        QTest::keyClicks(QApplication::focusWidget(), "My Jazz");
        QCOMPARE(name->text(), QString("My Jazz"));
        QVERIFY(form.isVisible());
    }

    void editPageDeletesAndReloads()
    {
        // The second entry has both special cases: credentials in its path and no key. The same
        // list is given to the device and to the page, so that a reload after a deletion fits what
        // was shown.
        const QJsonArray list{favorite("Jazz", "/mnt/usb/Jazz", "fav-1"), favorite("NAS", "smb://u:p@nas/music", QString())};
        Fav::setFolders(*device, list);
        MusicFolder_EditFavor page;
        page.setData(list);
        // The row shows the address without its credentials, though the page was given them.
        QCOMPARE(rowsOf(&page), (QList<QStringList>{{"Jazz", "/mnt/usb/Jazz"}, {"NAS", "smb://nas/music"}}));

        // Cancelled: nothing is sent.
        DialogHook::answerNext("Cancel");
        page.findChildren<QPushButton *>("btn_remove").at(1)->click();
        // value(0) gives an empty record when no dialog was seen, so the comparison fails instead
        // of reading past the end of the list.
        QCOMPARE(DialogHook::seen().value(0).className, QString("DialogConfirm"));
        QVERIFY(DialogHook::seen().value(0).text.contains("Delete Favorite Folder"));
        QVERIFY(DialogHook::seen().value(0).text.contains("Are you sure you want to delete?"));
        // Leaves time for a request sent by mistake to arrive; checked at once, the count would be
        // 0 in either case.
        QTest::qWait(50);
        QCOMPARE(device->requests(Fav::endpoint_delete).size(), 0);

        // Confirmed: the entry as the device holds it, the missing key empty.
        DialogHook::answerNext("Confirm");
        page.findChildren<QPushButton *>("btn_remove").at(1)->click();
        QVERIFY(device->waitFor(Fav::endpoint_delete));
        const FakeHttpServer::Request request = device->last(Fav::endpoint_delete);
        // The path still has the "u:p@" that the row hides. The page must therefore build the body
        // from the entry it was given and not from the text of its labels.
        QCOMPARE(request.json(), (QJsonObject{{"data", QJsonArray{favorite("NAS", "smb://u:p@nas/music", "")}}}));
        QVERIFY(request.header("Authorization").isEmpty());
        QVERIFY(device->waitFor(Fav::endpoint_get));
        QCOMPARE(device->last(Fav::endpoint_get).json(), QJsonObject());
        // Polled, because the device records the request for the list before the page has received
        // the answer and rebuilt its rows.
        QTRY_COMPARE(rowsOf(&page), (QList<QStringList>{{"Jazz", "/mnt/usb/Jazz"}}));

        // The last one gone leaves an empty list.
        DialogHook::answerNext("Confirm");
        page.findChild<QPushButton *>("btn_remove")->click();
        // The first request for the list came from the deletion above, so a second one is awaited
        // here.
        QVERIFY(device->waitFor(Fav::endpoint_get, 2));
        QTRY_VERIFY(rowsOf(&page).isEmpty());
    }

    void failedDeleteKeepsTheList()
    {
        // Only the deletion is made to fail; the list could still be fetched.
        device->route(Fav::endpoint_delete, FakeHttpServer::Reply::withStatus(500));
        MusicFolder_EditFavor page;
        page.setData(QJsonArray{favorite("Jazz", "/mnt/usb/Jazz", "fav-1")});
        DialogHook::answerNext("Confirm");
        page.findChild<QPushButton *>("btn_remove")->click();
        QVERIFY(device->waitFor(Fav::endpoint_delete));
        QTest::qWait(100);
        // The page asks for the list anew only after a successful deletion. With a failed one it
        // sends nothing further and keeps its row.
        QCOMPARE(device->requests(Fav::endpoint_get).size(), 0);
        QCOMPARE(rowsOf(&page).size(), 1);
    }
};

LIRK_TEST(TestFavoriteFolders)
#include "tst_favoritefolders.moc"
