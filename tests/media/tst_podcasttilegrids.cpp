// The podcast grids build their channel tiles under the grid that shows
// them, beneath its style sheet: each widget of a tile is polished once, not
// once more when the grid takes the tile.
#include "podcastfixture.h"
#include "polishcounter.h"
#include "testregistry.h"

#include "core/appsettings.h"
#include "podcast/podcast_home.h"
#include "podcast/podcasttilegrid.h"
#include "widget/framepodcast.h"

#include <QSettings>
#include <QtTest>

// Checks two ways a tile gets into a grid: through a page that requests its channels, and by
// handing channels to the grid directly. Each data row supplies the functions that create, fill
// and search its widget, and PolishCheck does the checking. init and cleanup run around every row,
// so no row sees another's fixture.
class TestPodcastTileGrids : public QObject {
    Q_OBJECT
private:
    PodcastFixture *fx = nullptr;

private slots:
    void init()
    {
        // The settings outlive a test run, so they are emptied before the fixture starts.
        QSettings(AppSettings::organizationName, AppSettings::applicationName).clear();
        fx = new PodcastFixture;
        QVERIFY(fx->start());
        FakeRestPodcast::setPopular(fx->rest, PodcastFixture::channels(1, 12));
    }
    void cleanup()
    {
        delete fx;
        fx = nullptr;
        // Runs the deletions queued with deleteLater now, so that these widgets do not linger into
        // the next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void tilesArePolishedOnce_data()
    {
        QTest::addColumn<PolishCheck::Grid>("grid");
        // The 12 has to match the popular channels that init puts on the fake service.
        QTest::newRow("popular") << PolishCheck::Grid{
            [] { return new Podcast_Home; },
            [](QWidget *p_page) { static_cast<Podcast_Home *>(p_page)->requestData(); },
            PolishCheck::tilesOf<FramePodcast>(), 12};
        // No request here: the nine channels are added directly.
        QTest::newRow("grid") << PolishCheck::Grid{[] { return new PodcastTileGrid; },
                                                   [](QWidget *p_page) {
                                                       static_cast<PodcastTileGrid *>(p_page)->addChannels(
                                                           PodcastFixture::channels(1, 9));
                                                   },
                                                   PolishCheck::tilesOf<FramePodcast>(), 9};
    }
    void tilesArePolishedOnce() { PolishCheck::verifyPolishedOnce(); }
};

LIRK_TEST(TestPodcastTileGrids)
#include "tst_podcasttilegrids.moc"
