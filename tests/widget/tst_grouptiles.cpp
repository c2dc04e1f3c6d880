/*
 * Checks that group tiles for a composer, an artist or a genre turn the JSON they are given into
 * the right tracks of a generated library. A hover press or a click on the cover makes the shared
 * Linker emit a signal, and the tests read its JSON: the second argument for a hover press, the
 * first for a page move. The library is written and one composer renamed before the first test,
 * because the expected tracks depend on both. Each test then gets a fresh device, whose server
 * also receives the cover requests.
 */
#include "core/global.h"
#include "core/linker.h"
#include "core/sqlitehelper.h"
#include "testregistry.h"
#include "tilefixture.h"
#include "widget/frameartist.h"
#include "widget/framemusicartist.h"
#include "widget/framemusiccomposer.h"
#include "widget/framemusicgenre.h"
#include "widget/imagelabel.h"

#include <QLabel>
#include <QtTest>

using namespace TileFixture;

namespace {

// In the generated library composer 1 wrote tracks 3, 12, 21, 30 and 39;
// artist 1 made albums 1 and 6; genre 2 holds every fourth track from 2.
const QString composerName = QStringLiteral("O'Brien \"Jr\"");

// Both names are bound to placeholders, so the quotes in the new one cannot end the SQL string
// early.
bool renameComposer()
{
    SqliteHelper helper;
    // The update runs only if the connection opened; the connection is removed in either case.
    const bool ok = helper.addConnectionLirk().type() == QSqlError::NoError
        && helper.exec("UPDATE files SET composer=? WHERE composer=?", {composerName, MediaDbGenerator::composerName(1)});
    SqliteHelper::removeConnection(helper.getConnectionName());
    return ok;
}

} // namespace

class TestGroupTiles : public QObject {
    Q_OBJECT
private:
    // Created in init() and deleted in cleanup(), so no test sees requests that another one
    // caused.
    FakeDevice *device = nullptr;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(writeLibrary(&error), qPrintable(error));
        QVERIFY(renameComposer());
    }
    void init()
    {
        device = new FakeDevice;
        QVERIFY(startDevice(*device));
    }
    void cleanup()
    {
        delete device;
        // Objects handed to deleteLater() would otherwise wait for an event loop; this destroys
        // them before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The tile is given a name and a count but no tracks, and looks the tracks up at the first
    // press.
    void composerNameIsBoundAndTracksAreKept()
    {
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        FrameMusicComposer tile;
        tile.setData(QJsonObject{{"composer", composerName}, {"number_of_tracks", 5}, {"album_art", "/covers/album_3.jpg"}});
        QVERIFY(tile.getTracks().isEmpty());
        pressHover(&tile, 1);
        const QJsonObject data = hover.at(0).at(1).toJsonObject();
        // Titles are expected in text order, not number order: "Track 3" follows "Track 21"
        // because '3' sorts after '2'.
        QCOMPARE(titlesOf(data.value("op_data").toArray()),
                 (QStringList{"Track 12", "Track 21", "Track 3", "Track 30", "Track 39"}));
        QCOMPARE(data.value("op_type").toInt(), 8);
        QCOMPARE(data.value("op_mainTitle").toString(), composerName);
        QCOMPARE(data.value("op_subTitle").toString(), QString());
        QCOMPARE(data.value("mainMenuCode").toInt(), 1);
        QCOMPARE(data.value("op_albumImg").toString(), QString("/covers/album_3.jpg"));

        // Kept: a later use finds them without the database.
        const QList<DataPopup *> first = tile.getTracks();
        // With the library file moved away a new lookup would find nothing, so the second press
        // has to work from the kept tracks.
        QVERIFY(QFile::rename(SqliteHelper::pathLirk(), SqliteHelper::pathLirk() + ".away"));
        pressHover(&tile, 2);
        // Opening a missing SQLite database can create an empty file, and QFile::rename() does not
        // overwrite, so any such file must go before the library is put back.
        QFile::remove(SqliteHelper::pathLirk());
        QVERIFY(QFile::rename(SqliteHelper::pathLirk() + ".away", SqliteHelper::pathLirk()));
        // This compares pointers: the same DataPopup objects must remain, not new ones with equal
        // content.
        QCOMPARE(tile.getTracks(), first);
        const QJsonArray adds = hover.at(1).at(1).toJsonObject().value("music_plylist_add").toArray();
        QCOMPARE(adds.size(), 5);
        // The tile itself was given album_3.jpg, so this cover has to come from the track.
        QCOMPARE(adds.at(0).toObject().value("thumbnails"), QJsonValue(QJsonArray{QJsonObject{{"url", "/covers/album_4.jpg"}}}));
        QCOMPARE(adds.at(0).toObject().value("mac_address").toString(), global.device.getDeviceID());

        tile.grab();
        QCOMPARE(textLabelsOf(&tile).at(1)->text(), QString("5 song"));
    }

    // The count of 10 comes from the library, while the 7 in the JSON feeds only the subtitle. An
    // empty subtitle means that the tile has no second text label.
    void groupsSelectTheirTracks_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("opType");
        QTest::addColumn<QString>("pageCode");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstTitle");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("artist") << 0 << 4 << "artistInfo" << 10 << "Track 1" << QString();
        QTest::newRow("music artist") << 1 << 7 << "artistInfo" << 10 << "Track 1" << "7 Song";
        QTest::newRow("genre") << 2 << 6 << "genreInfo" << 10 << "Track 2" << "7 Song";
    }
    void groupsSelectTheirTracks()
    {
        QFETCH(int, which);
        QFETCH(int, opType);
        QFETCH(QString, pageCode);
        QFETCH(int, count);
        QFETCH(QString, firstTitle);
        QFETCH(QString, subtitle);
        QScopedPointer<FrameWidget> tile;
        if (which == 0) {
            tile.reset(new FrameArtist);
            // The two ids differ here, yet the row expects the same count and first title as the
            // music artist with artist_id 1.
            tile->setData(QJsonObject{{"artist", "Artist 1"}, {"_id", 1}, {"artist_id", 2}, {"album_art", "/covers/album_1.jpg"}});
        } else if (which == 1) {
            tile.reset(new FrameMusicArtist);
            tile->setData(QJsonObject{{"artist", "Artist 1"}, {"artist_id", 1}, {"number_of_tracks", 7}});
        } else {
            tile.reset(new FrameMusicGenre);
            tile->setData(QJsonObject{{"name", "Genre 2"}, {"genre_id", 2}, {"number_of_tracks", 7}});
        }
        QSignalSpy move(Linker::getInstance(), &Linker::signal_clickedMovePage);
        clickCover(tile.data());
        QCOMPARE(move.size(), 1);
        const QJsonObject data = move.at(0).at(0).toJsonObject();
        QCOMPARE(data.value("pageCode").toString(), pageCode);
        QCOMPARE(data.value("op_type").toInt(), opType);
        const QStringList titles = titlesOf(data.value("op_data").toArray());
        QCOMPARE(titles.size(), count);
        QCOMPARE(titles.first(), firstTitle);
        tile->grab();
        const QList<QLabel *> labels = textLabelsOf(tile.data());
        QCOMPARE(labels.size(), subtitle.isEmpty() ? 1 : 2);
        if (!subtitle.isEmpty())
            QCOMPARE(labels.at(1)->text(), subtitle);
    }

    void artistCoverNeedsConnectionAtFirstPaint()
    {
        global.flagConnected = false;
        FrameArtist tile;
        tile.setData(QJsonObject{{"artist", "Artist 1"}, {"_id", 1}, {"album_art", "/covers/album_1.jpg"}});
        tile.grab();
        global.flagConnected = true;
        tile.grab();
        // That no request is sent can only be seen by giving one time to arrive.
        QTest::qWait(100);
        QCOMPARE(device->server().requests().size(), 0);
        QCOMPARE(coverOf(&tile)->size(), QSize(180, 180));

        // A genre tile first painted while connected does ask for the same cover, which shows that
        // the path can reach the server.
        FrameMusicGenre genre;
        genre.setData(QJsonObject{{"name", "Genre 1"}, {"genre_id", 1}, {"album_art", "/covers/album_1.jpg"}});
        genre.grab();
        QVERIFY(device->server().waitFor("/covers/album_1.jpg"));
    }

    void popupBeforeUseHasNoTracks()
    {
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        FrameMusicGenre tile;
        tile.setData(QJsonObject{{"name", "Nothing"}, {"genre_id", 77}});
        pressHover(&tile, 2);
        // An empty array is expected, which differs from the undefined value that a missing key
        // would give.
        QCOMPARE(hover.at(0).at(1).toJsonObject().value("op_data"), QJsonValue(QJsonArray()));
        QCOMPARE(hover.at(0).at(1).toJsonObject().value("music_plylist_add"), QJsonValue(QJsonArray()));
    }
};

LIRK_TEST(TestGroupTiles)
#include "tst_grouptiles.moc"
