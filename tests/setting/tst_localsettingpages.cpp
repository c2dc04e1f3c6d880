// The media-library page against the fake device, and the language,
// country and app information pages with the Korean translation.
#include "dialoghook.h"
#include "testkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/appsettings.h"
#include "core/apptranslation.h"
#include "core/global.h"
#include "core/linker.h"
#include "fakedevice.h"
#include "fakedevicemedialibrary.h"
#include "setting/leftmenubar.h"
#include "setting/settingappinfo.h"
#include "setting/settingcountry.h"
#include "setting/settinglanguage.h"
#include "setting/settinglib.h"

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Six fields, all empty: cleanup() puts this into global.device after each test, and the app
// information tests use it as the state without a device.
const QJsonObject NO_DEVICE_LOCAL{{"deviceIP", ""}, {"deviceID", ""}, {"deviceName", ""}, {"deviceType", ""},
                                  {"deviceVersion", ""}, {"deviceLirkToken", ""}};

// Gathers the text of each label below p_row at any depth, in the order findChildren returns them.
// Callers compare whole lists, so adding or reordering labels in a row changes what they expect.
QStringList rowTexts(QWidget *p_row)
{
    QStringList texts;
    for (QLabel *label : p_row->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

// Answers the next location menu: p_choice checked (-1: none), then "Add".
void chooseInMenu(int p_choice)
{
    // The answer must be set before the click that opens the menu. In these tests radio 0 leads to
    // a request with isDelete false, and radio 1 asks once more before it sends isDelete true.
    DialogHook::answerNext([p_choice](QDialog *p_dialog) {
        const QList<QRadioButton *> radios = p_dialog->findChildren<QRadioButton *>();
        if (p_choice >= 0)
            radios.at(p_choice)->setChecked(true);
        // With no radio checked, Add is expected to be disabled. A missing or disabled button ends
        // in reject(), so the menu closes either way instead of staying open.
        QPushButton *add = TestKit::buttonOf(p_dialog, "Add");
        if (add && add->isEnabled())
            add->click();
        else
            p_dialog->reject();
    });
}

QSettings appSettings()
{
    // QSettings cannot be copied, so this must return the temporary itself; a named local would
    // not compile. Each call opens its own object on the same store, and a value set through one
    // call is seen by the next.
    return QSettings(AppSettings::organizationName, AppSettings::applicationName);
}

} // namespace

// Each test runs on its own FakeDevice, made in init() and deleted in cleanup(). What outlives a
// test is shared: global.device, the queued dialog answers, the installed translation file and the
// shipped folder, so these two methods set them back.
class TestLocalSettingPages : public QObject {
    Q_OBJECT
private:
    FakeDevice *device = nullptr;

    // Every location row names its button "btn_more", so the search starts from the row and not
    // from the page. The result is null if the row has none, and callers click it unchecked.
    QPushButton *moreButton(SettingLib &p_page, int p_row)
    {
        return p_page.libraryRow(p_row)->findChild<QPushButton *>("btn_more");
    }
    // Adds the device's token to the expected body. p_body is a copy, so the caller's object stays
    // as it was.
    QJsonObject withToken(QJsonObject p_body) const
    {
        p_body.insert("lirkToken", device->token());
        return p_body;
    }

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(device->start());
        FakeDeviceMediaLibrary::install(*device);
        device->pointGlobal();
        // Set anew for each test because languageTellsAFailedCopy() points it to a folder that
        // does not exist.
        AppTranslation::setShippedFolder(QStringLiteral(LIRK_QM_FOLDER));
    }
    void cleanup()
    {
        delete device;
        global.device.setData(NO_DEVICE_LOCAL);
        DialogHook::reset();
        // The language tests copy this file into place, and its presence decides what a later page
        // or start-up does, so it must not survive the test.
        QFile::remove(AppTranslation::installedPath());
        TestKit::flushDeletes();
    }

    void libraryRowsShowEachLocation()
    {
        // Three states in one list: a share that waits, a location marked -1 that shows as not
        // connected, and one being imported, whose track number is the sum of its two counts, 10 +
        // 2 = 12.
        FakeDeviceMediaLibrary::setLocations(
            *device, QJsonArray{FakeDeviceMediaLibrary::location("nas", "music", true, 0),
                                FakeDeviceMediaLibrary::location("/storage/usb", "/storage/usb", true, -1),
                                FakeDeviceMediaLibrary::location("USB", "/storage/usb1", false, 2, 10, 2)});
        SettingLib page;
        page.requestLibraryList();
        QVERIFY(device->waitFor("media_library"));
        QCOMPARE(device->last("media_library").json(),
                 withToken(QJsonObject{{"music", QJsonArray()}, {"musicType", 10}}));
        // waitFor() only tells that the request arrived. The rows come with the answer, so their
        // count is polled.
        QTRY_COMPARE(page.libraryCount(), 3);
        QCOMPARE(rowTexts(page.libraryRow(0)).join("|"), QString("smb:nas/music|waiting"));
        QCOMPARE(rowTexts(page.libraryRow(1)), (QStringList{"/storage/usb", "Not connected"}));
        // The first label carries the path; its colour is what sets the unconnected location apart
        // from the others.
        QVERIFY(page.libraryRow(1)->findChildren<QLabel *>().first()->styleSheet().contains("#666666"));
        QVERIFY(page.libraryRow(0)->findChildren<QLabel *>().first()->styleSheet().contains("#E5E5E4"));
        QCOMPARE(rowTexts(page.libraryRow(2)),
                 (QStringList{"/storage/usb1", "Importing track 12 (audio 10, video 2)"}));
    }

    void locationMenuScansOrDeletesThatLocation()
    {
        const QJsonArray sample = FakeDeviceMediaLibrary::sampleLocations();
        FakeDeviceMediaLibrary::setLocations(*device, sample);
        SettingLib page;
        page.requestLibraryList();
        QTRY_COMPARE(page.libraryCount(), 2);

        // Row 1 is used so that a page that always sent its first location would fail here.
        chooseInMenu(0);
        moreButton(page, 1)->click();
        QVERIFY(device->waitFor("media_library_add_delete"));
        QCOMPARE(device->last("media_library_add_delete").json(),
                 withToken(QJsonObject{{"isDelete", false}, {"mediaFileInfo", sample.at(1)}}));
        // The count includes the request made at the start, so 2 means the page asked for the list
        // again after the scan.
        QVERIFY(device->waitFor("media_library", 2));
        QTRY_COMPARE(page.libraryCount(), 2);

        // No choice, and a delete that is not confirmed: nothing is sent.
        chooseInMenu(-1);
        moreButton(page, 0)->click();
        chooseInMenu(1);
        // Answers are used in the order they are set: chooseInMenu(1) takes the menu, this one the
        // confirmation that follows.
        DialogHook::answerNext(DialogHook::Reject);
        moreButton(page, 0)->click();
        // Nothing arriving cannot be polled for, so the test gives a wrong request time to show
        // up. The one counted below is the scan from above.
        QTest::qWait(150);
        QCOMPARE(device->requests("media_library_add_delete").size(), 1);

        chooseInMenu(1);
        DialogHook::answerNext(DialogHook::Accept);
        moreButton(page, 0)->click();
        QVERIFY(device->waitFor("media_library_add_delete", 2));
        QCOMPARE(device->last("media_library_add_delete").json().value("isDelete").toBool(), true);
        QCOMPARE(device->last("media_library_add_delete").json().value("mediaFileInfo").toObject(),
                 sample.at(0).toObject());
        // The page reloads after the delete: the count falls from 2 to 1.
        QTRY_COMPARE(page.libraryCount(), 1);
        QCOMPARE(rowTexts(page.libraryRow(0)).first(), QString("smb:nas/music"));
    }

    void lateListAnswerIsDropped()
    {
        FakeDeviceMediaLibrary::setLocations(*device, FakeDeviceMediaLibrary::sampleLocations());
        // The first request is answered after 400 ms, the second at once, so the answers arrive in
        // reverse order.
        FakeDeviceMediaLibrary::delayNextList(*device, 400);
        SettingLib page;
        page.requestLibraryList();
        page.requestLibraryList();
        QVERIFY(device->waitFor("media_library", 2));
        QTRY_COMPARE(page.libraryCount(), 2);
        // 500 ms outlasts the 400 ms delay. If the late answer were added to the rows, the count
        // would now be 4.
        QTest::qWait(500);
        QCOMPARE(page.libraryCount(), 2);

        // Deleting row 1 shows that the rows still map to the right locations after the dropped
        // answer.
        chooseInMenu(1);
        DialogHook::answerNext(DialogHook::Accept);
        moreButton(page, 1)->click();
        QVERIFY(device->waitFor("media_library_add_delete"));
        QCOMPARE(device->last("media_library_add_delete").json().value("mediaFileInfo").toObject(),
                 FakeDeviceMediaLibrary::sampleLocations().at(1).toObject());
    }

    void settingRowsAskFirst()
    {
        SettingLib page;
        QSignalSpy moved(&page, &SettingLib::changedSubMenu);
        // The download request leaves the page through the shared Linker, not through the page's
        // own signals, so the spy sits there.
        QSignalSpy download(Linker::getInstance(), &Linker::signal_requestDownloadDB);
        DialogHook::answerNext(DialogHook::Accept);
        TestKit::buttonOf(&page, "reset")->click();
        QVERIFY(device->waitFor("media_library_db_init"));
        QCOMPARE(device->last("media_library_db_init").json(), withToken(QJsonObject()));

        TestKit::buttonOf(&page, "GO")->click();
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().first().toJsonObject(), (QJsonObject{{"pageCode", "mediaLib_sub"}}));

        QPushButton *again = nullptr;
        // The button has neither text nor a name to look for, so it is found by elimination: an
        // icon, no text, not "btn_more". The last match wins; a second such button on the page
        // could change which one is clicked.
        for (QPushButton *button : page.findChildren<QPushButton *>())
            if (button->text().isEmpty() && button->objectName() != "btn_more" && !button->icon().isNull())
                again = button;
        QVERIFY(again);
        DialogHook::answerNext(DialogHook::Reject);
        again->click();
        DialogHook::answerNext(DialogHook::Accept);
        again->click();
        // Two clicks, one signal: the rejected question sent none.
        QCOMPARE(download.size(), 1);
        QTest::qWait(100);
        // Counts requests of every name. The single one is the reset above, so neither "GO" nor
        // the download reached the device.
        QCOMPARE(device->server().requests().size(), 1);
    }

    void languageCopiesAndRemovesTheTranslation()
    {
        QVERIFY(QFile::exists(AppTranslation::shippedPath()));
        // The whole folder goes, not just the file, so the page has to create it before it can
        // copy.
        QDir(QFileInfo(AppTranslation::installedPath()).absolutePath()).removeRecursively();
        SettingLanguage page;
        page.comboBox()->setCurrentIndex(1);
        QVERIFY(QFile::exists(AppTranslation::installedPath()));
        QCOMPARE(ToastProbe::texts(&page).last(),
                 QString("Run the program again to change to the selected korean language mode."));

        // The file is installed but no translator is loaded, so a new page starts at 0. That makes
        // choosing 1 a real change, which finds the copy already there.
        SettingLanguage again;
        QCOMPARE(again.comboBox()->currentIndex(), 0);
        again.comboBox()->setCurrentIndex(1);
        QCOMPARE(ToastProbe::texts(&again).last(), QString("You have already selected the korean language mode."));
        again.comboBox()->setCurrentIndex(0);
        QVERIFY(!QFile::exists(AppTranslation::installedPath()));
        QCOMPARE(ToastProbe::texts(&again).last(),
                 QString("Run the program again to change to the selected english language mode."));

        SettingLanguage third;
        // The box already stands at 0, and setting the same index emits no change signal, so the
        // slot is called by name. Renaming it or changing its int parameter breaks this call at
        // run time, not at compile time.
        QMetaObject::invokeMethod(&third, "slot_changedIndexLanguage", Q_ARG(int, 0));
        QCOMPARE(ToastProbe::texts(&third).last(), QString("You have already selected the English mode."));
    }

    // The drop-down names the language the texts speak, not the one chosen
    // for the next start; showing it says nothing.
    void languageShowsTheLanguageInForce_data()
    {
        QTest::addColumn<bool>("flagChosen");
        QTest::addColumn<bool>("flagLoaded");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("korean in force") << true << true << 1 << QString::fromUtf8("한국어");
        QTest::newRow("english") << false << false << 0 << "English";
        QTest::newRow("korean chosen, not yet started") << true << false << 0 << "English";
    }
    void languageShowsTheLanguageInForce()
    {
        QFETCH(bool, flagChosen);
        QFETCH(bool, flagLoaded);
        QFETCH(int, index);
        QFETCH(QString, text);
        // QFile::copy() creates no folders and does not overwrite, so the folder must exist and
        // the file must not; cleanup() sees to the latter.
        QDir().mkpath(QFileInfo(AppTranslation::installedPath()).absolutePath());
        if (flagChosen)
            QVERIFY(QFile::copy(AppTranslation::shippedPath(), AppTranslation::installedPath()));
        QTranslator translator;
        if (flagLoaded)
            QVERIFY(AppTranslation::install(qApp, &translator));
        SettingLanguage page;
        // The page has read the language while it was built, so the translator can go before the
        // checks.
        qApp->removeTranslator(&translator);
        QCOMPARE(page.comboBox()->currentIndex(), index);
        QCOMPARE(page.comboBox()->currentText(), text);
        QVERIFY(ToastProbe::texts(&page).isEmpty());
        // Opening the page neither installs nor removes the file.
        QCOMPARE(QFile::exists(AppTranslation::installedPath()), flagChosen);
    }

    void languageTellsAFailedCopy()
    {
        AppTranslation::setShippedFolder(QDir::tempPath() + "/no-such-folder");
        SettingLanguage page;
        page.comboBox()->setCurrentIndex(1);
        QVERIFY(!QFile::exists(AppTranslation::installedPath()));
        // The whole list is compared, so a success message beside the failure would fail too.
        QCOMPARE(ToastProbe::texts(&page), QStringList{"The korean language file could not be installed."});
    }

    // The copy is the user's choice: start-up loads it whatever language the
    // system speaks (the test runs on an English one), and not after
    // "English" removed it.
    void startupLoadsTheChosenTranslation_data()
    {
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<QString>("entry");
        QTest::newRow("korea") << QList<int>{1} << QString::fromUtf8("언어 설정");
        QTest::newRow("none") << QList<int>{} << "Language Option";
        QTest::newRow("korea, then english") << QList<int>{1, 0} << "Language Option";
    }
    void startupLoadsTheChosenTranslation()
    {
        QFETCH(QList<int>, choices);
        QFETCH(QString, entry);
        QFile::remove(AppTranslation::installedPath());
        SettingLanguage page;
        for (int choice : choices)
            page.comboBox()->setCurrentIndex(choice);
        QTranslator translator;
        const bool installed = AppTranslation::install(qApp, &translator);
        // Built while the translator is installed, because its texts are translated as it is
        // created.
        LeftMenuBar menu;
        QStringList texts;
        for (QPushButton *button : menu.findChildren<QPushButton *>())
            texts << button->text();
        if (installed)
            qApp->removeTranslator(&translator);
        // The last choice decides: {1} gives 1 and true, {1, 0} gives 0 and false. For an empty
        // list value(-1, 0) falls back to 0, so nothing is installed.
        QCOMPARE(installed, choices.value(choices.size() - 1, 0) == 1);
        // The ninth button in findChildren order is the language entry; a button added before it
        // shifts the index.
        QCOMPARE(texts.at(8), entry);
    }

    void countryFollowsTheSetting()
    {
        SettingCountry page;
        page.loadPodcastCountry();
        QCOMPARE(page.comboBox()->currentText(), QString("KOREA"));
        // Showing the default must not store it. This needs the key to be absent when the test
        // starts.
        QVERIFY(!appSettings().contains(AppSettings::key_podCountryId));

        appSettings().setValue(AppSettings::key_podCountryId, 3);
        page.loadPodcastCountry();
        QCOMPARE(page.comboBox()->currentText(), QString("USA"));
        // Selected by its text, so the test does not rely on the position in the list; the id
        // stored for it is 100.
        page.comboBox()->setCurrentIndex(page.comboBox()->findText("SLOVAKIA"));
        QCOMPARE(appSettings().value(AppSettings::key_podCountryId).toInt(), 100);
    }

    void appInfoShowsVersionDeviceAndLicense()
    {
        global.device.setData(NO_DEVICE_LOCAL);
        SettingAppInfo page;
        const QList<QWidget *> rows = page.findChildren<QWidget *>("widget_titleSub");
        // The expected text holds today's date and a fixed version number, which has to follow the
        // application's.
        const QString version = "3.7.10 (" + QDate::currentDate().toString("yyMMdd") + ")";
        QVERIFY(rowTexts(rows.at(0)).contains(version));
        QCOMPARE(rowTexts(rows.at(1)), (QStringList{"", ""}));
        // The page is never shown, so isVisible() would be false throughout. isHidden() tells
        // whether the label itself was hidden.
        QVERIFY(page.licenseLabel()->isHidden());
        QVERIFY(!page.licenseLabel()->text().isEmpty());
        page.licenseButton()->click();
        QVERIFY(!page.licenseLabel()->isHidden());
        QVERIFY(page.showsHideArrow());
        page.licenseButton()->click();
        QVERIFY(page.licenseLabel()->isHidden());
        QVERIFY(!page.showsHideArrow());
    }

    // The device names the second row and gives its version: markup in
    // them is shown as its characters.
    void appInfoShowsTheDeviceTextsAsTyped()
    {
        // Hides the member of the same name: this is the record for global.device, not the fake.
        QJsonObject device = NO_DEVICE_LOCAL;
        device["deviceName"] = "<b>Hall</b> & <i>stage</i>";
        device["deviceVersion"] = "<a href=\"x\">2.0</a>";
        global.device.setData(device);
        SettingAppInfo page;
        const QList<QWidget *> rows = page.findChildren<QWidget *>("widget_titleSub");
        const QList<QLabel *> labels = rows.at(1)->findChildren<QLabel *>();
        QCOMPARE(rowTexts(rows.at(1)), (QStringList{device["deviceName"].toString(), device["deviceVersion"].toString()}));
        // text() returns the markup unchanged even for a label that renders it, so the comparison
        // above is not enough; the format decides what the user sees.
        for (const QLabel *label : labels)
            QCOMPARE(label->textFormat(), Qt::PlainText);
        global.device.setData(NO_DEVICE_LOCAL);
    }
};

LIRK_TEST(TestLocalSettingPages)

#include "tst_localsettingpages.moc"
