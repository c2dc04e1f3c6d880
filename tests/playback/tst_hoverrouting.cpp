// The hover buttons of items reaching a section: the option popup at the
// pointer, playing at once, the radio favourite on the device and the
// hand-over to the section's playlist adders.
#include "testregistry.h"

#include "core/abstractmaincontent.h"
#include "core/linker.h"
#include "widget/topmenubar.h"
#include "lirktube/proc_addlirktubeinplaylist.h"
#include "widget/dialog_playlist.h"
#include "music/proc_addtackinplaylist.h"
#include "playbackfixture.h"
#include "popupprobe.h"
#include "requestidspy.h"
#include "testkit.h"
#include "testscreen.h"

#include <QApplication>
#include <QCursor>
#include <QtTest>

namespace {

// A section as the routers make it: its own code and its menu bar's code.
class HoverSection : public AbstractMainContent
{
public:
    // Sets the code in both places a section keeps it, the member and the menu bar's record. An
    // item that arrives without a code of its own is played under this one, so the number decides
    // which source a test exercises.
    explicit HoverSection(int p_code)
    {
        mainMenuCode = p_code;
        topMenuBar->setDataTopMenuBar(QJsonObject{{"mainMenuCode", p_code}});
    }
    // The adders are members inherited from AbstractMainContent. These two accessors let a test
    // read what a hover action handed over and whether a chooser was opened.
    Proc_AddTackInPlayList *musicAdder() const { return proc_addPlaylist_music; }
    Proc_AddLirktubeInPlayList *tubeAdder() const { return proc_addPlaylist_lirktube; }
};

// An item with a single record, which is why the play test expects one entry in the "music" array.
// The default kind 11 suits the popup tests; the favourite and playlist tests pass 21 and 22.
QJsonObject track(int p_opType = 11)
{
    return QJsonObject{{"op_type", p_opType},
                       {"op_mainTitle", "Album"},
                       {"op_data", QJsonArray{QJsonObject{{"id", "31"}, {"title", "First"}, {"album_id", 5}}}}};
}

// Sends the item the way a hover button does, through the Linker singleton, so the section under
// test has to exist before this is called. Flushing DeferredDelete with a null receiver carries
// out pending deleteLater() calls for all objects without running the event loop; otherwise a
// replaced popup would still be counted by popups().
void hover(const QString &p_code, const QJsonObject &p_data)
{
    emit Linker::getInstance()->signal_clickedHoverItem(p_code, p_data);
    // The popups replaced go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// False both when the adder has made no chooser yet and when it has one that is hidden, so the
// tests need not know which of the two applies.
bool chooserShown(QObject *p_adder)
{
    auto *chooser = p_adder->findChild<Dialog::Dialog_Playlist *>();
    return chooser && chooser->isVisible();
}

// Counts hidden popups as well as visible ones. The tests rely on that to show that a popup was
// made but kept out of sight.
QList<OptionPopup *> popups()
{
    return TestKit::topLevelsOf<OptionPopup>();
}

} // namespace

class TestHoverRouting : public PopupFixture {
    Q_OBJECT
private:
    // QRect's right() and bottom() are the last pixels inside: 100 + 1000 - 1 = 1099 and 50 + 800
    // - 1 = 849.
    const QRect window{100, 50, 1000, 800};

private slots:
    // The screen has to be larger than the window above, so that the limits a popup meets near a
    // corner are the window's and not the screen's.
    void initTestCase() { TestScreen::setPrimaryGeometry(QRect(0, 0, 1920, 1200)); }

    void init()
    {
        startFakes();
        // The order here is width, height, x, y, unlike QRect's x, y, width, height. For this
        // window that gives 1000, 800, 100, 50.
        global.windowGeometry = {window.width(), window.height(), window.x(), window.y()};
    }

    void cleanup()
    {
        // The fakes go first, then the pending deletions are carried out, so that a popup left
        // over from one test is not counted by popups() in the next.
        stopFakes();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Both pointer positions leave ample room to the right and below, so the popup's top left
    // corner is expected exactly at the pointer. A count of one after the second hover shows that
    // the first popup was replaced and not merely hidden.
    void moreTwiceLeavesOnePopupAtTheSecondPlace()
    {
        HoverSection section(1);
        QCursor::setPos(300, 200);
        hover("more", track());
        QCOMPARE(popups().size(), 1);
        QCOMPARE(popups().first()->pos(), QPoint(300, 200));

        QCursor::setPos(420, 260);
        hover("more", track());
        const QList<OptionPopup *> open = popups();
        QCOMPARE(open.size(), 1);
        QVERIFY(open.first()->isVisible());
        QCOMPARE(open.first()->pos(), QPoint(420, 260));
    }

    void moreNearTheEdgesStaysInsideTheWindow()
    {
        HoverSection section(1);
        // 1099 - 40 = 1059 and 849 - 30 = 819, a point with 40 pixels left beside it and 30 below
        // it.
        const QPoint nearCorner(window.right() - 40, window.bottom() - 30);
        QCursor::setPos(nearCorner);
        hover("more", track());
        OptionPopup *popup = popups().value(0);
        QVERIFY(popup && popup->isVisible());
        const QSize size = popup->size();
        // The popup must be larger than the room left at the corner. If it fitted there, it would
        // not have to move and the position check below would prove nothing.
        QVERIFY(size.width() > 40 && size.height() > 30);
        // Left of the pointer, and its bottom on the window's bottom edge.
        QCOMPARE(popup->pos(), QPoint(nearCorner.x() - size.width(), window.y() + window.height() - size.height()));
        QVERIFY(window.contains(popup->geometry()));
    }

    // Code 1 has to come from the section, since "music_song" is the endpoint of music items and
    // an item without a code gets a notice instead of a request. The popup carries out the
    // command, so one exists, but it is never shown.
    void playPlaysWithoutShowingAndTakesTheSectionsCode()
    {
        HoverSection section(1);
        hover("play", track()); // no "mainMenuCode" in the record
        QVERIFY(device->waitFor("music_song"));
        const QJsonObject body = device->last("music_song").json();
        QCOMPARE(body.value("musicPlayType").toInt(), 15);
        QCOMPARE(body.value("music").toArray().size(), 1);
        QCOMPARE(popups().size(), 1);
        QVERIFY(!popups().first()->isVisible());
    }

    // An empty "ids" list marks a row in which nothing may be sent. Otherwise it holds the
    // expected request id, 97 for adding and 98 for removing, and "changes" holds the value the
    // Linker signal must carry.
    void radioFavourite_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QVariantList>("changes");
        const QJsonObject fav{{"radio_nm", "Jazz FM"}, {"radio_url", "http://radio.invalid/jazz"}, {"favorite", 1}};
        QJsonObject add = track(21);
        add["mainMenuCode"] = 5;
        add["data_fav"] = fav;
        add["flagFavorChannel"] = true;
        QJsonObject remove = add;
        remove["flagFavorChannel"] = false;
        QJsonObject numberFlag = add;
        numberFlag["flagFavorChannel"] = 1; // a number counts as false
        QJsonObject otherKind = add;
        otherKind["op_type"] = 20;
        // The kind must be the number 21; the same digits as text do not count as a radio channel.
        QJsonObject kindAsText = add;
        kindAsText["op_type"] = "21";
        QJsonObject noFav = add;
        noFav.remove("data_fav");
        QTest::newRow("add") << add << QList<int>{97} << QVariantList{true};
        QTest::newRow("remove") << remove << QList<int>{98} << QVariantList{false};
        QTest::newRow("flag as number") << numberFlag << QList<int>{98} << QVariantList{false};
        QTest::newRow("not a radio channel") << otherKind << QList<int>() << QVariantList();
        QTest::newRow("kind as text") << kindAsText << QList<int>() << QVariantList();
        QTest::newRow("without the channel") << noFav << QList<int>() << QVariantList();
    }
    void radioFavourite()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QList<int>, ids);
        QFETCH(QVariantList, changes);
        HoverSection section(5);
        // The favourite request belongs to the section and not to a popup, so the section is the
        // object watched.
        RequestIdSpy spy(&section);
        QSignalSpy changed(Linker::getInstance(), &Linker::signal_changedRadioFavorChannel);
        hover("fav", record);
        // Captured straight after the hover, before anything waits, while the request object is
        // still there to be found.
        spy.capture();
        if (ids.isEmpty()) {
            QCOMPARE(spy.pending(), 0);
            return;
        }
        QVERIFY(device->waitFor("set.radio.fav.url"));
        const FakeHttpServer::Request request = device->last("set.radio.fav.url");
        // The device gets the record from "data_fav" whole, under the key "fav", and without an
        // Authorization header.
        QCOMPARE(request.json(), (QJsonObject{{"fav", record.value("data_fav")}}));
        QVERIFY(request.header("Authorization").isEmpty());
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0), changes.at(0));
        QCOMPARE(spy.ids(), ids);
        QTRY_COMPARE(spy.pending(), 0);
    }

    // The device answers, but with an error code in the body. The request id is awaited before the
    // signals are counted, because a count taken right after the hover would be zero whatever the
    // answer was.
    void radioFavouriteRefusedTellsNobody()
    {
        device->route("set.radio.fav.url", FakeHttpServer::Reply::json(QJsonObject{{"code", "E0001"}}));
        HoverSection section(5);
        RequestIdSpy spy(&section);
        QSignalSpy changed(Linker::getInstance(), &Linker::signal_changedRadioFavorChannel);
        QJsonObject record = track(21);
        record["data_fav"] = QJsonObject{{"radio_nm", "Jazz FM"}};
        record["flagFavorChannel"] = true;
        hover("fav", record);
        spy.capture();
        QTRY_COMPARE(spy.ids(), QList<int>{97});
        QCOMPARE(changed.count(), 0);
    }

    // Follows the whole path: the popup's entry sends the item back through the Linker as
    // "addPlayList", and the section that opened the popup passes the tracks to its music adder
    // unchanged.
    void addToPlaylistFromThePopupInTheMusicSection()
    {
        HoverSection section(1);
        const QJsonArray tracks{QJsonObject{{"url", "/mnt/usb/a.flac"}, {"title", "First"}}};
        QJsonObject record = track();
        record["music_plylist_add"] = tracks;
        QCursor::setPos(300, 200);
        hover("more", record);
        PopupProbe::action(popups().first(), "Add to a Playlist")->trigger();
        QCOMPARE(section.musicAdder()->getTrackJsonArray(), tracks);
        QVERIFY(section.tubeAdder()->getPlayUrl().isEmpty());
    }

    void addToPlaylistBySection_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("tube");
        QTest::newRow("music") << 1 << true << false;
        QTest::newRow("LirkTube") << 6 << false << true;
        QTest::newRow("radio") << 5 << false << false;
    }
    void addToPlaylistBySection()
    {
        QFETCH(int, section);
        QFETCH(bool, music);
        QFETCH(bool, tube);
        HoverSection content(section);
        // The record carries tracks for the music adder and an address for the tube adder at once,
        // so the section's code alone decides which adder is filled. Section 5 fills neither.
        QJsonObject record = track(22);
        record["music_plylist_add"] = QJsonArray{QJsonObject{{"url", "/a.flac"}}};
        record["playurl"] = "https://tube.invalid/watch?v=1";
        hover("addPlayList", record);
        QCOMPARE(content.musicAdder()->getTrackJsonArray().isEmpty(), !music);
        QCOMPARE(content.tubeAdder()->getPlayUrl(), tube ? record["playurl"].toString() : QString());
        // The section's adder opens its chooser; the other stays closed.
        QCOMPARE(chooserShown(content.musicAdder()), music);
        QCOMPARE(chooserShown(content.tubeAdder()), tube);
        // The item's popup was made and filled, but not shown.
        QCOMPARE(popups().size(), 1);
        QVERIFY(!popups().first()->isVisible());
    }
};

LIRK_TEST(TestHoverRouting)

#include "tst_hoverrouting.moc"
