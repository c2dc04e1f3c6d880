// The Album page's tiles are built where they show, under the grid's style
// sheet: each widget of a tile is polished once, not once more when the
// grid takes the tile.
#include "librarydbfixture.h"
#include "musicfakes.h"
#include "testkit.h"
#include "testregistry.h"
#include "music/musicalbum.h"
#include "widget/framewidget.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <QtTest>

namespace {

// The application's style, counting the polishes of each widget.
class PolishCounter : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    void polish(QWidget *p_widget) override
    {
        ++counts[p_widget];
        QProxyStyle::polish(p_widget);
    }
    using QProxyStyle::polish;
    QHash<const QWidget *, int> counts;
};

// Puts the counter in as the application's style, and the plain one back.
struct CountingStyle {
    const QString name = QApplication::style()->objectName();
    PolishCounter *counter = new PolishCounter(QStyleFactory::create(name));
    CountingStyle() { QApplication::setStyle(counter); }
    ~CountingStyle() { QApplication::setStyle(QStyleFactory::create(name)); }
};

} // namespace

class TestAlbumGrid : public QObject
{
    Q_OBJECT
    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;

private slots:
    void init() { QVERIFY(MusicFakes::start(device, cloud, QStringLiteral("grid-token"))); }
    void cleanup()
    {
        delete device;
        delete cloud;
        TestKit::flushDeletes();
    }

    void tilesArePolishedOnce()
    {
        MediaDbSpec spec;
        spec.albums = 40;
        spec.tracks = 80;
        QString error;
        QVERIFY2(LibraryDbFixture::install(spec, {}, &error), qPrintable(error));

        CountingStyle style;
        PolishCounter *counter = style.counter;
        {
            MusicAlbum page;
            page.resize(1280, 800);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            counter->counts.clear();
            page.setInitData();
            QCoreApplication::processEvents();
            QCOMPARE(page.tileCount(), MusicAlbum::ALBUM_PAGE_SIZE);

            const QList<FrameWidget *> tiles = page.findChildren<FrameWidget *>();
            QCOMPARE(tiles.size(), MusicAlbum::ALBUM_PAGE_SIZE);
            for (FrameWidget *tile : tiles) {
                QList<QWidget *> widgets = tile->findChildren<QWidget *>();
                widgets.prepend(tile);
                for (const QWidget *widget : qAsConst(widgets))
                    QVERIFY2(counter->counts.value(widget) <= 1,
                             qPrintable(QString("%1 \"%2\" polished %3 times")
                                            .arg(widget->metaObject()->className(), widget->objectName())
                                            .arg(counter->counts.value(widget))));
            }
        }
    }
};

LIRK_TEST(TestAlbumGrid)
#include "tst_albumgrid.moc"
