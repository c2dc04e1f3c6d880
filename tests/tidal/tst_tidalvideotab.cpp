// The TIDAL video tab and the track and video view-all pages against the
// fake TIDAL: rows asked for again only while empty, at most ten top
// videos, the view-all targets, pages of 30 on wheel steps, another path
// restarting the list and what a row click then plays.
#include "faketidalcatalogue.h"
#include "testkit.h"
#include "testregistry.h"
#include "tidalfixture.h"

#include "tidal/itemvideo.h"
#include "tidal/tidaltrackslistall.h"
#include "tidal/tidalvideo.h"
#include "tidal/tidalvideolistall.h"
#include "widget/delegate/abstracttidaltrackdelegate.h"
#include "widget/pushbtn_withid.h"

#include <QApplication>
#include <QListWidget>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

using FT = FakeTidal;

namespace {

// The section keeps the rows of one page apart. Duplicates stay in the list, so a tile built twice
// fails a comparison just as a missing one does.
QList<int> videoTabIndices(QWidget *p_page, int p_section)
{
    QList<int> out;
    for (tidal::ItemVideo *tile : p_page->findChildren<tidal::ItemVideo *>())
        if (tile->section() == p_section)
            out << tile->getIndex();
    // findChildren() follows the object tree, whose order need not be that of the indices.
    std::sort(out.begin(), out.end());
    return out;
}

// The path and title are handed over before the page is activated, so that activation finds the
// list it has to show. Calling this again on the same page reopens it with the new data.
void openViewAll(tidal::AbstractTidalSubWidget &p_page, const QString &p_path, const QString &p_title)
{
    p_page.setJsonObject_forData(QJsonObject{{"pathTitle", p_title}, {"api_subPath", p_path}});
    p_page.setActivePage();
}

} // namespace

class TestTidalVideoTab : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test. If QVERIFY fails here, Qt Test does not run the test itself, so no
    // test uses fake while it is null.
    void init()
    {
        QVERIFY(fixture.start());
        fake = &fixture.tidal();
    }
    void cleanup() { fixture.stop(); }

    // The new row first gets an empty list and the top row a full one. The second activation must
    // ask again for the new row alone, and the third for neither, which leaves 2 and 1 requests.
    void theTabAsksAgainOnlyForAnEmptyRow()
    {
        routeTidalPagedList(*fake, "featured/new/videos", 0, [](int i) { return tidalVideoJson(i); });
        // The reply carries 12 videos although the row shows ten, so the page has to cut the list
        // itself and cannot rely on the limit it sends.
        routeTidalListReply(*fake, "featured/top/videos",
                            FT::Reply::json(FakeTidal::listReply(
                                [] {
                                    QJsonArray items;
                                    for (int i = 1; i <= 12; ++i)
                                        items.append(tidalVideoJson(i));
                                    return items;
                                }(),
                                0, 10, 12)));
        tidal::TidalVideo page;
        page.setActivePage();
        QVERIFY(fake->waitFor(FT::Api2, "featured/new/videos"));
        QVERIFY(fake->waitFor(FT::Api2, "featured/top/videos"));
        QCOMPARE(fake->last(FT::Api2, "featured/new/videos").query.queryItemValue("limit"), QString("10"));
        QTRY_COMPARE(videoTabIndices(&page, 2), tidalIndexRange(10));

        // Replaces the empty route, so the next request finds 40 videos.
        routeTidalPagedList(*fake, "featured/new/videos", 40, [](int i) { return tidalVideoJson(i + 1); });
        page.setActivePage();
        QVERIFY(fake->waitFor(FT::Api2, "featured/new/videos", 2));
        QTRY_COMPARE(videoTabIndices(&page, 1), tidalIndexRange(10));
        page.setActivePage();
        // A request that must not come cannot be waited for, so the test gives it 150 ms to show
        // up before counting.
        QTest::qWait(150);
        QCOMPARE(fake->requests(FT::Api2, "featured/new/videos").size(), 2);
        QCOMPARE(fake->requests(FT::Api2, "featured/top/videos").size(), 1);
        QCOMPARE(videoTabIndices(&page, 2), tidalIndexRange(10));

        QSignalSpy moved(&page, &tidal::AbstractTidalSubWidget::signal_clickedMovePage);
        // The second button in child order belongs to the top row, as the path it sends shows.
        page.findChildren<tidal::PushBtn_withID *>().at(1)->click();
        QCOMPARE(moved.first().at(0).toJsonObject(),
                 (QJsonObject{{"pageCode", "T_VIDEO_ALL_LIST_VIEW"},
                              {"pathTitle", "Top Music Video"},
                              {"api_subPath", "featured/top/videos"}}));
    }

    // With 40 videos the first page holds 30, and one wheel step down brings the remaining 10.
    void videoViewAllPagesByThirty()
    {
        routeTidalPagedList(*fake, "featured/top/videos", 40, [](int i) { return tidalVideoJson(i + 1); });
        tidal::TidalVideoListAll page;
        openViewAll(page, "featured/top/videos", "Top Music Video");
        QCOMPARE(TestKit::pageTitleOf(&page), QString("Top Music Video"));
        QVERIFY(fake->waitFor(FT::Api2, "featured/top/videos"));
        QCOMPARE(fake->last(FT::Api2, "featured/top/videos").query.queryItemValue("limit"), QString("30"));
        QTRY_COMPARE(videoTabIndices(&page, 1), tidalIndexRange(30));
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(videoTabIndices(&page, 1), tidalIndexRange(40));
    }

    // The 65 tracks arrive as 30, 30 and 5, from offsets 0, 30 and 60. A wheel step while a page
    // is still loading must not ask for it twice, nor may one after the end ask for more.
    void trackViewAllPagesAndRestarts()
    {
        routeTidalPagedList(*fake, "genres/pop/tracks", 65, [](int i) { return FakeTidal::track(i + 1); }, 150);
        routeTidalPagedList(*fake, "featured/recommended/tracks", 7, [](int i) { return FakeTidal::track(900 + i); });
        tidal::TidalTracksListAll page;
        QCOMPARE(TestKit::pageTitleOf(&page), QString("All of Track"));
        openViewAll(page, "genres/pop/tracks", "Pop");
        TestKit::wheel(&page, -120); // a page is out
        // The pointer is used again after the second openViewAll(), so the page must keep this
        // list widget when it restarts.
        auto *rows = page.findChild<QListWidget *>();
        QTRY_COMPARE(rows->count(), 30);
        // Two steps per offset must still give one request. The row count is 60 after offset 30,
        // and 65 after offset 60, where qMin caps 90.
        for (int offset : {30, 60}) {
            TestKit::wheel(&page, -120);
            TestKit::wheel(&page, -120);
            QTRY_COMPARE(tidalRequestsAt(*fake, "genres/pop/tracks", offset), 1);
            QTRY_COMPARE(rows->count(), qMin(65, offset + 30));
        }
        TestKit::wheel(&page, -120);
        QTest::qWait(300);
        QCOMPARE(fake->requests(FT::Api2, "genres/pop/tracks").size(), 3);

        openViewAll(page, "featured/recommended/tracks", "Suggested");
        QCOMPARE(TestKit::pageTitleOf(&page), QString("Suggested"));
        QTRY_COMPARE(rows->count(), 7);
        // Emitting the delegate's signal stands in for a row click without depending on mouse
        // positions.
        emit page.findChild<tidal::AbstractTidalTrackDelegate *>()->clicked(0, tidal::AbstractTidalTrackDelegate::AllBox);
        QVERIFY(fixture.device().waitFor("tidalPlay_set_queue"));
        const QJsonArray queue = fixture.device().last("tidalPlay_set_queue").json().value("tidalModeItem").toArray();
        // The second list has ids from 900 and the first from 1, so the first id and the size of 7
        // show that no earlier track is left in the queue.
        QCOMPARE(queue.first().toObject().value("id").toInt(), 900);
        QCOMPARE(queue.size(), 7);
    }

    void aFailedListLoadsAgainWhenOpenedAgain()
    {
        routeTidalListReply(*fake, "featured/new/tracks", FT::Reply::withStatus(500));
        tidal::TidalTracksListAll page;
        openViewAll(page, "featured/new/tracks", "New");
        QVERIFY(fake->waitFor(FT::Api2, "featured/new/tracks"));
        // Lets the failed reply reach the page before the route changes; waitFor() looks only at
        // the request.
        QTest::qWait(100);
        routeTidalPagedList(*fake, "featured/new/tracks", 4, [](int i) { return FakeTidal::track(i + 1); });
        // The path is the same as before, so the page must not take the failed load for a finished
        // one.
        openViewAll(page, "featured/new/tracks", "New");
        QTRY_COMPARE(page.findChild<QListWidget *>()->count(), 4);
        QCOMPARE(fake->requests(FT::Api2, "featured/new/tracks").size(), 2);
    }

private:
    TidalFixture fixture;
    // Points into the fixture, which owns the fake; init() sets it again for each test.
    FakeTidal *fake = nullptr;
};

LIRK_TEST(TestTidalVideoTab)
#include "tst_tidalvideotab.moc"
