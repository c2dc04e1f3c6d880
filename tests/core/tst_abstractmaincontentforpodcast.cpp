// The podcast section's frame: the blurred channel band behind the top part.
#include "loopbackbases.h"
#include "testregistry.h"

#include "core/abstractmaincontentforpodcast.h"
#include "core/linker.h"
#include "widget/topmenubar.h"
#include "podcast/podcastmain.h"

#include <QPainter>
#include <QLabel>
#include <QtTest>

namespace {

// Opens up the protected top area and full-screen background, so the test can tell the podcast
// band from that other background.
class PodcastSection : public AbstractMainContentForPodcast
{
public:
    using AbstractMainContentForPodcast::AbstractMainContentForPodcast;
    QWidget *topArea() const { return widget_lirkTubeBG; }
    QLabel *fullScreenBackground() const { return lb_bg; }
};

// A flat colour stays the same when blurred, so a single pixel can be compared exactly later on.
QPixmap picture(const QColor &p_colour)
{
    QPixmap pixmap(400, 200);
    pixmap.fill(p_colour);
    return pixmap;
}

} // namespace

class TestAbstractMainContentForPodcast : public QObject {
    Q_OBJECT
private slots:
    void channelBand()
    {
        PodcastSection section;
        section.resize(1000, 800);
        section.show();
        QVERIFY(QTest::qWaitForWindowExposed(&section));
        auto *band = section.findChild<QLabel *>("lb_podcastBG");
        auto *shade = section.findChild<QLabel *>("lb_podcastBGShade");
        QVERIFY(band && shade);
        QVERIFY(!band->isVisible());
        // Blurred once when set: a live effect would paint over the page.
        QVERIFY(!band->graphicsEffect());
        // The band takes the section's width but a fixed height of 480, whatever the section's own
        // height.
        QCOMPARE(band->size(), QSize(1000, 480));
        QCOMPARE(shade->size(), QSize(1000, 480));

        emit Linker::getInstance()->signal_showPodcastBG(picture(Qt::blue));
        QVERIFY(band->isVisible() && shade->isVisible());
        // Scaled to the section's width and a height of 1000, keeping the aspect.
        QCOMPARE(band->pixmap(Qt::ReturnByValue).size(), QSize(2000, 1000));
        {
            // A sharp edge arrives softened.
            QPixmap halves(400, 200);
            halves.fill(Qt::black);
            // The temporary painter ends with this statement, so the pixmap is no longer being
            // painted on when it is sent.
            QPainter(&halves).fillRect(200, 0, 200, 200, Qt::white);
            emit Linker::getInstance()->signal_showPodcastBG(halves);
            const QImage shown = band->pixmap(Qt::ReturnByValue).toImage();
            // The edge at 200 of 400 lies at 1000 of 2000, so this samples x = 998, just on the
            // black side. An unsoftened edge would read 0 there.
            const QColor atEdge = shown.pixelColor(shown.width() / 2 - 2, shown.height() / 2);
            QVERIFY(atEdge.lightness() > 20 && atEdge.lightness() < 235);
            // Puts blue back, because the null-picture check further down expects the last real
            // picture to be kept.
            emit Linker::getInstance()->signal_showPodcastBG(picture(Qt::blue));
        }
        // The top area has to be transparent for the band behind it to show; hiding the band
        // restores the solid colour.
        QCOMPARE(section.topArea()->styleSheet(), QString("#widget_lirkTubeBG {background-color:transparent;}"));
        QVERIFY(!section.fullScreenBackground()->isVisible());

        // A null picture still shows the band, with its picture from before.
        section.hidePodcastBackground();
        QVERIFY(!band->isVisible());
        QCOMPARE(section.topArea()->styleSheet(), QString("#widget_lirkTubeBG {background-color:#171717;}"));
        emit Linker::getInstance()->signal_showPodcastBG(QPixmap());
        QVERIFY(band->isVisible());
        QCOMPARE(band->pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10), QColor(Qt::blue));

        section.resize(1300, 800);
        // Retries while events are processed, since the band may follow the new width a little
        // later. Its height stays 480.
        QTRY_COMPARE(band->size(), QSize(1300, 480));
        QCOMPARE(shade->size(), QSize(1300, 480));
    }

    void podcastSectionHidesTheBandBeforeEachPage()
    {
        // The section asks the catalogue at once: a closed loopback port.
        LoopbackBases::pointGlobalAt(QStringLiteral("http://127.0.0.1:9"));
        PodCastMain section;
        section.resize(1000, 800);
        section.show();
        QVERIFY(QTest::qWaitForWindowExposed(&section));
        auto *band = section.findChild<QLabel *>("lb_podcastBG");
        QVERIFY(band);
        emit Linker::getInstance()->signal_showPodcastBG(picture(Qt::blue));
        // Confirms that the band was up, so the last check can only pass if something hid it.
        QVERIFY(band->isVisible());
        // Nothing here calls hidePodcastBackground, unlike in channelBand: the page switch alone
        // must hide the band.
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "other"}});
        QVERIFY(!band->isVisible());
    }
};

LIRK_TEST(TestAbstractMainContentForPodcast)

#include "tst_abstractmaincontentforpodcast.moc"
