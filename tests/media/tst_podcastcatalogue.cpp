// The popular, genre-list and genre pages against the fake REST catalogue.
#include "testregistry.h"

#include "podcast/podcast_category.h"
#include "podcast/podcast_category_detail.h"
#include "podcast/podcast_home.h"
#include "podcastfixture.h"

#include "core/appsettings.h"
#include "handrunservices.h"
#include "tilefixture.h"
#include "widget/framepodcast.h"

#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using FakeRestPodcast::genre;

// Tests usually plant an answer in the fake catalogue, call a page's requestData and judge both
// the tiles or buttons shown and the requests counted. The counts matter as much as the display,
// since they tell a page that kept its content from one that asked again.
class TestPodcastCatalogue : public QObject
{
    Q_OBJECT
private:
    PodcastFixture *fx = nullptr;

    // Tests index this list as the genres in the order served, so it counts on the genre buttons
    // being the page's first push buttons.
    QList<QPushButton *> genreButtons(Podcast_Category &p_page) { return p_page.findChildren<QPushButton *>(); }

private slots:
    void init()
    {
        // Stored settings outlive a test, so a country saved by one, such as the 5 below, would
        // otherwise change the countryID of 2 the others expect.
        QSettings(AppSettings::organizationName, AppSettings::applicationName).clear();
        fx = new PodcastFixture;
        QVERIFY(fx->start());
    }
    void cleanup()
    {
        delete fx;
        fx = nullptr;
        // Deletions asked for with deleteLater are carried out here, so no leftover object reaches
        // the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void popularAsksTheStoredCountryWithTheDeviceTokenOnly()
    {
        FakeRestPodcast::setPopular(fx->rest, PodcastFixture::channels(1, 7));
        Podcast_Home home;
        home.requestData();
        QVERIFY(fx->rest.waitFor(FakeRestPodcast::popular));
        const FakeHttpServer::Request sent = fx->rest.last(FakeRestPodcast::popular);
        QCOMPARE(sent.method, QByteArray("POST"));
        // The whole body is compared, so an extra field fails as surely as a missing one.
        QCOMPARE(sent.json(), (QJsonObject{{"countryID", 2}, {"lirkToken", fx->device.token()}}));
        QVERIFY(sent.header("Authorization").isEmpty());
        QTRY_COMPARE(home.tileCount(), 7);
        QCOMPARE(PodcastFixture::tileNames(&home).first(), QString("Channel 1"));

        // Filled: later visits ask nothing.
        home.requestData();
        // Leaves time for an unwanted second request to arrive before the count is read.
        QTest::qWait(100);
        QCOMPARE(fx->rest.count(FakeRestPodcast::popular), 1);

        // The first page asked with 2, so a 5 from the next one shows the country is read from the
        // settings and not fixed.
        QSettings(AppSettings::organizationName, AppSettings::applicationName)
            .setValue(AppSettings::key_podCountryId, 5);
        Podcast_Category category;
        category.requestData(false);
        QVERIFY(fx->rest.waitFor(FakeRestPodcast::genres));
        QCOMPARE(fx->rest.last(FakeRestPodcast::genres).json().value("countryID"), QJsonValue(5));
    }

    void resultCodeDecides_data()
    {
        // The answer holds three channels in each row, so a count of 0 can come only from the
        // result code, whose letter case must not matter.
        QTest::addColumn<QString>("resultCd");
        QTest::addColumn<int>("tiles");
        QTest::newRow("capitals") << "SUCCESS" << 3;
        QTest::newRow("lower") << "success" << 3;
        QTest::newRow("mixed") << "SuCcess" << 3;
        QTest::newRow("failing code") << "FAIL" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void resultCodeDecides()
    {
        QFETCH(QString, resultCd);
        QFETCH(int, tiles);
        fx->rest.route(FakeRestPodcast::popular, FakeRest::answer(PodcastFixture::channels(1, 3), resultCd));
        Podcast_Home home;
        home.requestData();
        QVERIFY(fx->rest.waitFor(FakeRestPodcast::popular));
        // A fixed wait, because polling for 0 tiles would succeed at once, before the answer had
        // been handled.
        QTest::qWait(150);
        QCOMPARE(home.tileCount(), tiles);
    }

    void emptyOrFailedPopularIsAskedAgain()
    {
        fx->rest.route(FakeRestPodcast::popular, FakeRest::answer(QJsonArray()));
        Podcast_Home home;
        home.requestData();
        QVERIFY(fx->rest.waitFor(FakeRestPodcast::popular));
        QTest::qWait(100);
        QCOMPARE(home.tileCount(), 0);

        // An empty list must not count as filled, so this visit asks again and meets a server
        // error, which must not count either.
        fx->rest.route(FakeRestPodcast::popular, FakeHttpServer::Reply::withStatus(500));
        home.requestData();
        QVERIFY(fx->rest.waitFor(FakeRestPodcast::popular, 2));
        QTest::qWait(100);

        // The usual routes go back over the planted 500 before the channels are set. The final
        // count of 3 is the empty, the failed and the filled request.
        FakeRestPodcast::install(fx->rest);
        FakeRestPodcast::setPopular(fx->rest, PodcastFixture::channels(1, 2));
        home.requestData();
        QTRY_COMPARE(home.tileCount(), 2);
        QCOMPARE(fx->rest.count(FakeRestPodcast::popular), 3);
    }

    void aVisitWhileTheRequestRunsSendsNoSecond()
    {
        // The 300 ms delay keeps the first request unanswered while the second visit is made.
        fx->rest.route(FakeRestPodcast::popular, FakeRest::delayed(FakeRest::answer(PodcastFixture::channels(1, 2)), 300));
        Podcast_Home home;
        home.requestData();
        home.requestData();
        QTRY_COMPARE(home.tileCount(), 2);
        QCOMPARE(fx->rest.count(FakeRestPodcast::popular), 1);
    }

    void genreButtonsSkipIncompleteElements()
    {
        // Of four elements, one lacks a name and one lacks an ID, leaving two buttons: genres 3
        // and 9.
        FakeRestPodcast::setGenres(fx->rest, QJsonArray{genre(3, "Comedy"), QJsonObject{{"genreID", 4}},
                                                        QJsonObject{{"genreName", "Nameless"}}, genre(9, "News & Politics")});
        Podcast_Category page;
        QSignalSpy opened(&page, &Podcast_Category::signal_reqSubPage);
        page.requestData(false);
        QTRY_COMPARE(page.buttonCount(), 2);
        const QList<QPushButton *> buttons = genreButtons(page);
        QCOMPARE(buttons.at(0)->text(), QString("Comedy"));
        // Drawn as named, not with "&" taken for a shortcut mark.
        QCOMPARE(buttons.at(1)->text().replace("&&", "&"), QString("News & Politics"));
        // With the "&&" pairs removed, any "&" left would be a shortcut mark: "News && Politics"
        // passes, "News & Politics" would not.
        QVERIFY(!buttons.at(1)->text().remove("&&").contains('&'));
        QCOMPARE(buttons.at(1)->size(), QSize(522, 70));
        QCOMPARE(fx->rest.last(FakeRestPodcast::genres).json(),
                 (QJsonObject{{"countryID", 2}, {"lirkToken", fx->device.token()}}));

        buttons.at(1)->click();
        QCOMPARE(opened.size(), 1);
        // The signal carries the genre's name as served, with its single "&", not the doubled form
        // of the button's text.
        QCOMPARE(opened.at(0).at(0).toJsonObject(),
                 (QJsonObject{{"viewAllMode", "PC_CATEGORY_DETAIL"}, {"genreID", 9}, {"collectionName", "News & Politics"}}));

        // Filled: not asked again unless forced.
        page.requestData(false);
        QTest::qWait(100);
        QCOMPARE(fx->rest.count(FakeRestPodcast::genres), 1);
        page.requestData(true);
        QVERIFY(fx->rest.waitFor(FakeRestPodcast::genres, 2));
        QTRY_COMPARE(page.buttonCount(), 2);
    }

    void aGenreShowsAtMostFiftyTilesAndIsAskedOncePerChange()
    {
        // Eighty channels are offered so that the limit of 50 is what decides the count.
        FakeRestPodcast::setGenreChannels(fx->rest, 3, PodcastFixture::channels(1, 80));
        FakeRestPodcast::setGenreChannels(fx->rest, 5, PodcastFixture::channels(200, 4));
        Podcast_Category_Detail page;
        page.requestData(3);
        // Repeating the genre already asked for sends nothing, even before its answer has come.
        page.requestData(3);
        QTRY_COMPARE(page.tileCount(), 50);
        QCOMPARE(fx->rest.count(FakeRestPodcast::genreChannels), 1);
        QCOMPARE(fx->rest.last(FakeRestPodcast::genreChannels).json(),
                 (QJsonObject{{"genreID", 3}, {"lirkToken", fx->device.token()}}));
        QVERIFY(fx->rest.last(FakeRestPodcast::genreChannels).header("Authorization").isEmpty());

        page.requestData(5);
        QTRY_COMPARE(page.tileCount(), 4);
        page.requestData(3);
        QTRY_COMPARE(page.tileCount(), 50);
        // The calls were 3, 3, 5, 3: the repeat is free, but going back to genre 3 asks again, as
        // earlier genres are not kept.
        QCOMPARE(fx->rest.count(FakeRestPodcast::genreChannels), 3);
    }

    void aLateAnswerForAnEarlierGenreIsDropped()
    {
        FakeRestPodcast::setGenreChannels(fx->rest, 5, PodcastFixture::channels(200, 4));
        // Genre 3 answers with nine tiles after 400 ms and genre 5 with four at once, so the
        // earlier request finishes last.
        fx->rest.route(FakeRestPodcast::genreChannels, [](const FakeHttpServer::Request &p_request) {
            const int genreID = p_request.json().value("genreID").toInt();
            if (genreID == 3)
                return FakeRest::delayed(FakeRest::answer(PodcastFixture::channels(1, 9)), 400);
            return FakeRest::answer(PodcastFixture::channels(200, 4));
        });
        Podcast_Category_Detail page;
        page.requestData(3);
        // The request for genre 3 must have reached the server before the page moves on, or there
        // would be no late answer to drop.
        QVERIFY(fx->rest.waitFor(FakeRestPodcast::genreChannels));
        page.requestData(5);
        QTRY_COMPARE(page.tileCount(), 4);
        // Outlasts the 400 ms delay, so the late answer has had its chance to replace the four
        // tiles.
        QTest::qWait(600);
        QCOMPARE(page.tileCount(), 4);
        QCOMPARE(PodcastFixture::tileNames(&page).first(), QString("Channel 200"));
    }

    void theHandRunCatalogueServesEveryPicture()
    {
        FakeRest sample;
        QVERIFY(sample.start());
        HandrunServices::installRest(sample);
        Podcast_Home home;
        home.resize(1400, 2000);
        home.show();
        home.requestData();
        QTRY_COMPARE(home.tileCount(), 24);
        // One catalogue request and one picture for each of the 24 tiles make 25; the loop below
        // skips the first, which is the catalogue's.
        QTRY_COMPARE(sample.server().requests().size(), 25);
        for (const FakeHttpServer::Request &request : sample.server().requests().mid(1))
            QVERIFY2(request.path.startsWith("/podcast/") && request.path.endsWith("_600.png"), qPrintable(request.path));
        // Gives the pictures time to reach the tiles. Two points of each cover, at heights 30 and
        // 200, must then differ, so a cover of one flat colour fails.
        QTest::qWait(200);
        for (FramePodcast *tile : home.findChildren<FramePodcast *>())
            QVERIFY(TileFixture::coverImage(tile).pixelColor(100, 30) != TileFixture::coverImage(tile).pixelColor(100, 200));
    }

    void aFailedGenreCanBeOpenedAgain()
    {
        // After a success, a repeated genre is not asked for again. A failure must not leave the
        // genre remembered that way, or the page would stay empty until another genre was opened.
        fx->rest.route(FakeRestPodcast::genreChannels, FakeRest::failing("E1001"));
        Podcast_Category_Detail page;
        page.requestData(3);
        QVERIFY(fx->rest.waitFor(FakeRestPodcast::genreChannels));
        QTest::qWait(100);
        QCOMPARE(page.tileCount(), 0);

        FakeRestPodcast::install(fx->rest);
        FakeRestPodcast::setGenreChannels(fx->rest, 3, PodcastFixture::channels(1, 6));
        page.requestData(3);
        QTRY_COMPARE(page.tileCount(), 6);
        // One failed request and one filled: the second call for the same genre was really sent.
        QCOMPARE(fx->rest.count(FakeRestPodcast::genreChannels), 2);
    }
};

LIRK_TEST(TestPodcastCatalogue)
#include "tst_podcastcatalogue.moc"
