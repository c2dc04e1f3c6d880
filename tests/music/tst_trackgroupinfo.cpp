// The composer and genre pages: the header and rows of the data a tile
// hands over (replaced on every visit), the cover's address by source kind
// and its rounded picture, a late cover of the group shown before dropped;
// and, through the section, a composer or genre tile opening its page whose
// rows play at once or open the track's item menu, and whose buttons play
// the whole group on the device.
#include "testregistry.h"
#include "testkit.h"

#include "core/constants.h"
#include "core/datamusiccomposer.h"
#include "core/datamusicgenre.h"
#include "core/global.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedevicefiles.h"
#include "fakepng.h"
#include "fakedeviceplay.h"
#include "widget/topmenubar.h"
#include "librarydbfixture.h"
#include "music/composerinfo.h"
#include "music/genreinfo.h"
#include "music/musiccategory.h"
#include "music/musiclist_group.h"
#include "music/musicmain.h"
#include "music/proc_musictrackactions.h"
#include "playback/optionpopup.h"
#include "tilefixture.h"
#include "widget/delegate/filedelegate.h"
#include "widget/framemusiccomposer.h"
#include "widget/framemusicgenre.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Every field but the duration is derived from p_id, so a single title is enough to recognise a
// track later: id 2 gives "Song 2" and the cover "/covers/album_2.jpg". The id itself goes in as
// text, the duration as a number.
QJsonObject groupInfoTrack(int p_id)
{
    return QJsonObject{{"id", QString::number(p_id)},
                       {"title", QString("Song %1").arg(p_id)},
                       {"album", QString("Record %1").arg(p_id)},
                       {"artist", QString("Singer %1").arg(p_id)},
                       {"data", QString("/storage/music/song %1.flac").arg(p_id)},
                       {"album_art", QString("/covers/album_%1.jpg").arg(p_id)},
                       {"duration", 61000}};
}

// Ids run from 1 to p_count, so the expected titles can be written out by hand: 3 gives "Song 1"
// to "Song 3", and 0 gives an empty array.
QJsonArray groupInfoTracks(int p_count)
{
    QJsonArray tracks;
    for (int i = 1; i <= p_count; i++)
        tracks.append(groupInfoTrack(i));
    return tracks;
}

// The page is made without a parent, so the caller owns it and has to delete it.
AbstractTrackGroupInfo *groupInfoPage(bool p_flagGenre)
{
    if (p_flagGenre)
        return new GenreInfo();
    return new ComposerInfo();
}

// Reads the titles from the map each item keeps under Qt::UserRole, in list order, since that is
// the data behind the row rather than what is painted. The page must contain a QListWidget; the
// result of findChild is not checked.
QStringList groupInfoRowTitles(AbstractTrackGroupInfo *p_page)
{
    QStringList titles;
    auto *list = p_page->findChild<QListWidget *>();
    for (int i = 0; i < list->count(); i++)
        titles << list->item(i)->data(Qt::UserRole).toMap().value("title").toString();
    return titles;
}

// Takes the picture as an image so that two covers can be compared by their pixels. The label is
// found by its object name, which therefore has to stay "lb_cover" in the page.
QImage groupInfoCover(AbstractTrackGroupInfo *p_page)
{
    return p_page->findChild<QLabel *>("lb_cover")->pixmap(Qt::ReturnByValue).toImage();
}

QString groupInfoLabel(AbstractTrackGroupInfo *p_page, const char *p_name)
{
    return p_page->findChild<QLabel *>(p_name)->text();
}

// A 900 by 300 picture, red above and blue below.
QByteArray groupInfoWidePicture()
{
    // Three times as wide as high: fitted to a width of 300 it becomes 100 high, so three copies
    // fill the square cover exactly.
    QImage image(900, 300, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    painter.fillRect(0, 150, 900, 150, Qt::blue);
    // Painting has to be finished before the image is handed to the encoder.
    painter.end();
    return FakePng::encoded(image);
}

// The section as the shell makes it, with its page stack in reach.
class GroupInfoSection : public MusicMain
{
public:
    QWidget *currentPage() const { return stackedWidget_content->currentWidget(); }
    TopMenuBar *bar() const { return topMenuBar; }
    void open(const QJsonObject &p_message) { goToMoveNewOrderPage(p_message); }
};

} // namespace

// QtTest runs init and cleanup around every data row, so each row meets a new device with an empty
// request log. That is why the tests can compare request counts with fixed numbers.
class TestTrackGroupInfo : public QObject
{
    Q_OBJECT
    FakeDevice *device = nullptr;

private slots:
    void init()
    {
        FakeCloudMember::logOut();
        device = new FakeDevice;
        QVERIFY(TileFixture::startDevice(*device));
    }
    void cleanup()
    {
        delete device;
        TestKit::flushDeletes();
    }

    // Both page classes go through the same checks by way of their common base; the flag only
    // picks which one is built.
    void pageShowsTheDataOfEachVisit_data()
    {
        QTest::addColumn<bool>("flagGenre");
        QTest::newRow("composer") << false;
        QTest::newRow("genre") << true;
    }
    void pageShowsTheDataOfEachVisit()
    {
        QFETCH(bool, flagGenre);
        QScopedPointer<AbstractTrackGroupInfo> page(groupInfoPage(flagGenre));
        // The spy is attached before the first setData, so its count equals the number of visits
        // made so far.
        QSignalSpy named(page.data(), &AbstractTrackGroupInfo::signal_changedMenuName);
        // Taken before any data arrives; every later check for "no cover" compares with this
        // picture.
        const QImage defaultCover = groupInfoCover(page.data());
        QCOMPARE(defaultCover.size(), QSize(300, 300));
        QCOMPARE(TestKit::buttonOf(page.data(), "Play all") != nullptr, true);
        QCOMPARE(TestKit::buttonOf(page.data(), "Shuffle play") != nullptr, true);
        QCOMPARE(groupInfoLabel(page.data(), "lb_heading"), QString("Song"));

        // The name holds an apostrophe and double quotes because it must come through unchanged in
        // the signal, the menu name and the title label.
        page->setData(QJsonObject{{"pageCode", "composerInfo"},
                                  {"op_type", 8},
                                  {"op_mainTitle", "O'Brien \"Jr\""},
                                  {"op_subTitle", "not shown"},
                                  {"op_albumImg", "/covers/group.jpg"},
                                  {"op_data", groupInfoTracks(3)}});
        QCOMPARE(named.size(), 1);
        QCOMPARE(named.last().at(0).toString(), QString("O'Brien \"Jr\""));
        QCOMPARE(page->getMenuName(), QString("O'Brien \"Jr\""));
        QCOMPARE(page->getSourceKind(), 8);
        QCOMPARE(groupInfoLabel(page.data(), "lb_title"), QString("O'Brien \"Jr\""));
        // A subtitle was handed over above, yet its label has to stay empty.
        QCOMPARE(groupInfoLabel(page.data(), "lb_subTitle"), QString());
        QCOMPARE(groupInfoRowTitles(page.data()), (QStringList{"Song 1", "Song 2", "Song 3"}));
        // The request is awaited first and the changed picture after it, because the cover is
        // loaded asynchronously and setData returns before it is there.
        QVERIFY(device->server().waitFor("/covers/group.jpg"));
        QTRY_VERIFY(groupInfoCover(page.data()) != defaultCover);
        QCOMPARE(groupInfoCover(page.data()).size(), QSize(300, 300));

        // Fewer tracks: only the new rows; the cover starts from the default again.
        page->setData(QJsonObject{{"op_type", 6}, {"op_mainTitle", "Jazz"}, {"op_data", groupInfoTracks(1)}});
        QCOMPARE(groupInfoRowTitles(page.data()), QStringList{"Song 1"});
        QCOMPARE(page->getTrackActions()->count(), 1);
        // Compared without waiting: with no op_albumImg in the data, the earlier cover must
        // already be gone when setData returns.
        QCOMPARE(groupInfoCover(page.data()), defaultCover);

        // Nothing at all: an empty page that still names itself (emptily).
        page->setData(QJsonObject());
        // Three visits, three signals: the name is announced even when it is empty.
        QCOMPARE(named.size(), 3);
        QCOMPARE(named.last().at(0).toString(), QString());
        // The 6 of the visit before must not linger when op_type is missing.
        QCOMPARE(page->getSourceKind(), int(AbstractTrackGroupInfo::SOURCE_KIND_DEFAULT));
        QCOMPARE(groupInfoLabel(page.data(), "lb_title"), QString());
        QCOMPARE(groupInfoRowTitles(page.data()), QStringList());
        QCOMPARE(groupInfoCover(page.data()), defaultCover);
        // A request that should not happen cannot be waited for, so some time is given for a stray
        // one to show up. The count of 1 is the first visit's fetch; the later visits added none.
        QTest::qWait(100);
        QCOMPARE(device->server().count("/covers/group.jpg"), 1);
    }

    void coverAddressFollowsTheSourceKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("cover");   // "%1" is the fake device's base address
        QTest::addColumn<QString>("fetched"); // the path asked for; empty: nothing
        // Kinds 17 and 2 take a whole http address as it stands, while kind 8 takes only a path on
        // the device. Kind 3 gets no cover from such a path, and a file address is refused even
        // for kind 17.
        QTest::newRow("kind 17, whole address") << 17 << "%1/outside/cover.png" << "/outside/cover.png";
        QTest::newRow("kind 2, whole address") << 2 << "%1/outside/cover.png" << "/outside/cover.png";
        QTest::newRow("composer, device path") << 8 << "/covers/album_2.jpg" << "/covers/album_2.jpg";
        QTest::newRow("composer, whole address") << 8 << "%1/outside/cover.png" << QString();
        QTest::newRow("kind 3, device path") << 3 << "/covers/album_2.jpg" << QString();
        QTest::newRow("kind 17, other scheme") << 17 << "file:///etc/passwd" << QString();
    }
    void coverAddressFollowsTheSourceKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, cover);
        QFETCH(QString, fetched);
        ComposerInfo page;
        // The address is filled in here and not in the table, because QtTest calls the _data
        // function before init has started a device. arg is called only where the marker is
        // present, as Qt warns about a missing one.
        const QString path = cover.contains("%1") ? cover.arg(device->server().baseUrl()) : cover;
        page.setData(QJsonObject{{"op_type", kind}, {"op_albumImg", path}});
        // Rows without an expected path need both an empty address and a device that was asked for
        // nothing at all, the short wait leaving room for a wrong request to arrive.
        if (fetched.isEmpty()) {
            QVERIFY(page.coverUrl().isEmpty());
            QTest::qWait(100);
            QCOMPARE(device->server().requests().size(), 0);
            return;
        }
        // One comparison serves both forms, since the whole addresses also point at the fake
        // device: "/covers/album_2.jpg" and "%1/outside/cover.png" both end up as its base address
        // plus the path.
        QCOMPARE(page.coverUrl().toString(), device->server().baseUrl() + fetched);
        QVERIFY(device->server().waitFor(fetched));
        QCOMPARE(device->server().requests().size(), 1);
    }

    void wideCoverRepeatsBelowItselfInTheRoundedSquare()
    {
        device->server().route("/covers/wide.png", FakeHttpServer::Reply::bytes(groupInfoWidePicture(), "image/png"));
        GenreInfo page;
        const QImage defaultCover = groupInfoCover(&page);
        // No op_type is given, so this also relies on the default kind accepting a path on the
        // device.
        page.setData(QJsonObject{{"op_albumImg", "/covers/wide.png"}});
        QTRY_VERIFY(groupInfoCover(&page) != defaultCover);
        // The pixels are read at column 150, clear of the rounded corners, and in the middle of
        // each colour band, where blending at the edges from scaling cannot reach. The copies
        // start at rows 0, 100 and 200, so red is sampled at 25 and blue at 75 within each.
        const QImage cover = groupInfoCover(&page);
        QCOMPARE(cover.size(), QSize(300, 300));
        // Scaled to 300 by 100: red rows 0-49, blue 50-99, and so on below.
        for (int y : {25, 125, 225})
            QCOMPARE(QColor(cover.pixel(150, y)), QColor(Qt::red));
        for (int y : {75, 175, 275})
            QCOMPARE(QColor(cover.pixel(150, y)), QColor(Qt::blue));
        // The corners are rounded off.
        QCOMPARE(qAlpha(cover.pixel(0, 0)), 0);
    }

    // The second cover cannot be decoded, so it never replaces the default itself. If the picture
    // differs from the default at the end, it can only be the green one of the first group,
    // arriving after the page had moved on.
    void coverOfTheGroupShownBeforeIsDropped()
    {
        FakeHttpServer::Reply late = FakeHttpServer::Reply::bytes(pictureBytes({300, 300}, Qt::green), "image/png");
        late.delayMs = 300;
        device->server().route("/covers/late.png", late);
        device->server().route("/covers/broken.png", FakeHttpServer::Reply::bytes("no picture", "image/png"));
        ComposerInfo page;
        const QImage defaultCover = groupInfoCover(&page);
        page.setData(QJsonObject{{"op_albumImg", "/covers/late.png"}});
        // The first request must have reached the device before the data is replaced; otherwise
        // there might be no late answer to drop.
        QVERIFY(device->server().waitFor("/covers/late.png"));
        page.setData(QJsonObject{{"op_albumImg", "/covers/broken.png"}});
        QVERIFY(device->server().waitFor("/covers/broken.png"));
        // Longer than the 300 ms delay of the first answer, so that it has come in by the time the
        // cover is checked.
        QTest::qWait(500);
        QCOMPARE(groupInfoCover(&page), defaultCover);
    }
};

// Here the pages are not filled by hand: the data comes from an installed library, through the
// tile, to the page the section shows.
class TestTrackGroupInfoRoute : public QObject
{
    Q_OBJECT
    FakeDevice *device = nullptr;

    // The classification tab of composers or genres, in the section.
    MusicList_Group *openTab(GroupInfoSection &p_section, const QString &p_step)
    {
        // The step names the tab and is used again to fetch its grid. If the section shows some
        // other page, the cast fails and the caller gets null.
        p_section.open(QJsonObject{{KEY_PAGE_CODE, PAGECODE_M_SORT}, {KEY_CONTENT_STEP, p_step}});
        auto *category = qobject_cast<MusicCategory *>(p_section.currentPage());
        return category ? category->getListGroup(p_step) : nullptr;
    }

    // Opens the page of the first tile of the tab (composer 1 or genre 1).
    AbstractTrackGroupInfo *openGroup(GroupInfoSection &p_section, bool p_flagGenre)
    {
        // The genre tab goes by the step "kind", not "genre".
        MusicList_Group *grid = openTab(p_section, p_flagGenre ? "kind" : "composer");
        if (!grid)
            return nullptr;
        // A tile is recognised by the name in its data and not by its position, so the order of
        // the grid does not matter. At most one of the two casts succeeds for a tile; if no name
        // matches, the result is null and the test fails on it.
        for (FrameWidget *tile : grid->findChildren<FrameWidget *>()) {
            auto *composer = qobject_cast<FrameMusicComposer *>(tile);
            auto *genre = qobject_cast<FrameMusicGenre *>(tile);
            if ((composer && composer->getData()->getComposer() == MediaDbGenerator::composerName(1))
                || (genre && genre->getData()->getName() == MediaDbGenerator::genreName(1))) {
                TileFixture::clickCover(tile);
                // Read straight after the click, so the section has to switch pages within it. The
                // cast gives null if the classification page is still the current one.
                return qobject_cast<AbstractTrackGroupInfo *>(p_section.currentPage());
            }
        }
        return nullptr;
    }

private slots:
    void init()
    {
        FakeCloudMember::logOut();
        device = new FakeDevice;
        QVERIFY(TileFixture::startDevice(*device));
        installPlayCommands(*device);
        global.windowGeometry = {1000, 800, 100, 50};
        QString error;
        QVERIFY2(LibraryDbFixture::install(MediaDbSpec(), {}, &error), qPrintable(error));
    }
    void cleanup()
    {
        // A menu left open by one row would be counted in the next, which expects exactly one.
        // deleteLater only marks them; flushDeletes below has to follow.
        for (OptionPopup *popup : TestKit::topLevelsOf<OptionPopup>())
            popup->deleteLater();
        delete device;
        TestKit::flushDeletes();
    }

    void tileOpensThePageAndRowsPlayOrOpenTheirMenu_data()
    {
        QTest::addColumn<bool>("flagGenre");
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("opType");
        QTest::addColumn<QStringList>("titles");
        // Composer 1 wrote tracks 3, 12, 21, 30 and 39, listed by title;
        // genre 1 holds every fourth track from 1, in the library's order.
        QStringList genreTitles;
        // Gives tracks 1, 5, 9 and so on up to 37, ten in all.
        for (int i = 1; i <= 40; i += 4)
            genreTitles << MediaDbGenerator::trackTitle(i);
        // The order is that of text, not of numbers: "Track 21" comes before "Track 3" because '2'
        // sorts before '3'.
        QTest::newRow("composer") << false << "ComposerInfo" << MediaDbGenerator::composerName(1) << 8
                                  << QStringList{"Track 12", "Track 21", "Track 3", "Track 30", "Track 39"};
        QTest::newRow("genre") << true << "GenreInfo" << MediaDbGenerator::genreName(1) << 6 << genreTitles;
    }
    void tileOpensThePageAndRowsPlayOrOpenTheirMenu()
    {
        QFETCH(bool, flagGenre);
        QFETCH(QString, pageClass);
        QFETCH(QString, name);
        QFETCH(int, opType);
        QFETCH(QStringList, titles);
        GroupInfoSection section;
        AbstractTrackGroupInfo *page = openGroup(section, flagGenre);
        QVERIFY(page);
        // openGroup returns the common base, so the concrete class is checked by its name.
        QCOMPARE(page->metaObject()->className(), qPrintable(pageClass));
        QCOMPARE(page->getSourceKind(), opType);
        QCOMPARE(section.bar()->getMenuName(), name);
        const QStringList shown = groupInfoRowTitles(page);
        QCOMPARE(shown, titles);

        // A row plays its track at once on the device.
        auto *delegate = page->findChild<FileDelegate *>();
        // The delegate's signal is emitted directly in place of a mouse click. Row 1 is the second
        // row, so a page that played the first track regardless would be caught.
        emit delegate->signal_clickedBtn(1, FileDelegate::BtnRow);
        QVERIFY(device->waitFor("music_song"));
        const QJsonObject play = device->last("music_song").json();
        // A single row is sent as type 15 with just its own track, unlike the type 12 of the group
        // buttons.
        QCOMPARE(play.value("musicPlayType").toInt(), 15);
        const QJsonArray played = play.value("music").toArray();
        QCOMPARE(played.size(), 1);
        QCOMPARE(played.first().toObject().value("title").toString(), shown.at(1));

        // Its menu opens the track's item menu.
        emit delegate->signal_clickedBtn(0, FileDelegate::BtnMenu);
        // Pending deletions are carried out first, so that only menus still alive are counted.
        TestKit::flushDeletes();
        const QList<OptionPopup *> popups = TestKit::topLevelsOf<OptionPopup>();
        QCOMPARE(popups.size(), 1);
        QVERIFY(popups.first()->isVisible());
        QCOMPARE(popups.first()->getDataJson().value("op_type").toInt(), 5);
        // Row 0 this time, so the menu cannot pass by still holding the track played above.
        QCOMPARE(popups.first()->getDataJson().value("op_mainTitle").toString(), shown.at(0));
    }

    void buttonsPlayTheWholeGroup_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("shuffle");
        QTest::newRow("play all") << "Play all" << 0;
        QTest::newRow("shuffle") << "Shuffle play" << 1;
    }
    // Both buttons must send the same request except for the shuffle value.
    void buttonsPlayTheWholeGroup()
    {
        QFETCH(QString, button);
        QFETCH(int, shuffle);
        GroupInfoSection section;
        AbstractTrackGroupInfo *page = openGroup(section, false);
        QVERIFY(page);
        TestKit::buttonOf(page, button)->click();
        QVERIFY(device->waitFor("music_song"));
        const QJsonObject body = device->last("music_song").json();
        // Compared as JSON values, so a number sent as text would fail.
        QCOMPARE(body.value("musicPlayType"), QJsonValue(12));
        QCOMPARE(body.value("shuffle"), QJsonValue(shuffle));
        QCOMPARE(body.value("currentPosition"), QJsonValue(0));
        QCOMPARE(body.value("lirkToken").toString(), global.device.getDeviceLirkToken());
        QStringList sent;
        for (const QJsonValue &track : body.value("music").toArray())
            sent << track.toObject().value("title").toString();
        // The tracks go out in the order of the rows for "Shuffle play" too: the request only
        // carries the shuffle value and does not mix the list itself.
        QCOMPARE(sent, groupInfoRowTitles(page));

        // An empty group leaves the device's queue alone.
        page->setData(QJsonObject{{"op_mainTitle", "Nobody"}});
        TestKit::buttonOf(page, button)->click();
        QTest::qWait(100);
        QCOMPARE(device->requests("music_song").size(), 1);
    }
};

// These Q_OBJECT classes are defined in a source file, so the moc output has to be included after
// them.
LIRK_TEST(TestTrackGroupInfo)
LIRK_TEST(TestTrackGroupInfoRoute)
#include "tst_trackgroupinfo.moc"
