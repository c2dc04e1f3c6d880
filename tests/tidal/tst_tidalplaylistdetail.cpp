// The TIDAL playlist page as the section router drives it, against the fake
// TIDAL and the fake device: chunks of at most 99 on activation and on
// downward wheel steps, nothing after the last chunk or for the same
// playlist again, a failed chunk that ends the loading without hiding the
// rows, and a chunk of a playlist no longer shown.
#include "dialoghook.h"
#include "testkit.h"
#include "testregistry.h"
#include "tidalfixture.h"
#include "toastprobe.h"

#include "tidal/convertdata.h"
#include "tidal/tidalplaylistdetail.h"
#include "widget/delegate/abstracttidaltrackdelegate.h"

#include <QDialog>
#include <QJsonArray>
#include <QListWidget>
#include <QUrlQuery>
#include <QtTest>

using FT = FakeTidal;

namespace {

// Playlist items as TIDAL pages them: each track wrapped under "item",
// ids p_firstId + offset onwards, p_total in all.
FakeHttpServer::Handler playlistItemsOf(int p_firstId, int p_total)
{
    return [p_firstId, p_total](const FakeHttpServer::Request &p_req) {
        const QUrlQuery query(p_req.rawQuery);
        const int limit = query.queryItemValue("limit").toInt();
        const int offset = query.queryItemValue("offset").toInt();
        QJsonArray items;
        for (int i = offset; i < qMin(offset + limit, p_total); ++i)
            items.append(QJsonObject{{"item", FT::track(p_firstId + i)}, {"type", "track"}});
        return FT::Reply::json(FT::listReply(items, offset, limit, p_total));
    };
}

QJsonObject playlistDataOf(const QString &p_uuid, int p_tracks)
{
    tidal::PlaylistItemData playlist;
    playlist.uuid = p_uuid;
    playlist.title = "List " + p_uuid;
    playlist.numberOfTracks = p_tracks;
    return tidal::ConvertData::getObjectJson_playlistData(playlist);
}

QString playlistPageOf(const FakeHttpServer::Request &p_req)
{
    const QUrlQuery query(p_req.rawQuery);
    return query.queryItemValue("limit") + "@" + query.queryItemValue("offset");
}

} // namespace

class TestTidalPlaylistDetail : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.start());
        fake = &fixture.tidal();
        device = &fixture.device();
        fake->route(FT::Api2, "/users/7/favorites/ids", FT::Reply::json(QJsonObject{{"PLAYLIST", QJsonArray{"P"}}}));
    }
    void cleanup() { fixture.stop(); }

    void loadsInChunksOf99()
    {
        fake->route(FT::Api2, "/playlists/P/items", playlistItemsOf(1, 250));
        tidal::TidalPlaylistDetail page;
        auto *list = page.findChild<QListWidget *>();
        page.setJsonObject_forData(playlistDataOf("P", 250));
        page.setActivePage();
        QTRY_COMPARE(list->count(), 99);
        TestKit::wheel(&page, -120);
        TestKit::wheel(&page, -120); // while the chunk is on its way: nothing more
        QTRY_COMPARE(list->count(), 198);
        TestKit::wheel(&page, -120);
        QTRY_COMPARE(list->count(), 250);
        QCOMPARE(list->height(), 250 * 70);
        TestKit::wheel(&page, -120);
        page.setJsonObject_forData(playlistDataOf("P", 250));
        page.setActivePage();
        QTest::qWait(300);
        const QList<FakeHttpServer::Request> chunks = fake->requests(FT::Api2, "/playlists/P/items");
        QStringList pages;
        for (const FakeHttpServer::Request &req : chunks)
            pages << playlistPageOf(req);
        QCOMPARE(pages, (QStringList{"99@0", "99@99", "52@198"}));
        QCOMPARE(fake->requests(FT::Api2, "/users/7/favorites/ids").size(), 1);
        QCOMPARE(list->item(249)->data(Qt::UserRole).toJsonObject().value("id").toInt(), 250);
    }

    // After an edit of the playlist its page reads it again, though it
    // showed that same playlist last.
    void anEditedPlaylistIsReadAgain()
    {
        fake->route(FT::Api2, "/playlists/P/items", playlistItemsOf(1, 5));
        tidal::TidalPlaylistDetail page;
        auto *list = page.findChild<QListWidget *>();
        page.setJsonObject_forData(playlistDataOf("P", 5));
        page.setActivePage();
        QTRY_COMPARE(list->count(), 5);
        fake->route(FT::Api2, "/playlists/P/items", playlistItemsOf(101, 4));
        tidal::TidalPlaylistDetail::markPlaylistEdited("P");
        page.setJsonObject_forData(playlistDataOf("P", 4));
        page.setActivePage();
        QTRY_COMPARE(list->count(), 4);
        QCOMPARE(list->item(0)->data(Qt::UserRole).toJsonObject().value("id").toInt(), 101);
        // Read once more, it is the same playlist again: nothing is asked.
        page.setJsonObject_forData(playlistDataOf("P", 4));
        page.setActivePage();
        QTest::qWait(200);
        QCOMPARE(fake->requests(FT::Api2, "/playlists/P/items").size(), 2);
    }

    // The second chunk fails: the loading ends, the first chunk stays shown.
    void aFailedChunkEndsTheLoading()
    {
        int asked = 0;
        fake->route(FT::Api2, "/playlists/P/items", [&asked](const FakeHttpServer::Request &p_req) {
            return ++asked == 1 ? playlistItemsOf(1, 250)(p_req) : FT::Reply::withStatus(500);
        });
        tidal::TidalPlaylistDetail page;
        page.show();
        auto *list = page.findChild<QListWidget *>();
        page.setJsonObject_forData(playlistDataOf("P", 250));
        page.setActivePage();
        QTRY_COMPARE(list->count(), 99);
        TestKit::wheel(&page, -120);
        QVERIFY(fake->waitFor(FT::Api2, "/playlists/P/items", 2));
        QTest::qWait(300);
        TestKit::wheel(&page, -120);
        QTest::qWait(200);
        QCOMPARE(fake->requests(FT::Api2, "/playlists/P/items").size(), 2);
        QCOMPARE(list->count(), 99);
        QVERIFY(list->isVisible());
    }

    // A's chunk arrives after B was opened: B shows and plays its own tracks only.
    void aChunkOfThePlaylistBeforeIsDropped()
    {
        fake->route(FT::Api2, "/playlists/A/items", [](const FakeHttpServer::Request &p_req) {
            FT::Reply reply = playlistItemsOf(1, 5)(p_req);
            reply.delayMs = 400;
            return reply;
        });
        fake->route(FT::Api2, "/playlists/B/items", playlistItemsOf(201, 4));
        tidal::TidalPlaylistDetail page;
        auto *list = page.findChild<QListWidget *>();
        page.setJsonObject_forData(playlistDataOf("A", 5));
        page.setActivePage();
        QVERIFY(fake->waitFor(FT::Api2, "/playlists/A/items"));
        page.setJsonObject_forData(playlistDataOf("B", 4));
        page.setActivePage();
        QTRY_COMPARE(list->count(), 4);
        QTest::qWait(600);
        QCOMPARE(list->count(), 4);

        auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(list->itemDelegate());
        QCOMPARE(delegate->getSection(), 2);
        emit delegate->clicked(2, tidal::AbstractTidalTrackDelegate::AllBox);
        QVERIFY(device->waitFor("tidalPlay_set_queue"));
        QList<int> ids;
        for (const QJsonValue &item : device->last("tidalPlay_set_queue").json().value("tidalModeItem").toArray())
            ids << item.toObject().value("id").toInt();
        QCOMPARE(ids, (QList<int>{203, 204, 201, 202}));
    }

    // A playlist handed over without its track count still gets a chunk.
    void anUnknownTrackCountAsksForAFullChunk()
    {
        fake->route(FT::Api2, "/playlists/P/items", playlistItemsOf(1, 3));
        tidal::TidalPlaylistDetail page;
        page.setJsonObject_forData(playlistDataOf("P", 0));
        page.setActivePage();
        QTRY_COMPARE(page.findChild<QListWidget *>()->count(), 3);
        QCOMPARE(playlistPageOf(fake->last(FT::Api2, "/playlists/P/items")), QString("99@0"));
    }

    // "more" on a row, "Add to a Playlist", the member's playlist chosen:
    // the track goes to the top of it and the toast follows TIDAL's answer.
    void aRowGoesIntoAnOwnPlaylistFromItsMenu()
    {
        fake->route(FT::Api2, "/playlists/P/items", playlistItemsOf(1, 3));
        fake->route(FT::Api2, "/users/7/playlists",
                    FT::Reply::json(FT::listReply({QJsonObject{{"uuid", "U"}, {"title", "Mine"}}}, 0, 50, 1)));
        fake->route(FT::Api2, "/playlists/U/items", FT::Reply::json(QJsonObject()));
        tidal::TidalPlaylistDetail page;
        page.show();
        page.setJsonObject_forData(playlistDataOf("P", 3));
        page.setActivePage();
        QTRY_COMPARE(page.findChild<QListWidget *>()->count(), 3);
        DialogHook::answerNext([](QDialog *p_dialog) {
            auto *list = p_dialog->findChild<QListWidget *>();
            QTRY_COMPARE(list->count(), 1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(0)).center());
        });
        page.slot_optMorePopup_menuClicked(OptMoreTypes::Add_MyCollection, 1, 2);
        QVERIFY(fake->waitFor(FT::Api2, "/playlists/U/items"));
        const FakeHttpServer::Request req = fake->last(FT::Api2, "/playlists/U/items");
        QCOMPARE(req.form().queryItemValue("itemIds"), QString("2"));
        QCOMPARE(req.form().queryItemValue("toIndex"), QString("0"));
        QTRY_VERIFY(ToastProbe::texts(page.window()).contains("Added to playlist."));
    }

private:
    TidalFixture fixture;
    FakeTidal *fake = nullptr;
    FakeDevice *device = nullptr;
};

LIRK_TEST(TestTidalPlaylistDetail)

#include "tst_tidalplaylistdetail.moc"
