// The podcast section: its bar and tabs, the pages it opens, the history
// and the search from the shell's bar.
#include "testregistry.h"

#include "core/linker.h"
#include "podcast/podcast_category.h"
#include "podcast/podcast_category_detail.h"
#include "podcast/podcast_channel.h"
#include "podcast/podcast_home.h"
#include "podcast/podcast_search.h"
#include "podcast/podcast_subscription.h"
#include "podcast/podcastmain.h"
#include "podcastfixture.h"
#include "toastprobe.h"
#include "widget/framepodcast.h"
#include "widget/imagelabel.h"
#include "widget/topmenubar.h"
#include "widget/topmenusubitem.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Opens up the inherited bar, page stack and history to the tests and adds no behaviour, so what
// runs is the real section.
class PodcastSection : public PodCastMain
{
public:
    using PodCastMain::goToBackPage;
    using PodCastMain::goToNextPage;
    TopMenuBar *bar() const { return topMenuBar; }
    QWidget *currentPage() const { return stackedWidget_content->currentWidget(); }
    // Page codes from the oldest to the newest, so the last one is the page opened most recently.
    QStringList history() const { return list_pageCode; }
    // Joins code and label as "PC_HOME:Popular", so one compare checks codes, labels and order
    // together. The list is empty on pages that show no tabs.
    QStringList tabNames() const
    {
        QStringList names;
        for (TopMenuSubItem *item : topMenuBar->getSubItems())
            names << item->getSubMenuCode() + ":" + item->getButton()->text();
        return names;
    }
    // Clicks the tab's real button, so the section reacts as it would to a user. A code without a
    // tab clicks nothing and reports nothing; the checks that follow have to notice.
    void clickTab(const QString &p_code)
    {
        for (TopMenuSubItem *item : topMenuBar->getSubItems())
            if (item->getSubMenuCode() == p_code)
                item->getButton()->click();
    }
    // Gives null when the current page is of another type, so QVERIFY(page<X>()) is the test for
    // which page is open.
    template <class Page>
    Page *page() const
    {
        return qobject_cast<Page *>(currentPage());
    }
    // A section without the band label counts as not showing it.
    bool isBandShown() const
    {
        const QLabel *band = findChild<QLabel *>("lb_podcastBG");
        return band && !band->isHidden();
    }
};

// The labels are compared exactly, including the capitals of the last two.
const QStringList THREE_TABS{"PC_HOME:Popular", "PC_CATEGORY:CATEGORY", "PC_SUBSCRIBE:SUBSCRIBE"};

} // namespace

// Runs the whole section, so that tabs, history, bar texts and pages are checked together. Tests
// act through tab clicks, the back and next calls and the Linker signals that other parts of the
// program send. Request counts at the fakes then show which pages keep their data and which ask
// again.
class TestPodcastMain : public QObject
{
    Q_OBJECT
private:
    PodcastFixture *fx = nullptr;
    PodcastSection *section = nullptr;

private slots:
    // The catalogue is filled first because building the section already opens the popular page
    // and asks for it. The genres have different channel counts, 6 for genre 3 and 2 for genre 1,
    // so a tile count tells them apart.
    void init()
    {
        fx = new PodcastFixture;
        QVERIFY(fx->start());
        FakeRestPodcast::setPopular(fx->rest, PodcastFixture::channels(1, 4));
        FakeRestPodcast::setGenres(fx->rest, QJsonArray{FakeRestPodcast::genre(3, "Comedy"),
                                                        FakeRestPodcast::genre(5, "News")});
        FakeRestPodcast::setGenreChannels(fx->rest, 3, PodcastFixture::channels(30, 6));
        // Genre 1 is not in the list of genres above; it serves the page opened without an id.
        FakeRestPodcast::setGenreChannels(fx->rest, 1, PodcastFixture::channels(10, 2));
        section = new PodcastSection;
        section->resize(1400, 900);
        section->show();
    }
    // The section and its pages go before the servers they use, and pending deleteLater calls are
    // carried out before the next test.
    void cleanup()
    {
        delete section;
        delete fx;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opensOnPopularAndAsksItOnce()
    {
        QVERIFY(fx->rest.waitFor(FakeRestPodcast::popular));
        // The country goes as a number, along with the device's token; no Authorization header is
        // sent.
        QCOMPARE(fx->rest.last(FakeRestPodcast::popular).json(),
                 (QJsonObject{{"countryID", 2}, {"lirkToken", fx->device.token()}}));
        QVERIFY(fx->rest.last(FakeRestPodcast::popular).header("Authorization").isEmpty());
        QCOMPARE(section->bar()->getMenuName(), QString("Podcast"));
        QCOMPARE(section->bar()->getMainMenuCode(), 8);
        QCOMPARE(section->tabNames(), THREE_TABS);
        QCOMPARE(section->bar()->getSelectedSubMenuCode(), QString("PC_HOME"));
        QCOMPARE(section->history(), QStringList{"PC_HOME"});
        QVERIFY(section->page<Podcast_Home>());
        QTRY_COMPARE(section->page<Podcast_Home>()->tileCount(), 4);

        // Leaves the page and comes back: a popular page that already has tiles must not ask
        // again.
        section->clickTab("PC_CATEGORY");
        section->clickTab("PC_HOME");
        QCOMPARE(section->bar()->getSelectedSubMenuCode(), QString("PC_HOME"));
        QTest::qWait(100);
        QCOMPARE(fx->rest.count(FakeRestPodcast::popular), 1);
    }

    void anEmptyPopularIsAskedOnTheNextVisit()
    {
        // The section from init was built while the catalogue had four channels, so a new one is
        // needed to meet the empty answer.
        delete section;
        fx->rest.route(FakeRestPodcast::popular, FakeRest::answer(QJsonArray()));
        section = new PodcastSection;
        QVERIFY(fx->rest.waitFor(FakeRestPodcast::popular));
        // Gives the page time to read the empty answer before it is left; an empty result must not
        // count as loaded.
        QTest::qWait(100);
        section->clickTab("PC_CATEGORY");
        section->clickTab("PC_HOME");
        QVERIFY(fx->rest.waitFor(FakeRestPodcast::popular, 2));
    }

    void aGenreOpensWithItsNameAndBackNeedsNoRequest()
    {
        section->clickTab("PC_CATEGORY");
        // Kept to compare with the page found after going back, which must be this same object and
        // not a new one.
        auto *category = section->page<Podcast_Category>();
        QVERIFY(category);
        QTRY_COMPARE(category->buttonCount(), 2);
        // Buttons come in the order of the genres, so the first is "Comedy" with id 3.
        category->findChildren<QPushButton *>().at(0)->click();

        QCOMPARE(section->history(), (QStringList{"PC_HOME", "PC_CATEGORY", "PC_CATEGORY_DETAIL"}));
        QVERIFY(section->page<Podcast_Category_Detail>());
        QCOMPARE(section->bar()->getMenuName(), QString("Comedy"));
        // A page below the tabs takes over the bar: its own name and no tabs. Going back has to
        // restore both.
        QVERIFY(section->tabNames().isEmpty());
        QVERIFY(fx->rest.waitFor(FakeRestPodcast::genreChannels));
        QCOMPARE(fx->rest.last(FakeRestPodcast::genreChannels).json().value("genreID"), QJsonValue(3));
        QTRY_COMPARE(section->page<Podcast_Category_Detail>()->tileCount(), 6);

        section->goToBackPage();
        QCOMPARE(section->page<Podcast_Category>(), category);
        QCOMPARE(section->tabNames(), THREE_TABS);
        QCOMPARE(section->bar()->getMenuName(), QString("Podcast"));
        // Going forward again must bring back the genre's name from what the section kept, since
        // no new request is made.
        section->goToNextPage();
        QCOMPARE(section->bar()->getMenuName(), QString("Comedy"));
        QTest::qWait(100);
        // Each page was shown twice but asked for its data once.
        QCOMPARE(fx->rest.count(FakeRestPodcast::genres), 1);
        QCOMPARE(fx->rest.count(FakeRestPodcast::genreChannels), 1);
    }

    // The message has no "data", so there is neither an id nor a name: the id falls back to 1 and
    // the bar keeps "Podcast".
    void aGenreWithoutIdIsGenreOne()
    {
        emit Linker::getInstance()->signal_clickedMovePage(QJsonObject{{"pageCode", "PC_CATEGORY_DETAIL"}});
        QVERIFY(fx->rest.waitFor(FakeRestPodcast::genreChannels));
        QCOMPARE(fx->rest.last(FakeRestPodcast::genreChannels).json().value("genreID"), QJsonValue(1));
        QCOMPARE(section->bar()->getMenuName(), QString("Podcast"));
    }

    // Subscriptions can change on the device or on a channel page, so each visit asks again. The
    // category page, visited twice here as well, asks only once.
    void subscriptionsReloadOnEveryVisit()
    {
        section->clickTab("PC_SUBSCRIBE");
        QVERIFY(section->page<Podcast_Subscription>());
        QVERIFY(fx->device.waitFor(FakeDevicePodcast::subscribeList));
        section->clickTab("PC_CATEGORY");
        section->clickTab("PC_SUBSCRIBE");
        QVERIFY(fx->device.waitFor(FakeDevicePodcast::subscribeList, 2));
        section->clickTab("PC_CATEGORY");
        QTest::qWait(100);
        QCOMPARE(fx->rest.count(FakeRestPodcast::genres), 1);
    }

    void aTileOpensTheChannelWithItsBand()
    {
        fx->device.server().route("/podcast/2_600.png",
                                  FakeHttpServer::Reply::file(":/images/def_mus_300.png", "image/png"));
        QJsonArray popular = PodcastFixture::channels(1, 2);
        // at() gives a copy, so the changed channel has to be written back into the array below.
        QJsonObject withArt = popular.at(1).toObject();
        withArt["artworkUrl600"] = fx->device.server().baseUrl() + "/podcast/2_600.png";
        popular[1] = withArt;
        FakeRestPodcast::setPopular(fx->rest, popular);
        // The section from init asked for the earlier four channels; the new one finds these two.
        delete section;
        section = new PodcastSection;
        section->resize(1400, 900);
        section->show();
        QTRY_COMPARE(section->findChildren<FramePodcast *>().size(), 2);
        FramePodcast *tile = section->findChildren<FramePodcast *>().at(1);
        // The tile is opened through the button over its picture. click() works without a mouse
        // over the tile, so no hover has to be played out.
        tile->findChild<ImageLabel *>()->findChild<QPushButton *>("hoverWidget")->click();

        QVERIFY(section->page<Podcast_Channel>());
        QCOMPARE(section->history().last(), QString("PC_SUB_CHANNEL"));
        QCOMPARE(section->bar()->getMenuName(), QString("Channel 2"));
        QVERIFY(section->tabNames().isEmpty());
        QVERIFY(fx->rest.waitFor(FakeRestPodcast::episodes));
        QCOMPARE(fx->rest.last(FakeRestPodcast::episodes).json().value("collectID"), QJsonValue("2"));
        // The band needs the loaded picture, so it comes later than the page and has to be waited
        // for.
        QTRY_VERIFY(section->isBandShown());

        section->goToBackPage();
        // Checked without waiting: going back must hide the band itself, not some later answer.
        QVERIFY(!section->isBandShown());
        QVERIFY(section->page<Podcast_Home>());
        QCOMPARE(section->bar()->getMenuName(), QString("Podcast"));
    }

    // One letter is refused with a toast and leaves page and history alone; two letters are the
    // shortest word that opens the search page.
    void searchNeedsTwoLetters()
    {
        emit Linker::getInstance()->signal_search("a");
        QCOMPARE(ToastProbe::texts(section), QStringList{"Please enter at least two letters for the search word."});
        QCOMPARE(section->history(), QStringList{"PC_HOME"});
        QVERIFY(section->page<Podcast_Home>());

        emit Linker::getInstance()->signal_search("ab");
        QVERIFY(section->page<Podcast_Search>());
        QCOMPARE(section->history().last(), QString("PC_SEARCH"));
        // The search word, in single quotes, becomes part of the bar's title.
        QCOMPARE(section->bar()->getMenuName(), QString("'ab' Search Results"));
        QVERIFY(fx->itunes.waitFor());
        QCOMPARE(fx->itunes.lastTerm(), QString("ab"));
    }
};

LIRK_TEST(TestPodcastMain)
#include "tst_podcastmain.moc"
