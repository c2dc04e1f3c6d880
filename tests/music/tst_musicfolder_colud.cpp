// The device's cloud drives: the list as the device reports it, the kind
// choice and the account form with their checks and the body they send,
// and removal after a confirmation, against the fake device.
#include "testregistry.h"

#include "core/global.h"
#include "dialoghook.h"
#include "fakedevice.h"
#include "fakedevicecloud.h"
#include "login/dialogadd_cloud.h"
#include "login/dialogselect_cloud.h"
#include "music/musicfolder_colud.h"
#include "toastprobe.h"
#include "widget/folder_clickablerow.h"
#include "widget/foldernetwork_clickablerow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Collects each non-empty label under each drive row, so the name counts below equal drive counts
// as long as a row shows one text. Rows appear in the order of the page's children, which lets the
// tests check list order too.
QStringList cloudNamesOf(MusicFolder_Colud &p_page)
{
    QStringList names;
    for (auto *row : p_page.findChildren<FolderNetwork_ClickableRow *>())
        for (auto *label : row->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                names << label->text();
    return names;
}

// Matches the caption exactly and gives null when no button has it. The callers click the result
// at once, so a caption changed in a dialog has to be changed here as well.
QPushButton *cloudButtonOf(QWidget *p_dialog, const QString &p_text)
{
    for (auto *button : p_dialog->findChildren<QPushButton *>())
        if (button->text() == p_text)
            return button;
    return nullptr;
}

// Fills the form's fields in their order: name, host, port, user, password.
void fillCloudForm(QDialog *p_dialog, const QStringList &p_texts)
{
    // The texts are paired with the line edits by child order, so a field inserted in the form
    // shifts the later ones. Fields past the end of the list keep what the dialog put there; the
    // prefilled WebDAV case depends on that.
    const QList<QLineEdit *> fields = p_dialog->findChildren<QLineEdit *>();
    for (int i = 0; i < p_texts.size() && i < fields.size(); i++)
        fields.at(i)->setText(p_texts.at(i));
}

} // namespace

// Each test gets a new fake device holding two drives, so request counts start at zero. Within one
// test they add up: the second argument of waitFor is a total, not the number since the last call.
class TestMusicFolderColud : public QObject
{
    Q_OBJECT

    FakeDevice *device = nullptr;

private slots:
    void init()
    {
        DialogHook::reset();
        device = new FakeDevice;
        QVERIFY(device->start());
        FakeDeviceCloud::install(*device);
        FakeDeviceCloud::setDrives(*device, QJsonArray{FakeDeviceCloud::driveRecord("nas-ftp", 16),
                                                       FakeDeviceCloud::driveRecord("dav", 28)});
        device->pointGlobal();
    }

    void cleanup()
    {
        // Objects released with deleteLater wait for an event loop to handle them. Sending those
        // events here removes them before the next test builds its page.
        delete device;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void listsTheDrivesOnceAndOpensNone()
    {
        MusicFolder_Colud page;
        page.requestCloudList(true);
        page.requestCloudList(true);
        // Both calls must reach the device. The second is not swallowed while the first is
        // running, so two replies come back for one list.
        QVERIFY(device->waitFor(FakeDeviceCloud::endpoint_get, 2));
        QTRY_COMPARE(cloudNamesOf(page), (QStringList{"nas-ftp", "dav"}));
        // The names may already be right after the first reply. The pause gives the second one
        // time to arrive; if its rows were appended, four names would show instead of two.
        QTest::qWait(100);
        QCOMPARE(cloudNamesOf(page), (QStringList{"nas-ftp", "dav"}));
        const FakeHttpServer::Request request = device->last(FakeDeviceCloud::endpoint_get);
        QCOMPARE(request.json(), QJsonObject());
        QVERIFY(request.header("Authorization").isEmpty());

        // Pressing a drive row answers with a toast on the page.
        QTest::mousePress(page.findChildren<FolderNetwork_ClickableRow *>().first(), Qt::LeftButton);
        QCOMPARE(ToastProbe::texts(&page), QStringList{"API verification required"});

        // A failed list keeps what is shown.
        device->route(FakeDeviceCloud::endpoint_get, FakeHttpServer::Reply::withStatus(500));
        page.requestCloudList(true);
        // waitFor reports that the request arrived, not that the page has handled the reply, hence
        // the further pause before the names are compared. The total is three because the two
        // earlier requests still count.
        QVERIFY(device->waitFor(FakeDeviceCloud::endpoint_get, 3));
        QTest::qWait(100);
        QCOMPARE(cloudNamesOf(page), (QStringList{"nas-ftp", "dav"}));
    }

    void typeChoiceNeedsAKind()
    {
        Dialog::DialogSelect_Cloud dialog;
        QCOMPARE(dialog.size(), QSize(600, 380));
        cloudButtonOf(&dialog, "Add")->click();
        QCOMPARE(ToastProbe::texts(&dialog), QStringList{"Please select a cloud type."});
        // Zero is QDialog::Rejected and also the result of a dialog nobody has closed, so this
        // shows that Add without a choice did not accept. With the second radio button checked,
        // the same click gives 1, QDialog::Accepted.
        QCOMPARE(dialog.result(), 0);
        dialog.findChildren<QRadioButton *>().at(1)->setChecked(true);
        cloudButtonOf(&dialog, "Add")->click();
        QCOMPARE(dialog.result(), 1);
        QCOMPARE(dialog.getSelectedType(), QString("webdav"));
    }

    // A row with an empty toast expects a request carrying the sent object; a row with a toast
    // expects that message and no request. Choice 0 goes out as type 16 and choice 1 as type 28.
    // The port is sent as text, the type as a number.
    void formChecksAndSends_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QJsonObject>("sent");
        QTest::newRow("ftp trimmed") << 0 << QStringList{" box ", " ftp.local ", "2121", " me ", " pw "} << QString()
                                     << QJsonObject{{"remoteName", "box"}, {"url", "ftp.local"}, {"port", "2121"},
                                                    {"userName", "me"}, {"pw", "pw"}, {"type", 16}};
        QTest::newRow("webdav prefilled") << 1 << QStringList{"dav2"} << QString()
                                          << QJsonObject{{"remoteName", "dav2"}, {"url", "http://"}, {"port", "5005"},
                                                         {"userName", ""}, {"pw", ""}, {"type", 28}};
        // The name is judged after trimming: two spaces count as empty.
        QTest::newRow("no name") << 0 << QStringList{"  ", "h"} << QString("Please enter the cloud name.") << QJsonObject();
        QTest::newRow("no ftp host") << 0 << QStringList{"n", ""} << QString("Please enter the FTP host name.")
                                     << QJsonObject();
        // The same second field is checked for both kinds, but the message depends on the type
        // given to the dialog.
        QTest::newRow("no url") << 1 << QStringList{"n", " "} << QString("Please enter the URL.") << QJsonObject();
        // The empty third text clears the port on purpose. Leaving it out would keep the form's
        // own port, as in the refused registration below, where name and host alone are enough to
        // send.
        QTest::newRow("no port") << 0 << QStringList{"n", "h", ""} << QString("Please enter the port.") << QJsonObject();
    }

    void formChecksAndSends()
    {
        QFETCH(int, type);
        QFETCH(QStringList, texts);
        QFETCH(QString, toast);
        QFETCH(QJsonObject, sent);
        Dialog::DialogAdd_Cloud dialog(type);
        QCOMPARE(dialog.size(), QSize(600, 490));
        fillCloudForm(&dialog, texts);
        cloudButtonOf(&dialog, "Confirm")->click();
        if (!toast.isEmpty()) {
            QCOMPARE(ToastProbe::texts(&dialog), QStringList{toast});
            // A missing request can't be waited for, so the test allows time for a wrongly sent
            // one to arrive before it counts zero.
            QTest::qWait(100);
            QCOMPARE(device->requests(FakeDeviceCloud::endpoint_set).size(), 0);
            return;
        }
        QVERIFY(device->waitFor(FakeDeviceCloud::endpoint_set));
        const FakeHttpServer::Request request = device->last(FakeDeviceCloud::endpoint_set);
        QCOMPARE(request.json(), (QJsonObject{{"data", sent}}));
        QVERIFY(request.header("Authorization").isEmpty());
        // The dialog accepts after the device's answer, not on the click, so the result has to be
        // polled.
        QTRY_COMPARE(dialog.result(), 1);
    }

    void formFieldsLimitWhatIsTyped()
    {
        Dialog::DialogAdd_Cloud dialog(0);
        const QList<QLineEdit *> fields = dialog.findChildren<QLineEdit *>();
        // Typed key by key, as a user would: of 40 characters the field keeps 30.
        QTest::keyClicks(fields.at(0), QString(40, 'x'));
        QCOMPARE(fields.at(0)->text().size(), 30);
        // The port field is emptied first so that the typed digits stand alone. 70000 is above
        // 65535, the highest port number, and must not count as acceptable input.
        fields.at(2)->clear();
        QTest::keyClicks(fields.at(2), "70000");
        QCOMPARE(fields.at(2)->hasAcceptableInput(), false);
        QCOMPARE(fields.at(4)->echoMode(), QLineEdit::Password);
    }

    void refusedRegistrationKeepsTheForm()
    {
        // The device already lists a "box" when the form asks to register another. The request
        // still goes out, so the refusal comes from the device and not from the form's own checks.
        FakeDeviceCloud::setDrives(*device, QJsonArray{FakeDeviceCloud::driveRecord("box", 16)});
        Dialog::DialogAdd_Cloud dialog(0);
        fillCloudForm(&dialog, {"box", "h"});
        cloudButtonOf(&dialog, "Confirm")->click();
        QVERIFY(device->waitFor(FakeDeviceCloud::endpoint_set));
        QTest::qWait(150);
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(dialog.findChildren<QLineEdit *>().at(0)->text(), QString("box"));
    }

    void addCloudReloadsTheList()
    {
        MusicFolder_Colud page;
        page.requestCloudList(true);
        QTRY_COMPARE(cloudNamesOf(page).size(), 2);
        // The answers are queued before the press and used in order: the first for the kind
        // choice, the second for the account form. Swapped, each would look for fields or buttons
        // in the wrong dialog.
        DialogHook::answerNext([](QDialog *p_dialog) {
            p_dialog->findChildren<QRadioButton *>().first()->setChecked(true);
            cloudButtonOf(p_dialog, "Add")->click();
        });
        DialogHook::answerNext([](QDialog *p_dialog) {
            fillCloudForm(p_dialog, {"new", "ftp.local"});
            cloudButtonOf(p_dialog, "Confirm")->click();
        });
        QTest::mousePress(page.findChild<Folder_ClickableRow *>(), Qt::LeftButton);
        QTRY_COMPARE(cloudNamesOf(page), (QStringList{"nas-ftp", "dav", "new"}));
    }

    void removalConfirmsAndSendsTheRecord()
    {
        MusicFolder_Colud page;
        page.requestCloudList(true);
        QTRY_COMPARE(cloudNamesOf(page).size(), 2);
        DialogHook::answerNext(DialogHook::Accept);
        // Emits the row's own remove signal instead of pressing its button. Index 1 is "dav", and
        // the request must carry that drive's whole record, not just its name.
        emit page.findChildren<FolderNetwork_ClickableRow *>().at(1)->signal_clickedRemove();
        QVERIFY(device->waitFor(FakeDeviceCloud::endpoint_delete));
        QCOMPARE(DialogHook::seen().last().text.contains("Are you sure you want to delete?"), true);
        QCOMPARE(DialogHook::seen().last().text.contains("Cloud deletion"), true);
        QCOMPARE(device->last(FakeDeviceCloud::endpoint_delete).json(),
                 (QJsonObject{{"data", FakeDeviceCloud::driveRecord("dav", 28)}}));
        QTRY_COMPARE(cloudNamesOf(page), QStringList{"nas-ftp"});

        // A refused deletion keeps the drives.
        device->route(FakeDeviceCloud::endpoint_delete, FakeHttpServer::Reply::withStatus(500));
        DialogHook::answerNext(DialogHook::Accept);
        emit page.findChildren<FolderNetwork_ClickableRow *>().at(0)->signal_clickedRemove();
        QVERIFY(device->waitFor(FakeDeviceCloud::endpoint_delete, 2));
        QTest::qWait(100);
        QCOMPARE(cloudNamesOf(page), QStringList{"nas-ftp"});

        // Cancelled: nothing is sent.
        DialogHook::answerNext(DialogHook::Reject);
        emit page.findChildren<FolderNetwork_ClickableRow *>().at(0)->signal_clickedRemove();
        QTest::qWait(100);
        // The total stays at the two deletions sent above, so the cancelled question added none.
        QCOMPARE(device->requests(FakeDeviceCloud::endpoint_delete).size(), 2);
    }

    // The drive asked about is the one deleted, even when the list reloads
    // in another order while the question is open.
    void removalAfterAReloadDeletesTheDriveAsked()
    {
        MusicFolder_Colud page;
        page.requestCloudList(true);
        QTRY_COMPARE(cloudNamesOf(page).size(), 2);
        bool flagReloaded = false;
        // Runs while the question is open. The reload puts "added" in front, so index 1 changes
        // from "dav" to "nas-ftp"; a page that kept the row's index would then delete the wrong
        // drive.
        DialogHook::answerNext([&](QDialog *p_open) {
            FakeDeviceCloud::setDrives(*device, QJsonArray{FakeDeviceCloud::driveRecord("added", 3),
                                                           FakeDeviceCloud::driveRecord("nas-ftp", 16),
                                                           FakeDeviceCloud::driveRecord("dav", 28)});
            page.requestCloudList(true);
            // qWaitFor runs the event loop inside the open dialog, so the reply is handled and the
            // three rows exist before the question is accepted.
            flagReloaded = QTest::qWaitFor([&] { return cloudNamesOf(page).size() == 3; });
            p_open->accept();
        });
        emit page.findChildren<FolderNetwork_ClickableRow *>().at(1)->signal_clickedRemove();
        QVERIFY(flagReloaded);
        QVERIFY(device->waitFor(FakeDeviceCloud::endpoint_delete));
        QCOMPARE(device->last(FakeDeviceCloud::endpoint_delete).json(),
                 (QJsonObject{{"data", FakeDeviceCloud::driveRecord("dav", 28)}}));
    }
};

LIRK_TEST(TestMusicFolderColud)
#include "tst_musicfolder_colud.moc"
