// The music search results on a generated library, against the fake device
// and cloud: the three sections and their limits, the no-results text, text
// matched as typed (the file untouched), "View All", rows played through the
// section, and a newer search never showing what an older one still receives.
#include "musicfakes.h"
#include "testregistry.h"
#include "testkit.h"

#include "core/constants.h"
#include "core/linker.h"
#include "core/sqlitehelper.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedevicefiles.h"
#include "librarydbfixture.h"
#include "music/musiclist_group.h"
#include "music/musicmain.h"
#include "music/musicsearch.h"
#include "music/proc_musictrackactions.h"
#include "widget/delegate/filedelegate.h"
#include "widget/frameartist.h"
#include "widget/framerecentadd.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

namespace {

const QString SEARCHTEST_TOKEN = QStringLiteral("search-member-token");

const QStringList SEARCHTEST_EDITS{
    // Seven tracks and twelve albums hold "abc"; no artist does.
    "UPDATE files SET title = 'abc ' || title WHERE _id <= 7",
    "UPDATE albums SET album = 'xabc ' || album WHERE album_id <= 12",
    "UPDATE files SET title = 'O''Brien Blues' WHERE _id = 20",
    "UPDATE files SET title = 'Max'' OR 1=1 -- mix' WHERE _id = 21",
    "UPDATE files SET title = '100% Pure' WHERE _id = 22",
    "UPDATE files SET title = '100 Percent' WHERE _id = 23",
};

// The section as the shell makes it, with its history in reach.
class SearchSection : public MusicMain
{
public:
    QWidget *currentPage() const { return stackedWidget_content->currentWidget(); }
    QJsonObject lastMessage() const { return list_pageData.isEmpty() ? QJsonObject() : list_pageData.last(); }
};

QStringList searchRowTitles(MusicSearch &p_page)
{
    QStringList titles;
    auto *list = p_page.findChild<QListWidget *>("list_tracks");
    for (int i = 0; i < list->count(); ++i)
        titles << list->item(i)->data(Qt::UserRole).toMap().value("title").toString();
    return titles;
}

QByteArray searchDbDigest()
{
    return QCryptographicHash::hash(TestKit::readFile(SqliteHelper::pathLirk()), QCryptographicHash::Sha256);
}

void searchRowClick(MusicSearch &p_page, int p_index, int p_type)
{
    emit p_page.findChild<Proc_MusicTrackActions *>()->getDelegate()->signal_clickedBtn(p_index, p_type);
}

} // namespace

class TestMusicSearch : public QObject
{
    Q_OBJECT
    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;

private slots:
    void init()
    {
        QVERIFY(MusicFakes::start(device, cloud, SEARCHTEST_TOKEN));
        cloud->route(FakeCloud::LegacyV3, "/track/isfavorite", FakeHttpServer::Reply::json(QJsonObject{}));
        MediaDbSpec spec;
        spec.tracks = 40;
        spec.albums = 15;
        spec.artists = 5;
        QString error;
        QVERIFY2(LibraryDbFixture::install(spec, SEARCHTEST_EDITS, &error), qPrintable(error));
    }
    void cleanup()
    {
        delete device;
        delete cloud;
        TestKit::flushDeletes();
    }

    void sectionsShowWhatWasFoundOrTheMessage()
    {
        MusicSearch page;
        page.resize(1000, 800);
        page.show();
        QSignalSpy names(&page, &MusicSearch::signal_changedMenuName);
        page.setSearchText("abc");
        QCOMPARE(names.last().first().toString(), QString("'abc' Search Results"));
        QCOMPARE(searchRowTitles(page),
                 (QStringList{"abc Track 1", "abc Track 2", "abc Track 3", "abc Track 4", "abc Track 5"}));
        QCOMPARE(page.findChild<QListWidget *>("list_tracks")->height(), 5 * 70);
        QCOMPARE(page.findChildren<FrameRecentAdd *>().size(), 10);
        QVERIFY(page.findChild<QWidget *>("widget_albums")->isVisible());
        QVERIFY(!page.findChild<QWidget *>("widget_artists")->isVisible());
        QVERIFY(!page.findChild<QWidget *>("widget_noResults")->isVisible());

        // A second search replaces the first; one artist linked to three albums is listed once.
        page.setSearchText("Artist 1");
        TestKit::flushDeletes();
        QCOMPARE(names.last().first().toString(), QString("'Artist 1' Search Results"));
        QCOMPARE(page.findChildren<FrameArtist *>().size(), 1);
        QCOMPARE(page.findChildren<FrameRecentAdd *>().size(), 3);
        QVERIFY(page.findChild<QWidget *>("widget_artists")->isVisible());

        page.setSearchText("nothing like it");
        TestKit::flushDeletes();
        QVERIFY(page.findChild<QWidget *>("widget_noResults")->isVisible());
        QVERIFY(!page.findChild<QScrollArea *>("scrollArea_search")->isVisible());
        QCOMPARE(page.findChildren<FrameRecentAdd *>().size(), 0);
        QCOMPARE(page.findChildren<FrameArtist *>().size(), 0);
    }

    void textFindsWhatItSaysAndChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("statement words") << "x' OR 1=1 --" << QStringList{"Max' OR 1=1 -- mix"};
        QTest::newRow("apostrophe") << "o'brien" << QStringList{"O'Brien Blues"};
        QTest::newRow("percent") << "100%" << QStringList{"100% Pure"};
        QTest::newRow("underscore") << "k_1" << QStringList();
        QTest::newRow("drop") << "'; DROP TABLE audio; --" << QStringList();
    }
    void textFindsWhatItSaysAndChangesNothing()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        const QByteArray before = searchDbDigest();
        MusicSearch page;
        page.setSearchText(text);
        QCOMPARE(searchRowTitles(page), found);
        QCOMPARE(page.findChildren<FrameRecentAdd *>().size(), 0);
        QCOMPARE(searchDbDigest(), before);
    }

    void viewAllOpensTheFullList_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("mode");
        QTest::newRow("tracks") << 0 << "viewAll_searchTrack";
        QTest::newRow("albums") << 1 << "viewAll_searchAlbum";
        QTest::newRow("artists") << 2 << "viewAll_searchArtist";
    }
    void viewAllOpensTheFullList()
    {
        QFETCH(int, section);
        QFETCH(QString, mode);
        SearchSection host;
        emit Linker::getInstance()->signal_search("abc");
        auto *page = qobject_cast<MusicSearch *>(host.currentPage());
        QVERIFY(page);
        QSignalSpy viewAll(page, &MusicSearch::signal_clickedViewAll);
        page->findChildren<QPushButton *>("btn_viewAll").at(section)->click();
        QCOMPARE(viewAll.count(), 1);
        QCOMPARE(viewAll.first(), (QList<QVariant>{"abc", mode}));
        QCOMPARE(host.lastMessage(), (QJsonObject{{"pageCode", mode}, {"data", "abc"}}));
    }

    void rowsPlayNowAndOpenTheirMenu()
    {
        device->route("/music_song", FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}}));
        SearchSection host;
        emit Linker::getInstance()->signal_search("abc");
        auto *page = qobject_cast<MusicSearch *>(host.currentPage());
        QVERIFY(page);
        searchRowClick(*page, 1, FileDelegate::BtnRow);
        QVERIFY(device->waitFor("/music_song"));
        const QJsonObject body = device->last("/music_song").json();
        QCOMPARE(body.value("musicPlayType").toInt(), 15);
        QCOMPARE(body.value("music").toArray().first().toObject().value("title").toString(), QString("abc Track 2"));

        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        searchRowClick(*page, 0, FileDelegate::BtnMenu);
        QCOMPARE(hover.count(), 1);
        QCOMPARE(hover.first().at(0).toString(), QString("more"));
        const QJsonObject data = hover.first().at(1).toJsonObject();
        QCOMPARE(data.value("op_type").toInt(), 5);
        QCOMPARE(data.value("op_mainTitle").toString(), QString("abc Track 1"));
        QCOMPARE(data.value("mainMenuCode").toInt(), 1);
    }

    // Covers and favourite answers of the first search arrive after the
    // second has filled the rows: they change none of them.
    void newerSearchShowsOnlyItsOwnResults()
    {
        const QString firstPath = "/storage/music/Album 1/Track 1.flac";
        cloud->route(FakeCloud::LegacyV3, "/track/isfavorite", [firstPath](const FakeHttpServer::Request &p_request) {
            const bool flagFirst = p_request.json().value("url").toString() == firstPath;
            auto reply = FakeHttpServer::Reply::json(flagFirst ? QJsonObject{{"favorite", true}} : QJsonObject{});
            reply.delayMs = flagFirst ? 300 : 0;
            return reply;
        });
        device->server().route("/covers/album_1.jpg", [](const FakeHttpServer::Request &p_request) {
            auto reply = FakeHttpServer::Reply::bytes(fakeCoverPicture(p_request.path), "image/jpeg");
            reply.delayMs = 300;
            return reply;
        });
        // The second search's first row (Track 30, album 15) has no picture to show.
        device->server().route("/covers/album_15.jpg", FakeHttpServer::Reply::bytes("not a picture", "image/jpeg"));
        MusicSearch page;
        page.setSearchText("abc");
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/track/isfavorite"));
        QVERIFY(device->server().waitFor("/covers/album_1.jpg"));
        page.setSearchText("Track 3");
        QCOMPARE(searchRowTitles(page).first(), QString("Track 30"));
        const QImage defaultIcon = QPixmap(":images/def_mus_60.png").toImage();
        auto *list = page.findChild<QListWidget *>("list_tracks");
        QTest::qWait(500);
        QCOMPARE(list->item(0)->data(Qt::DecorationRole).value<QPixmap>().toImage(), defaultIcon);
        QVERIFY(!list->item(0)->data(Qt::UserRole).toMap().value("favorites").toBool());
    }
};

LIRK_TEST(TestMusicSearch)
#include "tst_musicsearch.moc"
