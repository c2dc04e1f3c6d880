// Putting tracks and videos into the member's cloud playlists: the chooser
// filled from the cloud, the choice handed to the adders by the main
// content, the add and create requests, the new playlist's thumbnail (cover
// download and multipart upload) and the messages on refusal.
#include "testregistry.h"
#include "testkit.h"

#include "core/abstractmaincontent.h"
#include "core/global.h"
#include "core/linker.h"
#include "dialoghook.h"
#include "fakecloud.h"
#include "fakecloudaddplaylist.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedevicefiles.h"
#include "memberfakes.h"
#include "lirktube/proc_addlirktubeinplaylist.h"
#include "login/dialoglogin.h"
#include "core/usertable.h"
#include "widget/dialog_newplaylist.h"
#include "widget/dialog_playlist.h"
#include "music/proc_addtackinplaylist.h"
#include "music/thumbnailupload.h"
#include "requestidspy.h"
#include "toastprobe.h"
#include "widget/imagelabel.h"
#include "widget/onoffwidget.h"

#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

using FakeCloudAddPlaylist::FormPart;

namespace {

// Drives the music and the video adder against a fake cloud and a fake device. A test sets the
// cloud's replies, starts the adder by a direct call, its own signal or Linker's hover-item
// signal, then compares the recorded requests, chooser rows, toasts and signal_myPlaylistChanged.
// Answers to modal dialogs must be queued in DialogHook beforehand, because the call that opens
// such a dialog returns only after it has closed. The login in global, the Linker singleton and
// the DialogHook queue are shared between tests, so the fixture sets up the login and the queue
// afresh each time.
const QString ADDER_TOKEN = QStringLiteral("member-token");
const QString MEMBER = QStringLiteral("member1");

// A section as the routers make it, with the adders it owns.
class AdderSection : public AbstractMainContent
{
public:
    // The code decides which adder reacts to Linker's hover-item signal: the tests pair 1 with
    // op_type 11 for music and 6 with op_type 22 for videos.
    explicit AdderSection(int p_code) { mainMenuCode = p_code; }
    Proc_AddTackInPlayList *musicAdder() const { return proc_addPlaylist_music; }
    Proc_AddLirktubeInPlayList *tubeAdder() const { return proc_addPlaylist_lirktube; }
};

Dialog::Dialog_Playlist *chooserOf(QObject *p_adder)
{
    // The chooser is looked up as a child of the adder, which therefore owns it. It exists before
    // it is first shown, so tests may ask a fresh adder's chooser whether it is visible.
    return p_adder->findChild<Dialog::Dialog_Playlist *>();
}

QList<QPushButton *> adderPlaylistRowsOf(QWidget *p_chooser)
{
    // Rows are recognised by their object name. The "Add a new playlist" row is among them, so a
    // chooser listing two playlists has three rows.
    return p_chooser->findChildren<QPushButton *>("wg_item");
}

QPushButton *rowOf(QWidget *p_chooser, int p_playlistno)
{
    // Returns null while no row carries the number, which lets callers poll with QTRY_VERIFY until
    // the cloud's list has arrived. The new playlist row is found under -1.
    for (QPushButton *row : adderPlaylistRowsOf(p_chooser))
        if (row->property("playlistno").toInt() == p_playlistno)
            return row;
    return nullptr;
}

// The texts the row shows: its name, then its count when that is shown.
QStringList textsOf(QWidget *p_row)
{
    QStringList texts;
    // isVisibleTo tells whether the label would show if the row did, so a label hidden inside the
    // row is skipped even when the chooser itself is closed.
    for (QLabel *label : p_row->findChildren<QLabel *>())
        if (!label->text().isEmpty() && label->isVisibleTo(p_row))
            texts << label->text();
    return texts;
}

QImage coverOf(QWidget *p_row)
{
    // The picture sits in a QLabel nested inside the row's ImageLabel, hence the two lookups. Both
    // results are used unchecked, so the row must have such a label.
    return p_row->findChild<ImageLabel *>()->findChild<QLabel *>()->pixmap(Qt::ReturnByValue).toImage();
}

// A resource picture as a label shows it.
QImage resourceImage(const QString &p_path)
{
    // Loading through QPixmap puts the file through the same conversion as a picture read back
    // from a label, so that the two images can be compared for equality.
    return QPixmap(p_path).toImage();
}

// Answers the next name dialog with p_name typed and confirmed.
void answerName(const QString &p_name)
{
    // Only queues the answer, so it has to be called before whatever opens the dialog. The name is
    // captured by copy because the lambda runs after this function has returned.
    DialogHook::answerNext([p_name](QDialog *p_dialog) {
        p_dialog->findChild<QLineEdit *>()->setText(p_name);
        TestKit::buttonOf(p_dialog, "Confirm")->click();
    });
}

// What every test here stands on: the device (whose file server answers
// covers for any path) and the cloud, with a member logged in.
class AdderFixture : public QObject
{
    Q_OBJECT
protected:
    // Both fakes are created in startFakes and deleted in stopFakes, so each test starts with
    // empty request logs and no routes from the test before.
    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;

    void startFakes()
    {
        // On failure QVERIFY leaves this function, so the next line does not reach for the server
        // of a device that never started.
        QVERIFY(MemberFakes::start(cloud, device, MemberFakes::DeviceFiles));
        installCoverFiles(device->server());
        FakeCloudMember::logIn(MEMBER, ADDER_TOKEN);
        global.windowGeometry = {1000, 800, 100, 50};
        // Tests read DialogHook::seen() by position, so dialogs from an earlier test must be
        // forgotten first.
        DialogHook::reset();
    }

    void stopFakes()
    {
        // An answer still queued means that a dialog the test expected never opened. Tests must
        // therefore queue exactly as many answers as dialogs will appear.
        QCOMPARE(DialogHook::pending(), 0);
        delete device;
        delete cloud;
        // Objects given to deleteLater are destroyed now instead of during the next test, where
        // they could still react to its signals.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// An undefined value leaves the "thumbnails" key out altogether, which is a different case from an
// empty array. The tests need both.
QJsonObject deviceTrack(const QString &p_url, const QJsonValue &p_thumbnails)
{
    QJsonObject track{{"url", p_url}, {"title", "First"}, {"client_id", "31"}, {"type", "music"}};
    if (!p_thumbnails.isUndefined())
        track.insert("thumbnails", p_thumbnails);
    return track;
}

} // namespace

class TestProcAddTrackInPlaylist : public AdderFixture
{
    Q_OBJECT
private slots:
    // As the shell registers it.
    void initTestCase() { AbstractProc_AddInPlayList::setMemberLogin(&Dialog::DialogLogin::askMember); }
    // The login function is set on the class, not on one adder, so it would stay in force for
    // later test classes if it were not taken back here.
    void cleanupTestCase() { AbstractProc_AddInPlayList::setMemberLogin(nullptr); }
    void init() { startFakes(); }
    void cleanup() { stopFakes(); }

    // The playlists are the member's: a guest who asks for the chooser or a
    // new playlist from a track's menu gets the member login first, and
    // nothing goes to the cloud unless the login succeeded.
    void aGuestIsAskedToLogInFirst_data()
    {
        QTest::addColumn<bool>("flagNewPlaylist");
        QTest::addColumn<bool>("flagLogsIn");
        QTest::newRow("chooser, login closed") << false << false;
        QTest::newRow("chooser, logged in") << false << true;
        QTest::newRow("new playlist, login closed") << true << false;
        QTest::newRow("new playlist, logged in") << true << true;
    }
    void aGuestIsAskedToLogInFirst()
    {
        QFETCH(bool, flagNewPlaylist);
        QFETCH(bool, flagLogsIn);
        FakeCloudAddPlaylist::serveMusicPlaylists(*cloud, ADDER_TOKEN, QJsonArray());
        // startFakes has logged the member in, so the guest has to be made here, before the adder
        // is used.
        FakeCloudMember::logOut();
        AdderSection section(1);
        Proc_AddTackInPlayList *adder = section.musicAdder();
        adder->setTrackJsonArray(QJsonArray{deviceTrack("/mnt/usb/a.flac", QJsonArray())});
        // This answer is for the login, the first dialog to open. A name answer queued later goes
        // to the second one, since answers are used in the order in which dialogs appear.
        DialogHook::answerNext([flagLogsIn](QDialog *p_login) {
            if (!flagLogsIn) {
                p_login->reject();
                return;
            }
            FakeCloudMember::logIn(MEMBER, ADDER_TOKEN);
            p_login->accept();
        });
        if (flagNewPlaylist) {
            // Queued only when the login succeeds. After a closed login no name dialog opens, and
            // the leftover answer would fail the pending() check in stopFakes.
            if (flagLogsIn)
                answerName("Evening");
            emit adder->signal_playlistClicked(-1);
        } else {
            emit Linker::getInstance()->signal_clickedHoverItem(
                "addPlayList", QJsonObject{{"op_type", 11}, {"op_data", QJsonArray()},
                                           {"music_plylist_add", QJsonArray{deviceTrack("/mnt/usb/a.flac", QJsonArray())}}});
        }
        QCOMPARE(DialogHook::seen().value(0).className, QString("Dialog::DialogLogin"));
        if (!flagLogsIn) {
            // The absence of a request cannot be waited for, so a request sent by mistake is given
            // time to arrive before the log is checked.
            QTest::qWait(100);
            QCOMPARE(DialogHook::seen().size(), 1);
            QVERIFY(!chooserOf(adder)->isVisible());
            QVERIFY(cloud->server().requests().isEmpty());
            return;
        }
        if (flagNewPlaylist) {
            QCOMPARE(DialogHook::seen().value(1).className, QString("Dialog::Dialog_NewPlaylist"));
            QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/create"));
        } else {
            QVERIFY(chooserOf(adder)->isVisible());
            QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist"));
        }
    }

    // The login runs its own event loop, and pages answer a login by
    // reloading: an adder, or the page that holds it and the login, gone
    // by the time the login returns is never used.
    void aPageGoneDuringTheLoginIsNotUsed_data()
    {
        QTest::addColumn<QString>("gone");
        QTest::newRow("adder") << "adder";
        QTest::newRow("page") << "page";
        QTest::newRow("page, on the login's signal") << "page on signal";
    }
    void aPageGoneDuringTheLoginIsNotUsed()
    {
        QFETCH(QString, gone);
        FakeCloudAddPlaylist::serveMusicPlaylists(*cloud, ADDER_TOKEN, QJsonArray());
        FakeCloudMember::install(*cloud);
        // The account is stored with the digest of the password, while the dialog below has the
        // plain word typed into it.
        FakeCloudMember::setLogin(*cloud, "ann@member.invalid", UserTable::passwordDigest("pass"), MEMBER, ADDER_TOKEN);
        FakeCloudMember::logOut();
        // A QPointer turns null when its object is destroyed. The section owns the adder, so
        // deleting the section clears both pointers, while deleting the adder leaves the section
        // alive.
        QPointer<AdderSection> section = new AdderSection(1);
        QPointer<Proc_AddTackInPlayList> adder = section->musicAdder();
        adder->setTrackJsonArray(QJsonArray{deviceTrack("/mnt/usb/a.flac", QJsonArray())});
        QPointer<QDialog> login;
        QMetaObject::Connection onLogin;
        DialogHook::answerNext([&](QDialog *p_login) {
            login = p_login;
            if (gone == "page on signal") {
                // Deletes the page while signal_logined is still being emitted, so the login
                // dialog goes away inside its own login. The connection is kept because Linker
                // outlives the test: without the disconnect below, the lambda would stay connected
                // with references to locals that are gone.
                onLogin = connect(Linker::getInstance(), &Linker::signal_logined, this, [&] { delete section.data(); });
                p_login->findChildren<QLineEdit *>().at(0)->setText("ann@member.invalid");
                p_login->findChildren<QLineEdit *>().at(1)->setText("pass");
                // Nothing for the credential store to keep.
                p_login->findChild<OnOffWidget *>()->setValue(false);
                p_login->findChild<QPushButton *>("btn_login")->click();
                return;
            }
            FakeCloudMember::logIn(MEMBER, ADDER_TOKEN);
            if (gone == "adder") {
                delete adder.data();
                p_login->accept();
            } else {
                // The login dialog belongs to the page and dies with it, so accept() must not be
                // called on it here, unlike in the adder case.
                delete section.data();
            }
        });
        emit Linker::getInstance()->signal_clickedHoverItem(
            "addPlayList", QJsonObject{{"op_type", 11}, {"op_data", QJsonArray()},
                                       {"music_plylist_add", QJsonArray{deviceTrack("/mnt/usb/a.flac", QJsonArray())}}});
        disconnect(onLogin);
        QCOMPARE(DialogHook::seen().value(0).className, QString("Dialog::DialogLogin"));
        // Shows that the login did succeed, so the missing request further down is due to the
        // adder being gone and not to a guest being turned away.
        QVERIFY(!global.user.getAccessToken().isEmpty());
        QVERIFY(!adder);
        // Both sides are false when only the adder went, because the section must then survive,
        // and true in the two page cases.
        QCOMPARE(!section, gone != "adder");
        QVERIFY(!login);
        // Nothing was asked for the adder that went.
        QTest::qWait(100);
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3, "/playlist").size(), 0);
        // Frees the section that survives the adder case. In the page cases the pointer is already
        // null and the delete does nothing.
        delete section.data();
    }

    void chooserListsTheMembersPlaylists()
    {
        const QString coverPath = "/covers/road.jpg";
        // Four playlists, of which two are incomplete: 14 has no "thumbnails" key and 15 has no
        // name. 13 has the key with an empty array, which counts as complete.
        FakeCloudAddPlaylist::serveMusicPlaylists(
            *cloud, ADDER_TOKEN,
            QJsonArray{QJsonObject{{"id", 12}, {"name", "Road"}, {"totalcount", 7},
                                   {"thumbnails", QJsonArray{QJsonObject{{"url", device->server().baseUrl() + coverPath}}}}},
                       QJsonObject{{"id", 13}, {"name", "No cover"}, {"totalcount", 0}, {"thumbnails", QJsonArray()}},
                       QJsonObject{{"id", 14}, {"name", "Lacks thumbnails"}, {"totalcount", 2}},
                       QJsonObject{{"id", 15}, {"thumbnails", QJsonArray()}, {"totalcount", 2}}});
        Proc_AddTackInPlayList adder;
        adder.showDlgOfPlaylist();
        Dialog::Dialog_Playlist *chooser = chooserOf(&adder);
        QVERIFY(chooser->isVisible());

        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist"));
        const FakeHttpServer::Request request = cloud->last(FakeCloud::LegacyV3, "/playlist");
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.rawQuery, QString("page=0&size=50"));
        QCOMPARE(request.json(), (QJsonObject{{"local_ip", device->ip()}, {"mac_address", global.device.getDeviceID()}}));
        // Three rows come from the four playlists: the fixed new playlist row, 12 and 13. The
        // incomplete 14 and 15 are left out without spoiling the rest of the list.
        QTRY_COMPARE(adderPlaylistRowsOf(chooser).size(), 3);

        const QList<QPushButton *> rows = adderPlaylistRowsOf(chooser);
        QCOMPARE(rows.at(0)->property("playlistno").toInt(), -1);
        QCOMPARE(textsOf(rows.at(0)), QStringList{"Add a new playlist"});
        QCOMPARE(coverOf(rows.at(0)), resourceImage(":/images/playlist_add_ico.png"));
        QCOMPARE(rows.at(1)->property("playlistno").toInt(), 12);
        QCOMPARE(textsOf(rows.at(1)), (QStringList{"Road", "7Song"}));
        QCOMPARE(textsOf(rows.at(2)), (QStringList{"No cover", "0Song"}));
        QCOMPARE(coverOf(rows.at(2)), resourceImage(":/images/def_mus_60.png"));
        // The cover comes from the playlist's thumbnail address.
        QVERIFY(device->server().waitFor(coverPath));
        // The row is listed before its cover has been downloaded, so the picture is polled until
        // it is no longer the default one.
        QTRY_VERIFY(coverOf(rows.at(1)) != resourceImage(":/images/def_mus_60.png"));
    }

    void chooserReloadKeepsOnlyTheNewestList()
    {
        int served = 0;
        cloud->route(FakeCloud::LegacyV3, "/playlist", [&served](const FakeHttpServer::Request &) {
            // The first list arrives after the second.
            auto reply = FakeHttpServer::Reply::json(QJsonObject{
                {"playlists", QJsonArray{QJsonObject{{"id", 20 + served}, {"name", "List"}, {"totalcount", 1},
                                                     {"thumbnails", QJsonArray()}}}}});
            // The id above is built before served++ runs, so the first request gets list 20 after
            // 300 ms and the second gets list 21 at once.
            reply.delayMs = served++ == 0 ? 300 : 0;
            return reply;
        });
        Proc_AddTackInPlayList adder;
        adder.showDlgOfPlaylist();
        // The first request must have reached the cloud before the second is made, or it would not
        // be certain which of them is served the delayed list 20.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist"));
        adder.showDlgOfPlaylist();
        Dialog::Dialog_Playlist *chooser = chooserOf(&adder);
        QTRY_VERIFY(rowOf(chooser, 21));
        // List 21 shows up while list 20 is still on its way. Only when no request is pending can
        // the rows prove that the late list was dropped; checked earlier, the test would pass
        // whatever became of it.
        QTRY_VERIFY(RequestIdSpy::pendingOf(chooser) == 0);
        QCOMPARE(adderPlaylistRowsOf(chooser).size(), 2);
        QVERIFY(!rowOf(chooser, 20));
    }

    void failedChooserListKeepsTheNewPlaylistRow()
    {
        // The playlists are served for a different token, so the member's own request is refused.
        FakeCloudAddPlaylist::serveMusicPlaylists(*cloud, "another-token", FakeCloudMember::makePlaylists(3));
        Proc_AddTackInPlayList adder;
        adder.showDlgOfPlaylist();
        // Zero pending requests would also be true before the request has gone out, so its arrival
        // at the cloud is required first.
        QTRY_VERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist")
                    && RequestIdSpy::pendingOf(chooserOf(&adder)) == 0);
        QCOMPARE(adderPlaylistRowsOf(chooserOf(&adder)).size(), 1);
    }

    void rowClickReportsTheNumberAndHides()
    {
        FakeCloudAddPlaylist::serveMusicPlaylists(
            *cloud, ADDER_TOKEN, QJsonArray{QJsonObject{{"id", 12}, {"name", "Road"}, {"totalcount", 7}, {"thumbnails", QJsonArray()}}});
        Proc_AddTackInPlayList adder;
        QSignalSpy clicked(&adder, &Proc_AddTackInPlayList::signal_playlistClicked);
        // The second round opens the chooser again after a click has hidden it, so this also
        // covers reuse of the same dialog.
        for (int playlistno : {12, -1}) {
            adder.showDlgOfPlaylist();
            Dialog::Dialog_Playlist *chooser = chooserOf(&adder);
            // Row 12 is awaited in both rounds, even when -1 is clicked, so that the click falls
            // on a chooser whose list has loaded.
            QTRY_VERIFY(rowOf(chooser, 12));
            rowOf(chooser, playlistno)->click();
            QVERIFY(!chooser->isVisible());
            // 1 is QDialog::Accepted. takeFirst on the next line empties the spy, so the second
            // round reads its own click and not the first one's.
            QCOMPARE(chooser->result(), 1);
            QCOMPARE(clicked.takeFirst().at(0).toInt(), playlistno);
        }
    }

    void choiceAboveZeroAddsTheTracks()
    {
        FakeCloudAddPlaylist::serveMusicPlaylists(
            *cloud, ADDER_TOKEN, QJsonArray{QJsonObject{{"id", 12}, {"name", "Road"}, {"totalcount", 7}, {"thumbnails", QJsonArray()}}});
        FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyV3, "/playlist/12/track/add", ADDER_TOKEN,
                                          QJsonObject{{"result", "SUCCESS"}});
        AdderSection section(1);
        const QJsonArray tracks{deviceTrack("/mnt/usb/a.flac", QJsonArray()), deviceTrack("/mnt/usb/b.flac", QJsonArray())};
        // The adder is not called directly: the section has to recognise the signal, hand over the
        // tracks and open the chooser itself.
        emit Linker::getInstance()->signal_clickedHoverItem(
            "addPlayList", QJsonObject{{"op_type", 11}, {"op_data", QJsonArray()}, {"music_plylist_add", tracks}});
        Dialog::Dialog_Playlist *chooser = chooserOf(section.musicAdder());
        QVERIFY(chooser->isVisible());
        QTRY_VERIFY(rowOf(chooser, 12));

        QSignalSpy changed(Linker::getInstance(), &Linker::signal_myPlaylistChanged);
        rowOf(chooser, 12)->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/12/track/add"));
        const FakeHttpServer::Request request = cloud->last(FakeCloud::LegacyV3, "/playlist/12/track/add");
        QCOMPARE(request.header("Authorization"), ("Bearer " + ADDER_TOKEN).toUtf8());
        // The tracks must arrive at the cloud exactly as the signal carried them, both of them and
        // in the same order.
        QCOMPARE(request.json(), (QJsonObject{{"local_ip", device->ip()},
                                              {"mac_address", global.device.getDeviceID()},
                                              {"tracks", tracks}}));
        // The change is announced only after the cloud's reply, later than the arrival of the
        // request awaited above, hence the polling.
        QTRY_COMPARE(changed.count(), 1);
        QVERIFY(ToastProbe::texts(section.musicAdder()).isEmpty());
    }

    void choiceOfZeroOrLessAsksForAName_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("new playlist row") << -1;
        // 0 is not a playlist number: only numbers above it add to an existing playlist, so 0
        // takes the same way as the -1 of the new playlist row.
        QTest::newRow("zero") << 0;
    }
    void choiceOfZeroOrLessAsksForAName()
    {
        QFETCH(int, choice);
        AdderSection section(1);
        Proc_AddTackInPlayList *adder = section.musicAdder();
        adder->setTrackJsonArray(QJsonArray{deviceTrack("/mnt/usb/a.flac", QJsonArray())});
        QSignalSpy named(adder, &Proc_AddTackInPlayList::signal_newPlaylistNameEdited);
        answerName("Evening");
        emit adder->signal_playlistClicked(choice);
        QCOMPARE(DialogHook::seen().value(0).className, QString("Dialog::Dialog_NewPlaylist"));
        QCOMPARE(named.count(), 1);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/create"));
        // Guards against zero being taken for a playlist, which would have sent the tracks to
        // "/playlist/0/track/add".
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3, "/playlist/0/track/add").size(), 0);
        QCOMPARE(cloud->last(FakeCloud::LegacyV3, "/playlist/create").json().value("playlist").toObject().value("name"),
                 QJsonValue("Evening"));
    }

    void nameDialogAcceptsOnlyATypedName()
    {
        Proc_AddTackInPlayList adder;
        QSignalSpy named(&adder, &Proc_AddTackInPlayList::signal_newPlaylistNameEdited);
        // The findings are carried out of the lambda and compared afterwards, because a failing
        // QCOMPARE inside it would only leave the lambda and not the test.
        bool openAfterEmpty = false;
        bool openAfterReturn = false;
        QStringList toasts;
        int maxLength = 0;
        DialogHook::answerNext([&](QDialog *p_dialog) {
            auto *lineEdit = p_dialog->findChild<QLineEdit *>();
            maxLength = lineEdit->maxLength();
            TestKit::buttonOf(p_dialog, "Confirm")->click();
            openAfterEmpty = p_dialog->isVisible();
            toasts = ToastProbe::texts(p_dialog);
            lineEdit->setText("Night");
            // Return in the text field must not confirm, even with a valid name in it; only the
            // button does.
            QTest::keyClick(lineEdit, Qt::Key_Return);
            openAfterReturn = p_dialog->isVisible();
            // Blanks are a name as typed.
            lineEdit->setText("  ");
            TestKit::buttonOf(p_dialog, "Confirm")->click();
        });
        adder.showDlgOfNewPlaylist();
        QVERIFY(openAfterEmpty);
        QCOMPARE(toasts, QStringList{"Please enter a playlist name."});
        QVERIFY(openAfterReturn);
        QCOMPARE(maxLength, 30);
        // One signal after three attempts: neither the empty name nor the Return key announced
        // anything. The last attempt, two blanks, comes through untrimmed.
        QCOMPARE(named.count(), 1);
        QCOMPARE(named.at(0).at(0).toString(), QString("  "));
        // The dialog lives only while it asks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!adder.findChild<Dialog::Dialog_NewPlaylist *>());
    }

    void nameDialogClosedSaysNothing()
    {
        Proc_AddTackInPlayList adder;
        QSignalSpy named(&adder, &Proc_AddTackInPlayList::signal_newPlaylistNameEdited);
        DialogHook::answerNext([](QDialog *p_dialog) {
            // A valid name is typed first, so the silence below comes from the Escape key and not
            // from an empty field.
            p_dialog->findChild<QLineEdit *>()->setText("Night");
            QTest::keyClick(p_dialog, Qt::Key_Escape);
        });
        adder.showDlgOfNewPlaylist();
        QCOMPARE(named.count(), 0);
    }

    void newPlaylistWithThumbnail_data()
    {
        QTest::addColumn<QJsonValue>("thumbnails");
        QTest::addColumn<int>("coverStatus");
        QTest::addColumn<int>("uploadedSize"); // 0: nothing uploaded
        const QJsonArray cover{QJsonObject{{"url", "/covers/album_5.jpg"}}};
        // The size tells the two cover rows apart: a downloaded cover is uploaded at 300 by 300,
        // while a refused one does not stop the upload but leads to a 200 by 200 picture instead.
        QTest::newRow("device cover") << QJsonValue(cover) << 200 << 300;
        QTest::newRow("cover refused") << QJsonValue(cover) << 404 << 200;
        QTest::newRow("empty thumbnails") << QJsonValue(QJsonArray()) << 200 << 0;
        // The undefined value makes deviceTrack leave the key out, so a track without "thumbnails"
        // must behave like one with an empty array.
        QTest::newRow("no thumbnails") << QJsonValue(QJsonValue::Undefined) << 200 << 0;
    }
    void newPlaylistWithThumbnail()
    {
        QFETCH(QJsonValue, thumbnails);
        QFETCH(int, coverStatus);
        QFETCH(int, uploadedSize);
        // Replaces, for this one path, the picture that the device would otherwise serve for any
        // cover.
        if (coverStatus != 200)
            device->server().route("/covers/album_5.jpg", FakeHttpServer::Reply::withStatus(coverStatus));
        FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyV3, "/playlist/create", ADDER_TOKEN,
                                          QJsonObject{{"result", "success"}});
        FakeCloudAddPlaylist::serveThumbnailUpload(*cloud, ADDER_TOKEN);
        // Only the first track has a cover to offer, and it alone decides the thumbnail. Its url
        // holds a space and a plus sign, to show up any escaping on the way to the upload.
        const QJsonArray tracks{deviceTrack("/mnt/usb/Music/a b+c.flac", thumbnails), deviceTrack("/mnt/usb/x.flac", QJsonArray())};

        Proc_AddTackInPlayList adder;
        adder.setTrackJsonArray(tracks);
        QSignalSpy changed(Linker::getInstance(), &Linker::signal_myPlaylistChanged);
        adder.requestNewPlaylistTrack("Evening & more");
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/create"));
        // The cover is asked for before the playlist is created, so its request is already logged
        // when the create request arrives. The 404 row counts 1 as well, for a refused cover has
        // still been requested once.
        QCOMPARE(device->server().count("/covers/album_5.jpg"), uploadedSize ? 1 : 0);

        const FakeHttpServer::Request create = cloud->last(FakeCloud::LegacyV3, "/playlist/create");
        QCOMPARE(create.header("Authorization"), ("Bearer " + ADDER_TOKEN).toUtf8());
        QJsonObject playlist = create.json().value("playlist").toObject();
        // take() removes the key after reading it. Its value differs from run to run, so only its
        // form of 13 digits is checked, and the remaining object can then be compared whole.
        QVERIFY(QRegularExpression("^[0-9]{13}$").match(playlist.take("local_key").toString()).hasMatch());
        QCOMPARE(playlist, (QJsonObject{{"isFavorite", false}, {"isFavoriteTrack", false}, {"memo", ""},
                                        {"name", "Evening & more"}, {"share", "2"}, {"tags", ""}, {"star", 0},
                                        {"totalcount", 0}, {"tracks", tracks}}));
        QCOMPARE(create.json().value("mac_address").toString(), global.device.getDeviceID());

        QTRY_COMPARE(changed.count(), 1);
        const QList<FakeHttpServer::Request> uploads = cloud->requests(FakeCloud::LegacyV3, "/file/trackthumbnail");
        if (!uploadedSize) {
            QTest::qWait(50);
            QCOMPARE(uploads.size(), 0);
            return;
        }
        // The upload has reached the cloud by the time the change is announced, so the list could
        // be read above without further waiting.
        QCOMPARE(uploads.size(), 1);
        const FakeHttpServer::Request upload = uploads.first();
        QCOMPARE(upload.header("Authorization"), ("Bearer " + ADDER_TOKEN).toUtf8());
        QVERIFY(upload.header("Content-Type").startsWith("multipart/form-data; charset=utf-8; boundary=\""));
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
                    .match(FakeCloudAddPlaylist::boundaryOf(upload))
                    .hasMatch());
        const QList<FormPart> parts = FakeCloudAddPlaylist::multipartParts(upload);
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts.at(0).name, QByteArray("playUrl"));
        // The url stands in the part as plain bytes: the space and the plus sign are neither
        // percent-encoded nor swapped.
        QCOMPARE(parts.at(0).body, QByteArray("/mnt/usb/Music/a b+c.flac"));
        QCOMPARE(parts.at(1).name, QByteArray("macAddress"));
        QCOMPARE(parts.at(1).body, global.device.getDeviceID().toUtf8());
        QCOMPARE(parts.at(2).name, QByteArray("file"));
        QVERIFY(QRegularExpression("^[0-9]{13}\\.jpg$").match(parts.at(2).fileName).hasMatch());
        QCOMPARE(parts.at(2).contentType, QByteArray("multipart/form-data"));
        const QImage uploaded = QImage::fromData(parts.at(2).body, "JPG");
        QCOMPARE(uploaded.size(), QSize(uploadedSize, uploadedSize));
        // The picture passes through a file on disk, which is removed some time after the upload
        // has arrived, so its absence is polled for.
        QTRY_VERIFY(TestKit::leftThumbnailFiles().isEmpty());
    }

    void twoCreationsWaitingForCoversKeepTheirNames()
    {
        // Holds back the first creation's cover for 200 ms, so the second creation starts, with
        // other tracks set on the same adder, while the first is still waiting.
        device->server().route("/covers/slow.jpg", [](const FakeHttpServer::Request &p_request) {
            auto reply = FakeHttpServer::Reply::bytes(fakeCoverPicture(p_request.path), "image/jpeg");
            reply.delayMs = 200;
            return reply;
        });
        FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyV3, "/playlist/create", ADDER_TOKEN,
                                          QJsonObject{{"result", "success"}});
        FakeCloudAddPlaylist::serveThumbnailUpload(*cloud, ADDER_TOKEN);
        Proc_AddTackInPlayList adder;
        adder.setTrackJsonArray({deviceTrack("/a.flac", QJsonArray{QJsonObject{{"url", "/covers/slow.jpg"}}})});
        adder.requestNewPlaylistTrack("First");
        // Replaces the adder's tracks during that wait. Were name and tracks read only when the
        // cover arrives, "First" would be created with "/b.flac".
        adder.setTrackJsonArray({deviceTrack("/b.flac", QJsonArray{QJsonObject{{"url", "/covers/fast.jpg"}}})});
        adder.requestNewPlaylistTrack("Second");
        // Two uploads mean that both creations have got past their cover, so both create requests
        // can be expected in the log.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/file/trackthumbnail", 2));
        // Keyed by name because the order of arrival does not matter: the second creation may well
        // overtake the delayed first one.
        QMap<QString, QString> firstUrlByName;
        for (const FakeHttpServer::Request &create : cloud->requests(FakeCloud::LegacyV3, "/playlist/create")) {
            const QJsonObject playlist = create.json().value("playlist").toObject();
            firstUrlByName.insert(playlist.value("name").toString(),
                                  playlist.value("tracks").toArray().first().toObject().value("url").toString());
        }
        QCOMPARE(firstUrlByName, (QMap<QString, QString>{{"First", "/a.flac"}, {"Second", "/b.flac"}}));
    }

    void noPendingTracksSendNothing()
    {
        Proc_AddTackInPlayList adder;
        // No tracks were set on this adder, so the creation must end quietly: no cover request, no
        // playlist and no toast.
        adder.requestNewPlaylistTrack("Evening");
        QTest::qWait(50);
        QCOMPARE(cloud->server().requests().size(), 0);
        QCOMPARE(device->server().requests().size(), 0);
        QVERIFY(ToastProbe::texts(&adder).isEmpty());
    }

    void refusalsAreToldWithTheCloudsOrTheDefaultText_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        const QString add = "/playlist/12/track/add";
        const QString create = "/playlist/create";
        QTest::newRow("add refused") << add << QJsonObject{{"result", "fail"}} << 200
                                     << "It cannot be added to the playlist.";
        QTest::newRow("add refused with message") << add << QJsonObject{{"result", "fail"}, {"message", "Playlist full"}}
                                                  << 200 << "Playlist full";
        // The cloud's message counts only in a successful HTTP reply. With status 500 it is
        // ignored and the default text is shown.
        QTest::newRow("add failed") << add << QJsonObject{{"message", "Server says"}} << 500
                                    << "It cannot be added to the playlist.";
        // An empty message is treated like a missing one, or the toast would have no text.
        QTest::newRow("create refused") << create << QJsonObject{{"result", "fail"}, {"message", ""}} << 200
                                        << "You cannot create a playlist.";
        QTest::newRow("create refused with message") << create << QJsonObject{{"result", "no"}, {"message", "Taken"}}
                                                     << 200 << "Taken";
    }
    void refusalsAreToldWithTheCloudsOrTheDefaultText()
    {
        QFETCH(QString, path);
        QFETCH(QJsonObject, reply);
        QFETCH(int, status);
        QFETCH(QString, toast);
        FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyV3, path, ADDER_TOKEN, reply, status);
        Proc_AddTackInPlayList adder;
        adder.setTrackJsonArray({deviceTrack("/a.flac", QJsonArray())});
        QSignalSpy changed(Linker::getInstance(), &Linker::signal_myPlaylistChanged);
        // The served path also picks the call under test, so one body covers adding and creating,
        // each with its own default text.
        if (path.endsWith("/add"))
            adder.requestAddPlaylistTrack(12);
        else
            adder.requestNewPlaylistTrack("Evening");
        QTRY_COMPARE(ToastProbe::texts(&adder), QStringList{toast});
        QCOMPARE(changed.count(), 0);
        // The tracks stay for another try.
        QCOMPARE(adder.getTrackJsonArray().size(), 1);
    }
};

LIRK_TEST(TestProcAddTrackInPlaylist)

class TestProcAddLirktubeInPlaylist : public AdderFixture
{
    Q_OBJECT
private slots:
    void init() { startFakes(); }
    void cleanup() { stopFakes(); }

    void chooserListsTheMembersLirkTubePlaylists()
    {
        FakeCloudAddPlaylist::serveTubePlaylists(
            *cloud, ADDER_TOKEN,
            QJsonArray{QJsonObject{{"no", 41}, {"title", "Mixes"}, {"totalcount", 3}, {"coverimg", ""}, {"type", "youtube"}},
                       QJsonObject{{"no", 42}, {"title", "No cover key"}, {"totalcount", 3}, {"type", "youtube"}},
                       QJsonObject{{"no", 43}, {"title", "Music list"}, {"totalcount", 3}, {"coverimg", ""}, {"type", "music"}}});
        Proc_AddLirktubeInPlayList adder;
        adder.showDlgOfPlaylist();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, "/playlist/fetch"));
        const FakeHttpServer::Request request = cloud->last(FakeCloud::LegacyMod, "/playlist/fetch");
        QCOMPARE(request.rawQuery, QString("range_start=0&range_end=50"));
        QCOMPARE(request.form().queryItemValue("type"), QString("youtube"));
        QCOMPARE(request.form().queryItemValue("username"), MEMBER);
        Dialog::Dialog_Playlist *chooser = chooserOf(&adder);
        QVERIFY(chooser->isVisible());
        // Two rows are the new playlist row and 41. The count is polled because the reply comes
        // after the request seen above.
        QTRY_COMPARE(adderPlaylistRowsOf(chooser).size(), 2);
        QCOMPARE(textsOf(rowOf(chooser, 41)), (QStringList{"Mixes", "3Song"}));
    }

    void choicesAddOrCreateWithTheVideo_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("path");
        QTest::newRow("playlist") << 41 << "/playlist/track/insert";
        QTest::newRow("new playlist row") << -1 << "/playlist/new";
    }
    void choicesAddOrCreateWithTheVideo()
    {
        QFETCH(int, choice);
        QFETCH(QString, path);
        FakeCloudAddPlaylist::serveTubePlaylists(
            *cloud, ADDER_TOKEN,
            QJsonArray{QJsonObject{{"no", 41}, {"title", "Mixes"}, {"totalcount", 3}, {"coverimg", ""}, {"type", "youtube"}}});
        // The change is served from LegacyModBeta, while the list comes from LegacyMod, so the
        // adder has to use a different address for each.
        FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyModBeta, path, ADDER_TOKEN, QJsonObject{{"result", "Success"}});
        // The plus, ampersand and equals signs have a meaning of their own in a form body. Left
        // unescaped, the url would be cut at "&t=1" and its plus could be read as a blank.
        const QString playUrl = "https://tube.invalid/watch?v=a+b&t=1";
        AdderSection section(6);
        QSignalSpy changed(Linker::getInstance(), &Linker::signal_myPlaylistChanged);
        emit Linker::getInstance()->signal_clickedHoverItem(
            "addPlayList", QJsonObject{{"op_type", 22}, {"op_data", QJsonArray()}, {"playurl", playUrl}});
        Dialog::Dialog_Playlist *chooser = chooserOf(section.tubeAdder());
        QTRY_VERIFY(rowOf(chooser, 41));
        // Only the new playlist row opens the name dialog. For row 41 the queued answer would be
        // left over and fail the cleanup.
        if (choice < 0)
            answerName("Evening & more");
        rowOf(chooser, choice)->click();

        QVERIFY(cloud->waitFor(FakeCloud::LegacyModBeta, path));
        const FakeHttpServer::Request request = cloud->last(FakeCloud::LegacyModBeta, path);
        QCOMPARE(request.header("Authorization"), ("Bearer " + ADDER_TOKEN).toUtf8());
        const QUrlQuery form = request.form();
        QCOMPARE(form.queryItemValue("playurl", QUrl::FullyDecoded), playUrl);
        QCOMPARE(form.queryItemValue("username"), MEMBER);
        // An existing playlist is named by its number alone, while a new one needs a title and the
        // type that lets the chooser list it later.
        if (choice > 0) {
            QCOMPARE(form.queryItemValue("playlistno"), QString("41"));
        } else {
            QCOMPARE(form.queryItemValue("title", QUrl::FullyDecoded), QString("Evening & more"));
            QCOMPARE(form.queryItemValue("type"), QString("youtube"));
        }
        QTRY_COMPARE(changed.count(), 1);
        QVERIFY(ToastProbe::texts(section.tubeAdder()).isEmpty());
    }

    // Whatever keeps the video out is told; nothing reloads.
    void refusalsAreTold_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<int>("status"); // -1: the connection drops; 0: the cloud has no address
        QTest::addColumn<QString>("toast");
        const QString create = "/playlist/new";
        const QString add = "/playlist/track/insert";
        const QString failed = "Unable to add to Playlist.";
        QTest::newRow("refused") << create << QJsonObject{{"result", "fail"}} << 200 << failed;
        QTest::newRow("refused with message") << create << QJsonObject{{"result", "fail"}, {"message", "Already there"}}
                                              << 200 << "Already there";
        // As with tracks, a message in a failed HTTP reply is not shown; the default text takes
        // its place.
        QTest::newRow("failed with message") << create << QJsonObject{{"message", "Server says"}} << 500 << failed;
        QTest::newRow("not found") << create << QJsonObject() << 404 << failed;
        QTest::newRow("dropped") << create << QJsonObject() << -1 << failed;
        QTest::newRow("no cloud address") << create << QJsonObject() << 0 << failed;
        QTest::newRow("add refused") << add << QJsonObject{{"result", "fail"}} << 200 << failed;
        QTest::newRow("add unauthorised") << add << QJsonObject() << 401 << failed;
        QTest::newRow("add dropped") << add << QJsonObject() << -1 << failed;
        QTest::newRow("add without cloud address") << add << QJsonObject() << 0 << failed;
    }
    void refusalsAreTold()
    {
        QFETCH(QString, path);
        QFETCH(QJsonObject, reply);
        QFETCH(int, status);
        QFETCH(QString, toast);
        // The status column picks one of three failures: below zero the connection drops without a
        // reply, above zero the cloud answers with that status, and zero takes away the cloud's
        // address so that no request can be sent.
        if (status < 0)
            cloud->route(FakeCloud::LegacyModBeta, path, FakeHttpServer::Reply::drop());
        else if (status > 0)
            FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyModBeta, path, ADDER_TOKEN, reply, status);
        else
            global.api_legacyMod_beta.clear();
        Proc_AddLirktubeInPlayList adder;
        QSignalSpy changed(Linker::getInstance(), &Linker::signal_myPlaylistChanged);
        // A creation before any play URL was set sends it empty.
        if (path == "/playlist/new")
            adder.requestNewPlaylistTrack("Evening");
        else
            adder.requestAddPlaylistTrack(41, "https://tube.invalid/watch?v=a");
        // Without an address nothing reaches the cloud, so waiting for a request would only time
        // out. In the other rows the "playurl" key has to be present even when its value is empty.
        if (status != 0) {
            QVERIFY(cloud->waitFor(FakeCloud::LegacyModBeta, path));
            QVERIFY(cloud->last(FakeCloud::LegacyModBeta, path).form().hasQueryItem("playurl"));
        }
        // The whole list is compared, so a refusal must be told once and not repeated by a second
        // handler.
        QTRY_COMPARE(ToastProbe::texts(&adder), QStringList{toast});
        QCOMPARE(changed.count(), 0);
    }
};

LIRK_TEST(TestProcAddLirktubeInPlaylist)

#include "tst_proc_addtackinplaylist.moc"
