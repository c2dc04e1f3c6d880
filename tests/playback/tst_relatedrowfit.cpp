// A LirkTube video's related rows on the full-screen page as a 1024 x 768
// window shows it: the title, channel and view count take the width up to
// the heart, whole where they fit, cut only where they do not.
#include "playbackfixture.h"
#include "testregistry.h"

#include "fakedevicetrackdetails.h"
#include "playback/playfullscreenrelation.h"
#include "widget/delegate/delegateutil.h"

#include <QJsonArray>
#include <QListWidget>
#include <QtTest>

namespace {

// The page beside the narrow menu (80 pixels) of a 1024-pixel window.
const QSize PAGE_AT_1024(1024 - 80, 600);
const int TEXT_LEFT = 185;
const int HEART_FROM_RIGHT = 120;
const QStringList LINE_KEYS{"title", "artist", "viewCount"};

// The rightmost column of p_band in which some pixel stands out from the
// row's ground, -1 where none does.
int rightmostText(const QImage &p_band)
{
    const QColor ground = p_band.pixelColor(0, 0);
    for (int x = p_band.width() - 1; x >= 0; --x)
        for (int y = 0; y < p_band.height(); ++y)
            if (qAbs(p_band.pixelColor(x, y).lightness() - ground.lightness()) > 40)
                return x;
    return -1;
}

} // namespace

class TestRelatedRowFit : public PopupFixture
{
    Q_OBJECT
    PlayFullScreenRelation *page = nullptr;

    QListWidget *list() const { return page->findChild<QListWidget *>("listWidget_relation"); }

private slots:
    void init()
    {
        startFakes();
        FakeDeviceTrackDetails::install(*device);
        page = new PlayFullScreenRelation;
        // On the window's dark ground, where the white title shows.
        page->setStyleSheet(QStringLiteral("background-color:#212121;"));
        page->resize(PAGE_AT_1024);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
    }
    void cleanup()
    {
        delete page;
        stopFakes();
    }

    void textsTakeTheFreeWidth_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("channel");
        // Each wider than the 79 pixels these rows gave their texts before.
        QTest::newRow("short texts, whole") << "Sample clip" << "Channel one";
        QTest::newRow("long texts, cut at the heart")
            << "Video sample with a title far too long for the row beside the heart and the menu"
            << "Channel with a name far too long for the row beside the heart and the menu";
    }
    void textsTakeTheFreeWidth()
    {
        QFETCH(QString, title);
        QFETCH(QString, channel);
        QJsonObject video = FakeDeviceTrackDetails::relatedVideo("s1", "http://127.0.0.1:9", "hqdefault.jpg", "1000");
        video["title"] = title;
        video["channelName"] = channel;
        FakeDeviceTrackDetails::setRelatedVideos(*device, QJsonArray{video});
        page->setDataPlayFullScreen(QJsonObject{
            {"flagOk", true},
            {"data", QJsonObject{{"playType", "YOUTUBE"}, {"titleName", "Clip"}, {"albumName", "vid0"},
                                 {"artistName", "chan0"}}}});
        QTRY_COMPARE(list()->count(), 1);
        const QRect row = list()->visualItemRect(list()->item(0));
        const int heart = row.right() + 1 - HEART_FROM_RIGHT;
        // The room is there: a row narrower than its fixed parts shows nothing.
        QVERIFY2(heart - TEXT_LEFT > 80, qPrintable(QString("row %1 wide").arg(row.width())));
        const QImage shown = list()->viewport()->grab().toImage();
        const QFontMetrics metrics(DelegateUtil::rowFont());
        for (int line = 0; line < LINE_KEYS.size(); ++line) {
            const QString text = list()->item(0)->data(Qt::UserRole).toMap().value(LINE_KEYS.at(line)).toString();
            QVERIFY(!text.isEmpty());
            const QRect band(row.left() + TEXT_LEFT, row.top() + 24 + 23 * line, heart - TEXT_LEFT, 20);
            const int right = rightmostText(shown.copy(band));
            const int whole = metrics.horizontalAdvance(text);
            const QString seen = QString("%1: ends at %2 of %3 free, whole %4")
                                     .arg(LINE_KEYS.at(line))
                                     .arg(right)
                                     .arg(band.width())
                                     .arg(whole);
            // Whole where it fits the room short of the heart's margin.
            if (whole <= band.width() - 10)
                QVERIFY2(qAbs(right + 1 - whole) <= 3, qPrintable(seen));
            else
                QVERIFY2(right > band.width() - 40, qPrintable(seen));
        }
    }
};

LIRK_TEST(TestRelatedRowFit)
#include "tst_relatedrowfit.moc"
