// The radio section through its router, against the fake device and the
// fake catalogue: the favourites, country, user, edit and search pages.
#include "testregistry.h"

#include "core/appsettings.h"
#include "core/constants.h"
#include "core/dataradio.h"
#include "core/global.h"
#include "core/linker.h"
#include "dialoghook.h"
#include "fakedeviceplay.h"
#include "fakedeviceradio.h"
#include "fakerest.h"
#include "fakerestradio.h"
#include "radio/radiochannelgrid.h"
#include "radio/radiocountry.h"
#include "radio/radioedit.h"
#include "radio/radiohome.h"
#include "radio/radiomain.h"
#include "radio/radiosearch.h"
#include "radio/radiotopcontrol.h"
#include "radio/radiouser.h"
#include "requestidspy.h"
#include "testkit.h"
#include "tilefixture.h"
#include "toastprobe.h"
#include "widget/clickablelabel.h"
#include "widget/imagelabelradio.h"
#include "widget/topmenubar.h"
#include "widget/topmenusubitem.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

namespace {

// Runs the radio section as a user would: each test opens one, moves through it by tabs, back and
// forward or the search signal, then compares pages, tabs and the requests logged by the fake
// device and fake catalogue. This subclass opens up the router's inner state for that, and the
// helpers below turn grids, labels and floating bars into plain lists. Both fakes are rebuilt
// around each test, but the stored settings and the global connection flag outlive it, so they are
// reset by hand. Replies that must differ from the first load on are routed before the section is
// opened.
class RadioSection : public RadioMain
{
public:
    using RadioMain::goToBackPage;
    using RadioMain::goToNextPage;
    TopMenuBar *bar() const { return topMenuBar; }
    QWidget *currentPage() const { return stackedWidget_content->currentWidget(); }
    QStringList history() const { return list_pageCode; }
    // The page getters hand out the router's own pointers, which may still be null for a page not
    // visited yet, as the checks in radioSectionFloating allow for. Open a page before reading it
    // here.
    RadioHome *home() const { return radioHome; }
    RadioCountry *country() const { return radioCountry; }
    RadioUser *user() const { return radioUser; }
    RadioEdit *edit() const { return radioEdit; }
    RadioSearch *searchPage() const { return radioSearch; }
    // Joins code and caption, as in "country:KOREA", so one compare covers the tabs' order, codes
    // and texts. The list is empty on pages without tabs, such as edit and search.
    QStringList subMenus() const
    {
        QStringList names;
        for (TopMenuSubItem *item : topMenuBar->getSubItems())
            names << item->getSubMenuCode() + ":" + item->getButton()->text();
        return names;
    }
    // Gives a null string when no tab has the code, so a missing tab fails the caller's compare
    // instead of crashing.
    QString tabText(const QString &p_code) const
    {
        for (TopMenuSubItem *item : topMenuBar->getSubItems())
            if (item->getSubMenuCode() == p_code)
                return item->getButton()->text();
        return QString();
    }
    // Goes through the menu bar rather than to a page, so the router's own handling runs. Passing
    // the code of the tab already selected acts as a second click, which on the country tab opens
    // or closes the country list.
    void openTab(const QString &p_code) { topMenuBar->clickedSubMenu(p_code); }
};

QJsonArray radioSectionFavorites()
{
    // The URLs are chosen against the catalogue set up in init(). The Seoul favourite has a query
    // that the catalogue's entry lacks, and for Busan it is the other way round, so hearts match
    // only if both sides are cut at "?". Morning Talk is missing from the catalogue's KOREA
    // channels.
    return {FakeDeviceRadio::channel(1, "Seoul_Classic_FM", "http://r.example/seoul?sid=1", 1),
            FakeDeviceRadio::channel(2, "Busan Jazz", "http://r.example/busan", 1),
            FakeDeviceRadio::channel(3, "Morning Talk", "http://r.example/morning", 1)};
}

// Reads the records, not the captions: names keep their underscores here, and hidden items are
// counted too. A name missing from this list has really left the grid.
QStringList radioSectionNames(RadioChannelGrid *p_grid)
{
    QStringList names;
    for (int i = 0; i < p_grid->count(); ++i)
        names << p_grid->record(i)->getRadio_nm();
    return names;
}

// Reads the heart drawn on the tile. The record holds its own favourite value, which the tests
// compare separately.
QList<bool> radioSectionHearts(RadioChannelGrid *p_grid)
{
    QList<bool> hearts;
    for (int i = 0; i < p_grid->count(); ++i)
        hearts << p_grid->tile(i)->getFavorite();
    return hearts;
}

// The bodies of every request to p_endpoint so far, whatever their order.
QList<QJsonObject> radioSectionBodies(const FakeDevice &p_device, const QString &p_endpoint)
{
    QList<QJsonObject> bodies;
    for (const FakeHttpServer::Request &request : p_device.requests(p_endpoint))
        bodies << request.json();
    return bodies;
}

// The floating widgets shown over the section.
QStringList radioSectionFloating(RadioSection &p_section)
{
    // The order of the checks fixes the order of the result, so an expected list has to name
    // "country" before "panel". isVisible() also needs every ancestor to be shown, so this works
    // only on a section that has been shown.
    QStringList shown;
    if (p_section.home() && p_section.home()->topControl()->isVisible())
        shown << "favorite";
    if (p_section.country() && p_section.country()->topControl()->isVisible())
        shown << "country";
    if (p_section.country() && p_section.country()->countryPanel()->isVisible())
        shown << "panel";
    if (p_section.user() && p_section.user()->topControl()->isVisible())
        shown << "user";
    return shown;
}

// Gives every text of every class a marked text of its own, as a loaded
// translation does, so a name shown untranslated stands out.
class MarkingTranslator : public QTranslator
{
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    // A translator without a loaded file counts as empty, and Qt announces no language change for
    // an empty one. The override makes it pass for a loaded translation.
    bool isEmpty() const override { return false; }
    // Ignores context, disambiguation and plural number, so "KOREA" becomes "ko:KOREA" wherever it
    // is looked up. Text that never passes through a translation call stays unmarked.
    QString translate(const char *, const char *p_source, const char *, int) const override
    {
        return QStringLiteral("ko:") + QString::fromUtf8(p_source);
    }
};

QStringList radioSectionLabelTexts(RadioCountry *p_page)
{
    QStringList texts;
    for (ClickableLabel *label : p_page->countryLabels())
        texts << label->text();
    return texts;
}

} // namespace

class TestRadioSection : public QObject
{
    Q_OBJECT
private:
    // Both fakes are made in init() and deleted in cleanup(), so request counts start from zero in
    // each test and can be compared as absolute numbers.
    FakeDevice *device = nullptr;
    FakeRest *rest = nullptr;

    // The size is set before show(), so the first layout already has the 1600 by 1000 that the
    // geometry checks rely on. The caller owns the section, and as a local of the test it is gone
    // before cleanup() deletes the fakes it talks to.
    std::unique_ptr<RadioSection> openSection()
    {
        auto section = std::make_unique<RadioSection>();
        section->resize(1600, 1000);
        section->show();
        return section;
    }

private slots:
    void init()
    {
        DialogHook::reset();
        device = new FakeDevice;
        QVERIFY(TileFixture::startDevice(*device));
        installPlayCommands(*device);
        FakeDeviceRadio::install(*device);
        FakeDeviceRadio::setFavorites(*device, radioSectionFavorites());
        FakeDeviceRadio::setUserChannels(*device, {FakeDeviceRadio::channel(11, "My_Stream", "http://r.example/mine", 0)});
        rest = new FakeRest;
        QVERIFY(rest->start());
        FakeRestRadio::install(*rest);
        // With no stored choice the section starts on country 2, KOREA. It stands second here, so
        // its label index is 1 and a highlight that merely fell on the first row would fail. Ids
        // are one more than the label index, which keeps the two from being mixed up.
        FakeRestRadio::setCountries(*rest, {QJsonObject{{"countryID", 1}, {"countryName", "USA"}},
                                            QJsonObject{{"countryID", 2}, {"countryName", "KOREA"}},
                                            QJsonObject{{"countryID", 3}, {"countryName", "JAPAN"}}});
        // Arirang is the one channel here that is no favourite, so the expected hearts are true,
        // false, true. Tests that need a channel to add click tile 1.
        FakeRestRadio::setCountryChannels(*rest, 2, {FakeRestRadio::channel("Seoul_Classic_FM", "http://r.example/seoul"),
                                                     FakeRestRadio::channel("Arirang", "http://r.example/arirang"),
                                                     FakeRestRadio::channel("Busan Jazz", "http://r.example/busan?x=1")});
        FakeRestRadio::setCountryChannels(*rest, 3, {FakeRestRadio::channel("Tokyo_Jazz", "http://r.example/tokyo", "JP")});
        QSettings settings(AppSettings::organizationName, AppSettings::applicationName);
        // QSettings persists between tests and runs. A choice of JAPAN left by an earlier test
        // would otherwise decide the country the next one opens on.
        settings.remove(AppSettings::key_radioCountryId);
        settings.remove(AppSettings::key_countryName);
    }
    void cleanup()
    {
        // An answer queued for a dialog has to be used up by the test. One left over means the
        // expected dialog did not open.
        QCOMPARE(DialogHook::pending(), 0);
        delete rest;
        delete device;
        TestKit::flushDeletes();
        global.flagConnected = false;
    }

    void opensOnFavoritesAndAHeartTakesTheTileAway()
    {
        auto section = openSection();
        QCOMPARE(section->history(), QStringList{"favorite"});
        QCOMPARE(section->bar()->getMenuName(), QString("Radio"));
        QCOMPARE(section->bar()->getMainMenuCode(), 5);
        // The country tab has no "▼" yet: the arrow is part of its text only while the country
        // page is the current one.
        QCOMPARE(section->subMenus(), (QStringList{"favorite:Favorites", "country:KOREA", "user:UserChannel"}));
        QCOMPARE(section->bar()->getSelectedSubMenuCode(), QString("favorite"));
        QCOMPARE(section->currentPage(), section->home());
        QVERIFY(device->waitFor("get.radio.user.channels.item"));
        QCOMPARE(device->last("get.radio.user.channels.item").json(), (QJsonObject{{"filter", "fav"}}));
        RadioChannelGrid *grid = section->home()->channelGrid();
        QTRY_COMPARE(grid->count(), 3);
        QCOMPARE(radioSectionHearts(grid), (QList<bool>{true, true, true}));
        // The tile shows underscores as spaces, while the record keeps "Seoul_Classic_FM", as the
        // name list at the end of this test shows.
        QCOMPARE(grid->tile(0)->getOverlayText(), QString("Seoul Classic FM"));
        QCOMPARE(radioSectionFloating(*section), QStringList{"favorite"});

        // The spy exists before the click, and capture() follows before the test waits on
        // anything, so the device's reply cannot be handled in between.
        RequestIdSpy ids(section.get());
        grid->tile(1)->hoverButton("fav")->click();
        // Checked without waiting: the tile goes at once, before the device has answered. The item
        // is hidden rather than removed, so index 1 still leads to the same record and the later
        // tiles keep their indexes.
        QVERIFY(grid->item(1)->isHidden());
        QCOMPARE(grid->record(1)->getFavorite(), 0);
        ids.capture();
        QVERIFY(device->waitFor("set.radio.fav.url"));
        QCOMPARE(device->last("set.radio.fav.url").json(),
                 (QJsonObject{{"fav", QJsonObject{{"favorite", 0}, {"radio_nm", "Busan Jazz"},
                                                  {"radio_url", "http://r.example/busan"}}}}));
        QTRY_COMPARE(ids.ids(), QList<int>{97});

        // Kept hidden on a later visit, back after "Refresh" only if still a favourite.
        section->openTab("user");
        // The count runs from the start of the test: one list request for the favourites page, a
        // second for the user page, and a third only after "Refresh".
        QVERIFY(device->waitFor("get.radio.user.channels.item", 2));
        section->openTab("favorite");
        QVERIFY(grid->item(1)->isHidden());
        // A request that must not come cannot be waited for, so the test gives it time to show up
        // and then finds the count still at 2.
        QTest::qWait(100);
        QCOMPARE(device->requests("get.radio.user.channels.item").size(), 2);
        section->home()->topControl()->refreshButton()->click();
        QVERIFY(device->waitFor("get.radio.user.channels.item", 3));
        QTRY_COMPARE(radioSectionNames(grid), (QStringList{"Seoul_Classic_FM", "Morning Talk"}));
    }

    void aFavouriteChangedElsewhereReloadsTheNextVisit()
    {
        auto section = openSection();
        QTRY_COMPARE(section->home()->channelGrid()->count(), 3);
        section->openTab("country");
        RadioChannelGrid *grid = section->country()->channelGrid();
        QTRY_COMPARE(grid->count(), 3);
        RequestIdSpy ids(section.get());
        // Tile 1 is Arirang, not a favourite yet, so this click adds it. Unlike a heart removed on
        // the favourites page itself, a change made on another page has to make the next visit
        // there ask the device again.
        grid->tile(1)->hoverButton("fav")->click();
        QCOMPARE(grid->record(1)->getFavorite(), 1);
        ids.capture();
        QVERIFY(device->waitFor("set.radio.fav.url"));
        QCOMPARE(device->last("set.radio.fav.url").json().value("fav").toObject().value("favorite").toInt(), 1);
        QTRY_COMPARE(ids.ids(), QList<int>{98});
        // Taken once the country page has loaded, because that page asks for the same favourites
        // list. Counting from here leaves only the request made by the return to the favourites.
        const int lists = device->requests("get.radio.user.channels.item").size();
        section->openTab("favorite");
        QVERIFY(device->waitFor("get.radio.user.channels.item", lists + 1));
        // The three favourites from init() plus Arirang.
        QTRY_COMPARE(section->home()->channelGrid()->count(), 4);
    }

    // Tile 0 is Seoul and a favourite in both rows, so the click removes it each time. The pages
    // undo it differently: the favourites page must also bring back the hidden tile, the country
    // page only the heart.
    void aRefusedFavouriteGoesBack_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("favourites") << "favorite";
        QTest::newRow("country") << "country";
    }
    void aRefusedFavouriteGoesBack()
    {
        QFETCH(QString, tab);
        device->route("set.radio.fav.url", FakeHttpServer::Reply::withStatus(500));
        auto section = openSection();
        section->openTab(tab);
        RadioChannelGrid *grid = tab == "favorite" ? section->home()->channelGrid() : section->country()->channelGrid();
        QTRY_COMPARE(grid->count(), 3);
        // A copy taken before the click, to compare with after the refusal. On the country page it
        // is true, false, true; the click makes the first one false, and the failed reply must
        // make it true again.
        const QList<bool> hearts = radioSectionHearts(grid);
        grid->tile(0)->hoverButton("fav")->click();
        // The heart flips before the device has replied. This has to be read before the wait
        // below, which lets the refusal in and turns it back.
        QCOMPARE(grid->tile(0)->getFavorite(), !hearts.at(0));
        QVERIFY(device->waitFor("set.radio.fav.url"));
        QTRY_COMPARE(radioSectionHearts(grid), hearts);
        QCOMPARE(grid->record(0)->getFavorite(), hearts.at(0) ? 1 : 0);
        QVERIFY(grid->item(0)->isVisible());
        QWidget *page = tab == "favorite" ? static_cast<QWidget *>(section->home()) : section->country();
        QTRY_COMPARE(ToastProbe::texts(page), QStringList{"Unable to change the favourite channel."});
        // The favourites list was not emptied by the refused change.
        QCOMPARE(section->home()->channelGrid()->count(), 3);
    }

    void countryChainAndHearts()
    {
        auto section = openSection();
        // The favourites page asks for the same list when the section opens. Waiting for that
        // request and then clearing the log makes sure the one read as d1 belongs to the country
        // page.
        QVERIFY(device->waitFor("get.radio.user.channels.item"));
        device->server().clearRequests();
        section->openTab("country");
        RadioCountry *page = section->country();
        // The grid fills only at the end of the chain, so once it has three tiles the requests
        // read below have been made.
        QTRY_COMPARE(page->channelGrid()->count(), 3);
        const FakeHttpServer::Request c2 = rest->last("IF_LIRKRADIO_002");
        const FakeHttpServer::Request d1 = device->last("get.radio.user.channels.item");
        const FakeHttpServer::Request c1 = rest->last("IF_LIRKRADIO_001");
        QCOMPARE(c2.json(), (QJsonObject{{"lirkToken", device->token()}}));
        QCOMPARE(d1.json(), (QJsonObject{{"filter", "fav"}}));
        QCOMPARE(c1.json(), (QJsonObject{{"lirkToken", device->token()}, {"countryID", QJsonArray{2}}}));
        // The favourites must be asked for before the channels, since their URLs decide the
        // hearts. Equal times are allowed because the clock counts whole milliseconds.
        QVERIFY(d1.receivedAtMs <= c1.receivedAtMs);
        // The token travels in the body of these two requests, not in a header.
        for (const FakeHttpServer::Request &request : {c1, c2})
            QVERIFY(request.header("authorization").isEmpty());

        // Hearts by the favourite URLs up to "?".
        QCOMPARE(radioSectionNames(page->channelGrid()), (QStringList{"Seoul_Classic_FM", "Arirang", "Busan Jazz"}));
        QCOMPARE(radioSectionHearts(page->channelGrid()), (QList<bool>{true, false, true}));
        QCOMPARE(section->tabText("country"), QString("KOREA▼"));
        QTRY_COMPARE(page->countryLabels().size(), 3);
        QCOMPARE(page->highlightedCountryIndex(), 1);
        QVERIFY(page->countryLabels().at(1)->styleSheet().contains("#B18658"));
        QVERIFY(page->countryLabels().at(0)->styleSheet().contains("transparent"));
        QCOMPARE(radioSectionFloating(*section), QStringList{"country"});

        // The selected tab opens the list, the next click closes it.
        section->openTab("country");
        QVERIFY(page->countryPanel()->isVisible());
        const QRect panel = page->countryPanel()->geometry();
        // geometry() is relative to the panel's parent and is compared with the section's rect
        // unmapped, so this relies on that parent sharing the section's origin.
        QCOMPARE(panel.topLeft(), QPoint(250, 128));
        QVERIFY(section->rect().contains(panel));
        section->openTab("country");
        QVERIFY(!page->countryPanel()->isVisible());

        // A choice: stored, list closed, tab renamed, the chain again for it.
        section->openTab("country");
        QTest::mouseClick(page->countryLabels().at(2), Qt::LeftButton);
        QVERIFY(!page->countryPanel()->isVisible());
        QSettings settings(AppSettings::organizationName, AppSettings::applicationName);
        // The key names are written out instead of taken from AppSettings, so a changed name on
        // the writing side fails here. Users' stored choices depend on these names.
        QCOMPARE(settings.value("settings/radio_countryID").toInt(), 3);
        QCOMPARE(settings.value("settings/countryNAME").toString(), QString("JAPAN"));
        QTRY_COMPARE(radioSectionNames(page->channelGrid()), QStringList{"Tokyo_Jazz"});
        QCOMPARE(rest->last("IF_LIRKRADIO_001").json().value("countryID").toArray(), QJsonArray{3});
        QCOMPARE(section->tabText("country"), QString("JAPAN▼"));
        QVERIFY(page->countryLabels().at(2)->styleSheet().contains("#B18658"));
        QVERIFY(page->countryLabels().at(1)->styleSheet().contains("transparent"));
        // A new choice repeats the favourites and channel requests but not the country list, which
        // is loaded once and then only re-highlighted.
        QCOMPARE(rest->count("IF_LIRKRADIO_002"), 1);

        // Another page: the tab shows the stored name.
        section->openTab("favorite");
        QCOMPARE(section->tabText("country"), QString("JAPAN"));
    }

    void theCountryTabIsTranslatedBeforeAndAfterAChoice()
    {
        // Declared before the section, so it is installed before any text is looked up and removed
        // only after the section is gone.
        MarkingTranslator translator;
        auto section = openSection();
        QCOMPARE(section->tabText("country"), QString("ko:KOREA"));
        section->openTab("country");
        RadioCountry *page = section->country();
        QTRY_COMPARE(page->channelGrid()->count(), 3);
        QCOMPARE(section->tabText("country"), QString("ko:KOREA▼"));
        QTRY_COMPARE(radioSectionLabelTexts(page), (QStringList{"ko:USA", "ko:KOREA", "ko:JAPAN"}));

        // Choosing the country already shown, then another: the tab keeps
        // the list's text, the settings keep the catalogue's name.
        const QList<QPair<int, QString>> choices{{1, "KOREA"}, {2, "JAPAN"}};
        for (const auto &choice : choices) {
            const int channels = rest->count("IF_LIRKRADIO_001");
            section->openTab("country");
            QTest::mouseClick(page->countryLabels().at(choice.first), Qt::LeftButton);
            // For KOREA the tab already has the expected text, so the compare below could pass
            // before anything happened. Waiting for one more channel request proves the choice was
            // handled, and that choosing the same country loads it again.
            QVERIFY(rest->waitFor("IF_LIRKRADIO_001", channels + 1));
            QTRY_COMPARE(section->tabText("country"), "ko:" + choice.second + "▼");
            QCOMPARE(QSettings(AppSettings::organizationName, AppSettings::applicationName)
                         .value("settings/countryNAME")
                         .toString(),
                     choice.second);
        }
        section->openTab("favorite");
        QCOMPARE(section->tabText("country"), QString("ko:JAPAN"));
    }

    void theCountryListIsMadeOnce()
    {
        // The 300 ms delay keeps the country list under way while the refresh and the tab changes
        // below run. Each of them could ask for it a second time.
        rest->route("IF_LIRKRADIO_002", FakeRest::delayed(FakeRest::answer(QJsonArray{
                                                              QJsonObject{{"countryID", 2}, {"countryName", "KOREA"}},
                                                              QJsonObject{{"countryID", 3}, {"countryName", "JAPAN"}}}),
                                                          300));
        auto section = openSection();
        section->openTab("country");
        section->country()->topControl()->refreshButton()->click();
        section->openTab("favorite");
        section->openTab("country");
        QTRY_COMPARE(section->country()->countryLabels().size(), 2);
        // Longer than the reply's delay, so a second list, had it been asked for, would be in by
        // now and show up as four labels instead of two.
        QTest::qWait(400);
        QCOMPARE(section->country()->countryLabels().size(), 2);
        QCOMPARE(rest->count("IF_LIRKRADIO_002"), 1);
    }

    void onlyTheCountryChosenLastFillsTheGrid()
    {
        int calls = 0;
        // Replies are told apart by country: id 2 gives "Seoul", any other id "Tokyo". The handler
        // holds the local counter by reference, so it may be called only while this test is
        // running.
        rest->route("IF_LIRKRADIO_001", [&calls](const FakeHttpServer::Request &p_request) {
            const int id = p_request.json().value("countryID").toArray().at(0).toInt();
            const QString name = id == 2 ? "Seoul" : "Tokyo";
            FakeHttpServer::Reply reply = FakeRest::answer(QJsonObject{
                {"country_ch_set", QJsonArray{QJsonObject{{"ch_info", QJsonArray{FakeRestRadio::channel(
                                                                          name, "http://r.example/" + name)}}}}}});
            // Only the first reply is held back, by 400 ms. The answer for KOREA therefore arrives
            // after the one for JAPAN, although it was asked for earlier.
            reply.delayMs = ++calls == 1 ? 400 : 0;
            return reply;
        });
        auto section = openSection();
        section->openTab("country");
        // The first request must have reached the fake before the choice is made, or the delay
        // could fall on the wrong country.
        QVERIFY(rest->waitFor("IF_LIRKRADIO_001"));
        QTRY_COMPARE(section->country()->countryLabels().size(), 3);
        section->openTab("country");
        QTest::mouseClick(section->country()->countryLabels().at(2), Qt::LeftButton);
        QTRY_COMPARE(radioSectionNames(section->country()->channelGrid()), QStringList{"Tokyo"});
        // Outlasts the 400 ms delay, so the late "Seoul" reply has arrived and must have been
        // dropped.
        QTest::qWait(500);
        QCOMPARE(radioSectionNames(section->country()->channelGrid()), QStringList{"Tokyo"});
    }

    void notConnectedAChoiceIsOnlyStored()
    {
        auto section = openSection();
        section->openTab("country");
        // Both loads have to finish while still connected. A request still on its way would
        // otherwise change the counts taken below.
        QTRY_COMPARE(section->country()->channelGrid()->count(), 3);
        QTRY_COMPARE(section->country()->countryLabels().size(), 3);
        global.flagConnected = false;
        const int lists = device->requests("get.radio.user.channels.item").size();
        const int channels = rest->count("IF_LIRKRADIO_001");
        section->openTab("country");
        QTest::mouseClick(section->country()->countryLabels().at(0), Qt::LeftButton);
        QVERIFY(!section->country()->countryPanel()->isVisible());
        QCOMPARE(QSettings(AppSettings::organizationName, AppSettings::applicationName)
                     .value("settings/countryNAME")
                     .toString(),
                 QString("USA"));
        QTest::qWait(200);
        QCOMPARE(device->requests("get.radio.user.channels.item").size(), lists);
        QCOMPARE(rest->count("IF_LIRKRADIO_001"), channels);
        // USA is stored, but the tab and the grid stay on KOREA, so the caption still matches the
        // channels on show.
        QCOMPARE(section->tabText("country"), QString("KOREA▼"));
        QCOMPARE(section->country()->channelGrid()->count(), 3);
    }

    void userPageEditAndAdd()
    {
        auto section = openSection();
        section->openTab("user");
        RadioUser *page = section->user();
        QTRY_COMPARE(page->channelGrid()->count(), 1);
        // The favourites' own list may still be on its way: either can come last.
        QVERIFY(radioSectionBodies(*device, "get.radio.user.channels.item").contains(QJsonObject{{"filter", "etc"}}));
        QVERIFY(page->editBar()->isVisible());
        // hoverButton() gives null for a button the tile does not have. A user channel can be
        // played but has no heart.
        QVERIFY(page->channelGrid()->tile(0)->hoverButton("play"));
        QVERIFY(!page->channelGrid()->tile(0)->hoverButton("fav"));
        QCOMPARE(radioSectionFloating(*section), QStringList{"user"});

        // Play hands the channel to the option popup, which plays it.
        page->channelGrid()->tile(0)->hoverButton("play")->click();
        QVERIFY(device->waitFor("radioPlay"));

        // The edit page: its own title, no tabs; back returns.
        TestKit::buttonOf(page->editBar(), "Edit Channel")->click();
        QCOMPARE(section->history().last(), QString("edit"));
        QCOMPARE(section->currentPage(), section->edit());
        QCOMPARE(section->bar()->getMenuName(), QString("Edit Channel"));
        QVERIFY(section->subMenus().isEmpty());
        QTRY_COMPARE(section->edit()->tileCount(), 1);
        QCOMPARE(radioSectionFloating(*section), QStringList{});
        section->goToBackPage();
        QCOMPARE(section->currentPage(), page);
        QCOMPARE(section->bar()->getMenuName(), QString("Radio"));

        // An accepted add reloads the page.
        DialogHook::answerNext([](QDialog *p_dialog) {
            p_dialog->findChildren<QLineEdit *>().at(0)->setText("Second");
            p_dialog->findChildren<QLineEdit *>().at(1)->setText("http://r.example/second");
            TestKit::buttonOf(p_dialog, "Confirm")->click();
        });
        page->topControl()->addButton()->click();
        QTRY_COMPARE(radioSectionNames(page->channelGrid()), (QStringList{"My_Stream", "Second"}));

        // Without channels, no edit bar.
        FakeDeviceRadio::setUserChannels(*device, {});
        page->topControl()->refreshButton()->click();
        QTRY_VERIFY(!page->editBar()->isVisible());
    }

    void search()
    {
        auto section = openSection();
        // Lets the first favourites request arrive now. If it came later, it would be counted as
        // the search's own and upset the lists + 1 compare.
        QVERIFY(device->waitFor("get.radio.user.channels.item"));
        const QStringList history = section->history();
        emit Linker::getInstance()->signal_search("a");
        QCOMPARE(ToastProbe::texts(section.get()), QStringList{"Please enter at least 2 characters for the search term."});
        QCOMPARE(section->history(), history);
        QCOMPARE(section->currentPage(), section->home());

        // Both names contain "ab", one of them as "Ab", and none of the channels from init() do.
        // Absolute Radio carries the URL of the favourite Busan Jazz, so its heart shows that
        // favourites are matched by URL and not by name.
        FakeRestRadio::setCountryChannels(*rest, 4, {FakeRestRadio::channel("Absolute Radio", "http://r.example/busan"),
                                                     FakeRestRadio::channel("Fab Hits", "http://r.example/fab")});
        const int lists = device->requests("get.radio.user.channels.item").size();
        emit Linker::getInstance()->signal_search("ab");
        QCOMPARE(section->history().last(), QString("search"));
        QCOMPARE(section->currentPage(), section->searchPage());
        QCOMPARE(section->bar()->getMenuName(), QString("'ab' Search result"));
        QVERIFY(section->subMenus().isEmpty());
        QVERIFY(rest->waitFor("IF_LIRKRADIO_003"));
        QCOMPARE(rest->last("IF_LIRKRADIO_003").json(), (QJsonObject{{"searchText", "ab"}}));
        QCOMPARE(device->requests("get.radio.user.channels.item").size(), lists + 1);
        // As on the country page, the favourites are asked for before the channels, so the hearts
        // are known when the results arrive.
        QVERIFY(device->last("get.radio.user.channels.item").receivedAtMs <= rest->last("IF_LIRKRADIO_003").receivedAtMs);
        RadioChannelGrid *grid = section->searchPage()->channelGrid();
        QTRY_COMPARE(radioSectionNames(grid), (QStringList{"Absolute Radio", "Fab Hits"}));
        QCOMPARE(radioSectionHearts(grid), (QList<bool>{true, false}));
        QCOMPARE(radioSectionFloating(*section), QStringList{});

        // Its heart goes out with the search's main-menu code.
        grid->tile(1)->hoverButton("fav")->click();
        QVERIFY(device->waitFor("set.radio.fav.url"));
        QCOMPARE(device->last("set.radio.fav.url").json().value("fav").toObject().value("favorite").toInt(), 1);
        QCOMPARE(grid->record(1)->getFavorite(), 1);

        // Nothing found.
        emit Linker::getInstance()->signal_search("qq");
        QVERIFY(rest->waitFor("IF_LIRKRADIO_003", 2));
        QTRY_VERIFY(section->searchPage()->noResultWidget()->isVisible());
        QVERIFY(!section->searchPage()->scrollArea()->isVisible());

        // Not connected: the title changes, nothing is asked.
        global.flagConnected = false;
        emit Linker::getInstance()->signal_search("ab");
        QCOMPARE(section->bar()->getMenuName(), QString("'ab' Search result"));
        QTest::qWait(200);
        // Still the two requests for "ab" and "qq". The page also keeps the empty result of "qq",
        // although the title has moved on to 'ab'.
        QCOMPARE(rest->count("IF_LIRKRADIO_003"), 2);
        QVERIFY(section->searchPage()->noResultWidget()->isVisible());
    }

    void onlyTheTextSearchedLastFillsTheGrid()
    {
        int calls = 0;
        // Names the channel after the searched text, so the grid shows whose reply filled it. The
        // first reply is held back by 400 ms and overtaken by the second, as in the country test
        // above.
        rest->route("IF_LIRKRADIO_003", [&calls](const FakeHttpServer::Request &p_request) {
            const QString text = p_request.json().value("searchText").toString();
            FakeHttpServer::Reply reply =
                FakeRest::answer(QJsonArray{FakeRestRadio::channel(text + " FM", "http://r.example/" + text)});
            reply.delayMs = ++calls == 1 ? 400 : 0;
            return reply;
        });
        auto section = openSection();
        emit Linker::getInstance()->signal_search("first");
        // Makes sure "first" is the request that gets the delay; the 500 ms wait at the end then
        // outlasts it.
        QVERIFY(rest->waitFor("IF_LIRKRADIO_003"));
        emit Linker::getInstance()->signal_search("second");
        RadioChannelGrid *grid = section->searchPage()->channelGrid();
        QTRY_COMPARE(radioSectionNames(grid), QStringList{"second FM"});
        QTest::qWait(500);
        QCOMPARE(radioSectionNames(grid), QStringList{"second FM"});
    }

    void everySwitchHidesTheOtherBarsAndThePanel()
    {
        auto section = openSection();
        section->openTab("country");
        QTRY_COMPARE(section->country()->countryLabels().size(), 3);
        section->openTab("country");
        QCOMPARE(radioSectionFloating(*section), (QStringList{"country", "panel"}));
        section->openTab("user");
        QCOMPARE(radioSectionFloating(*section), QStringList{"user"});
        // Back leads from the user page to the country page. The list was open when that page was
        // left and must not come back with it.
        section->goToBackPage();
        QCOMPARE(radioSectionFloating(*section), QStringList{"country"});
        // Opens the list again, so that leaving by back is checked with the panel showing, not
        // only leaving by a tab.
        section->openTab("country");
        section->goToBackPage();
        QCOMPARE(radioSectionFloating(*section), QStringList{"favorite"});
        section->goToNextPage();
        QCOMPARE(radioSectionFloating(*section), QStringList{"country"});

        // The bars lie inside the section, at its right edge.
        for (RadioTopControl *bar : {section->country()->topControl()}) {
            // The bar's position is relative to its own parent, so it is mapped to the section
            // before the two are compared.
            const QRect onSection(bar->mapTo(section.get(), QPoint(0, 0)), bar->size());
            QVERIFY(section->rect().contains(onSection));
            // QRect::right() is left + width - 1, so a bar flush with the edge of a section 1600
            // wide ends at 1599.
            QCOMPARE(onSection.right(), section->width() - 1);
        }
        // The favourites bar is measured only after its page is current again, when it is shown
        // and laid out.
        section->openTab("favorite");
        RadioTopControl *homeBar = section->home()->topControl();
        const QRect onSection(homeBar->mapTo(section.get(), QPoint(0, 0)), homeBar->size());
        QVERIFY(section->rect().contains(onSection));
        QCOMPARE(onSection.right(), section->width() - 1);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included below for the
// Q_OBJECT parts to be built.
LIRK_TEST(TestRadioSection)
#include "tst_radiosection.moc"
