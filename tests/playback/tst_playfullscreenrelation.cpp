// The full-screen now-playing page against the fake device and the fake
// cloud: what each kind of item shows, the cover and its size, the state
// requests that follow an update, the actions, the display-size menu, and
// replies for an item that no longer plays.
#include "playbackfixture.h"
#include "testkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/cloudapi.h"
#include "core/constants.h"
#include "core/linker.h"
#include "dialoghook.h"
#include "fakecloudaddplaylist.h"
#include "fakedevicefiles.h"
#include "fakedevicevideooutput.h"
#include "faketidal.h"
#include "playback/optionpopupvideodisplay.h"
#include "playback/optmorepopup.h"
#include "playback/playfullscreenrelation.h"
#include "tabwalk.h"
#include "widget/dialog_playlist.h"
#include "widget/keyboardfocusmark.h"
#include "widget/uiutil.h"
#include "widget/textlonganimation.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// Used both as the thumbnail of the test track and as the path expected at the file server, so the
// two cannot drift apart.
const QString COVER_PATH = QStringLiteral("/covers/album_1.jpg");

// The "data" of a poll reply.
QJsonObject poll(const QJsonObject &p_data)
{
    // The page takes the whole reply, not the bare item. A reply without a good "flagOk" is built
    // by hand where it is needed.
    return QJsonObject{{"flagOk", true}, {"data", p_data}};
}

// The defaults describe an ordinary library track with id 7. Other tests change the id, path or
// share flag to see which controls and requests depend on them.
QJsonObject musicData(const QString &p_audioId = "7", const QString &p_path = "/storage/music/a.flac",
                      bool p_flagShare = false)
{
    // The thumbnail array works by position: cover, gap, share flag, gap, library id. The flag and
    // the id are text with a prefix, such as "isShareFile:false" and "audioId:7".
    return QJsonObject{{"playType", "MUSIC"},
                       {"titleName", "Song"},
                       {"artistName", "Singer"},
                       {"albumName", "Record"},
                       {"path", p_path},
                       {"thumbnail", QJsonArray{COVER_PATH, "", QString("isShareFile:%1").arg(p_flagShare ? "true" : "false"),
                                                "", "audioId:" + p_audioId}}};
}

// The service's own record travels as JSON text inside the item, not as a nested object, so the
// page has to parse it a second time. The thumbnail is empty, which keeps cover downloads out of
// these tests.
QJsonObject serviceData(const QString &p_type, const QJsonObject &p_record)
{
    return QJsonObject{{"playType", p_type},
                       {"titleName", "Service Song"},
                       {"artistName", "Service Singer"},
                       {"thumbnail", QJsonArray{}},
                       {"subAppCurrentData", QString::fromUtf8(QJsonDocument(p_record).toJson(QJsonDocument::Compact))}};
}

// Asks isHidden() and not isVisible(), because many tests never show the page, and a child of a
// window that is not shown is not visible even if it is switched on. A null widget counts as not
// shown.
bool shown(QWidget *p_widget)
{
    return p_widget && !p_widget->isHidden();
}

// Reads the middle pixel because the corners of a rounded cover are transparent. The label must
// already hold a picture that is not null; callers check that first or wait long enough for it.
QColor centreColour(const QLabel *p_label)
{
    const QImage image = p_label->pixmap()->toImage();
    return QColor(image.pixel(image.width() / 2, image.height() / 2));
}

} // namespace

// Each test builds the page fresh in init(), feeds it a poll reply and then looks at three sides:
// the widgets found by object name, the requests the fakes recorded, and the page's own star count
// and favourite state. Most waits come in two steps, first for a request to arrive and then for
// idle(), because a page that has not sent anything yet is idle too.
class TestPlayFullScreenRelation : public PopupFixture
{
    Q_OBJECT

    FakeHttpServer *files = nullptr;
    // Owned by the test: made in init() once the servers are up, deleted in cleanup() before they
    // go.
    PlayFullScreenRelation *page = nullptr;

    template <class W>
    W *child(const QString &p_name) const
    {
        // Searches all levels below the page and gives null for an unknown name, so a renamed
        // widget shows up as a failed check in shown() and as a crash where the result is used
        // directly.
        return page->findChild<W *>(p_name);
    }
    QPushButton *button(const QString &p_name) const { return child<QPushButton>(p_name); }
    // The title is not a QLabel but a scrolling text, found by type; it must exist, as the result
    // is used unchecked.
    QString titleText() const { return page->findChild<TextLongAnimation *>()->text(); }
    // The page's parts send on its behalf: their requests count too.
    bool idle() const { return RequestIdSpy::pendingOf(page, true) == 0; }

private slots:
    void init()
    {
        // The fakes come first because the routes below are set on them. The file server must
        // listen before its port is handed to the application's settings, and the page is made
        // last.
        startFakes();
        installVideoOutput(*device);
        files = new FakeHttpServer;
        QVERIFY(files->listen(QHostAddress::LocalHost));
        installCoverFiles(*files);
        global.port_img = QString::number(files->port());
        // The cloud says "favourite" unless a test replaces this route. A heart that turns on
        // therefore proves that the question was asked and its answer used.
        cloud->route(FakeCloud::LegacyV3, "/track/isfavorite", FakeHttpServer::Reply::json(QJsonObject{{"favorite", true}}));
        page = new PlayFullScreenRelation;
        // A fixed starting size, since the cover's side depends on the page's width.
        page->resize(1200, 900);
    }
    void cleanup()
    {
        // A check that failed midway left the keyboard's look on.
        TestKit::clearApplicationStyle();
        // The page is deleted while its servers still exist, so it has nothing left to send or
        // receive when they stop.
        delete page;
        delete files;
        stopFakes();
    }

    // Follows one update from start to end: controls and texts are checked at once, because they
    // come from the reply itself, and stars, heart and cover after their own requests were
    // answered.
    void musicItemShowsItsControlsAndAsksForItsState()
    {
        // Sets four stars for track 7 on the device, "false" meaning a track and not an album. The
        // page must find this value by asking.
        setRating(*device, false, 7, 4);
        page->setDataPlayFullScreen(poll(musicData()));
        QVERIFY(shown(child<QWidget>("widget_fullScreenStar")));
        QVERIFY(shown(button("btn_list_fav_icon")));
        QVERIFY(shown(button("btn_icon_menu")));
        QVERIFY(shown(child<QWidget>("widget_relation")));
        QCOMPARE(titleText(), QString("Song"));
        QCOMPARE(child<QLabel>("lb_artist")->text(), QString("Singer"));

        QVERIFY(device->waitFor("/music.rate.get"));
        // The id arrives in the item as text, "audioId:7", but must be sent as the number 7.
        QCOMPARE(device->last("/music.rate.get").json(), (QJsonObject{{"id", 7}, {"isAlbum", false}}));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/track/isfavorite"));
        const QJsonObject favBody = cloud->last(FakeCloud::LegacyV3, "/track/isfavorite").json();
        QCOMPARE(favBody.value("url").toString(), QString("/storage/music/a.flac"));
        QCOMPARE(favBody.value("mac_address").toString(), global.device.getDeviceID());
        QVERIFY(files->waitFor(COVER_PATH));

        // Idle alone would not do, as the answers must also have been applied: four stars from the
        // device and the heart from the cloud.
        QVERIFY(QTest::qWaitFor([this] { return idle() && page->getStarCount() == 4 && page->isFavorite(); }, 5000));
        QVERIFY(button("btn_list_fav_icon")->styleSheet().contains("list_fav_icon_on.png"));
        // The downloaded cover, rounded: its corner is transparent. The fake having sent it
        // does not mean the page has drawn it yet.
        const QImage sent = QImage::fromData(fakeCoverPicture(COVER_PATH));
        // The expected colour is read from the picture the fake sends, at the same relative point
        // that centreColour() reads from the label.
        const QColor expected(sent.pixel(sent.width() / 2, sent.height() / 2));
        QLabel *cover = child<QLabel>("lb_cover");
        // The three channel differences are added and must stay below 30, which leaves room for
        // the changes that scaling and picture coding make. The check for a missing picture comes
        // first because centreColour() uses the pixmap without asking.
        const auto coverDrawn = [&] {
            if (!cover->pixmap() || cover->pixmap()->isNull())
                return false;
            const QColor got = centreColour(cover);
            return qAbs(got.red() - expected.red()) + qAbs(got.green() - expected.green())
                + qAbs(got.blue() - expected.blue()) < 30;
        };
        QTRY_VERIFY(coverDrawn());
        QCOMPARE(qAlpha(cover->pixmap()->toImage().pixel(0, 0)), 0);
    }

    // Each row lists the controls expected straight after the update. The display-size button,
    // "video", is in none of them: it appears only after the device has answered about its player,
    // which a later test covers.
    void controlsPerKindOfItem_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QStringList>("visible");
        const QJsonObject youtube{{"playType", "YOUTUBE"}, {"titleName", "Clip"}, {"albumName", "vid1"},
                                  {"artistName", "chan1"}, {"thumbnail", QJsonArray{"http://127.0.0.1:1/vi/vid1/hqdefault.jpg"}}};
        QTest::newRow("music") << musicData() << QStringList{"star", "fav", "more", "relation"};
        // A track from a share loses the menu but keeps stars, heart and related list.
        QTest::newRow("music from a share") << musicData("7", "/x.flac", true) << QStringList{"star", "fav", "relation"};
        // The id "0" counts as no library id. The stars go because a rating is stored by id, while
        // the heart stays because it goes by the path.
        QTest::newRow("music without library id") << musicData("0") << QStringList{"fav", "more", "relation"};
        QTest::newRow("video") << QJsonObject{{"playType", "VIDEO"}, {"titleName", "Film"}} << QStringList{"hdmi"};
        QTest::newRow("radio") << QJsonObject{{"playType", "RADIO"}, {"titleName", "Radio"}} << QStringList();
        QTest::newRow("podcast") << QJsonObject{{"playType", "POD"}, {"titleName", "Episode"}} << QStringList();
        QTest::newRow("lirktube") << youtube << QStringList{"hdmi", "star", "sub", "add", "fav", "relation"};
        QTest::newRow("tidal") << serviceData("TIDAL", {{"id", 5}}) << QStringList{"add", "fav", "more"};
        QTest::newRow("tidal video") << serviceData("TIDAL_VIDEO", {{"id", 5}}) << QStringList{"hdmi"};
        // No playlist of this page takes a Qobuz track.
        QTest::newRow("qobuz") << serviceData("QOBUZ", {{"id", 5}}) << QStringList{"fav", "more"};
        QTest::newRow("qobuz video") << serviceData("QOBUZ_VIDEO", {{"id", 5}}) << QStringList{"hdmi"};
        QTest::newRow("bugs") << serviceData("BUGS", {{"track_id", 5}}) << QStringList{"more"};
        QTest::newRow("bugs video") << serviceData("BUGS_MV", {{"mv_id", 5}}) << QStringList{"hdmi", "more"};
        // The type is matched with its case: "music" is not "MUSIC", so it is an unknown kind and
        // shows no control.
        QTest::newRow("unknown") << QJsonObject{{"playType", "music"}} << QStringList();
        // An empty object is the sign for the test below to send a reply with "flagOk" false
        // instead of an empty item.
        QTest::newRow("no data") << QJsonObject() << QStringList();
    }
    // The controls are read with no wait after the update, so the result does not depend on how
    // fast the fakes answer.
    void controlsPerKindOfItem()
    {
        QFETCH(QJsonObject, data);
        QFETCH(QStringList, visible);
        page->setDataPlayFullScreen(data.isEmpty() ? QJsonObject{{"flagOk", false}} : poll(data));
        // A QMap runs through its keys in sorted order, so the names collected from it come out
        // sorted. The expected list is sorted below for the same reason, and the rows may name
        // their controls in any order.
        const QMap<QString, QWidget *> controls{
            {"hdmi", button("btn_hdmi")},       {"video", button("btn_icon_video_prop")},
            {"star", child<QWidget>("widget_fullScreenStar")}, {"sub", button("btn_play_sub")},
            {"add", button("btn_play_list_add_icon")}, {"fav", button("btn_list_fav_icon")},
            {"more", button("btn_icon_menu")},   {"relation", child<QWidget>("widget_relation")}};
        QStringList actual;
        for (auto it = controls.constBegin(); it != controls.constEnd(); ++it)
            if (shown(it.value()))
                actual << it.key();
        visible.sort();
        QCOMPARE(actual, visible);
        // The update may have sent state requests; they are left to finish before the page is
        // deleted.
        QVERIFY(QTest::qWaitFor([this] { return idle(); }, 5000));
    }

    void emptyTitleAndRadioPicture()
    {
        // An empty title means that nothing is queued, and the page puts a sentence in its place.
        // An empty artist hides the label instead of leaving a blank line.
        page->setDataPlayFullScreen(poll(QJsonObject{{"playType", "MUSIC"}, {"titleName", ""}, {"artistName", ""}}));
        QCOMPARE(titleText(), QString("The selected playlist is empty."));
        QVERIFY(child<QLabel>("lb_artist")->isHidden());
        QVERIFY(child<QLabel>("lb_overlay")->isHidden());

        page->setDataPlayFullScreen(poll(QJsonObject{{"playType", "RADIO"}, {"titleName", "My_Radio"}}));
        QLabel *overlay = child<QLabel>("lb_overlay");
        QVERIFY(shown(overlay));
        // The underscore in "My_Radio" is shown as a space in the text laid over the radio
        // picture.
        QCOMPARE(overlay->text(), QString("My Radio"));
        QCOMPARE(child<QLabel>("lb_cover")->pixmap()->size(), QSize(550, 550)); // the radio picture as it is
        // Neither item names a cover, and the radio picture comes from the application itself, so
        // the file server must not have been asked for anything.
        QCOMPARE(files->requests().size(), 0);
    }

    // The side is limited at both ends: 700 still gives the 350 of width 945, and 2400 still gives
    // the 550 of width 1485. Between them, 1215 gives 450.
    void coverFollowsThePageWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("side");
        QTest::newRow("945") << 945 << 350;
        QTest::newRow("narrow") << 700 << 350;
        QTest::newRow("1215") << 1215 << 450;
        QTest::newRow("1485") << 1485 << 550;
        QTest::newRow("wide") << 2400 << 550;
    }
    void coverFollowsThePageWidth()
    {
        QFETCH(int, width);
        QFETCH(int, side);
        // A radio item has its picture at once, so this test measures the sizing alone, with no
        // download in between.
        page->setDataPlayFullScreen(poll(QJsonObject{{"playType", "RADIO"}, {"titleName", "Radio"}}));
        page->show();
        page->resize(width, 900);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        // The resize reaches the page through the event loop, so the new side is waited for. The
        // frame around the label must follow to the same width, or the cover would sit loose in
        // it.
        QTRY_COMPARE(child<QLabel>("lb_cover")->pixmap()->width(), side);
        QCOMPARE(child<QLabel>("lb_cover")->parentWidget()->width(), side);
    }

    // A cover that arrives while the view is up takes the side of the
    // view's width at once, not the size of the empty label before it.
    void downloadedCoverFollowsThePageWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("side");
        QTest::newRow("1215") << 1215 << 450;
        QTest::newRow("1485") << 1485 << 550;
    }
    // The order is the reverse of the test before: the page is shown and sized first and the cover
    // comes afterwards, so no later resize can correct a wrong first size.
    void downloadedCoverFollowsThePageWidth()
    {
        QFETCH(int, width);
        QFETCH(int, side);
        page->show();
        page->resize(width, 900);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        page->setDataPlayFullScreen(poll(musicData()));
        QVERIFY(files->waitFor(COVER_PATH));
        // A transparent corner is the sign that the rounded, downloaded cover has been drawn. The
        // pixmap is checked first because the label may have none yet.
        QTRY_VERIFY(child<QLabel>("lb_cover")->pixmap() && qAlpha(child<QLabel>("lb_cover")->pixmap()->toImage().pixel(0, 0)) == 0);
        // Compared once and not retried, so the first drawing of the cover must already have the
        // right side.
        QCOMPARE(child<QLabel>("lb_cover")->pixmap()->width(), side);
    }

    // A thumbnail may be a path on the device, which is asked of the configured picture port, or a
    // full address, which is used as it stands. Both end at the same fake server here and differ
    // in the path it sees.
    void musicCoverAddresses_data()
    {
        QTest::addColumn<QString>("thumbnail");
        QTest::addColumn<QString>("requested"); // path asked of the file server
        QTest::newRow("device path") << COVER_PATH << COVER_PATH;
        QTest::newRow("address") << "http://127.0.0.1:%1/elsewhere/c.jpg" << "/elsewhere/c.jpg";
    }
    void musicCoverAddresses()
    {
        QFETCH(QString, thumbnail);
        QFETCH(QString, requested);
        QJsonObject data = musicData();
        // The port goes in for "%1"; the plain path has no such place and stays unchanged. The
        // array has a single entry, so the page must also cope without the share flag and the id.
        data.insert("thumbnail", QJsonArray{thumbnail.arg(files->port())});
        page->setDataPlayFullScreen(poll(data));
        // The arrival of the request is enough; no picture is served for "/elsewhere/c.jpg".
        QVERIFY(files->waitFor(requested));
    }

    void youtubeCoverAndItsIds()
    {
        // Without a member nothing is asked of the cloud.
        global.user.setData(QJsonObject());
        const QString thumb = QString("http://127.0.0.1:%1/vi/vid1/hqdefault.jpg").arg(files->port());
        // The album and artist fields carry ids for a video. The artist label is therefore hidden
        // below, as "chan1" is no name to show.
        page->setDataPlayFullScreen(poll(QJsonObject{{"playType", "YOUTUBE"}, {"albumName", "vid1"},
                                                     {"artistName", "chan1"}, {"thumbnail", QJsonArray{thumb}}}));
        // The item reports hqdefault.jpg, but the page asks for the sddefault.jpg of the same
        // video.
        QVERIFY(files->waitFor("/vi/vid1/sddefault.jpg"));
        QVERIFY(child<QLabel>("lb_artist")->isHidden());
        QVERIFY(QTest::qWaitFor([this] { return idle(); }, 5000));
        QCOMPARE(cloud->server().requests().size(), 0);
    }

    void videoSettingsAndDisplaySize()
    {
        // The display-size button depends on this answer of the device, so it has to be set before
        // the video is reported.
        setVideoIsVLC(*device, true);
        page->setDataPlayFullScreen(poll(QJsonObject{{"playType", "VIDEO"}, {"titleName", "Film"}}));
        QVERIFY(device->waitFor("get_video_setting_value"));
        // Retried, because the button is shown once the reply has been read and not when the item
        // arrives.
        QTRY_VERIFY(shown(button("btn_icon_video_prop")));

        // The menu's "4:3" sends its size code.
        auto *popup = page->findChild<OptionPopupVideoDisplay *>();
        QVERIFY(!popup); // a window of its own, no child of the page
        button("btn_icon_video_prop")->click();
        OptionPopupVideoDisplay *shownPopup = nullptr;
        // The popup has no parent in the page, so it is looked for among the application's
        // windows.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<OptionPopupVideoDisplay *>(w))
                shownPopup = p;
        QVERIFY(shownPopup && shownPopup->isVisible());
        QStringList texts;
        for (QAction *action : shownPopup->getMenu()->actions())
            texts << action->text();
        QCOMPARE(texts, (QStringList{"Best fit", "16:9", "4:3", "Center"}));
        // Position 2 in the list just compared is "4:3". The request below must then carry size
        // code 2 under the setting type for the display.
        shownPopup->getMenu()->actions().at(2)->trigger();
        // Closed with the choice, so that it takes no further click.
        QVERIFY(!shownPopup->isVisible());
        QVERIFY(device->waitFor("set_video_setting_value"));
        QCOMPARE(device->last("set_video_setting_value").json(),
                 (QJsonObject{{"curDisplaySize", 2}, {"settingType", "VIDEO_DISPLAY"}}));

        // The HDMI switch turns once the device took it.
        QVERIFY(button("btn_hdmi")->styleSheet().contains("hdmi_off.png"));
        // The icon is checked as off before the click and waited for as on afterwards, so it is
        // the device's answer that turns it.
        button("btn_hdmi")->click();
        QVERIFY(device->waitFor("hdmi_on_off"));
        QCOMPARE(device->last("hdmi_on_off").json(), (QJsonObject{{"lirkToken", device->token()}}));
        QTRY_VERIFY(button("btn_hdmi")->styleSheet().contains("hdmi_on.png"));
    }

    // The popup is used without a page and with an empty device address. Choosing an entry must
    // then send nothing.
    void displaySizeNeedsADevice()
    {
        global.device.setData(QJsonObject{{"deviceIP", ""}});
        OptionPopupVideoDisplay popup;
        popup.getMenu()->actions().at(1)->trigger();
        // There is no event to wait for when nothing should happen; the pause lets a wrong request
        // arrive before the count.
        QTest::qWait(100);
        QCOMPARE(device->requests("set_video_setting_value").size(), 0);
    }

    // No rating is set for the track, so it starts at 0. A refused change and an accepted one on
    // the same star then show the difference.
    void starsOfALibraryTrack()
    {
        page->setDataPlayFullScreen(poll(musicData()));
        QVERIFY(QTest::qWaitFor([this] { return idle(); }, 5000));
        // The stars come in the order they were created, so index 2 is the third star and sends a
        // rating of 3.
        const QList<QPushButton *> stars = child<QWidget>("widget_fullScreenStar")->findChildren<QPushButton *>();
        QCOMPARE(stars.size(), 5);

        setRatingsRefused(*device, true);
        QTest::mouseClick(stars.at(2), Qt::LeftButton);
        QVERIFY(device->waitFor("/music.rate.set"));
        QCOMPARE(device->last("/music.rate.set").json(), (QJsonObject{{"starRate", 3}, {"id", 7}, {"isAlbum", false}}));
        QVERIFY(QTest::qWaitFor([this] { return idle(); }, 5000));
        // The refusal must leave the old count, not the one that was clicked.
        QCOMPARE(page->getStarCount(), 0);
        QCOMPARE(ToastProbe::texts(page), QStringList{"You cannot change the star rating."});

        setRatingsRefused(*device, false);
        QTest::mouseClick(stars.at(2), Qt::LeftButton);
        QTRY_COMPARE(page->getStarCount(), 3);
        // The device's own record is read as well, so the page cannot merely show three stars
        // without having stored them.
        QCOMPARE(rating(*device, false, 7), 3);
        // Still the one toast of the refusal: the accepted change adds none.
        QCOMPARE(ToastProbe::texts(page).size(), 1);
    }

    // The stars are Tab stops as the heart beside them is: each marked, and
    // Space on one sends what its click sends.
    void starsAreWorkedByTheKeyboard()
    {
        // The keyboard mark is part of the application's look, so it has to be applied before a
        // star can be seen as marked.
        UiUtil::applyApplicationStyle(qApp);
        page->show();
        page->activateWindow();
        // Key presses go to the focused widget of the active window, so the test must not go on
        // before the page is active.
        QVERIFY(QTest::qWaitForWindowActive(page));
        page->setDataPlayFullScreen(poll(musicData()));
        QVERIFY(QTest::qWaitFor([this] { return idle(); }, 5000));
        const QList<QPushButton *> stars = child<QWidget>("widget_fullScreenStar")->findChildren<QPushButton *>();
        QCOMPARE(stars.size(), 5);
        stars.at(3)->click();
        QVERIFY(device->waitFor("/music.rate.set"));
        // Kept as the measure for the keyboard: Space on the same star must send exactly this body
        // later.
        const QJsonObject clicked = device->last("/music.rate.set").json();
        QTRY_COMPARE(page->getStarCount(), 4);

        const QList<QWidget *> stops = TabWalk::stops(page);
        for (QPushButton *star : stars)
            QVERIFY(stops.contains(star));
        QVERIFY(TabWalk::tabTo(stars.at(1)));
        QVERIFY(KeyboardFocusMark::isMarked(stars.at(1)));
        QTest::keyClick(stars.at(1), Qt::Key_Space);
        // The count matters, since the click's request is already recorded and a plain wait would
        // return at once. The third request below is waited for in the same way.
        QVERIFY(device->waitFor("/music.rate.set", 2));
        QCOMPARE(device->last("/music.rate.set").json(), (QJsonObject{{"starRate", 2}, {"id", 7}, {"isAlbum", false}}));
        QTRY_COMPARE(page->getStarCount(), 2);
        // The stars go from 4 to 2 and back to 4, so Space on the fourth star is a real change and
        // not a repeat of the current rating.
        QVERIFY(TabWalk::tabTo(stars.at(3)));
        QTest::keyClick(stars.at(3), Qt::Key_Space);
        QVERIFY(device->waitFor("/music.rate.set", 3));
        QCOMPARE(device->last("/music.rate.set").json(), clicked);
        QTRY_COMPARE(page->getStarCount(), 4);
    }

    // A change is accepted only with a good HTTP status and a good word in the body. "FAIL" with
    // status 200 is refused just as 401 and 404 are.
    void musicFavouriteWaitsForTheCloud_data()
    {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("favourite");
        QTest::addColumn<QStringList>("toasts");
        const QStringList refused{"Unable to change the Favorites setting."};
        QTest::newRow("accepted") << 200 << "OK" << true << QStringList();
        QTest::newRow("refused") << 200 << "FAIL" << false << refused;
        QTest::newRow("unauthorised") << 401 << "" << false << refused;
        QTest::newRow("not found") << 404 << "" << false << refused;
    }
    void musicFavouriteWaitsForTheCloud()
    {
        QFETCH(int, httpStatus);
        QFETCH(QString, status);
        QFETCH(bool, favourite);
        QFETCH(QStringList, toasts);
        // Replaces the answer from init(), because the heart must start off for the click to mean
        // "add".
        cloud->route(FakeCloud::LegacyV3, "/track/isfavorite", FakeHttpServer::Reply::json(QJsonObject{{"favorite", false}}));
        FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(QJsonObject{{"status", status}}, httpStatus);
        // Keeps the answer back for 300 ms, which gives the checks after the request a time in
        // which the change is sent but not yet confirmed.
        reply.delayMs = 300;
        cloud->route(FakeCloud::LegacyV3Beta, "/track/favorite/add", reply);
        page->setDataPlayFullScreen(poll(musicData()));
        QVERIFY(QTest::qWaitFor([this] { return idle(); }, 5000));

        button("btn_list_fav_icon")->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/track/favorite/add"));
        QVERIFY(!page->isFavorite());
        // The two icon names do not contain each other, so finding "list_fav_icon.png" really
        // means the icon for off.
        QVERIFY(button("btn_list_fav_icon")->styleSheet().contains("list_fav_icon.png"));
        const QJsonObject body = cloud->last(FakeCloud::LegacyV3Beta, "/track/favorite/add").json();
        QCOMPARE(body.value("favorite").toBool(), true);
        const QJsonObject track = body.value("tracks").toArray().at(0).toObject();
        QCOMPARE(track.value("isFavorite").toBool(), true);
        // The track is named twice for the cloud, by its library id as text and by its path.
        QCOMPARE(track.value("client_id").toString(), QString("7"));
        QCOMPARE(track.value("url").toString(), QString("/storage/music/a.flac"));
        QCOMPARE(track.value("type").toString(), QString("music"));

        // Idle again means that the delayed answer has been handled. State, icon and toast must
        // then agree with one another.
        QVERIFY(QTest::qWaitFor([this] { return idle(); }, 5000));
        QCOMPARE(page->isFavorite(), favourite);
        QCOMPARE(button("btn_list_fav_icon")->styleSheet().contains("list_fav_icon_on.png"), favourite);
        QCOMPARE(ToastProbe::texts(page), toasts);
    }

    // The heart of a library track is asked for by the path the device
    // reports it plays; without a path or a member nothing is asked.
    void musicFavouriteIsAskedByThePlayingPath_data()
    {
        QTest::addColumn<bool>("flagMember");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("flagAsked");
        QTest::newRow("member, path") << true << "/storage/music/b.flac" << true;
        QTest::newRow("member, no path") << true << "" << false;
        QTest::newRow("guest, path") << false << "/storage/music/b.flac" << false;
    }
    // One test for asking and for changing: a guest or a track without a path gets neither, and
    // the refusal is told when the heart is clicked.
    void musicFavouriteIsAskedByThePlayingPath()
    {
        QFETCH(bool, flagMember);
        QFETCH(QString, path);
        QFETCH(bool, flagAsked);
        if (!flagMember)
            global.user.setData(QJsonObject());
        QJsonObject data = musicData("7", path);
        // The field is taken out altogether, so the item has no path at all instead of an empty
        // one.
        if (path.isEmpty())
            data.remove("path");
        page->setDataPlayFullScreen(poll(data));
        // The rating is asked for in all three cases, which makes it a usable sign that the
        // update's requests have gone out. Without it, idle() could be true too early and a
        // missing question would prove nothing.
        QVERIFY(device->waitFor("/music.rate.get")); // the state requests went out
        QVERIFY(QTest::qWaitFor([this] { return idle(); }, 5000));
        const QList<FakeHttpServer::Request> asked = cloud->requests(FakeCloud::LegacyV3, "/track/isfavorite");
        QCOMPARE(asked.size(), flagAsked ? 1 : 0);
        // The cloud answers "favourite" here, so the heart is on exactly when it was asked.
        QCOMPARE(page->isFavorite(), flagAsked);
        if (flagAsked)
            QCOMPARE(asked.first().json().value("url").toString(), path);

        // Nor is a heart changed for a track without its path.
        button("btn_list_fav_icon")->click();
        QTest::qWait(100);
        // With a member and a path the click is a valid change, so the refusal is expected in the
        // other two cases alone.
        if (!flagAsked) {
            QCOMPARE(ToastProbe::texts(page), QStringList{"Unable to change the Favorites setting."});
            QVERIFY(cloud->requests(FakeCloud::LegacyV3Beta, "/track/favorite/add").isEmpty());
        }
    }

    void musicFavouriteOfAGuestSaysSoAndSendsNothing()
    {
        cloud->route(FakeCloud::LegacyV3, "/track/isfavorite", FakeHttpServer::Reply::json(QJsonObject{{"favorite", true}}));
        page->setDataPlayFullScreen(poll(musicData()));
        QVERIFY(QTest::qWaitFor([this] { return idle(); }, 5000));
        QVERIFY(page->isFavorite());
        // The login ends after the heart is known to be on, so the click meets a page that looks
        // ready for a change.
        global.user.setData(QJsonObject());
        button("btn_list_fav_icon")->click();
        QTest::qWait(100);
        QCOMPARE(ToastProbe::texts(page), QStringList{"Unable to change the Favorites setting."});
        QVERIFY(page->isFavorite());
        // The heart is on, so a request sent by mistake would be a delete; that is the address to
        // count.
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3Beta, "/track/favorite/delete").size(), 0);
    }

    // The channel's subscription turns once the cloud took the change;
    // refused, it stays and says so.
    void subscriptionChangeWaitsForTheCloud_data()
    {
        // The state before decides which change is sent, and the state after equals it in the
        // refused rows. A status of -1 stands for a connection that is dropped without an answer.
        QTest::addColumn<bool>("subscribedBefore");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("subscribedAfter");
        QTest::addColumn<QStringList>("toasts");
        const QStringList refused{"Unable to change subscription information."};
        QTest::newRow("subscribe accepted") << false << 200 << "success" << true << QStringList();
        QTest::newRow("cancel accepted") << true << 200 << "success" << false << QStringList();
        QTest::newRow("subscribe answered fail") << false << 200 << "fail" << false << refused;
        QTest::newRow("cancel not found") << true << 404 << "" << true << refused;
        QTest::newRow("subscribe unauthorised") << false << 401 << "" << false << refused;
        QTest::newRow("subscribe dropped") << false << -1 << "" << false << refused;
    }
    void subscriptionChangeWaitsForTheCloud()
    {
        QFETCH(bool, subscribedBefore);
        QFETCH(int, httpStatus);
        QFETCH(QString, result);
        QFETCH(bool, subscribedAfter);
        QFETCH(QStringList, toasts);
        // A whole login: the subscription goes by the member's name.
        global.user.setData(QJsonObject{{"flagOk", true}, {"email", "member1@example.invalid"},
                                        {"userName", "member1"}, {"access_token", "member-token"}});
        // The page learns the subscription from a list of channels: the playing channel "chan0" is
        // in it or the list is empty.
        const QJsonArray channels = subscribedBefore ? QJsonArray{QJsonObject{{"channel_id", "chan0"}}} : QJsonArray();
        cloud->route(FakeCloud::LegacyMod, "/user/subscribe/get", FakeHttpServer::Reply::json(QJsonObject{{"array", channels}}));
        // Just the address that fits the starting state is set and waited for, so a page that sent
        // the opposite change would fail here.
        const QString change = subscribedBefore ? "/user/subscribe/cancel" : "/user/subscribe/new";
        FakeHttpServer::Reply answer = httpStatus < 0 ? FakeHttpServer::Reply::drop()
                                                      : FakeHttpServer::Reply::json(QJsonObject{{"result", result}}, httpStatus);
        answer.delayMs = 200;
        cloud->route(FakeCloud::LegacyMod, change, answer);
        page->setDataPlayFullScreen(poll(QJsonObject{{"playType", "YOUTUBE"}, {"titleName", "Clip"}, {"albumName", "vid0"},
                                                     {"artistName", "chan0"}, {"thumbnail", QJsonArray{}}}));
        QVERIFY(QTest::qWaitFor([this] { return idle(); }, 5000));
        QPushButton *subscribe = button("btn_play_sub");
        QVERIFY(shown(subscribe));
        // The starting icon is checked too; otherwise a refused change could pass merely because
        // the icon had never been right.
        QCOMPARE(subscribe->styleSheet().contains("play_sub_on.png"), subscribedBefore);

        subscribe->click();
        QVERIFY(cloud->waitFor(FakeCloud::LegacyMod, change));
        // The channel comes from the item's artist field and the name from the login.
        const QUrlQuery sent = cloud->last(FakeCloud::LegacyMod, change).form();
        QCOMPARE(sent.queryItemValue("channel_id"), QString("chan0"));
        QCOMPARE(sent.queryItemValue("username"), QString("member1"));
        QVERIFY(QTest::qWaitFor([this] { return idle(); }, 5000));
        QCOMPARE(subscribe->styleSheet().contains("play_sub_on.png"), subscribedAfter);
        // Retried, since a toast may appear a moment after the reply was handled.
        QTRY_COMPARE(ToastProbe::texts(page), toasts);
    }

    // The answers for A and B are opposites, true and red against false and blue, so a late reply
    // that was wrongly used is seen at once.
    void repliesForAnItemThatNoLongerPlaysAreDropped()
    {
        // Item A's favourite and cover answer late; B plays meanwhile.
        cloud->route(FakeCloud::LegacyV3, "/track/isfavorite", [](const FakeHttpServer::Request &p_request) {
            const bool isA = p_request.json().value("url").toString() == "/a.flac";
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(QJsonObject{{"favorite", isA}});
            // A's answer is held for 400 ms while B's comes at once, so A's arrives last and would
            // overwrite B's if the page did not drop it.
            reply.delayMs = isA ? 400 : 0;
            return reply;
        });
        FakeHttpServer::Reply slowRed = FakeHttpServer::Reply::bytes(pictureBytes(QSize(40, 40), Qt::red), "image/png");
        slowRed.delayMs = 400;
        files->route("/covers/a.png", slowRed);
        files->route("/covers/b.png", FakeHttpServer::Reply::bytes(pictureBytes(QSize(40, 40), Qt::blue), "image/png"));

        QJsonObject a = musicData("7", "/a.flac");
        a.insert("thumbnail", QJsonArray{"/covers/a.png", "", "isShareFile:false", "", "audioId:7"});
        QJsonObject b = musicData("8", "/b.flac");
        b.insert("thumbnail", QJsonArray{"/covers/b.png", "", "isShareFile:false", "", "audioId:8"});
        page->setDataPlayFullScreen(poll(a));
        // A's request must be on its way before B takes over, or there would be no late answer to
        // drop.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/track/isfavorite"));
        page->setDataPlayFullScreen(poll(b));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/track/isfavorite", 2));
        // Longer than the 400 ms of both slow replies, so they have come in before the state is
        // read.
        QTest::qWait(700);
        QVERIFY(!page->isFavorite());
        // The picture is one plain colour, so its middle can be compared exactly, with no
        // allowance for scaling.
        QCOMPARE(centreColour(child<QLabel>("lb_cover")), QColor(Qt::blue));
    }

    void moreOfALibraryTrackOpensTheItemPopup()
    {
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        page->setDataPlayFullScreen(poll(musicData()));
        // Clicked straight after the update: the menu's data comes from the item itself and needs
        // none of the state requests.
        button("btn_icon_menu")->click();
        QCOMPARE(hover.count(), 1);
        QCOMPARE(hover.at(0).at(0).toString(), QString("more"));
        const QJsonObject data = hover.at(0).at(1).toJsonObject();
        QCOMPARE(data.value("op_type").toInt(), 32);
        QCOMPARE(data.value("mainMenuCode").toInt(), 1);
        // The menu gets the cover as the device path that was reported, not as a full address.
        QCOMPARE(data.value("op_albumImg").toString(), COVER_PATH);
        const QJsonObject item = data.value("op_data").toArray().at(0).toObject();
        QCOMPARE(item.value("id").toString(), QString("7"));
        QCOMPARE(item.value("title").toString(), QString("Song"));
        QCOMPARE(item.value("artist").toString(), QString("Singer"));
    }

    // The records differ in one part at a time. An empty list of videos takes the video entry out
    // of the menu, and a missing artist list leaves the artist entry without a target.
    void bugsMoreMenuJumpsToTheArtist_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<bool>("withVideo");
        QTest::addColumn<bool>("jumps");
        // The Bugs API object the device reports, as it was queued.
        const QJsonObject full{{"track_id", "5"}, {"track_title", "Bugs Song"}, {"album", QJsonObject{{"album_id", "9"}}},
                               {"artists", QJsonArray{QJsonObject{{"artist_id", 77}, {"artist_nm", "Bugs Artist"}},
                                                      QJsonObject{{"artist_id", 78}, {"artist_nm", "Second"}}}},
                               {"mvs", QJsonArray{QJsonObject{{"mv_id", 3}}}}};
        QJsonObject noVideo = full;
        noVideo.insert("mvs", QJsonArray());
        QJsonObject noArtist = full;
        noArtist.remove("artists");
        QTest::newRow("with music video") << full << true << true;
        QTest::newRow("without music video") << noVideo << false << true;
        QTest::newRow("without artist") << noArtist << true << false;
    }
    void bugsMoreMenuJumpsToTheArtist()
    {
        QFETCH(QJsonObject, record);
        QFETCH(bool, withVideo);
        QFETCH(bool, jumps);
        // The spy is set on the page before the menu opens, since the jump is a signal of the page
        // and not of the menu.
        QSignalSpy jump(page, &PlayFullScreenRelation::signal_mustChangeMainMenuAndMovePage);
        page->setDataPlayFullScreen(poll(serviceData("BUGS", record)));
        button("btn_icon_menu")->click();
        // Unlike the display-size popup, this menu is a child of the page and can be found there.
        auto *menu = page->findChild<OptMorePopup *>();
        QVERIFY(menu);
        QStringList texts;
        for (QAction *action : menu->findChildren<QAction *>())
            texts << action->text();
        QCOMPARE(texts.contains(OptMorePopup::textOfClickMode(OptMorePopup::Go_Ref_Videos)), withVideo);

        // The entry for the videos must not lead to a page change, so the count is still 0 before
        // the artist is tried.
        emit menu->signal_menuClicked(OptMorePopup::Go_Ref_Videos, 0, 3);
        QCOMPARE(jump.count(), 0);
        emit menu->signal_menuClicked(OptMorePopup::Go_Artist, 0, 3);
        QCOMPARE(jump.count(), jumps ? 1 : 0);
        if (jumps) {
            QCOMPARE(jump.at(0).at(0).toInt(), 10);
            const QJsonObject pageJson = jump.at(0).at(1).toJsonObject();
            QCOMPARE(pageJson.value("pageCode").toString(), QString("BUGS___ARTIST_DETAIL"));
            // The record lists two artists, 77 and 78; the jump goes to the first.
            QCOMPARE(pageJson.value("data").toObject().value("artist_id").toInt(), 77);
            emit menu->signal_menuClicked(OptMorePopup::Go_Album, 0, 3);
            QCOMPARE(jump.count(), 2);
            const QJsonObject albumPage = jump.at(1).at(1).toJsonObject();
            QCOMPARE(albumPage.value("pageCode").toString(), QString("BUGS___ALBUM_DETAIL"));
            // The record holds the album id as the text "9". QJsonValue::toInt() gives 0 for text,
            // so 9 here means that the page turned it into a number.
            QCOMPARE(albumPage.value("data").toObject().value("album_id").toInt(), 9);
        }
        // The menu is removed by hand at the end of the test, after its last signal.
        delete menu;
    }

    // The toast tells what TIDAL answered about the chosen playlist.
    void addToTidalPlaylistSaysWhatHappened_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("added") << 200 << "Added to Playlist.";
        QTest::newRow("refused") << 500 << "Unable to add to Playlist.";
    }
    void addToTidalPlaylistSaysWhatHappened()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        // Started before the item is shown, so that the page's TIDAL requests already find the
        // fake.
        FakeTidal tidalFake;
        QVERIFY(tidalFake.start());
        tidalFake.route(FakeTidal::Api2, "/playlists/U/items", FakeHttpServer::Reply::json(QJsonObject(), status));
        page->setDataPlayFullScreen(poll(serviceData("TIDAL", {{"id", 1234}})));
        // The slot is called by name with the chosen playlist "U" and the track, as the chooser
        // would do. The argument types must match the slot's exactly, or the call finds nothing
        // and returns false.
        QVERIFY(QMetaObject::invokeMethod(page, "slot_add_choosePlaylist_forTrack", Q_ARG(QString, "U"), Q_ARG(int, 1234)));
        QVERIFY(tidalFake.waitFor(FakeTidal::Api2, "/playlists/U/items"));
        QCOMPARE(tidalFake.last(FakeTidal::Api2, "/playlists/U/items").form().queryItemValue("itemIds"), QString("1234"));
        // Both outcomes give a toast, so the text is what tells 200 from 500.
        QTRY_COMPARE(ToastProbe::texts(page), QStringList{toast});
    }

    // The playing video goes into a new playlist, then the cloud refuses it
    // in another: the first says nothing and reloads, the second says so.
    void addPlayingVideoToTubePlaylists()
    {
        // The tube playlists go by the member's name as well as the token, so a whole login
        // replaces the one of the fixture.
        global.user.setData(QJsonObject{{"flagOk", true}, {"email", "member1@example.invalid"},
                                        {"userName", "member1"}, {"access_token", "member-token"}});
        const QJsonObject mixes{{"no", 41}, {"title", "Mixes"}, {"totalcount", 3}, {"coverimg", ""}, {"type", "youtube"}};
        FakeCloudAddPlaylist::serveTubePlaylists(*cloud, "member-token", QJsonArray{mixes});
        // The new playlist is accepted and the insertion refused, so one run of the page shows
        // both outcomes.
        FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyModBeta, "/playlist/new", "member-token",
                                          QJsonObject{{"result", "success"}});
        FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyModBeta, "/playlist/track/insert", "member-token",
                                          QJsonObject{{"result", "fail"}});
        page->setDataPlayFullScreen(poll(QJsonObject{{"playType", "YOUTUBE"}, {"titleName", "Clip"}, {"albumName", "vid0"},
                                                     {"artistName", "chan0"}, {"thumbnail", QJsonArray{}}}));
        // This signal is the sign of a reload. It must come once for the accepted playlist and not
        // again for the refused one.
        QSignalSpy changed(Linker::getInstance(), &Linker::signal_myPlaylistChanged);
        // Opens the chooser with the add button and clicks the row of the given number. It serves
        // both halves of the test, so the chooser must open a second time as well.
        const auto choose = [this](int p_playlistno) {
            button("btn_play_list_add_icon")->click();
            auto *chooser = page->findChild<Dialog::Dialog_Playlist *>();
            QVERIFY(chooser && chooser->isVisible());
            QPushButton *row = nullptr;
            // The rows come from the cloud, so the search is repeated until one fits. Rows that
            // are not visible are passed over, which keeps leftovers of an earlier list from being
            // clicked.
            QTRY_VERIFY((row = [&]() -> QPushButton * {
                for (QPushButton *candidate : chooser->findChildren<QPushButton *>("wg_item"))
                    if (candidate->isVisible() && candidate->property("playlistno").toInt() == p_playlistno)
                        return candidate;
                return nullptr;
            }()));
            row->click();
        };

        // Answers left by an earlier test are dropped first, so the next dialog gets the one
        // prepared here.
        DialogHook::reset();
        // Prepared before the click, because the dialog opens as a result of it and needs its
        // title typed and confirmed.
        DialogHook::answerNext([](QDialog *p_dialog) {
            p_dialog->findChild<QLineEdit *>()->setText("Evening");
            TestKit::buttonOf(p_dialog, "Confirm")->click();
        });
        // The number -1 belongs to the row for a new playlist; 41 further down is the existing one
        // from the cloud.
        choose(-1);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyModBeta, "/playlist/new"));
        const QUrlQuery created = cloud->last(FakeCloud::LegacyModBeta, "/playlist/new").form();
        QCOMPARE(created.queryItemValue("title"), QString("Evening"));
        // The playing video goes along with the new playlist in the same request, so no separate
        // insertion is needed.
        QCOMPARE(created.queryItemValue("playurl", QUrl::FullyDecoded), global.youtube_watchUrl + "vid0");
        QTRY_COMPARE(changed.count(), 1);
        // The chooser's parent is where this feature shows its toasts, so they are looked for
        // there and not on the page as elsewhere.
        auto *adder = page->findChild<Dialog::Dialog_Playlist *>()->parentWidget();
        QVERIFY(ToastProbe::texts(adder).isEmpty());

        choose(41);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyModBeta, "/playlist/track/insert"));
        QCOMPARE(cloud->last(FakeCloud::LegacyModBeta, "/playlist/track/insert").form().queryItemValue("playlistno"),
                 QString("41"));
        QTRY_COMPARE(ToastProbe::texts(adder), QStringList{"Unable to add to Playlist."});
        // Unchanged after the refusal: nothing was added, so nothing is reloaded.
        QCOMPARE(changed.count(), 1);
        // The prepared answer was used, which means the title dialog did open.
        QCOMPARE(DialogHook::pending(), 0);
    }

    // A TIDAL track's heart turns once TIDAL took the change.
    void tidalFavouriteWaitsForTidal_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("favourite");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("accepted") << 200 << true << QStringList();
        QTest::newRow("refused") << 500 << false << QStringList{"Unable to change the Favorites setting."};
    }
    // Starts from a track that is no favourite and clicks the heart once; the status of TIDAL's
    // answer decides whether it turns.
    void tidalFavouriteWaitsForTidal()
    {
        QFETCH(int, status);
        QFETCH(bool, favourite);
        QFETCH(QStringList, toasts);
        FakeTidal tidalFake;
        QVERIFY(tidalFake.start());
        // The address contains the TIDAL user id of the login, so it is built from there and not
        // written out.
        const QString userPath = QString("/users/%1/favorites/").arg(global.user_forTidal.getUserId());
        // An empty list of favourite tracks makes the heart start off, which the check before the
        // click confirms.
        tidalFake.route(FakeTidal::Api2, userPath + "ids", FakeHttpServer::Reply::json(QJsonObject{{"TRACK", QJsonArray()}}));
        tidalFake.route(FakeTidal::Api2, userPath + "tracks", FakeHttpServer::Reply::json(QJsonObject(), status));
        page->setDataPlayFullScreen(poll(serviceData("TIDAL", {{"id", 1234}})));
        QVERIFY(QTest::qWaitFor([this] { return idle(); }, 5000));
        QVERIFY(!page->isFavorite());
        button("btn_list_fav_icon")->click();
        QVERIFY(tidalFake.waitFor(FakeTidal::Api2, userPath + "tracks"));
        QCOMPARE(tidalFake.last(FakeTidal::Api2, userPath + "tracks").form().queryItemValue("trackIds"), QString("1234"));
        QTRY_COMPARE(page->isFavorite(), favourite);
        QTRY_COMPARE(ToastProbe::texts(page), toasts);
        // In the refused row the heart is off from the start, so the retried check passes at once,
        // perhaps before the answer. The pause and the second look catch a heart that turns late
        // or a toast that should not be there.
        QTest::qWait(100);
        QCOMPARE(page->isFavorite(), favourite);
        QCOMPARE(ToastProbe::texts(page), toasts);
    }
};

// The generated .moc has to follow the complete class, because the class with Q_OBJECT lives in
// this .cpp and not in a header.
LIRK_TEST(TestPlayFullScreenRelation)
#include "tst_playfullscreenrelation.moc"
