// The playlist chooser against the fake TIDAL (request on show, rows, covers,
// the choice per item kind) and the TIDAL helper of the now-playing views
// (ids, navigation targets, favourite state and toggle, add to a playlist).
#include "faketidal.h"
#include "testregistry.h"

#include "tidal/convertdata.h"
#include "tidal/dialog_chooseplaylist_fortidal.h"
#include "tidal/proctidal_forouter.h"

#include <QImage>
#include <QListWidget>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using FT = FakeTidal;
using tidal::Dialog_ChoosePlaylist_forTidal;
using tidal::ProcTidal_forOuter;

namespace {

// Each test talks to a loopback server made new by init(), which already serves two playlists and
// one cover. The chooser is driven either as a user would, by showing it and clicking rows, or by
// handing a finished result straight to its slots. The helper's static functions are checked on
// plain JSON, while its requests come back as signals. Those tests set their routes first, then
// attach a spy, and only then send, so that neither the reply nor the signal is missed. Here an
// empty p_image leaves the key out altogether.
QJsonObject apiPlaylist(const QString &p_uuid, const QString &p_image = QString())
{
    QJsonObject playlist{{"uuid", p_uuid}, {"title", "List " + p_uuid}, {"numberOfTracks", 3}};
    if (!p_image.isEmpty())
        playlist.insert("squareImage", p_image);
    return playlist;
}

// Clicks the middle of a row. visualItemRect() answers in viewport coordinates, so the event goes
// to the viewport and not to the list around it. The row must exist already, because item() gives
// null for a missing one.
void clickRow(QListWidget *p_list, int p_row)
{
    const QPoint at = p_list->visualItemRect(p_list->item(p_row)).center();
    QTest::mouseClick(p_list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

// QtTest runs init() and cleanup() around each test function and around each of its data rows, so
// rows cannot lean on what an earlier row left on the server.
class TestTidalChoosePlaylist : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A new server for each run keeps the routes and the recorded requests of one test out of
        // the next.
        fake = std::make_unique<FakeTidal>();
        QVERIFY(fake->start());
        // The first playlist, "U", has a cover; the second has an empty uuid and no cover, and
        // serves as the row that must not be choosable.
        fake->route(FT::Api2, "/users/7/playlists",
                    FT::Reply::json(FT::listReply({apiPlaylist("U", "aa-bb"), apiPlaylist(QString())}, 0, 50, 2)));
        // The dashes of an image id become slashes in its path: "aa-bb" is fetched as
        // /aa/bb/320x320.jpg.
        fake->route(FT::Image, "/aa/bb/320x320.jpg", FT::Reply::bytes(FT::coverPng(Qt::green, 30), "image/png"));
    }
    void cleanup() { fake.reset(); }

    void listsOwnPlaylistsAndChoosesForTrack()
    {
        // The pixmap cache is shared by the whole process. Emptied here, it can satisfy the check
        // below only with a cover fetched in this test.
        QPixmapCache::clear();
        QWidget page;
        auto *dialog = new Dialog_ChoosePlaylist_forTidal(&page);
        QCOMPARE(dialog->size(), QSize(600, 500));
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        // The id and its kind go in before the dialog is shown. The kind picks the signal that
        // reports the choice, and the id comes back as that signal's second argument.
        dialog->setData(1234, Dialog_ChoosePlaylist_forTidal::Track);
        QSignalSpy chosen(dialog, &Dialog_ChoosePlaylist_forTidal::signal_choosePlaylist_forTrack);
        dialog->show();
        QVERIFY(fake->waitFor(FT::Api2, "/users/7/playlists"));
        // The raw query is compared as text, which also fixes the order of the parameters and the
        // first page of 50.
        QCOMPARE(fake->last(FT::Api2, "/users/7/playlists").rawQuery,
                 QString("countryCode=US&order=DATE&orderDirection=DESC&limit=50&offset=0"));
        QListWidget *list = dialog->listWidget();
        // The rows are made after the reply has passed through the event loop, so the count has to
        // be waited for.
        QTRY_COMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->data(Qt::UserRole).toJsonObject().value("uuid").toString(), QString("U"));

        // The cover replaces the default and is kept for the next chooser.
        QTRY_VERIFY(QPixmapCache::find(fake->baseUrl(FT::Image) + "/aa/bb/320x320.jpg", nullptr));
        // Read after the cache holds the cover; before that the row may still show the default
        // picture. The row's picture is 60 x 60, whatever size was served.
        const QPixmap cover = qvariant_cast<QPixmap>(list->item(0)->data(Qt::DecorationRole));
        QCOMPARE(cover.size(), QSize(60, 60));
        QCOMPARE(cover.toImage().pixel(30, 30), qRgb(0, 255, 0));

        clickRow(list, 1); // no uuid: ignored
        QVERIFY(dialog->isVisible());
        QCOMPARE(chosen.size(), 0);
        // The row with a uuid emits the signal and closes the dialog within the click itself: the
        // checks that follow do not wait.
        clickRow(list, 0);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().at(0).toString(), QString("U"));
        QCOMPARE(chosen.first().at(1).toInt(), 1234);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

    // The two dialogs are not shown here. A ready result goes to the slot that normally receives
    // the reply, which leaves just the step from kind to signal under test.
    void choiceByKind()
    {
        QWidget page;
        Dialog_ChoosePlaylist_forTidal forPlaylist(&page);
        forPlaylist.setData(QString("P-1"), Dialog_ChoosePlaylist_forTidal::Playlist);
        QSignalSpy playlistSpy(&forPlaylist, &Dialog_ChoosePlaylist_forTidal::signal_choosePlaylist_forPlaylist);
        Dialog_ChoosePlaylist_forTidal forAlbum(&page);
        forAlbum.setData(17, Dialog_ChoosePlaylist_forTidal::Album);
        QSignalSpy albumSpy(&forAlbum, &Dialog_ChoosePlaylist_forTidal::signal_choosePlaylist_forAlbum);
        for (Dialog_ChoosePlaylist_forTidal *dialog : {&forPlaylist, &forAlbum}) {
            dialog->slot_applyResult_myCreatedPlaylists_forAddCollection(
                {tidal::ConvertData::make_playlistData_fromTidalJsonObj(apiPlaylist("U"))}, {}, true, {});
            // Index 0 means the first row of the list applied just above, so the result has to
            // come before the click.
            dialog->slot_clickedItem_inList(0);
        }
        // A playlist is known by a text uuid and an album by a number, so each kind has a signal
        // with its own argument type.
        QCOMPARE(playlistSpy.size(), 1);
        QCOMPARE(playlistSpy.first().at(1).toString(), QString("P-1"));
        QCOMPARE(albumSpy.size(), 1);
        QCOMPARE(albumSpy.first().at(1).toInt(), 17);
    }

    void navigationOfTrack()
    {
        QJsonObject track = FT::track(9);
        // The album is replaced by one with nothing but an id. The expected page data therefore
        // has empty texts, empty artist lists and 0 tracks around the id 17.
        track.insert("album", QJsonObject{{"id", 17}});
        QCOMPARE(ProcTidal_forOuter::get_trackId(track), 9);
        QCOMPARE(ProcTidal_forOuter::get_pageJson_albumDetail_ofTrack(track),
                 (QJsonObject{{"pageCode", "T_ALBUM_DETAIL"},
                              {"data", QJsonObject{{"image", ""}, {"title", ""}, {"id", 17}, {"numberOfTracks", 0},
                                                   {"list_artist_id", QJsonArray()},
                                                   {"list_artist_name", QJsonArray()}}}}));
        QCOMPARE(ProcTidal_forOuter::get_pageJson_artistDetail_ofTrack(track).value("pageCode").toString(),
                 QString("T_ARTIST_DETAIL"));
        // Album id 0 counts as no album, and a track without artists has no artist page. Both give
        // an empty object, which tells the caller there is nowhere to go.
        track.insert("album", QJsonObject{{"id", 0}});
        track.remove("artists");
        QCOMPARE(ProcTidal_forOuter::get_pageJson_albumDetail_ofTrack(track), QJsonObject());
        QCOMPARE(ProcTidal_forOuter::get_pageJson_artistDetail_ofTrack(track), QJsonObject());
    }

    // Ids are unique only within their kind: the 9 under "ALBUM" says nothing about track 9.
    void favouriteState_data()
    {
        QTest::addColumn<QJsonObject>("ids");
        QTest::addColumn<bool>("fav");
        QTest::newRow("among the tracks") << QJsonObject{{"TRACK", QJsonArray{5, 9}}} << true;
        QTest::newRow("an album with the id") << QJsonObject{{"ALBUM", QJsonArray{9}}} << false;
    }
    void favouriteState()
    {
        QFETCH(QJsonObject, ids);
        QFETCH(bool, fav);
        fake->route(FT::Api2, "/users/7/favorites/ids", FT::Reply::json(ids));
        QObject owner;
        ProcTidal_forOuter proc(&owner);
        QSignalSpy spy(&proc, &ProcTidal_forOuter::completeReq_flagFav_onTrack);
        proc.request_flagFav_onTrack(FT::track(9));
        QVERIFY(spy.wait());
        QCOMPARE(spy.first().at(0).toInt(), 9);
        QCOMPARE(spy.first().at(1).toBool(), fav);
    }

    // The toggle reports the state TIDAL accepted; a refusal keeps the old one.
    void favouriteToggle_data()
    {
        // "favOn" is the state before the click, so true leads to a DELETE and false to a POST.
        // For "add refused", false with status 500 sends a POST and reports false again.
        QTest::addColumn<bool>("favOn");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("reported");
        QTest::newRow("delete accepted") << true << 200 << QByteArray("DELETE") << false;
        QTest::newRow("add accepted") << false << 200 << QByteArray("POST") << true;
        QTest::newRow("add refused") << false << 500 << QByteArray("POST") << false;
    }
    void favouriteToggle()
    {
        QFETCH(bool, favOn);
        QFETCH(int, status);
        QFETCH(QByteArray, method);
        // Adding posts to the collection, while removing names the track in the path. Both routes
        // get the same status, so one test body serves both directions.
        fake->route(FT::Api2, "/users/7/favorites/tracks", FT::Reply::json(QJsonObject(), status));
        fake->route(FT::Api2, "/users/7/favorites/tracks/9", FT::Reply::json(QJsonObject(), status));
        QObject owner;
        ProcTidal_forOuter proc(&owner);
        QSignalSpy spy(&proc, &ProcTidal_forOuter::completeReq_flagFav_onTrack);
        proc.clickedFavorite_track(favOn, FT::track(9));
        QVERIFY(spy.wait());
        const QString path = favOn ? "/users/7/favorites/tracks/9" : "/users/7/favorites/tracks";
        QCOMPARE(fake->last(FT::Api2, path).method, method);
        QTEST(spy.first().at(1).toBool(), "reported");
    }

    void addTrackPassesTheOutcomeOn_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ok");
        QTest::newRow("added") << 200 << true;
        QTest::newRow("refused") << 500 << false;
    }
    void addTrackPassesTheOutcomeOn()
    {
        QFETCH(int, status);
        // The status of this reply is all that differs between the rows; 200 must come out of the
        // signal as true and 500 as false.
        fake->route(FT::Api2, "/playlists/U/items", FT::Reply::json(QJsonObject(), status));
        QObject owner;
        ProcTidal_forOuter proc(&owner);
        QSignalSpy spy(&proc, &ProcTidal_forOuter::completeReq_add_track_in_myPlaylist);
        proc.request_add_track_inMyPlaylist("U", 1234);
        QVERIFY(spy.wait());
        QTEST(spy.first().at(0).toBool(), "ok");
        // The track id travels in the form body, as the text "1234", and the playlist's uuid in
        // the path.
        QCOMPARE(fake->last(FT::Api2, "/playlists/U/items").form().queryItemValue("itemIds"), QString("1234"));
    }

private:
    // Lives from init() to cleanup(), and so outlasts the dialogs and helpers that are local to a
    // test.
    std::unique_ptr<FakeTidal> fake;
};

LIRK_TEST(TestTidalChoosePlaylist)

#include "tst_chooseplaylist.moc"
