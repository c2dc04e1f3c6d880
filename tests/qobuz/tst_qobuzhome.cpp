// The Qobuz home tab against the fake Qobuz: the two featured rows asked
// for once, short rows shown as they came, empty or failed rows asked again
// a bounded number of times, tiles acting on their own row, and the
// "View All" targets.
#include "fakeqobuzcatalogue.h"
#include "moremenuspy.h"
#include "qobuzfixture.h"
#include "sectionprobe.h"
#include "testregistry.h"

#include "qobuz/itemalbum_qobuz.h"
#include "qobuz/itemplaylist_qobuz.h"
#include "qobuz/qobuzhome.h"
#include "qobuz/qobuzmain.h"
#include "qobuz/sectionretries.h"
#include "widget/nodata_widget.h"
#include "widget/optmoretypes.h"
#include "widget/pushbtn_withid.h"

#include <QSignalSpy>
#include <QtTest>

using FQC = FakeQobuzCatalogue::Kind;

namespace {

QList<int> homeRange(int p_count)
{
    QList<int> out;
    for (int i = 0; i < p_count; ++i)
        out << i;
    return out;
}

// Sets one featured type for albums and one for playlists. It can be called again while a page is
// open to change what the next request gets, as the retry test does.
void routeHome(FakeQobuz &p_fake, int p_albums, int p_playlists, int p_delayMs = 0)
{
    FakeQobuzCatalogue::routeFeatured(p_fake, "/album/getFeatured", FQC::Album, "albums",
                                      {{"new-releases", p_albums}}, p_delayMs);
    FakeQobuzCatalogue::routeFeatured(p_fake, "/playlist/getFeatured", FQC::Playlist, "playlists",
                                      {{"editor-picks", p_playlists}}, p_delayMs);
}

} // namespace

class TestQobuzHome : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.startLoggedIn());
    }
    void cleanup()
    {
        fixture.stop();
    }

    void homeAsksForBothRowsOnce()
    {
        // Twelve playlists are on offer but ten are asked for, so ten tiles are expected; the
        // album row has exactly as many as it asks for.
        routeHome(fixture.qobuz(), 10, 12);
        qobuz::QobuzHome page;
        page.setActivePage();
        QVERIFY(fixture.qobuz().waitFor("/album/getFeatured"));
        QVERIFY(fixture.qobuz().waitFor("/playlist/getFeatured"));
        const QUrlQuery albums = fixture.qobuz().requests("/album/getFeatured").first().query;
        QCOMPARE(albums.queryItemValue("type"), QString("new-releases"));
        QCOMPARE(albums.queryItemValue("genre_id"), QString("0"));
        QCOMPARE(albums.queryItemValue("limit"), QString("10"));
        QCOMPARE(albums.queryItemValue("offset"), QString("0"));
        const QUrlQuery playlists = fixture.qobuz().requests("/playlist/getFeatured").first().query;
        QCOMPARE(playlists.queryItemValue("type"), QString("editor-picks"));
        QCOMPARE(playlists.queryItemValue("limit"), QString("10"));
        // On this page tile section 3 is the album row and section 4 the playlist row. The numbers
        // belong to the page: on Explore, section 3 is the press awards.
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 3), homeRange(10));
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemPlaylist_qobuz>(&page, 4), homeRange(10));

        // A second activation must leave both rows at their single request.
        page.setActivePage();
        QTest::qWait(150);
        QCOMPARE(fixture.qobuz().requests("/album/getFeatured").size(), 1);
        QCOMPARE(fixture.qobuz().requests("/playlist/getFeatured").size(), 1);
    }

    // Fewer than asked for are shown as they came, and not asked again.
    void aShortRowIsShown()
    {
        routeHome(fixture.qobuz(), 9, 3);
        qobuz::QobuzHome page;
        page.setActivePage();
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 3), homeRange(9));
        QTRY_COMPARE(tidalTileIndicesIn<qobuz::ItemPlaylist_qobuz>(&page, 4), homeRange(3));
        // Waits longer than one retry pause, so that a repeat for a short row would have been sent
        // by the time the requests are counted.
        QTest::qWait(qobuz::SectionRetries::pauseMs + 300);
        QCOMPARE(fixture.qobuz().requests("/album/getFeatured").size(), 1);
        QCOMPARE(fixture.qobuz().requests("/playlist/getFeatured").size(), 1);
    }

    // Both rows of data expect the same outcome: a failed answer counts as an empty one and uses
    // up the same number of repeats.
    void anEmptyOrFailedRowIsAskedAgainTwice_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("empty") << 200;
        QTest::newRow("failed") << 500;
    }
    void anEmptyOrFailedRowIsAskedAgainTwice()
    {
        QFETCH(int, status);
        routeHome(fixture.qobuz(), 0, 10);
        if (status != 200)
            FakeQobuzCatalogue::setStatus(fixture.qobuz(), "/album/getFeatured", status);
        qobuz::QobuzHome page;
        page.setActivePage();
        // Three requests are the first one plus two repeats, with a pause before each repeat; the
        // timeout allows for both pauses.
        QVERIFY(fixture.qobuz().waitFor("/album/getFeatured", 3, 2 * qobuz::SectionRetries::pauseMs + 3000));
        QTRY_VERIFY(page.findChild<NoData_Widget *>());
        // Another pause goes by to show that the page has given up, with the count still at three.
        QTest::qWait(qobuz::SectionRetries::pauseMs + 300);
        QCOMPARE(fixture.qobuz().requests("/album/getFeatured").size(), 3);
        // Three attempts brought nothing, yet the notice must stand there once and not once per
        // attempt.
        QCOMPARE(page.findChildren<NoData_Widget *>().size(), 1);
        QCOMPARE(fixture.qobuz().requests("/playlist/getFeatured").size(), 1);
        QCOMPARE(tidalTileIndicesIn<qobuz::ItemPlaylist_qobuz>(&page, 4), homeRange(10));
    }

    // A row that was empty at first and then arrived shows its tiles once.
    void aRowThatArrivesOnItsRetryIsShown()
    {
        routeHome(fixture.qobuz(), 0, 10);
        qobuz::QobuzHome page;
        page.setActivePage();
        // The new route has to be in place after the first request arrived and before the repeat
        // is sent, that is, within the retry pause.
        QVERIFY(fixture.qobuz().waitFor("/album/getFeatured"));
        routeHome(fixture.qobuz(), 10, 10);
        // The tiles can come no sooner than the repeat, so the timeout grows with the pause.
        QTRY_COMPARE_WITH_TIMEOUT(tidalTileIndicesIn<qobuz::ItemAlbum_qobuz>(&page, 3), homeRange(10),
                                  qobuz::SectionRetries::pauseMs + 3000);
        QVERIFY(!page.findChild<NoData_Widget *>());
        // One empty answer and one filled one: the arrival ends the repeats, although a second
        // would still have been allowed.
        QCOMPARE(fixture.qobuz().requests("/album/getFeatured").size(), 2);
    }

    void tilesActOnTheirOwnRow()
    {
        routeHome(fixture.qobuz(), 10, 10);
        // The section starts on its home page, so no open() is needed before looking for the
        // tiles.
        SectionProbe<qobuz::QobuzMain> section;
        // The rows load independently, so both tiles are waited for before either is used.
        QTRY_VERIFY(tidalTileAt<qobuz::ItemPlaylist_qobuz>(section.currentPage(), 4, 2));
        QTRY_VERIFY(tidalTileAt<qobuz::ItemAlbum_qobuz>(section.currentPage(), 3, 4));

        MoreMenuSpy menu;
        emit tidalTileAt<qobuz::ItemPlaylist_qobuz>(section.currentPage(), 4, 2)
            ->signal_clicked(tidal::AbstractItem::MoreBtn);
        QCOMPARE(menu.mode, OptMoreTypes::Qobuz_Playlist);
        QCOMPARE(menu.index, 2);
        QCOMPARE(menu.section, 4);

        // AllBox opens the album where MoreBtn opened the menu. Tile 4 counts from 0, so the page
        // must be that of albumId(5).
        emit tidalTileAt<qobuz::ItemAlbum_qobuz>(section.currentPage(), 3, 4)
            ->signal_clicked(tidal::AbstractItem::AllBox);
        QCOMPARE(section.currentClass(), QString("qobuz::QobuzAlbumDetail"));
        // The history keeps the message that opened a page under "data", which shows which album
        // was passed on.
        const QJsonObject data = section.getHistoryData().last().value("data").toObject();
        QCOMPARE(data.value("pageCode").toString(), QString("Q_ALBUM_DETAIL"));
        QCOMPARE(data.value("id").toString(), FakeQobuzCatalogue::albumId(5));
    }

    // The messages name the endpoint without a leading slash and give genre_id 0 for playlists
    // too.
    void viewAllOpensTheWholeList_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QJsonObject>("message");
        QTest::newRow("albums") << 0
                                << QJsonObject{{"pageCode", "Q_ALBUM_ALL_LIST_VIEW"},
                                               {"api_subPath", "album/getFeatured"},
                                               {"pathTitle", "New releases"},
                                               {"type", "new-releases"},
                                               {"genre_id", 0}};
        QTest::newRow("playlists") << 1
                                   << QJsonObject{{"pageCode", "Q_PLAYLIST_ALL_LIST_VIEW"},
                                                  {"api_subPath", "playlist/getFeatured"},
                                                  {"pathTitle", "Qobuz playlists"},
                                                  {"type", "editor-picks"},
                                                  {"genre_id", 0}};
    }
    void viewAllOpensTheWholeList()
    {
        QFETCH(int, button);
        QFETCH(QJsonObject, message);
        routeHome(fixture.qobuz(), 10, 10);
        qobuz::QobuzHome page;
        QSignalSpy moved(&page, &qobuz::AbstractQobuzSubWidget::signal_clickedMovePage);
        // The buttons come in the order they were added: 0 is the album row's and 1 the playlist
        // row's. The page is not activated, so the targets do not depend on loaded rows.
        const auto buttons = page.findChildren<tidal::PushBtn_withID *>();
        QCOMPARE(buttons.size(), 2);
        buttons.at(button)->click();
        QCOMPARE(moved.size(), 1);
        const QJsonObject sent = moved.first().first().toJsonObject();
        // Checks the expected keys and lets extra ones pass. A missing key reads as undefined,
        // which differs from 0, so a left-out genre_id fails as well.
        for (auto it = message.constBegin(); it != message.constEnd(); ++it)
            QCOMPARE(sent.value(it.key()), it.value());
    }

private:
    QobuzFixture fixture;
};

LIRK_TEST(TestQobuzHome)
#include "tst_qobuzhome.moc"
