// The radio pages build each channel tile, and the favourites' cell around
// it, under the grid that shows it, beneath the page's style-sheeted scroll
// area: each widget of a tile is polished once, not once more when the grid
// takes it.
#include "polishcounter.h"
#include "testkit.h"
#include "testregistry.h"

#include "core/appsettings.h"
#include "core/global.h"
#include "fakedeviceradio.h"
#include "fakerest.h"
#include "fakerestradio.h"
#include "radio/radiocountry.h"
#include "radio/radioedit.h"
#include "radio/radiohome.h"
#include "radio/radiosearch.h"
#include "radio/radiouser.h"
#include "tilefixture.h"
#include "widget/flowlayout.h"
#include "widget/imagelabelradio.h"

#include <QSettings>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {

// What the grid holds for each tile: its cell, or the tile itself.
QList<QWidget *> radioGridItems(QWidget *p_page)
{
    QList<QWidget *> items;
    for (ImageLabelRadio *tile : p_page->findChildren<ImageLabelRadio *>()) {
        QWidget *item = tile;
        while (item->parentWidget() && !dynamic_cast<FlowLayout *>(item->parentWidget()->layout()))
            item = item->parentWidget();
        items << item;
    }
    return items;
}

// A radio page built by p_make in a holder that also takes its floating
// bars, as the section does, and loaded by p_load.
template <class Page>
PolishCheck::Grid radioGrid(std::function<Page *(QWidget *)> p_make, std::function<void(Page *)> p_load,
                            int p_count)
{
    return {[p_make] {
                auto *holder = new QWidget;
                auto *box = new QVBoxLayout(holder);
                box->setContentsMargins(0, 0, 0, 0);
                box->addWidget(p_make(holder));
                return holder;
            },
            [p_load](QWidget *p_holder) { p_load(p_holder->findChild<Page *>()); }, radioGridItems, p_count};
}

} // namespace

class TestRadioTileGrids : public QObject
{
    Q_OBJECT
    FakeDevice *device = nullptr;
    FakeRest *rest = nullptr;

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(TileFixture::startDevice(*device));
        FakeDeviceRadio::install(*device);
        FakeDeviceRadio::addSampleChannels(*device);
        rest = new FakeRest;
        QVERIFY(rest->start());
        FakeRestRadio::install(*rest);
        FakeRestRadio::addSampleCatalogue(*rest);
        QSettings settings(AppSettings::organizationName, AppSettings::applicationName);
        settings.remove(AppSettings::key_radioCountryId);
        settings.remove(AppSettings::key_countryName);
    }
    void cleanup()
    {
        delete rest;
        delete device;
        TestKit::flushDeletes();
        global.flagConnected = false;
    }

    void tilesArePolishedOnce_data()
    {
        QTest::addColumn<PolishCheck::Grid>("grid");
        QTest::newRow("favourites, in cells") << radioGrid<RadioHome>(
            [](QWidget *p_holder) { return new RadioHome(p_holder, p_holder); },
            [](RadioHome *p_page) { p_page->requestData(); }, 3);
        QTest::newRow("country") << radioGrid<RadioCountry>(
            [](QWidget *p_holder) { return new RadioCountry(p_holder); },
            [](RadioCountry *p_page) { p_page->requestData(); }, 5);
        QTest::newRow("user channels") << radioGrid<RadioUser>(
            [](QWidget *p_holder) { return new RadioUser(p_holder, p_holder); },
            [](RadioUser *p_page) { p_page->requestData(false); }, 2);
        QTest::newRow("edit, checkable") << radioGrid<RadioEdit>(
            [](QWidget *p_holder) { return new RadioEdit(p_holder); },
            [](RadioEdit *p_page) { p_page->requestData(false); }, 2);
        QTest::newRow("search") << radioGrid<RadioSearch>(
            [](QWidget *p_holder) { return new RadioSearch(p_holder); },
            [](RadioSearch *p_page) { p_page->setSearchText(QStringLiteral("Jazz")); }, 2);
    }
    void tilesArePolishedOnce() { PolishCheck::verifyPolishedOnce(); }
};

LIRK_TEST(TestRadioTileGrids)
#include "tst_radiotilegrids.moc"
