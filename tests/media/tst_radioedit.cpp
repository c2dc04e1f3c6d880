// The radio channel editor and the add-channel dialog against the fake
// device: what goes out, what is asked, what is told.
#include "testregistry.h"

#include "core/linker.h"
#include "dialoghook.h"
#include "fakedeviceradio.h"
#include "radio/dialogeditradio.h"
#include "radio/radioedit.h"
#include "testkit.h"
#include "tilefixture.h"
#include "toastprobe.h"
#include "widget/imageradiocheckable.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The tests rely on these positions: tile 0 is My_Home_Stream, tile 1 Garage Band, tile 2
// Night_Owl. Two names carry underscores because the tiles show them as blanks while questions and
// requests keep them.
QJsonArray radioEditChannels()
{
    return {FakeDeviceRadio::channel(11, "My_Home_Stream", "http://127.0.0.1:9/home", 0),
            FakeDeviceRadio::channel(12, "Garage Band", "http://127.0.0.1:9/garage", 1),
            FakeDeviceRadio::channel(13, "Night_Owl", "http://127.0.0.1:9/owl", 0)};
}

// Keeps the order of the array and the raw names, underscores included, so a comparison checks
// both which channels were sent and in what order.
QStringList radioEditNamesOf(const QJsonArray &p_channels)
{
    QStringList names;
    for (const QJsonValue &value : p_channels)
        names << value.toObject().value("radio_nm").toString();
    return names;
}

// Runs the dialog with p_action done on it while it is open; its result.
int radioEditRunDialog(Dialog::DialogEditRadio &p_dialog, std::function<void(Dialog::DialogEditRadio *)> p_action)
{
    // The action has to be queued before exec, which blocks until the dialog closes. The action
    // must therefore bring about the closing itself, by a click, a key or reject.
    DialogHook::answerNext([p_action](QDialog *p_open) { p_action(qobject_cast<Dialog::DialogEditRadio *>(p_open)); });
    return p_dialog.exec();
}

void radioEditFill(Dialog::DialogEditRadio *p_dialog, const QString &p_name, const QString &p_url)
{
    p_dialog->nameField()->setText(p_name);
    p_dialog->urlField()->setText(p_url);
}

} // namespace

// Drives the page and the dialog through their real widgets and judges them by what reaches the
// fake device, by the questions DialogHook has seen and by the toasts. Each test and each data row
// gets a new device with the three channels, so request counts start at zero and a route replaced
// in one test does not carry over to the next.
class TestRadioEdit : public QObject
{
    Q_OBJECT
private:
    FakeDevice *device = nullptr;

    // An empty page sends its request even with false. The answer comes through the event loop, so
    // the tile count is waited for and not read at once.
    void loadPage(RadioEdit &p_page, int p_tiles)
    {
        p_page.requestData(false);
        QTRY_COMPARE(p_page.tileCount(), p_tiles);
    }

private slots:
    void init()
    {
        // Drops answers and seen questions of the previous test, so that seen().at(0) is the first
        // question of this one.
        DialogHook::reset();
        device = new FakeDevice;
        QVERIFY(TileFixture::startDevice(*device));
        FakeDeviceRadio::install(*device);
        FakeDeviceRadio::setUserChannels(*device, radioEditChannels());
    }
    void cleanup()
    {
        // An answer still queued means that a question the test expected was never asked.
        QCOMPARE(DialogHook::pending(), 0);
        delete device;
        TestKit::flushDeletes();
    }

    void listFillsCheckableTilesOnce()
    {
        RadioEdit page;
        loadPage(page, 3);
        const FakeHttpServer::Request request = device->last("get.radio.user.channels.item");
        // Compares the whole body, so an additional key would fail as well.
        QCOMPARE(request.json(), (QJsonObject{{"filter", "etc"}}));
        QVERIFY(request.header("authorization").isEmpty());
        // Underscores become blanks on the tile: "My_Home_Stream" is shown as "My Home Stream".
        QCOMPARE(page.tileAt(0)->getOverlayText(), QString("My Home Stream"));
        QCOMPARE(page.tileAt(2)->getOverlayText(), QString("Night Owl"));
        QCOMPARE(page.tileAt(0)->getHoverMode(), 2);
        QVERIFY(!page.tileAt(1)->isChecked());

        // A later visit keeps what it shows.
        page.requestData(false);
        // Gives an unwanted second request time to arrive; checked at once, the count would be 1
        // in either case.
        QTest::qWait(100);
        QCOMPARE(device->requests("get.radio.user.channels.item").size(), 1);
    }

    // Each reply misses acceptance in one point: a good body under HTTP 500, a missing arr, outs
    // other than OK, or a status that is plain text where an object is expected.
    void listNotAcceptedShowsNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("reply");
        const QJsonArray arr = radioEditChannels();
        QTest::newRow("refused") << 500 << QJsonObject{{"status", QJsonObject{{"outs", "OK"}}}, {"arr", arr}};
        QTest::newRow("no arr") << 200 << QJsonObject{{"status", QJsonObject{{"outs", "OK"}}}};
        QTest::newRow("outs fail") << 200 << QJsonObject{{"status", QJsonObject{{"outs", "FAIL"}}}, {"arr", arr}};
        QTest::newRow("status text") << 200 << QJsonObject{{"status", "OK"}, {"arr", arr}};
    }
    void listNotAcceptedShowsNothing()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, reply);
        device->route("get.radio.user.channels.item", FakeHttpServer::Reply::json(reply, status));
        RadioEdit page;
        page.show();
        page.requestData(false);
        QVERIFY(device->waitFor("get.radio.user.channels.item"));
        // waitFor only shows that the request has arrived. The extra time lets the page handle the
        // reply before the test checks that nothing appeared.
        QTest::qWait(150);
        QCOMPARE(page.tileCount(), 0);
        // A list that is not accepted is passed over silently, unlike a refused delete, which
        // shows a toast.
        QVERIFY(ToastProbe::texts(&page).isEmpty());
        // Still empty: the next visit asks again.
        page.requestData(false);
        // The 2 counts all requests since init, so it stands for one new request after the first.
        QVERIFY(device->waitFor("get.radio.user.channels.item", 2));
    }

    // The first answer is held back 400 ms and the second comes at once, so the answers arrive in
    // reverse order. Both list the same three channels: if the late one were added to the page,
    // there would be six tiles.
    void anEarlierListAnswerIsDropped()
    {
        int calls = 0;
        device->route("get.radio.user.channels.item", [&calls](const FakeHttpServer::Request &) {
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(
                QJsonObject{{"status", QJsonObject{{"outs", "ok"}}}, {"arr", radioEditChannels()}});
            reply.delayMs = ++calls == 1 ? 400 : 0;
            return reply;
        });
        RadioEdit page;
        page.requestData(false);
        QVERIFY(device->waitFor("get.radio.user.channels.item"));
        // Asks again while the first request is still unanswered, which makes the first answer the
        // outdated one.
        page.requestData(true);
        QTRY_COMPARE(page.tileCount(), 3);
        // Must last longer than the 400 ms delay, otherwise the count is read before the late
        // answer is there.
        QTest::qWait(600);
        QCOMPARE(page.tileCount(), 3);
    }

    void aTilesDeleteSendsThatChannelAlone()
    {
        RadioEdit page;
        page.show();
        loadPage(page, 3);
        // Tiles 0 and 1 are checked but the delete button of tile 2 is used: the checks must have
        // no influence on what that button sends.
        page.tileAt(0)->setChecked(true);
        page.tileAt(1)->setChecked(true);
        QSignalSpy changed(Linker::getInstance(), &Linker::signal_changedRadioUserChannel);

        // The answer is queued first because click returns only after the question has been
        // closed.
        DialogHook::answerNext("Confirm");
        page.tileAt(2)->hoverButton("del")->click();
        QCOMPARE(DialogHook::seen().size(), 1);
        QVERIFY(DialogHook::seen().at(0).text.contains("Delete Channel"));
        // The question names the channel as stored, with its underscore, not as the tile shows it.
        QVERIFY(DialogHook::seen().at(0).text.contains("Night_Owl Are you sure you want to delete the channel?"));
        QVERIFY(device->waitFor("set.radio.channel.item.delete"));
        const QJsonArray sent = device->last("set.radio.channel.item.delete").json().value("arr").toArray();
        QCOMPARE(sent.size(), 1);
        const QJsonObject channel = sent.at(0).toObject();
        // QJsonObject returns its keys sorted, so the expected list has to be in alphabetical
        // order too.
        QCOMPARE(channel.keys(), (QStringList{"_id", "country", "favorite", "isSelect", "radio_nm",
                                              "radio_thumbnail_url", "radio_url"}));
        // The id goes back as the number 13; the text "13" would not compare equal.
        QCOMPARE(channel.value("_id"), QJsonValue(13));
        QVERIFY(channel.value("favorite").isDouble());
        QVERIFY(channel.value("isSelect").isBool());
        QCOMPARE(channel.value("radio_nm").toString(), QString("Night_Owl"));

        // An accepted delete raises the signal once and makes the page load its list again. That
        // second request brings the remaining two channels.
        QTRY_COMPARE(changed.size(), 1);
        QVERIFY(device->waitFor("get.radio.user.channels.item", 2));
        QTRY_COMPARE(page.tileCount(), 2);
        QVERIFY(!page.selectAllBox()->isChecked());
        QCOMPARE(radioEditNamesOf(FakeDeviceRadio::userChannels(*device)), (QStringList{"My_Home_Stream", "Garage Band"}));
    }

    void deleteSendsTheCheckedOnes()
    {
        RadioEdit page;
        page.show();
        loadPage(page, 3);
        page.tileAt(2)->setChecked(true);
        page.tileAt(0)->setChecked(true);
        DialogHook::answerNext("Confirm");
        page.deleteButton()->click();
        QVERIFY(DialogHook::seen().at(0).text.contains("Are you sure you want to delete the selected channel?"));
        QVERIFY(device->waitFor("set.radio.channel.item.delete"));
        const QJsonArray sent = device->last("set.radio.channel.item.delete").json().value("arr").toArray();
        // Tile 2 was checked before tile 0, yet the channels go out in the order of the list.
        QCOMPARE(radioEditNamesOf(sent), (QStringList{"My_Home_Stream", "Night_Owl"}));
        QTRY_COMPARE(page.tileCount(), 1);
    }

    // The box passes its state on to the tiles when it changes, but a tile does not change the
    // box.
    void selectAllChecksEveryTileAndNoneAsksNothing()
    {
        RadioEdit page;
        loadPage(page, 3);
        page.selectAllBox()->setChecked(true);
        for (int i = 0; i < 3; ++i)
            QVERIFY(page.tileAt(i)->isChecked());
        // With one tile unchecked the box stays checked. The setChecked(false) that follows is
        // therefore a real change and still reaches the other tiles.
        page.tileAt(1)->setChecked(false);
        QVERIFY(page.selectAllBox()->isChecked());
        page.selectAllBox()->setChecked(false);
        QVERIFY(!page.tileAt(0)->isChecked());

        // Nothing checked: nothing to ask about, nothing sent. The answer
        // only ends a question that should not come.
        DialogHook::answerNext(DialogHook::Reject);
        page.deleteButton()->click();
        QTest::qWait(150);
        QVERIFY(DialogHook::seen().isEmpty());
        // Removes the unused Reject answer, which would otherwise fail the pending check in
        // cleanup.
        DialogHook::reset();
        QCOMPARE(device->requests("set.radio.channel.item.delete").size(), 0);
        // The one request is that of loadPage, so the click did not reload the list either.
        QCOMPARE(device->requests("get.radio.user.channels.item").size(), 1);
    }

    // A list reloaded while the question is open (another delete's answer)
    // renumbers and unchecks the tiles; the channels asked about go.
    void aReloadWhileAskingDeletesTheChannelsAsked_data()
    {
        QTest::addColumn<bool>("flagTileButton");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("tile button") << true << QStringList{"Night_Owl"};
        QTest::newRow("checked tiles") << false << QStringList{"My_Home_Stream", "Night_Owl"};
    }
    // Both rows check tiles 0 and 2 and differ only in the button used. The tile button must send
    // its own channel alone, the page button both checked ones.
    void aReloadWhileAskingDeletesTheChannelsAsked()
    {
        QFETCH(bool, flagTileButton);
        QFETCH(QStringList, expected);
        RadioEdit page;
        page.show();
        loadPage(page, 3);
        page.tileAt(0)->setChecked(true);
        page.tileAt(2)->setChecked(true);

        QJsonArray reloaded = radioEditChannels();
        // The new first channel moves every other one by a place: Night_Owl goes from tile 2 to
        // tile 3, and Garage Band takes place 2. A delete that looked up its tile by position only
        // after the answer would send Garage Band.
        reloaded.prepend(FakeDeviceRadio::channel(10, "Added_Meanwhile", "http://127.0.0.1:9/new", 0));
        bool flagReloaded = false;
        // Runs while the question is open, inside the click further down. The local variables may
        // be captured by reference because that click does not return before the question is
        // closed.
        DialogHook::answerNext([&](QDialog *p_open) {
            FakeDeviceRadio::setUserChannels(*device, reloaded);
            page.requestData(true);
            // The result is kept and verified after the click. A failing QTRY macro would leave
            // this function early, before Confirm is pressed, and the question would stay open.
            flagReloaded = QTest::qWaitFor([&] { return page.tileCount() == 4; });
            TestKit::buttonOf(p_open, "Confirm")->click();
        });
        if (flagTileButton)
            page.tileAt(2)->hoverButton("del")->click();
        else
            page.deleteButton()->click();
        QVERIFY(flagReloaded);
        QVERIFY(device->waitFor("set.radio.channel.item.delete"));
        const QJsonArray sent = device->last("set.radio.channel.item.delete").json().value("arr").toArray();
        QCOMPARE(radioEditNamesOf(sent), expected);
    }

    void aRefusedDeleteKeepsEverything()
    {
        // Replaces the answer installed by init, on this test's device only.
        device->route("set.radio.channel.item.delete", FakeHttpServer::Reply::withStatus(500));
        RadioEdit page;
        page.show();
        loadPage(page, 3);
        page.tileAt(1)->setChecked(true);
        QSignalSpy changed(Linker::getInstance(), &Linker::signal_changedRadioUserChannel);
        DialogHook::answerNext("Confirm");
        page.deleteButton()->click();
        QVERIFY(device->waitFor("set.radio.channel.item.delete"));
        QTRY_COMPARE(ToastProbe::texts(&page), QStringList{"Unable to delete the channel."});
        // After a refusal nothing may look as if the delete had worked: no signal, no reload, and
        // the tile stays checked so that the user can try again.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(page.tileCount(), 3);
        QVERIFY(page.tileAt(1)->isChecked());
        QCOMPARE(device->requests("get.radio.user.channels.item").size(), 1);
    }

    void decliningSendsNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancel") << "Cancel";
        QTest::newRow("close") << "btn_close";
    }
    // Turns down both questions with the same answer, first that of a tile, then that of the page.
    void decliningSendsNothing()
    {
        QFETCH(QString, answer);
        RadioEdit page;
        loadPage(page, 3);
        DialogHook::answerNext(answer);
        page.tileAt(0)->hoverButton("del")->click();
        // The page's delete button asks only when a tile is checked; without this line the second
        // answer would stay queued.
        page.tileAt(1)->setChecked(true);
        DialogHook::answerNext(answer);
        page.deleteButton()->click();
        QCOMPARE(DialogHook::seen().size(), 2);
        QTest::qWait(150);
        QCOMPARE(device->requests("set.radio.channel.item.delete").size(), 0);
    }

    // The dialog.

    void dialogChecksBeforeSending_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("message");
        // The URL is wrong as well, but only the name is reported: the name is checked first, then
        // whether there is a URL, then its form.
        QTest::newRow("no name") << "" << "not a url" << "Please enter the channel name.";
        // Three blanks count as no name, just as two blanks count as no URL in the next row.
        QTest::newRow("blank name") << "   " << "" << "Please enter the channel name.";
        QTest::newRow("no url") << "Jazz" << "  " << "Please enter channel Url.";
        QTest::newRow("bad url") << "Jazz" << "ftp://host/x" << "Please check the channel Url.";
    }
    void dialogChecksBeforeSending()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(QString, message);
        Dialog::DialogEditRadio dialog;
        const int result = radioEditRunDialog(dialog, [&](Dialog::DialogEditRadio *p_open) {
            radioEditFill(p_open, name, url);
            TestKit::buttonOf(p_open, "Confirm")->click();
            QCOMPARE(ToastProbe::texts(p_open), QStringList{message});
            QVERIFY(p_open->isVisible());
            // The message leaves the dialog open, so the test has to end it; exec then returns 0,
            // the value of QDialog::Rejected.
            p_open->reject();
        });
        QCOMPARE(result, 0);
        QTest::qWait(100);
        QCOMPARE(device->requests("set.radio.channel.item.add").size(), 0);
    }

    // What is typed is white; only an empty field shows its grey placeholder.
    void typedTextIsNotGrey()
    {
        Dialog::DialogEditRadio dialog;
        for (QLineEdit *field : {dialog.nameField(), dialog.urlField()}) {
            QCOMPARE(field->palette().color(QPalette::Text), QColor("#777777"));
            // Real key events are used, and the colour is read before and after them, so it has to
            // follow the text and cannot be set once for good.
            QTest::keyClicks(field, "Jazz");
            QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::white));
        }
    }

    void channelUrls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("http host") << "http://radio.example" << true;
        // Port, path, query and fragment may all follow the host.
        QTest::newRow("https port path query") << "https://radio.example:8000/live/stream.mp3?sid=1#top" << true;
        QTest::newRow("trailing slash") << "http://radio.example/live/" << true;
        // The scheme is compared with regard to case, so only the lower-case spelling passes.
        QTest::newRow("capital scheme") << "HTTP://radio.example" << false;
        QTest::newRow("blank inside") << "http://radio example/live" << false;
        QTest::newRow("nothing after slashes") << "http://" << false;
        QTest::newRow("other scheme") << "rtsp://radio.example/live" << false;
        // The whole text has to be a URL; one that merely contains a URL is turned down.
        QTest::newRow("partial") << "see http://radio.example" << false;
    }
    // isChannelUrl is static, so the rule is tested without opening a dialog.
    void channelUrls()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        QCOMPARE(Dialog::DialogEditRadio::isChannelUrl(url), accepted);
    }

    void dialogAddsTheTrimmedChannel()
    {
        Dialog::DialogEditRadio dialog;
        QCOMPARE(dialog.size(), QSize(600, 360));
        QCOMPARE(dialog.nameField()->maxLength(), 30);
        QCOMPARE(dialog.urlField()->maxLength(), 100);
        // This action does not call reject: the dialog has to close by itself once the device has
        // accepted the channel, and exec then returns 1, the value of QDialog::Accepted.
        const int result = radioEditRunDialog(dialog, [](Dialog::DialogEditRadio *p_open) {
            radioEditFill(p_open, "  Late Jazz  ", " http://radio.example/jazz ");
            TestKit::buttonOf(p_open, "Confirm")->click();
        });
        QCOMPARE(result, 1);
        const FakeHttpServer::Request request = device->last("set.radio.channel.item.add");
        // The blanks around both entries are gone, while the one inside "Late Jazz" stays.
        QCOMPARE(request.json(),
                 (QJsonObject{{"channelAddNm", "Late Jazz"}, {"channelAddUrl", "http://radio.example/jazz"}}));
        QVERIFY(request.header("authorization").isEmpty());
        QVERIFY(radioEditNamesOf(FakeDeviceRadio::userChannels(*device)).contains("Late Jazz"));
    }

    void dialogStaysOpenWhenTheDeviceRefuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("flagBroken");
        QTest::addColumn<QString>("message");
        // Night_Owl is among the channels set by init, so the fake device turns it down by itself.
        // "Fresh" is not in use, which is why the second row needs the replaced route.
        QTest::newRow("name in use") << "Night_Owl" << false << QString("이미 사용 중인 채널 이름입니다.");
        QTest::newRow("failure") << "Fresh" << true << QString("Unable to add radio user channel.");
    }
    void dialogStaysOpenWhenTheDeviceRefuses()
    {
        QFETCH(QString, name);
        QFETCH(bool, flagBroken);
        QFETCH(QString, message);
        if (flagBroken)
            device->route("set.radio.channel.item.add", FakeHttpServer::Reply::withStatus(500));
        Dialog::DialogEditRadio dialog;
        const int result = radioEditRunDialog(dialog, [&](Dialog::DialogEditRadio *p_open) {
            radioEditFill(p_open, name, "http://radio.example/x");
            QPushButton *confirm = TestKit::buttonOf(p_open, "Confirm");
            confirm->click();
            // Read directly after the click, before the event loop can deliver the answer. The
            // button is off while the request is under way, which prevents a second one, and comes
            // back on with the message.
            QVERIFY(!confirm->isEnabled());
            QVERIFY(device->waitFor("set.radio.channel.item.add"));
            QTRY_COMPARE(ToastProbe::texts(p_open), QStringList{message});
            QVERIFY(p_open->isVisible());
            QVERIFY(confirm->isEnabled());
            // The entry is kept, so the user can correct it without typing it again.
            QCOMPARE(p_open->nameField()->text(), name);
            p_open->reject();
        });
        QCOMPARE(result, 0);
        // Neither refusal may have added a channel to the three from init.
        QCOMPARE(FakeDeviceRadio::userChannels(*device).size(), 3);
    }

    void returnDoesNothingAndEscapeCloses()
    {
        Dialog::DialogEditRadio dialog;
        const int result = radioEditRunDialog(dialog, [](Dialog::DialogEditRadio *p_open) {
            // Both entries are valid, so a Return that did press Confirm would send a request and
            // show up in the count at the end.
            radioEditFill(p_open, "Jazz", "http://radio.example/jazz");
            p_open->nameField()->setFocus();
            // In a QDialog these keys normally press the default button, even when a line edit has
            // the focus.
            QTest::keyClick(p_open->nameField(), Qt::Key_Return);
            QTest::keyClick(p_open->urlField(), Qt::Key_Enter);
            QVERIFY(p_open->isVisible());
            // QDialog turns Escape into reject, which ends exec with 0.
            QTest::keyClick(p_open, Qt::Key_Escape);
        });
        QCOMPARE(result, 0);
        QTest::qWait(100);
        QCOMPARE(device->requests("set.radio.channel.item.add").size(), 0);
    }
};

LIRK_TEST(TestRadioEdit)
#include "tst_radioedit.moc"
