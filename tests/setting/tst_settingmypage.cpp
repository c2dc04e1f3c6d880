// The member's page against the fake cloud and the fake device: the login
// state, the member's profile, pictures and playlists, "View All", logout;
// then the edit page: nickname check, save, photos, password, account.
#include "dialoghook.h"
#include "testkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/appsettings.h"
#include "core/global.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"
#include "core/usertable.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "memberfakes.h"
#include "handrunservices.h"
#include "home/deviceconnection.h"
#include "setting/mypageeditform.h"
#include "setting/mypageplaylistsection.h"
#include "setting/settingmain.h"
#include "setting/settingmypage.h"
#include "widget/coverfetcher.h"
#include "widget/myphotoedit.h"
#include "widget/uiutil.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// The name is three letters long, so it fits the ten characters of the edit page's nickname field.
// A test that needs a name the field cuts has to set its own.
const QString MP_NAME = QStringLiteral("ann");
const QString MP_TOKEN = QStringLiteral("ann-token");
const QString MP_EMAIL = QStringLiteral("ann@member.invalid");
const QString MP_DEFAULT_IMAGE = QStringLiteral(":/images/setting/LV_VIP_image.png");

// The result of withLocal is dropped, so a failed query is not reported here. The tests that end
// in an empty table after a logout or account deletion therefore first make sure the row was
// really there.
QVariantList storedUsers()
{
    QVariantList rows;
    SqliteHelper::withLocal([&](SqliteHelper &p_sqlite) { return p_sqlite.exec("SELECT * FROM User", rows); });
    return rows;
}

// A kept login row, as "Stay signed in" leaves it.
bool storeUserRow()
{
    // The second statement runs once the first has succeeded, and a failure of either makes the
    // result false. The password "x" is no digest: the tests using this row count rows and do not
    // log in with it.
    return SqliteHelper::withLocal([](SqliteHelper &p_sqlite) {
        return p_sqlite.exec("CREATE TABLE IF NOT EXISTS User (email VARCHAR(50), pw TEXT)")
            && p_sqlite.exec("INSERT INTO User (email, pw) VALUES (?, ?)", SqliteHelper::Values{MP_EMAIL, "x"});
    });
}

bool keyringAvailable()
{
    return qEnvironmentVariableIsSet("LIRK_IN_DBUS");
}

// A label without a picture gives an invalid colour instead of reading a pixel of a null image, so
// a comparison with the served colour fails cleanly. For an 8 by 8 picture the pixel read is (4,
// 4).
QColor centreOf(const QLabel *p_label)
{
    const QImage image = p_label->pixmap(Qt::ReturnByValue).toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// The expected picture goes through the same loader as the page's own, and whole images are
// compared: size, format and pixels. Two null images would also be equal, so p_path must name a
// picture that exists.
bool showsPicture(const QLabel *p_label, const QString &p_path)
{
    return p_label->pixmap(Qt::ReturnByValue).toImage() == UiUtil::loadPixmap(p_path).toImage();
}

// My page's "Login" opens the login dialog; the member types and logs in.
void logInThroughTheDialog(SettingMyPage *p_page, const QString &p_email, const QString &p_password)
{
    // The answer is registered before the click that opens the dialog. The fields are found by
    // position, email first and password second, so a new line edit placed before them in the
    // dialog would shift the texts.
    DialogHook::answerNext([p_email, p_password](QDialog *p_dialog) {
        const QList<QLineEdit *> fields = p_dialog->findChildren<QLineEdit *>();
        fields.at(0)->setText(p_email);
        fields.at(1)->setText(p_password);
        p_dialog->findChild<QPushButton *>("btn_login")->click();
    });
    TestKit::buttonOf(p_page, "Login")->click();
}

// For example, playlist(5, "music") is titled "List 5". The type matters to the LirkTube section,
// which shows the "youtube" ones.
QJsonObject playlist(int p_no, const QString &p_type)
{
    return QJsonObject{{"no", p_no}, {"title", QString("List %1").arg(p_no)}, {"type", p_type}, {"totalcount", 3}};
}

} // namespace

// Shared by the view and the edit tests: the member "ann" served by the
// fake cloud with a profile, photos and playlists; the page shown.
class MyPageFixture : public QObject {
    Q_OBJECT
public:
    FakeCloud *cloud = nullptr;
    FakeDevice *device = nullptr;
    SettingMyPage *page = nullptr;

    // The profile is built inside the callback because the picture addresses need the running
    // cloud. Capturing p_extraProfile by reference works as startWith calls the callback before it
    // returns.
    bool start(const QJsonObject &p_extraProfile = QJsonObject())
    {
        return startWith([&p_extraProfile](FakeCloud &p_cloud) {
            QJsonObject profile{{"email", MP_EMAIL},
                                {"bio", "Hello there"},
                                {"no", 7},
                                {"main_profileimg", FakeCloudMember::pictureUrl(p_cloud, "main")},
                                {"profileimgs", QJsonArray{FakeCloudMember::pictureUrl(p_cloud, "p1"),
                                                           FakeCloudMember::brokenPictureUrl(p_cloud),
                                                           FakeCloudMember::pictureUrl(p_cloud, "p3")}}};
            // insert replaces the value of a key that is already there, so an extra entry can
            // override a default such as "bio" as well as add a new one.
            for (auto it = p_extraProfile.begin(); it != p_extraProfile.end(); ++it)
                profile.insert(it.key(), it.value());
            FakeCloudMember::serveMember(p_cloud, MP_NAME, MP_TOKEN, profile, QJsonArray());
            // Two music playlists, and three for the LirkTube list of which number 12 has the
            // wrong type, so both sections should end up with two tiles.
            FakeCloudMember::installMyPage(p_cloud, MP_TOKEN,
                                           QJsonArray{playlist(1, "music"), playlist(2, "music")},
                                           QJsonArray{playlist(11, "youtube"), playlist(12, "music"),
                                                      playlist(13, "youtube")});
            FakeCloudMember::logIn(MP_NAME, MP_TOKEN);
        });
    }
    // p_serve installs the cloud's member routes (it listens by then).
    bool startWith(const std::function<void(FakeCloud &)> &p_serve)
    {
        // Fills cloud and device. When it fails, no page is built and the caller's QVERIFY in init
        // reports it.
        if (!MemberFakes::start(cloud, device))
            return false;
        // The order matters: the routes and the login are in place before the page exists, and the
        // folder of the local database is made before the table in it is cleared.
        p_serve(*cloud);
        QDir().mkpath(SqliteHelper::configFolder());
        UserTable::clear();
        page = new SettingMyPage;
        page->resize(1000, 900);
        // The page has to be shown, because isVisible() of a child is false while its window is
        // hidden, and showsInvitation() and showsMember() rely on it.
        page->show();
        return true;
    }
    // The page goes first, while the servers it talks to still exist. The login, the queued dialog
    // answers and the stored rows live outside these objects, so they are reset by hand; otherwise
    // the next test would start with them.
    void stop()
    {
        delete page;
        delete device;
        delete cloud;
        FakeCloudMember::logOut();
        DialogHook::reset();
        UserTable::clear();
        TestKit::flushDeletes();
    }

    // The object names are the link to the page's widgets: findChild gives null for an unknown
    // name and the callers use the result directly, so renaming a widget in the page means
    // changing the name here too.
    template <class T = QWidget>
    T *child(const QString &p_name) const { return page->findChild<T *>(p_name); }
    MyPagePlaylistSection *music() const { return child<MyPagePlaylistSection>("section_music"); }
    MyPagePlaylistSection *lirktube() const { return child<MyPagePlaylistSection>("section_lirktube"); }
    // The invitation and the member's part are two separate widgets, so the tests check both: one
    // appearing does not prove that the other has gone.
    bool showsInvitation() const { return child("widget_loginBefore")->isVisible(); }
    bool showsMember() const { return child("widget_loginAfter")->isVisible(); }
    // Index 0 is the view and index 1 the edit page.
    int stackIndex() const { return child<QStackedWidget>("stackedWidget_myPage")->currentIndex(); }
    // The profile reply has been shown.
    bool waitForProfile() const
    {
        // It looks at the label's text alone, so it returns at once when the label already holds
        // "ann" from an earlier reply. To wait for a second reply, clear the label first, as the
        // edit tests' init does.
        return QTest::qWaitFor([this] { return child<QLabel>("lb_nickname")->text() == MP_NAME; }, 5000);
    }
    bool waitForLists() const
    {
        // Both sections must show their tile row, so this cannot be used where one of them is
        // expected to show a message. A tile row without tiles counts as shown too.
        return QTest::qWaitFor([this] { return music()->isShowingTiles() && lirktube()->isShowingTiles(); }, 5000);
    }
    QList<MyPhotoEdit *> photoTiles() const
    {
        // The list is read from the form at each call. Ask again after a deletion instead of
        // keeping an earlier list.
        return page->findChild<MyPageEditForm *>()->photos();
    }
};

// The tests of the view. init builds the page with "ann" logged in and leaves the refresh to the
// tests, so that each can first change the login or the cloud's replies and then call
// refreshLoginState.
class TestSettingMyPage : public QObject {
    Q_OBJECT
private:
    MyPageFixture fx;

private slots:
    void init() { QVERIFY(fx.start()); }
    void cleanup() { fx.stop(); }

    void loggedOutInvitesAndALoginFillsThePage()
    {
        FakeCloudMember::logOut();
        // Cleared so that the empty request list checked below speaks of the logged-out refresh
        // and not of anything asked before it.
        fx.cloud->server().clearRequests();
        fx.page->refreshLoginState();
        QVERIFY(fx.showsInvitation());
        QVERIFY(!fx.showsMember());
        QVERIFY(fx.page->findChildren<QLabel *>().size() > 0);
        bool invitation = false;
        // The sentence is searched among all labels by its text, and a hidden label that holds it
        // does not count.
        for (QLabel *label : fx.page->findChildren<QLabel *>())
            invitation = invitation || (label->isVisible() && label->text() == "You can use various services through Login.");
        QVERIFY(invitation);
        QVERIFY(fx.cloud->server().requests().isEmpty());

        // The cloud is given the digest while the dialog gets the plain words, so the digest has
        // to be made on the member's side of the login.
        FakeCloudMember::setLogin(*fx.cloud, MP_EMAIL, UserTable::passwordDigest("pass word"), MP_NAME, MP_TOKEN);
        logInThroughTheDialog(fx.page, MP_EMAIL, "pass word");
        QVERIFY(fx.waitForProfile());
        QVERIFY(fx.showsMember());
        QVERIFY(!fx.showsInvitation());
        QVERIFY(fx.waitForLists());
    }

    void loggedInAsksForProfileAndBothLists()
    {
        fx.cloud->server().clearRequests();
        // The event loop does not run between this call and the two message checks, so no reply
        // can have been handled yet and the waiting text must still be there.
        fx.page->refreshLoginState();
        // Before the replies.
        QCOMPARE(fx.music()->messageText(), QString("Gathering Information"));
        QCOMPARE(fx.lirktube()->messageText(), QString("Gathering Information"));
        QVERIFY(fx.waitForProfile());
        QVERIFY(fx.waitForLists());

        const auto profile = fx.cloud->last(FakeCloud::LegacyMod, "/user/get");
        QCOMPARE(profile.method, QByteArray("POST"));
        QCOMPARE(profile.form().queryItemValue("username"), MP_NAME);
        QCOMPARE(profile.header("Authorization"), "Bearer " + MP_TOKEN.toUtf8());

        const auto music = fx.cloud->last(FakeCloud::LegacyV3, "/playlist");
        QCOMPARE(music.rawQuery, QString("page=0&size=10"));
        // The whole body is compared, so an additional field would fail as well as a missing one.
        QCOMPARE(music.json(), (QJsonObject{{"local_ip", global.device.getDeviceIP()},
                                            {"mac_address", global.device.getDeviceID()}}));
        // Without this the comparison above would also pass with an empty id on both sides.
        QVERIFY(!global.device.getDeviceID().isEmpty());
        QCOMPARE(music.header("Authorization"), "Bearer " + MP_TOKEN.toUtf8());

        const auto tube = fx.cloud->last(FakeCloud::LegacyMod, "/playlist/fetch");
        QCOMPARE(tube.rawQuery, QString("range_start=0&range_end=10"));
        QCOMPARE(tube.form().queryItemValue("type"), QString("youtube"));
        QCOMPARE(tube.form().queryItemValue("username"), MP_NAME);
        QCOMPARE(tube.header("Authorization"), "Bearer " + MP_TOKEN.toUtf8());

        QCOMPARE(fx.music()->tileCount(), 2);
        QCOMPARE(fx.lirktube()->tileCount(), 2); // only the "youtube" ones
        QCOMPARE(fx.child<QLabel>("lb_intro")->text(), QString("Hello there"));
        QCOMPARE(fx.child<QLineEdit>("le_nickname")->text(), MP_NAME);
        QCOMPARE(fx.child<QLabel>("lb_email")->text(), MP_EMAIL);
        // The number from the profile is kept with the global user; the edit page's save sends it
        // back as "no".
        QCOMPARE(global.user.getNo(), 7);
    }

    // Two conventions hold for the rows: an empty reply object stands for a server error, and an
    // empty expected text stands for the tile row instead of a message.
    void listReplies_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("music");
        QTest::addColumn<QString>("lirktube");
        const QString tiles; // the tile row
        const QString music = FakeCloud::path(FakeCloud::LegacyV3, "/playlist");
        const QString tube = FakeCloud::path(FakeCloud::LegacyMod, "/playlist/fetch");
        QTest::newRow("no music playlist") << music << QJsonObject{{"totalcount", 0}, {"playlists", QJsonArray()}}
                                           << "There is no music playlist." << tiles;
        QTest::newRow("music failed") << music << QJsonObject() << "The music playlist information could not be verified."
                                      << tiles;
        QTest::newRow("no LirkTube playlist") << tube << QJsonObject{{"playlists", QJsonArray()}} << tiles
                                              << "There is no LirkTube Playlist.";
        QTest::newRow("LirkTube failed") << tube << QJsonObject() << tiles
                                         << "Unable to verify the LirkTube playlist information.";
        // A list that holds playlists, but none of type "youtube", is not reported as empty: the
        // section shows its tile row with no tiles in it.
        QTest::newRow("only other types") << tube << QJsonObject{{"playlists", QJsonArray{playlist(5, "music")}}}
                                          << tiles << tiles;
    }
    void listReplies()
    {
        QFETCH(QString, path);
        QFETCH(QJsonObject, reply);
        QFETCH(QString, music);
        QFETCH(QString, lirktube);
        if (reply.isEmpty())
            FakeCloudMember::setRouteStatus(*fx.cloud, path, 500);
        else
            FakeCloudMember::setRouteReply(*fx.cloud, path, reply);
        // One route was changed and the other still gives the fixture's reply, so each row also
        // shows that a missing or failed list leaves the other section alone.
        fx.page->refreshLoginState();
        // A failing check inside the lambda leaves the lambda and not the test function. The
        // failure is still recorded, but the lines after the call run on.
        const auto expect = [](MyPagePlaylistSection *p_section, const QString &p_message) {
            if (p_message.isEmpty()) {
                QTRY_VERIFY(p_section->isShowingTiles());
            } else {
                QTRY_COMPARE(p_section->messageText(), p_message);
                QVERIFY(!p_section->isShowingTiles());
            }
        };
        expect(fx.music(), music);
        expect(fx.lirktube(), lirktube);
        // This is the "only other types" row: playlist 5 is of type "music", so nothing is left to
        // show.
        if (path.endsWith("fetch") && lirktube.isEmpty())
            QCOMPARE(fx.lirktube()->tileCount(), 0);
    }

    void failedProfileShowsTheInvitation()
    {
        // The login state is set locally with a token the cloud does not know. The page first
        // believes the local state and shows the member's part; the refused profile request then
        // brings back the invitation.
        FakeCloudMember::logIn(MP_NAME, "stale-token");
        fx.page->refreshLoginState();
        QVERIFY(fx.showsMember());
        QTRY_VERIFY(fx.showsInvitation());
        QVERIFY(!fx.showsMember());
    }

    // "served" keeps the fixture's picture, "broken" names one that cannot be loaded, and "file"
    // names a readable picture on this computer. The last two must both end in the default image.
    void mainPicture_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("served") << "served";
        QTest::newRow("broken") << "broken";
        QTest::newRow("file") << "file";
    }
    void mainPicture()
    {
        QFETCH(QString, kind);
        // The folder is removed when this object goes out of scope, so it stays until the end of
        // the test. The red picture in it is valid: the default image therefore shows that the
        // page did not take the file, not that loading it failed.
        QTemporaryDir folder;
        const QString localFile = folder.filePath("red.png");
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(localFile));
        // toObject() gives a copy, so the changed member has to be written back into the cloud's
        // state, below, before the page asks for it.
        QJsonObject member = fx.cloud->state().value("member").toObject();
        if (kind == "broken")
            member["main_profileimg"] = FakeCloudMember::brokenPictureUrl(*fx.cloud);
        else if (kind == "file")
            member["main_profileimg"] = QUrl::fromLocalFile(localFile).toString();
        fx.cloud->state()["member"] = member;

        auto *fetcher = fx.page->findChild<CoverFetcher *>();
        // Attached before the refresh, so that no fetch of this reply ends uncounted.
        QSignalSpy finished(fetcher, &CoverFetcher::signal_finished);
        fx.page->refreshLoginState();
        QVERIFY(fx.waitForProfile());
        // The three photos end first or last; all fetches of the reply end.
        const int fetches = kind == "file" ? 3 : 4;
        // The main picture and three photos make 4; a file address is not fetched, which leaves 3.
        // The broken ones count too, as a failed fetch also ends. The pictures can arrive after
        // the nickname, so waitForProfile alone is not enough here.
        QTRY_COMPARE(finished.size(), fetches);
        auto *image = fx.child<QLabel>("lb_image");
        if (kind == "served") {
            QCOMPARE(centreOf(image), FakeCloudMember::pictureColour());
            QCOMPARE(image->pixmap(Qt::ReturnByValue).toImage().pixelColor(2, 2).alpha(), 0); // a circle
            QCOMPARE(centreOf(fx.child<QLabel>("lb_editImage")), FakeCloudMember::pictureColour());
        } else {
            QVERIFY(showsPicture(image, MP_DEFAULT_IMAGE));
        }
        QVERIFY(showsPicture(fx.child<QLabel>("lb_imageOutline"), ":/images/setting/LV_VIP_outline.png"));

        // The broken second photo keeps its place as an empty label. Were it dropped, the third
        // picture would move to index 1 and the thumbnails would no longer match the order of the
        // member's photos.
        const QList<QLabel *> thumbnails = fx.page->findChildren<QLabel *>("lb_thumbnail");
        QCOMPARE(thumbnails.size(), 3);
        QCOMPARE(centreOf(thumbnails.at(0)), FakeCloudMember::pictureColour());
        QVERIFY(thumbnails.at(1)->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(centreOf(thumbnails.at(2)), FakeCloudMember::pictureColour());
    }

    void profileWithoutBioOrPhotos()
    {
        // The keys are removed, not set to empty values, so the page has to cope with a reply that
        // lacks them.
        QJsonObject member = fx.cloud->state().value("member").toObject();
        member.remove("bio");
        member.remove("profileimgs");
        fx.cloud->state()["member"] = member;
        fx.page->refreshLoginState();
        QVERIFY(fx.waitForProfile());
        QVERIFY(fx.child<QLabel>("lb_intro")->text().isEmpty());
        QVERIFY(fx.child<QLineEdit>("le_intro")->text().isEmpty());
        QVERIFY(fx.page->findChildren<QLabel *>("lb_thumbnail").isEmpty());
        bool heading = false;
        // isHidden() tells whether the label itself was hidden, while isVisible() is also false
        // when a parent is not showing. The heading must be hidden itself, whichever page of the
        // stack is in front.
        for (QLabel *label : fx.page->findChildren<QLabel *>())
            heading = heading || (label->text().startsWith("Photo registration") && !label->isHidden());
        QVERIFY(!heading);
    }

    // At the narrowest page (a 1024 wide window beside both menus) the
    // profile's buttons and words stay inside the page.
    void profileFitsTheNarrowestPage()
    {
        const int width = 684;
        fx.page->resize(width, 700);
        fx.page->refreshLoginState();
        QVERIFY(fx.waitForProfile());
        QVERIFY(fx.waitForLists());
        // Gives the layout time to settle after the lists have come in, before positions are
        // measured.
        QTest::qWait(50);
        QString widest;
        // This list is for the failure message: it names the widgets whose smallest width alone
        // reaches the page's width and so may have pushed a button out.
        for (QWidget *child : fx.page->findChildren<QWidget *>())
            if (child->minimumSizeHint().width() >= width)
                widest += QString(" %1(%2)").arg(child->metaObject()->className(), child->objectName())
                          + QString::number(child->minimumSizeHint().width());
        for (const QString &name : {QString("Log out"), QString("Edit")}) {
            QPushButton *button = TestKit::buttonOf(fx.page, name);
            QVERIFY(button);
            // The position is mapped into the page, as a button's own coordinates are relative to
            // its parent. right() is the last column inside: a button at 600 that is 84 wide ends
            // at 683 and passes, one that is 85 wide ends at 684 and fails.
            const QRect at(button->mapTo(fx.page, QPoint(0, 0)), button->size());
            QVERIFY2(at.right() < width, qPrintable(name + QString(" right edge at %1; too wide:").arg(at.right()) + widest));
        }
    }

    void logoutAsksThenForgetsTheMember()
    {
        fx.page->refreshLoginState();
        QVERIFY(fx.waitForProfile());
        QVERIFY(storeUserRow());
        QSignalSpy changed(fx.page, &SettingMyPage::signal_changeMyInfoData);

        // Cancel comes first, on the same page and login, so the checks show that the question
        // alone changes nothing: the login, the stored row and the view stay, and no signal is
        // sent.
        DialogHook::answerNext("Cancel");
        TestKit::buttonOf(fx.page, "Log out")->click();
        QCOMPARE(DialogHook::seen().size(), 1);
        QVERIFY(DialogHook::seen().first().text.contains("Are you sure you want to log out?"));
        QVERIFY(global.user.isLogined());
        QCOMPARE(storedUsers().size(), 1);
        QVERIFY(fx.showsMember());
        QCOMPARE(changed.size(), 0);

        DialogHook::answerNext("Confirm");
        // The checks that follow do not wait, so logging out has to clear the login and the stored
        // row, switch the view and send the signal within the click.
        TestKit::buttonOf(fx.page, "Log out")->click();
        QVERIFY(!global.user.isLogined());
        QVERIFY(storedUsers().isEmpty());
        QVERIFY(fx.showsInvitation());
        QCOMPARE(changed.size(), 1);
        // The device is told as well: a login with all three fields empty is how it learns that
        // nobody is logged in.
        QVERIFY(fx.device->waitFor("set_lirk_user_info"));
        QCOMPARE(fx.device->last("set_lirk_user_info").json(),
                 (QJsonObject{{"accesskey", ""}, {"email", ""}, {"userName", ""}}));
    }

    void viewAllMovesTheSection()
    {
        // This test needs the page inside its section, because the section keeps the history, so
        // it builds a SettingMain of its own and leaves the fixture's page unused. The fixture
        // still supplies the fakes and the login.
        SettingMain section;
        QSignalSpy changed(&section, &AbstractMainContent::signal_changeMyInfo);
        auto *myPage = section.findChild<SettingMyPage *>();
        auto *tube = myPage->findChild<MyPagePlaylistSection *>("section_lirktube");
        tube->viewAllButton()->click();
        QCOMPARE(section.getHistoryPageCodes().last(), QString("viewAll_home_playList"));
        // These values tell the "View All" page which list to open. The whole object is compared,
        // so a key added in the page has to be added here.
        const QJsonObject data{{"viewAllMode", "viewAll_home_playList"}, {"index", 0}, {"type", "myPlayList"},
                               {"title", "LirkTube Playlist"}};
        QCOMPARE(section.getHistoryData().last().value("data").toObject(), data);

        myPage->findChild<MyPagePlaylistSection *>("section_music")->viewAllButton()->click();
        QCOMPARE(section.getHistoryPageCodes().last(), QString("viewAll_myPlayList"));

        // The section passes the page's news on to the shell.
        emit myPage->signal_changeMyInfoData();
        QCOMPARE(changed.size(), 1);
    }
};

// The tests of the edit page. init leaves each of them on that page with the fields filled from
// the cloud, so a test changes a field, presses a button and looks at what was sent.
class TestSettingMyPageEdit : public QObject {
    Q_OBJECT
private:
    MyPageFixture fx;
    // A member and not a local variable, because the table's answer may arrive after
    // storedDigestIs has returned; a later call then sees it.
    QString lastStoredDigest;

    // Asks the table again; true once an answer so far gave p_digest.
    bool storedDigestIs(const QString &p_digest)
    {
        UserTable::readLoginAsync(this, [this](const QString &, const QString &p_stored) { lastStoredDigest = p_stored; });
        return lastStoredDigest == p_digest;
    }

    QLineEdit *nickname() const { return fx.child<QLineEdit>("le_nickname"); }
    QLineEdit *intro() const { return fx.child<QLineEdit>("le_intro"); }
    QLineEdit *password() const { return fx.child<QLineEdit>("le_password"); }
    // The pairs keep their order and repeated keys, so comparing the whole list also proves that
    // no unchanged field was sent along.
    QList<QPair<QString, QString>> savedForm() const
    {
        return fx.cloud->last(FakeCloud::LegacyMod, "/user/updateproperty").form().queryItems(QUrl::FullyDecoded);
    }
    int saves() const { return fx.cloud->requests(FakeCloud::LegacyMod, "/user/updateproperty").size(); }
    // Waits for a save's good reply to be handled.
    void saveAndWait(QSignalSpy &p_changed)
    {
        // Counted from the present size, so one spy can serve several saves in the same test.
        const int before = p_changed.size();
        TestKit::buttonOf(fx.page, "Confirm")->click();
        QTRY_COMPARE(p_changed.size(), before + 1);
    }

private slots:
    void init()
    {
        QVERIFY(fx.start());
        fx.page->refreshLoginState();
        QVERIFY(fx.waitForProfile());
        QVERIFY(fx.waitForLists());
        // "Edit" asks for the profile again; its answer refills the fields.
        fx.child<QLabel>("lb_nickname")->clear();
        // With the label emptied, the wait below ends on the new answer and not on the old text.
        // Without that wait a late answer could overwrite what a test has just typed into a field.
        TestKit::buttonOf(fx.page, "Edit")->click();
        QCOMPARE(fx.stackIndex(), 1);
        QVERIFY(fx.waitForProfile());
    }
    void cleanup()
    {
        fx.stop();
        // The stored secret is outside what the fixture resets, so it is removed here, where a
        // credential store is available. Deletes are flushed once more, since fx.stop() did so
        // before this step.
        if (keyringAvailable())
            SecretStore::remove(UserTable::secretName);
        TestKit::flushDeletes();
    }

    void fieldLimits()
    {
        QCOMPARE(nickname()->maxLength(), 10);
        QCOMPARE(intro()->maxLength(), 60);
        QCOMPARE(password()->maxLength(), 30);
        QCOMPARE(password()->echoMode(), QLineEdit::Password);
    }

    // An empty field's placeholder is grey, what is typed white, as in the
    // login dialog; the password field starts empty.
    void placeholderIsGreyTypedTextWhite()
    {
        QCOMPARE(password()->palette().color(QPalette::Text), QColor("#777777"));
        // Real key events are sent, as the colour has to change while typing. The nickname checked
        // below was filled by the profile and counts as text, not as a placeholder.
        QTest::keyClicks(password(), "secret");
        QCOMPARE(password()->palette().color(QPalette::Text), QColor(Qt::white));
        QCOMPARE(nickname()->palette().color(QPalette::Text), QColor(Qt::white));
    }

    // Status 0 leaves the route's normal answer in place. flagSent tells whether the cloud is
    // asked at all: the member's own name, an empty one and ".." are decided by the page. The name
    // is part of the request's path, where ".." means the parent and an empty name leaves nothing
    // to ask for.
    void checkDuplicates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("flagSent");
        QTest::addColumn<QString>("toast");
        QTest::newRow("unchanged") << MP_NAME << 0 << false << "This nickname is already in use.";
        QTest::newRow("free") << "annie" << 0 << true << "The nickname is available to use.";
        QTest::newRow("taken") << "taken" << 0 << true << "This nickname is already in use.";
        QTest::newRow("server error") << "annie" << 500 << true << "Please try again.(SMCN)";
        QTest::newRow("dot dot") << ".." << 0 << false << "please check your nickname.";
        QTest::newRow("empty") << "" << 0 << false << "please check your nickname.";
    }
    void checkDuplicates()
    {
        QFETCH(QString, typed);
        QFETCH(int, status);
        QFETCH(bool, flagSent);
        QFETCH(QString, toast);
        FakeCloudMember::setTakenNicknames(*fx.cloud, {"taken"});
        FakeCloudMember::setRouteStatus(*fx.cloud, FakeCloudMember::memberPath("/v1/member/nickname"), status);
        nickname()->setText(typed);
        TestKit::buttonOf(fx.page, "Check duplicates")->click();
        // The complete list of toasts is compared, so a second message would fail the test too.
        QTRY_COMPARE(ToastProbe::texts(fx.page), QStringList{toast});
        if (!flagSent) {
            QVERIFY(FakeCloudMember::checkedNicknames(*fx.cloud).isEmpty());
            return;
        }
        QCOMPARE(FakeCloudMember::checkedNicknames(*fx.cloud), QStringList{typed});
        const FakeHttpServer::Request check = fx.cloud->server().last(FakeCloudMember::nicknamePath(typed));
        QCOMPARE(check.method, QByteArray("GET"));
        QCOMPARE(check.header("Authorization"), "Bearer " + MP_TOKEN.toUtf8());
    }

    void saveSendsTheChangesAsTyped()
    {
        QSignalSpy changed(fx.page, &SettingMyPage::signal_changeMyInfoData);
        // The text holds the characters that have a meaning in a form body. Sent unescaped, it
        // would break at the "&" and add a "pw" field of its own; the expected list has just the
        // number and the whole bio.
        const QString bio = QStringLiteral("a+b&pw=1;c%");
        intro()->setText(bio);
        saveAndWait(changed);
        const QList<QPair<QString, QString>> expected{{"no", "7"}, {"bio", bio}};
        QCOMPARE(savedForm(), expected);
        QCOMPARE(global.user.getBio(), bio);
        QVERIFY(fx.device->waitFor("set_lirk_user_info"));
        QCOMPARE(fx.device->last("set_lirk_user_info").json(),
                 (QJsonObject{{"accesskey", MP_TOKEN}, {"email", MP_EMAIL}, {"userName", MP_NAME}}));
        QCOMPARE(fx.device->last("set_lirk_user_info").header("Authorization"), "Bearer " + MP_TOKEN.toUtf8());
        QCOMPARE(fx.stackIndex(), 0);
        QTRY_COMPARE(fx.child<QLabel>("lb_intro")->text(), bio);

        // Nothing changed: the number alone.
        TestKit::buttonOf(fx.page, "Edit")->click();
        QTRY_COMPARE(intro()->text(), bio);
        saveAndWait(changed);
        QCOMPARE(savedForm(), (QList<QPair<QString, QString>>{{"no", "7"}}));
    }

    void renameFollowsAndAnEmptyNameIsRefused()
    {
        QSignalSpy changed(fx.page, &SettingMyPage::signal_changeMyInfoData);
        // Spaces alone count as an empty name. The save is refused before any request, and the
        // member stays logged in.
        nickname()->setText("   ");
        TestKit::buttonOf(fx.page, "Confirm")->click();
        QTRY_COMPARE(ToastProbe::texts(fx.page), QStringList{"please check your nickname."});
        QCOMPARE(saves(), 0);
        QVERIFY(global.user.isLogined());

        FakeCloudMember::setMember(*fx.cloud, "annie"); // the cloud answers the new name from now on
        nickname()->setText("annie");
        saveAndWait(changed);
        QCOMPARE(savedForm(), (QList<QPair<QString, QString>>{{"no", "7"}, {"username", "annie"}}));
        QCOMPARE(global.user.getUserName(), QString("annie"));
    }

    void aLongNameCutByTheFieldIsNoRename()
    {
        // The name has 13 characters and the field takes 10, so it shows "annabelle-". A save that
        // compared the field with the full name would see a change and rename the member to the
        // cut form; here the number alone may be sent.
        const QString longName = QStringLiteral("annabelle-lee");
        QJsonObject member = fx.cloud->state().value("member").toObject();
        member["username"] = longName;
        fx.cloud->state()["member"] = member;
        FakeCloudMember::logIn(longName, MP_TOKEN);
        fx.page->refreshLoginState();
        // waitForProfile() looks for "ann" and would time out with this name, so the label is
        // compared directly.
        QTRY_COMPARE(fx.child<QLabel>("lb_nickname")->text(), longName);
        QCOMPARE(nickname()->text(), QString("annabelle-"));
        QSignalSpy changed(fx.page, &SettingMyPage::signal_changeMyInfoData);
        saveAndWait(changed);
        QCOMPARE(savedForm(), (QList<QPair<QString, QString>>{{"no", "7"}}));
        QCOMPARE(global.user.getUserName(), longName);
    }

    void refusedSaveChangesNothing()
    {
        FakeCloudMember::setRouteStatus(*fx.cloud, FakeCloud::path(FakeCloud::LegacyMod, "/user/updateproperty"), 500);
        QSignalSpy changed(fx.page, &SettingMyPage::signal_changeMyInfoData);
        intro()->setText("new words");
        TestKit::buttonOf(fx.page, "Confirm")->click();
        QVERIFY(fx.cloud->waitFor(FakeCloud::LegacyMod, "/user/updateproperty"));
        // A refused save sends no signal to wait for. Once the request has arrived, this pause
        // gives the reply time to be handled before the test checks that nothing changed.
        QTest::qWait(100);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(fx.stackIndex(), 1);
        // The typed text stays in the field, so the member can try again, while the global user
        // keeps the old bio.
        QCOMPARE(intro()->text(), QString("new words"));
        QCOMPARE(global.user.getBio(), QString("Hello there"));
    }

    void newPasswordFollowsAKeptLoginOnly()
    {
        if (!keyringAvailable())
            QSKIP("the credential store runs in the test sandbox only");
        bool saved = false;
        UserTable::saveLoginAsync(MP_EMAIL, UserTable::passwordDigest("old pass"), true, this,
                                  [&](bool p_ok) { saved = p_ok; });
        // The old login must be stored before the password changes, because the change is carried
        // over to a login that is already kept.
        QTRY_VERIFY(saved);
        QSignalSpy changed(fx.page, &SettingMyPage::signal_changeMyInfoData);
        // The spaces around the password are cut before the digest is made: what is sent equals
        // the digest of "new pass".
        password()->setText("  new pass ");
        saveAndWait(changed);
        const QString digest = UserTable::passwordDigest("new pass");
        QCOMPARE(savedForm(), (QList<QPair<QString, QString>>{{"no", "7"}, {"pw", digest}}));
        QTRY_VERIFY(password()->text().isEmpty());

        // The next start logs in with the new digest (the row is rewritten
        // once the credential store has answered).
        QTRY_VERIFY_WITH_TIMEOUT(storedDigestIs(digest), 5000);
        // From here the test plays the next start: the cloud expects the new digest, the login in
        // memory is gone, and a new connection has to log in from what was stored.
        FakeCloudMember::setLogin(*fx.cloud, MP_EMAIL, digest, MP_NAME, MP_TOKEN);
        FakeCloudMember::logOut();
        DeviceConnection connection;
        connection.requestGetLirkUserInfo();
        QVERIFY(fx.cloud->waitFor(FakeCloud::LegacyV3, "/auth/login"));
        QCOMPARE(fx.cloud->last(FakeCloud::LegacyV3, "/auth/login").json().value("password").toString(), digest);
    }

    void newPasswordWithoutAKeptLoginStoresNothing()
    {
        QSignalSpy changed(fx.page, &SettingMyPage::signal_changeMyInfoData);
        password()->setText("new pass");
        saveAndWait(changed);
        QCOMPARE(savedForm().last(), (QPair<QString, QString>{"pw", UserTable::passwordDigest("new pass")}));
        // Nothing signals that no row is written, so the test waits a moment before it looks. It
        // needs no credential store and runs without one.
        QTest::qWait(300);
        QVERIFY(storedUsers().isEmpty());
    }

    void photoDeletion()
    {
        QCOMPARE(fx.photoTiles().size(), 3);
        // The second photo is the one whose picture cannot be loaded. It still has a tile in the
        // form and can be deleted, as the request names it by its address.
        const QString second = FakeCloudMember::brokenPictureUrl(*fx.cloud);
        const auto pressDelete = [&](int p_index) {
            TestKit::buttonOf(fx.photoTiles().at(p_index), "Delete")->click();
        };
        DialogHook::answerNext("Cancel");
        pressDelete(1);
        QCOMPARE(DialogHook::seen().last().text.contains("Are you sure you want to delete it?"), true);
        QCOMPARE(fx.photoTiles().size(), 3);
        QCOMPARE(fx.cloud->server().count(FakeCloudMember::memberPath("/v1/file/profile/delete")), 0);

        DialogHook::answerNext("Confirm");
        pressDelete(1);
        const QString path = FakeCloudMember::memberPath("/v1/file/profile/delete");
        QVERIFY(fx.cloud->server().waitFor(path));
        QTRY_COMPARE(fx.photoTiles().size(), 2);
        const FakeHttpServer::Request request = fx.cloud->server().last(path);
        QCOMPARE(request.method, QByteArray("PUT"));
        QCOMPARE(request.header("Authorization"), "Bearer " + MP_TOKEN.toUtf8());
        // The request carries the address of the one photo to delete, not the photos that remain.
        QCOMPARE(request.json(), (QJsonObject{{"status", "OK"}, {"message", "OK"},
                                              {"member", QJsonObject{{"profileimgs", QJsonArray{second}}}}}));

        // A refused deletion keeps the photo where it was.
        FakeCloudMember::setRouteStatus(*fx.cloud, path, 404);
        // The pointer is kept to show that the tile itself stayed: a form that rebuilt its tiles
        // after the refusal would have another object at index 0.
        const MyPhotoEdit *first = fx.photoTiles().at(0);
        DialogHook::answerNext("Confirm");
        pressDelete(0);
        QTRY_COMPARE(ToastProbe::texts(fx.page), QStringList{"Please try again.(SMDP)"});
        QCOMPARE(fx.photoTiles().size(), 2);
        QCOMPARE(fx.photoTiles().at(0), first);
    }

    // The refusal lies in the reply's "status" field, so the page has to read the body and may not
    // take an answered request for a deleted account. In the cancelled row the cloud would agree,
    // but it must not be asked.
    void accountDeletion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<bool>("flagGone");
        QTest::newRow("confirmed") << "Confirm" << QJsonObject{{"status", "OK"}} << true;
        QTest::newRow("refused") << "Confirm" << QJsonObject{{"status", "FAIL"}} << false;
        QTest::newRow("cancelled") << "Cancel" << QJsonObject{{"status", "OK"}} << false;
    }
    void accountDeletion()
    {
        QFETCH(QString, answer);
        QFETCH(QJsonObject, reply);
        QFETCH(bool, flagGone);
        const QString path = FakeCloud::path(FakeCloud::LegacyMod, "/user/delete");
        FakeCloudMember::setRouteReply(*fx.cloud, path, reply);
        QVERIFY(storeUserRow());
        QSignalSpy changed(fx.page, &SettingMyPage::signal_changeMyInfoData);
        DialogHook::answerNext(answer);
        TestKit::buttonOf(fx.page, "Delete your account")->click();
        QVERIFY(DialogHook::seen().last().text.contains("Are you sure you want to delete your account?"));
        if (answer == "Cancel") {
            QTest::qWait(100);
            QCOMPARE(fx.cloud->server().count(path), 0);
        } else {
            QVERIFY(fx.cloud->server().waitFor(path));
            QCOMPARE(fx.cloud->server().last(path).form().queryItemValue("username"), MP_NAME);
        }
        if (!flagGone) {
            // As after a refused save, there is no signal to wait for, so the reply gets a moment
            // before the unchanged state is checked.
            QTest::qWait(100);
            QVERIFY(global.user.isLogined());
            QCOMPARE(storedUsers().size(), 1);
            QCOMPARE(changed.size(), 0);
            return;
        }
        // This is the check that waits. By the time the signal is sent, the login, the stored row
        // and the view must already have changed, as the checks after it do not wait, except the
        // one for the device.
        QTRY_COMPARE(changed.size(), 1);
        QVERIFY(!global.user.isLogined());
        QVERIFY(storedUsers().isEmpty());
        QVERIFY(fx.showsInvitation());
        QVERIFY(fx.device->waitFor("set_lirk_user_info"));
        QCOMPARE(fx.device->last("set_lirk_user_info").json(),
                 (QJsonObject{{"accesskey", ""}, {"email", ""}, {"userName", ""}}));
    }
};

// The hand-run program's sample member, logged in as a person does it.
class TestSettingMyPageSampleMember : public QObject {
    Q_OBJECT
private:
    MyPageFixture fx;

private slots:
    void init()
    {
        // The sample member has routes of its own, so startWith is used directly and "ann" is not
        // installed.
        QVERIFY(fx.startWith([](FakeCloud &p_cloud) {
            HandrunServices::installCloud(p_cloud);
            HandrunServices::installMemberSamples(p_cloud);
        }));
        // Logged out, so that the page offers its "Login" button, which the test presses.
        FakeCloudMember::logOut();
    }
    void cleanup()
    {
        fx.stop();
        if (keyringAvailable())
            SecretStore::remove(UserTable::secretName);
        TestKit::flushDeletes();
    }

    // Guards the sample data against the field's limit: a sample nickname of more than ten
    // characters would be cut in the edit form and fail the last comparison.
    void theEditFormHoldsTheWholeNickname()
    {
        fx.page->refreshLoginState();
        logInThroughTheDialog(fx.page, HandrunServices::memberEmail(), HandrunServices::memberPassword());
        const QString nickname = HandrunServices::memberNickname();
        // The label shows the nickname once the login and the profile request have both been
        // answered; only then is "Edit" pressed.
        QTRY_COMPARE(fx.child<QLabel>("lb_nickname")->text(), nickname);
        TestKit::buttonOf(fx.page, "Edit")->click();
        QTRY_COMPARE(fx.child<QLineEdit>("le_nickname")->text(), nickname);
    }
};

// Each test class needs its own line here. The classes are declared in a source file and use
// Q_OBJECT, which is why the generated moc file is included at the end.
LIRK_TEST(TestSettingMyPage)
LIRK_TEST(TestSettingMyPageEdit)
LIRK_TEST(TestSettingMyPageSampleMember)

#include "tst_settingmypage.moc"
