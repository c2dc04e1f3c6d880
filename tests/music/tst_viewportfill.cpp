// Pages that load their next page on a wheel turn past their end: on a
// window taller than their first page they keep loading, without a wheel
// turn, until the view is filled or the library has no more.
#include "librarydbfixture.h"
#include "musicfakes.h"
#include "testkit.h"
#include "testregistry.h"
#include "music/musicalbum.h"
#include "music/musiclist_group.h"
#include "music/musiclist_one.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

struct FillPage {
    std::unique_ptr<QWidget> page;
    std::function<int()> count;
};

FillPage makeFillPage(const QString &p_kind)
{
    FillPage made;
    if (p_kind == "album grid") {
        auto *page = new MusicAlbum;
        made.page.reset(page);
        made.count = [page] { return page->tileCount(); };
    } else if (p_kind == "track list") {
        auto *page = new MusicList_One;
        made.page.reset(page);
        made.count = [page] { return page->rowCount(); };
    } else {
        auto *page = new MusicList_Group(p_kind == "artist grid" ? MusicList_Group::Type_Artist
                                                                 : MusicList_Group::Type_Genre);
        made.page.reset(page);
        made.count = [page] { return page->tileCount(); };
    }
    return made;
}

void startFillPage(QWidget *p_page)
{
    if (auto *album = qobject_cast<MusicAlbum *>(p_page))
        album->setInitData();
    else if (auto *tracks = qobject_cast<MusicList_One *>(p_page))
        tracks->setInitData();
    else if (auto *group = qobject_cast<MusicList_Group *>(p_page))
        group->requestData();
}

} // namespace

class TestViewportFill : public QObject
{
    Q_OBJECT
    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;

private slots:
    void init() { QVERIFY(MusicFakes::start(device, cloud, QStringLiteral("fill-token"))); }
    void cleanup()
    {
        delete device;
        delete cloud;
        TestKit::flushDeletes();
    }

    void tallViewLoadsUntilFull_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("albums");
        QTest::addColumn<int>("tracks");
        QTest::addColumn<int>("expected");
        // 2560 by 1440 shows more than the first 30 albums: all 40 come. The
        // first 30 track rows already reach past the view: no more are read.
        QTest::newRow("album grid") << "album grid" << 40 << 80 << 40;
        QTest::newRow("track list") << "track list" << 20 << 60 << 30;
        QTest::newRow("artist grid") << "artist grid" << 40 << 80 << 40;
    }
    void tallViewLoadsUntilFull()
    {
        QFETCH(QString, kind);
        QFETCH(int, albums);
        QFETCH(int, tracks);
        QFETCH(int, expected);
        MediaDbSpec spec;
        spec.albums = albums;
        spec.tracks = tracks;
        spec.artists = kind == "artist grid" ? 40 : spec.artists;
        fillAndSettle(kind, spec, QSize(2560, 1440), expected);
    }

    // A first page that already reaches past the view is all that is read,
    // even though the area takes its height only after a layout pass.
    void aFullFirstScreenAsksNoMore_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("expected");
        QTest::newRow("album grid") << "album grid" << QSize(1280, 800) << 30;
        QTest::newRow("artist grid") << "artist grid" << QSize(1280, 800) << 32;
        QTest::newRow("genre grid") << "genre grid" << QSize(1280, 800) << 30;
        QTest::newRow("album grid, small window") << "album grid" << QSize(1024, 600) << 30;
    }
    void aFullFirstScreenAsksNoMore()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(int, expected);
        MediaDbSpec spec;
        spec.albums = 200;
        spec.tracks = 400;
        spec.artists = 200;
        spec.genres = 200;
        fillAndSettle(kind, spec, size, expected);
    }

    // Each opening restarts the grid while the last one's look at the view
    // may still be on its way: the new tiles are not shown yet then, and
    // take no room. An opening reads more only when the shown tiles do not
    // fill the view, and then it still does.
    void reopeningReadsWhatFillsTheView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("albums");
        QTest::addColumn<int>("expected");
        QTest::newRow("one page fills") << QSize(1280, 800) << 200 << 30;
        QTest::newRow("tall view") << QSize(2560, 1440) << 40 << 40;
    }
    void reopeningReadsWhatFillsTheView()
    {
        QFETCH(QSize, size);
        QFETCH(int, albums);
        QFETCH(int, expected);
        MediaDbSpec spec;
        spec.albums = albums;
        spec.tracks = 2 * albums;
        QString error;
        QVERIFY2(LibraryDbFixture::install(spec, {}, &error), qPrintable(error));
        MusicAlbum page;
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Opened again and again, one turn of the event loop apart.
        for (int opening = 1; opening <= 4; ++opening) {
            page.setInitData();
            QCoreApplication::processEvents();
            QVERIFY2(page.tileCount() <= expected,
                     qPrintable(QString("opening %1: %2 tiles").arg(opening).arg(page.tileCount())));
        }
        QTRY_COMPARE(page.tileCount(), expected);
        QTest::qWait(200);
        QCOMPARE(page.tileCount(), expected);
    }

private:
    void fillAndSettle(const QString &p_kind, const MediaDbSpec &p_spec, const QSize &p_size, int p_expected)
    {
        QString error;
        QVERIFY2(LibraryDbFixture::install(p_spec, {}, &error), qPrintable(error));
        FillPage made = makeFillPage(p_kind);
        made.page->resize(p_size);
        // Filled in the turn it is shown, as a section does with its pages.
        made.page->show();
        startFillPage(made.page.get());
        QVERIFY(QTest::qWaitForWindowExposed(made.page.get()));
        QTRY_COMPARE(made.count(), p_expected);
        // Nothing more to read, or the view is full: the page stays as it is.
        QTest::qWait(200);
        QCOMPARE(made.count(), p_expected);
    }
};

LIRK_TEST(TestViewportFill)
#include "tst_viewportfill.moc"
