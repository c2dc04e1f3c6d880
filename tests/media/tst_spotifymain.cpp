// The Spotify entry: a section bar with one tab above an empty page, and
// nothing asked of anyone.
#include "testregistry.h"

#include "core/constants.h"
#include "spotify/spotifymain.h"
#include "tilefixture.h"
#include "widget/topmenubar.h"
#include "widget/topmenusubitem.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

// The subclass opens the section's navigation, bar, page stack and history to the test without
// changing how they behave. Each tab is given as code and button text joined by a colon, such as
// "home:Home".
class SpotifySection : public SpotifyMain
{
public:
    using SpotifyMain::goToBackPage;
    using SpotifyMain::goToNextPage;
    TopMenuBar *bar() const { return topMenuBar; }
    QWidget *currentPage() const { return stackedWidget_content->currentWidget(); }
    int pageCount() const { return stackedWidget_content->count(); }
    QStringList history() const { return list_pageCode; }
    QStringList subMenuNames() const
    {
        QStringList names;
        for (TopMenuSubItem *item : topMenuBar->getSubItems())
            names << item->getSubMenuCode() + ":" + item->getButton()->text();
        return names;
    }
};

} // namespace

class TestSpotifyMain : public QObject
{
    Q_OBJECT

private slots:
    void showsOneTabAboveAnEmptyPage()
    {
        FakeDevice device;
        QVERIFY(TileFixture::startDevice(device));
        // Requests made while the device was being started are dropped, so the zero at the end
        // speaks for the section alone.
        device.server().clearRequests();

        SpotifySection section;
        // The page and the page count are noted before any navigation, so that a rebuilt or added
        // page would show.
        const int pages = section.pageCount();
        QWidget *empty = section.currentPage();
        QCOMPARE(empty->objectName(), QString("widget_emptyFrame"));
        QCOMPARE(section.bar()->getMenuName(), QString("Spotify"));
        QCOMPARE(section.bar()->getMainMenuCode(), 12);
        QCOMPARE(section.subMenuNames(), QStringList{"home:Home"});
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), QString("home"));
        QCOMPARE(section.history(), QStringList{"home"});

        // The selected tab again, then back and next: the same empty page.
        section.bar()->getSubItems().at(0)->getButton()->click();
        // The history holds the single entry "home", so back and next have nowhere to go. They
        // must neither empty the history nor add to it.
        section.goToBackPage();
        section.goToNextPage();
        QCOMPARE(section.currentPage(), empty);
        QCOMPARE(section.pageCount(), pages);
        QCOMPARE(section.bar()->getMenuName(), QString("Spotify"));
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), QString("home"));
        QCOMPARE(section.history(), QStringList{"home"});

        // A request would reach the fake server through the event loop. Without this wait the
        // count could be zero merely because nothing had had time to arrive.
        QTest::qWait(100);
        QCOMPARE(device.server().requests().size(), 0);
    }
};

LIRK_TEST(TestSpotifyMain)
#include "tst_spotifymain.moc"
