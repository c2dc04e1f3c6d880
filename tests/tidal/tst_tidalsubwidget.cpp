// The TIDAL page base against the fake TIDAL and the fake device: tiles and
// their empty-page message, track rows and their covers, adding to an own
// playlist through the chooser with the toast only after TIDAL agreed, and
// the login chain from the token to the device's session and the home page.
#include "dialoghook.h"
#include "fakedevicetidal.h"
#include "testkit.h"
#include "testregistry.h"
#include "tidalfixture.h"
#include "toastprobe.h"

#include "core/global.h"
#include "playback/optmorepopup.h"
#include "tidal/abstracttidalsubwidget.h"
#include "tidal/convertdata.h"
#include "tidal/proccommon.h"
#include "widget/albumimagedetailinfo.h"
#include "widget/nodata_widget.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

using FT = FakeTidal;

namespace {

// Opens the base's helpers to the test.
class TidalProbePage : public tidal::AbstractTidalSubWidget {
public:
    TidalProbePage()
        : tidal::AbstractTidalSubWidget(VerticalScroll)
    {
    }
    using AbstractTidalSubWidget::createList_itemAlbum;
    using AbstractTidalSubWidget::fillTrackListWidget;
    using AbstractTidalSubWidget::showDialog_choosePlaylist;
    using AbstractTidalSubWidget::proc_clickedItemAlbum;
    using AbstractTidalSubWidget::proc_clickedItemArtist;
    using AbstractTidalSubWidget::proc_clickedItemPlaylist;
    using AbstractTidalSubWidget::proc_clickedItemTrack_inList;
    using AbstractTidalSubWidget::proc_detailInfo_btnClicked_album;
    using AbstractTidalSubWidget::proc_detailInfo_btnClicked_artist;
    using AbstractTidalSubWidget::proc_optMorePopup_playlist;
    using AbstractTidalSubWidget::proc_optMorePopup_track;
    // The records behind the rows of list; the two have to stay in step, since a cover is applied
    // to a row by way of its record.
    QList<tidal::TrackItemData> tracks;
    // Null until a test creates it; a test that wants covers must set it before it fills the list.
    QListWidget *list = nullptr;
    QList<PreDeleteInfo> preDeleted;
    // sender() is valid only while a slot runs for a signal, so it is passed on at once from here.
    void slot_thumbnailDownloaded_fotListWidget_track() override
    {
        applyThumbnail_forTrackList(sender(), list, tracks);
    }
    // Only records the call, so a test can see how often the hook ran and with what.
    void proc_preDelete(PreDeleteInfo p_info) override { preDeleted.append(p_info); }
};

// Three API tracks and their records, ids 1 to 3.
struct TidalProbeTracks {
    // The same three tracks twice, in the same order: as records and as the JSON TIDAL sends. The
    // page's helpers take both along with one index, so the two lists must match entry for entry.
    QList<tidal::TrackItemData> records;
    QJsonArray array;
    TidalProbeTracks()
    {
        for (int id = 1; id <= 3; ++id) {
            array.append(FakeTidal::track(id));
            records.append(tidal::ConvertData::make_trackData_fromTidalJsonObj(FakeTidal::track(id)));
        }
    }
};

// The ids in the order they are queued. A body without tidalModeItem gives an empty list.
QList<int> queuedTrackIds(const QJsonObject &p_body)
{
    QList<int> ids;
    for (const QJsonValue &item : p_body.value("tidalModeItem").toArray())
        ids.append(item.toObject().value("id").toInt());
    return ids;
}

// The texts of the entries of the item menu open over the page.
QStringList openMenuTexts(QWidget *p_page)
{
    // Empty when no menu is open. findChildren() goes down the tree, so the entries of sub-menus
    // below the popup are listed too.
    QStringList texts;
    if (auto *popup = p_page->findChild<OptMorePopup *>())
        for (QAction *action : popup->findChildren<QAction *>())
            texts << action->text();
    return texts;
}

// An empty p_image makes a track without a cover.
tidal::TrackItemData trackWithCover(int p_id, const QString &p_image)
{
    tidal::TrackItemData track;
    track.id = p_id;
    track.title = QString("Track %1").arg(p_id);
    track.image = p_image;
    return track;
}

} // namespace

class TestTidalSubWidget : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fixture.start());
        fake = &fixture.tidal();
        device = &fixture.device();
    }
    void cleanup() { fixture.stop(); }

    void tilesAndTheirEmptyPage()
    {
        TidalProbePage page;
        QHBoxLayout row;
        // An empty first page, starting at index 0, puts the message into the row in place of
        // tiles.
        page.createList_itemAlbum({}, tidal::AbstractItem::Square_200x200, &row, 0, 1);
        QCOMPARE(row.count(), 1);
        auto *noData = qobject_cast<NoData_Widget *>(row.itemAt(0)->widget());
        QVERIFY(noData);
        QCOMPARE(noData->height(), 60);
        tidal::AlbumItemData album;
        album.id = 3;
        // A later page starts at index 30 and is added behind what the row already holds: one
        // message and two tiles make three items.
        page.createList_itemAlbum({album, album}, tidal::AbstractItem::Square_200x200, &row, 30, 1);
        // An empty page that starts at 32 only means that the list has ended, so it must not add a
        // second message; the count stays at three.
        page.createList_itemAlbum({}, tidal::AbstractItem::Square_200x200, &row, 32, 1);
        QCOMPARE(row.count(), 3);
        auto *second = qobject_cast<tidal::AbstractItem *>(row.itemAt(2)->widget());
        // The second tile of a page that starts at 30 has index 31: the index counts on through
        // the whole list, not within the page.
        QCOMPARE(second->getIndex(), 31);
        QCOMPARE(second->section(), 1);
    }

    void trackRowsAndCovers()
    {
        fake->route(FT::Image, "/a.png", FT::Reply::bytes(FT::coverPng(Qt::blue), "image/png"));
        TidalProbePage page;
        page.list = new QListWidget(&page);
        // Only the first track has a cover, so the test also covers a row for which there is
        // nothing to load.
        page.tracks = {trackWithCover(1, fake->baseUrl(FT::Image) + "/a.png"), trackWithCover(2, QString())};
        page.fillTrackListWidget(page.tracks, page.list, 0, 2, true);
        QCOMPARE(page.list->count(), 2);
        // Two rows of 70 pixels each.
        QCOMPARE(page.list->height(), 140);
        // Each row carries its track as a JSON object in the user role, so the row alone is enough
        // to tell which track it is.
        QCOMPARE(page.list->item(1)->data(Qt::UserRole).toJsonObject().value("id").toInt(), 2);
        // The cover comes by download after the row exists, so the pixel is polled until it has
        // the blue of the served picture.
        QTRY_COMPARE(qvariant_cast<QPixmap>(page.list->item(0)->data(Qt::DecorationRole)).toImage().pixel(30, 30),
                     qRgb(0, 0, 255));
        // One download for two rows: the track without a cover asks for none.
        QCOMPARE(fake->requests(FT::Image, "/a.png").size(), 1);
    }

    void addToPlaylist_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("added") << 200 << "Added to playlist.";
        QTest::newRow("refused") << 500 << "The tracks could not be added to the playlist.";
    }
    void addToPlaylist()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        // The user's own playlists, which the chooser lists: a single one, so the row to click is
        // known.
        fake->route(FT::Api2, "/users/7/playlists",
                    FT::Reply::json(FT::listReply({QJsonObject{{"uuid", "U"}, {"title", "Mine"}}}, 0, 50, 1)));
        fake->route(FT::Api2, "/playlists/U/items", FT::Reply::json(QJsonObject(), status));
        TidalProbePage page;
        page.show();
        // The answer is set up before the call that opens the dialog, since it has to act while
        // the dialog is open.
        DialogHook::answerNext([](QDialog *p_dialog) {
            auto *list = p_dialog->findChild<QListWidget *>();
            // The playlists come from the fake over HTTP, so the row has to be awaited before it
            // can be clicked.
            QTRY_COMPARE(list->count(), 1);
            // An item view gets its mouse events on the viewport, and visualItemRect() is in the
            // viewport's coordinates, so the click goes there.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(0)).center());
        });
        page.showDialog_choosePlaylist(1234, tidal::Dialog_ChoosePlaylist_forTidal::Track);
        QVERIFY(fake->waitFor(FT::Api2, "/playlists/U/items"));
        const FakeHttpServer::Request req = fake->last(FT::Api2, "/playlists/U/items");
        QCOMPARE(req.form().queryItemValue("toIndex"), QString("0"));
        QCOMPARE(req.form().queryItemValue("itemIds"), QString("1234"));
        // The toast follows TIDAL's reply, so it is polled. The two rows expect different texts,
        // which a toast shown before the reply could not get right.
        QTRY_VERIFY(ToastProbe::texts(page.window()).contains(toast));
    }

    void loginChainHandsTheSessionToTheDevice()
    {
        // Code and verifier are put in by hand, and the slot below is called directly, so the
        // chain runs without a login dialog.
        global.tidal_codeValue = "XYZ";
        global.tidal_codeVerifier = "verifier";
        // The chain asks for the token, then the session, then the subscription; each route below
        // answers one step. The user id 7 in the session reply leads to the path of the
        // subscription.
        fake->route(FT::Auth, "/oauth2/token",
                    FT::Reply::json(QJsonObject{{"access_token", "acc-1"}, {"refresh_token", "ref-1"},
                                                {"user", QJsonObject{{"username", "t@example.invalid"}}}}));
        fake->route(FT::Api2, "/sessions",
                    FT::Reply::json(QJsonObject{{"sessionId", "S"}, {"userId", 7}, {"countryCode", "US"}}));
        fake->route(FT::Api2, "/users/7/subscription",
                    FT::Reply::json(QJsonObject{{"highestSoundQuality", "HI_RES"},
                                                {"subscription", QJsonObject{{"type", "HIFI"}}}}));
        TidalProbePage page;
        QSignalSpy moved(&page, &tidal::AbstractTidalSubWidget::signal_clickedMovePage);
        page.slot_dialogLogin_acceptedAuthCode();
        QVERIFY(device->waitFor("tidalPlay_set_session_info"));
        const QJsonObject session = device->requests("tidalPlay_set_session_info").last().json();
        // toString() gives an empty string for a JSON number, so these checks also hold the device
        // to getting the qualities as texts: HI_RES arrives as "3".
        QCOMPARE(session.value("highestSoundQuality").toString(), QString("3"));
        QCOMPARE(session.value("soundQuality").toString(), QString("2"));
        QCOMPARE(session.value("authorization_token").toString(), QString("acc-1"));
        QCOMPARE(session.value("sessionId").toString(), QString("S"));
        // The whole chain asks for one move only, and the message compared below holds nothing but
        // the page code.
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().at(0).toJsonObject(), (QJsonObject{{"pageCode", "T_HOME"}}));
    }

    // A session that keeps failing: one refresh, then the device's session.
    void failingSessionRefreshesOnceThenAsksTheDevice()
    {
        // Answers both the first request for a token and the refresh, so only the session step can
        // fail.
        fake->route(FT::Auth, "/oauth2/token",
                    FT::Reply::json(QJsonObject{{"access_token", "acc-2"}, {"refresh_token", "ref-2"}}));
        fake->route(FT::Api2, "/sessions", FT::Reply::json(QJsonObject(), 500));
        // The device has no session to offer either, so the last resort fails as well.
        setTidalSession(*device, QJsonObject());
        TidalProbePage page;
        page.slot_dialogLogin_acceptedAuthCode();
        QVERIFY(device->waitFor("tidalPlay_get_session_info"));
        // One try with the first token and one with the refreshed one. A chain that refreshed
        // after every failure would go round without end.
        QCOMPARE(fake->requests(FT::Api2, "/sessions").size(), 2);
        QCOMPARE(fake->requests(FT::Auth, "/oauth2/token").size(), 2); // the code, then one refresh
        // The login is dropped only after the device's empty answer has been handled, so this is
        // polled.
        QTRY_VERIFY(!global.user_forTidal.isLogined());
    }

    void subscriptionErrorEndsTheChain()
    {
        // Neither a refresh token here nor a country code in the session reply; the chain still
        // has to get as far as the subscription.
        fake->route(FT::Auth, "/oauth2/token", FT::Reply::json(QJsonObject{{"access_token", "acc-3"}}));
        fake->route(FT::Api2, "/sessions", FT::Reply::json(QJsonObject{{"sessionId", "S"}, {"userId", 7}}));
        fake->route(FT::Api2, "/users/7/subscription", FT::Reply::json(QJsonObject(), 500));
        TidalProbePage page;
        page.show();
        QSignalSpy moved(&page, &tidal::AbstractTidalSubWidget::signal_clickedMovePage);
        page.slot_dialogLogin_acceptedAuthCode();
        // The toast marks the end of the chain, so the two counts after it are final: no session
        // for the device and no move to the home page.
        QTRY_VERIFY(ToastProbe::texts(page.window()).contains("Tidal Service is unavailable."));
        QCOMPARE(device->requests("tidalPlay_set_session_info").size(), 0);
        QCOMPARE(moved.size(), 0);
    }

    // Logged out, no click reaches TIDAL, the device or the router.
    void loggedOutClicksSendNothing_data()
    {
        // The number picks the helper in the test below: 0 the tile, 1 the row, anything else the
        // menu.
        QTest::addColumn<int>("kind");
        QTest::newRow("album tile") << 0;
        QTest::newRow("track row") << 1;
        QTest::newRow("track menu") << 2;
    }
    void loggedOutClicksSendNothing()
    {
        QFETCH(int, kind);
        global.user_forTidal.clearLoginInfo();
        TidalProbePage page;
        page.show();
        QSignalSpy moved(&page, &tidal::AbstractTidalSubWidget::signal_clickedMovePage);
        const TidalProbeTracks tracks;
        tidal::AlbumItemData album;
        album.id = 3;
        if (kind == 0)
            page.proc_clickedItemAlbum({album}, tidal::AbstractItem::AllBox, 0, 1);
        else if (kind == 1)
            page.proc_clickedItemTrack_inList(tracks.records, tracks.array, tidal::AbstractTidalTrackDelegate::AllBox,
                                              1, 1);
        else
            page.proc_optMorePopup_track(tracks.records, tracks.array, 0, OptMorePopup::Add_Favorite);
        // The whole list is compared, so one click may show one toast only. The spaces around the
        // text belong to it.
        QCOMPARE(ToastProbe::texts(page.window()), QStringList{"     TIDAL account login required.     "});
        // A request would come later than the toast, so the zeros below mean something only after
        // a wait.
        QTest::qWait(200);
        QCOMPARE(moved.size(), 0);
        QCOMPARE(device->requests("tidalPlay_set_queue").size(), 0);
        // Looks at all requests the fake got and not at a single path, so no call to TIDAL of any
        // sort goes unnoticed.
        QCOMPARE(fake->server().requests().size(), 0);
    }

    void tileClicksOpenTheItemsPage()
    {
        TidalProbePage page;
        QSignalSpy moved(&page, &tidal::AbstractTidalSubWidget::signal_clickedMovePage);
        tidal::AlbumItemData album;
        album.id = 3;
        tidal::PlaylistItemData mine;
        mine.uuid = "M";
        // This flag decides which page a playlist opens. The second playlist leaves it at its
        // default and gets the general page.
        mine.flagCreatedByUser = true;
        tidal::PlaylistItemData theirs;
        theirs.uuid = "T";
        tidal::ArtistItemData artist;
        artist.id = 8;
        page.proc_clickedItemAlbum({album}, tidal::AbstractItem::AllBox, 0, 1);
        page.proc_clickedItemAlbum({album}, tidal::AbstractItem::AllBox, 1, 1); // outside the list
        page.proc_clickedItemPlaylist({mine, theirs}, tidal::AbstractItem::AllBox, 0, 1);
        page.proc_clickedItemPlaylist({mine, theirs}, tidal::AbstractItem::AllBox, 1, 1);
        page.proc_clickedItemArtist(artist, tidal::AbstractItem::AllBox, 0, 14);
        // The same tile as the line before, but on its play button, which must not open the
        // artist's page.
        page.proc_clickedItemArtist(artist, tidal::AbstractItem::PlayBtn, 0, 14);
        // Six clicks and four moves: the album index outside the list and the artist's play button
        // drop out.
        QCOMPARE(moved.size(), 4);
        const auto pageOf = [&moved](int p_i) { return moved.at(p_i).at(0).toJsonObject(); };
        QCOMPARE(pageOf(0).value("pageCode").toString(), QString("T_ALBUM_DETAIL"));
        QCOMPARE(pageOf(0).value("id").toInt(), 3);
        QCOMPARE(pageOf(1).value("pageCode").toString(), QString("T_MY_COLLECTION_PLAYLIST_DETAIL"));
        QCOMPARE(pageOf(1).value("uuid").toString(), QString("M"));
        QCOMPARE(pageOf(2).value("pageCode").toString(), QString("T_PLAYLIST_DETAIL"));
        QCOMPARE(pageOf(3).value("pageCode").toString(), QString("T_ARTIST_DETAIL"));
        QCOMPARE(pageOf(3).value("id").toInt(), 8);
    }

    // A row click plays the list rotated to that row; the menu's "play
    // from here" cuts it there.
    void trackRowsAndTheirMenuPlay()
    {
        TidalProbePage page;
        const TidalProbeTracks tracks;
        page.proc_clickedItemTrack_inList(tracks.records, tracks.array, tidal::AbstractTidalTrackDelegate::AllBox, 1,
                                          1);
        QVERIFY(device->waitFor("tidalPlay_set_queue"));
        const QJsonObject body = device->last("tidalPlay_set_queue").json();
        QCOMPARE(body.value("playType").toInt(), 15);
        QCOMPARE(body.value("shuffle").toInt(), 0);
        // The row with index 1 holds track 2, so the queue starts there and track 1 goes to the
        // end.
        QCOMPARE(queuedTrackIds(body), (QList<int>{2, 3, 1}));
        page.proc_optMorePopup_track(tracks.records, tracks.array, 1, OptMorePopup::SubMenu_Play_FromHere);
        // Waits for the second request; without the count the first one would satisfy the wait,
        // and last() could still return the old queue.
        QVERIFY(device->waitFor("tidalPlay_set_queue", 2));
        QCOMPARE(queuedTrackIds(device->last("tidalPlay_set_queue").json()), (QList<int>{2, 3}));
    }

    void goToNeedsTheIds()
    {
        TidalProbePage page;
        QSignalSpy moved(&page, &tidal::AbstractTidalSubWidget::signal_clickedMovePage);
        // A record with no ids set. Both entries must do nothing then, rather than open a page for
        // an id that does not exist.
        tidal::TrackItemData bare;
        page.proc_optMorePopup_track(bare, QJsonArray(), 0, OptMorePopup::Go_Album);
        page.proc_optMorePopup_track(bare, QJsonArray(), 0, OptMorePopup::Go_Artist);
        QCOMPARE(moved.size(), 0);
        tidal::TrackItemData track;
        track.album_id = 9;
        // With several artists the menu entry goes to the first one, here 5.
        track.list_artist_id = {5, 6};
        page.proc_optMorePopup_track(track, QJsonArray(), 0, OptMorePopup::Go_Album);
        page.proc_optMorePopup_track(track, QJsonArray(), 0, OptMorePopup::Go_Artist);
        QCOMPARE(moved.size(), 2);
        QCOMPARE(moved.at(0).at(0).toJsonObject().value("pageCode").toString(), QString("T_ALBUM_DETAIL"));
        QCOMPARE(moved.at(0).at(0).toJsonObject().value("id").toInt(), 9);
        QCOMPARE(moved.at(1).at(0).toJsonObject().value("pageCode").toString(), QString("T_ARTIST_DETAIL"));
        QCOMPARE(moved.at(1).at(0).toJsonObject().value("id").toInt(), 5);
        // The track has ids but no artist name, so the page is opened with an empty name and has
        // only the id to go by.
        QCOMPARE(moved.at(1).at(0).toJsonObject().value("name").toString(), QString());
    }

    // The header's heart changes only once TIDAL accepted the change.
    void headerFavouriteFollowsTidal_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("shown");
        QTest::newRow("accepted") << 200 << true;
        QTest::newRow("refused") << 500 << false;
    }
    void headerFavouriteFollowsTidal()
    {
        QFETCH(int, status);
        QFETCH(bool, shown);
        fake->route(FT::Api2, "/users/7/favorites/albums", FT::Reply::json(QJsonObject(), status));
        TidalProbePage page;
        page.show();
        // The call below gets no pointer to the header, so the page has to find it among its
        // children. The page also owns it and deletes it.
        auto *header = new AlbumImageDetailInfo(&page);
        tidal::AlbumItemData album;
        album.id = 17;
        album.title = "Seventeen";
        header->setData_fromTidalData(album);
        page.proc_detailInfo_btnClicked_album(album, QJsonArray(), 2, AbstractImageDetailInfo::Favorite_toAdd);
        // Checked before any reply can be handled: the click alone must leave the heart as it was.
        QVERIFY(!header->isFavorite());
        QVERIFY(fake->waitFor(FT::Api2, "/users/7/favorites/albums"));
        QCOMPARE(fake->last(FT::Api2, "/users/7/favorites/albums").body, QByteArray("albumIds=17"));
        if (shown) {
            QTRY_VERIFY(header->isFavorite());
        } else {
            // The toast shows that the refusal has been dealt with; only then does an unchanged
            // heart prove anything.
            QTRY_VERIFY(ToastProbe::texts(page.window()).contains("Unable to change the Favorites."));
            QVERIFY(!header->isFavorite());
        }
    }

    void headerMenuOffersFavouritesOnlyForArtists()
    {
        TidalProbePage page;
        page.show();
        tidal::AlbumItemData album;
        album.id = 17;
        page.proc_detailInfo_btnClicked_album(album, QJsonArray(), 2, AbstractImageDetailInfo::More);
        QVERIFY(openMenuTexts(&page).contains("Add to a Playlist"));
        QVERIFY(!openMenuTexts(&page).contains("Add to Favorites"));
        // The old menu has to go at once, or findChild() could return it again instead of the
        // artist's menu.
        delete page.findChild<OptMorePopup *>();
        tidal::ArtistItemData artist;
        artist.id = 8;
        page.proc_detailInfo_btnClicked_artist(artist, QJsonArray(), 14, AbstractImageDetailInfo::More);
        QVERIFY(openMenuTexts(&page).contains("Add to Favorites"));
        delete page.findChild<OptMorePopup *>();
        // An album without an id gives no menu at all, not even one with fewer entries.
        tidal::AlbumItemData keyless;
        page.proc_detailInfo_btnClicked_album(keyless, QJsonArray(), 2, AbstractImageDetailInfo::More);
        QVERIFY(!page.findChild<OptMorePopup *>());
    }

    // The page's hook runs before the delete is sent, whatever TIDAL answers.
    void deletingAPlaylistRunsTheHookFirst()
    {
        // TIDAL refuses the delete, which shows that the hook does not depend on success.
        fake->route(FT::Api2, "/playlists/U", FT::Reply::json(QJsonObject(), 500));
        TidalProbePage page;
        tidal::PlaylistItemData playlist;
        playlist.uuid = "U";
        playlist.flagCreatedByUser = true;
        // Two equal playlists, so only the index passed in, 1, can say which of them is meant; 3
        // is the section.
        page.proc_optMorePopup_playlist({playlist, playlist}, 1, 3, OptMorePopup::Delete);
        // Checked straight after the call, with no event loop in between, so the hook has to run
        // within the call and not on the reply.
        QCOMPARE(page.preDeleted.size(), 1);
        QCOMPARE(page.preDeleted.first().section, 3);
        QCOMPARE(page.preDeleted.first().index, 1);
        QCOMPARE(page.preDeleted.first().id, QString("U"));
        QVERIFY(fake->waitFor(FT::Api2, "/playlists/U"));
        QCOMPARE(fake->last(FT::Api2, "/playlists/U").method, QByteArray("DELETE"));
    }

    void deviceInStandbyIsTold()
    {
        setTidalSleep(*device, true);
        TidalProbePage page;
        page.show();
        const TidalProbeTracks tracks;
        page.proc_clickedItemTrack_inList(tracks.records, tracks.array, tidal::AbstractTidalTrackDelegate::AllBox, 0,
                                          1);
        // The page learns of the standby only from the device's answer, so the toast is polled.
        QTRY_VERIFY(ToastProbe::texts(page.window()).contains("Please turn on the power."));
    }

    // "Log in" stays disabled until the chain has ended, well or not.
    void loginButtonWaitsForTheChain_data()
    {
        QTest::addColumn<int>("tokenStatus");
        QTest::addColumn<bool>("deviceAsleep");
        QTest::addColumn<bool>("deviceFails");
        QTest::newRow("logged in") << 200 << false << false;
        QTest::newRow("token refused") << 400 << false << false;
        // deviceAsleep also makes TIDAL's session request fail, as the device is asked for a
        // session only then.
        QTest::newRow("no session, device asleep") << 200 << true << false;
        // A device whose session reply fails ends the chain too.
        QTest::newRow("no session, device fails") << 200 << true << true;
    }
    void loginButtonWaitsForTheChain()
    {
        QFETCH(int, tokenStatus);
        QFETCH(bool, deviceAsleep);
        QFETCH(bool, deviceFails);
        FT::Reply token = FT::Reply::json(QJsonObject{{"access_token", "acc-5"}}, tokenStatus);
        // Holds the token back for 300 ms, which leaves time to see the button disabled while the
        // chain waits.
        token.delayMs = 300;
        fake->route(FT::Auth, "/oauth2/token", token);
        fake->route(FT::Api2, "/sessions",
                    FT::Reply::json(QJsonObject{{"sessionId", "S"}, {"userId", 7}}, deviceAsleep ? 500 : 200));
        // In the last row the device is awake and its session reply has status 500, so that
        // failure is tested by itself and not hidden by the standby.
        setTidalSleep(*device, deviceAsleep && !deviceFails);
        if (deviceFails)
            device->route("tidalPlay_get_session_info", FakeHttpServer::Reply::withStatus(500));
        fake->route(FT::Api2, "/users/7/subscription", FT::Reply::json(QJsonObject{{"highestSoundQuality", "LOW"}}));
        TidalProbePage page;
        // The panel comes back without an owner, so the test holds it. Declared after the page, it
        // is destroyed before it.
        std::unique_ptr<QWidget> panel(page.createWidget_needLogin());
        QPushButton *login = TestKit::buttonOf(panel.get(), "Log in");
        QVERIFY(login);
        page.slot_dialogLogin_acceptedAuthCode();
        // Disabled within the call itself, so a second click cannot start another chain before the
        // first request is out.
        QVERIFY(!login->isEnabled());
        QVERIFY(fake->waitFor(FT::Auth, "/oauth2/token"));
        // The request has arrived but its answer is still held back, so the button must stay
        // disabled.
        QVERIFY(!login->isEnabled());
        QTRY_VERIFY(login->isEnabled());
        // Shows that each row took its own way: the device asked once for its session, the session
        // handed to the device, or, with the token refused, no session request at all.
        if (deviceAsleep)
            QCOMPARE(device->requests("tidalPlay_get_session_info").size(), 1);
        else if (tokenStatus == 200)
            QVERIFY(device->waitFor("tidalPlay_set_session_info"));
        else
            QCOMPARE(fake->requests(FT::Api2, "/sessions").size(), 0);
    }

private:
    TidalFixture fixture;
    FakeTidal *fake = nullptr;
    // Like fake, a pointer into the fixture, which owns both; init() sets them again for every
    // run.
    FakeDevice *device = nullptr;
};

LIRK_TEST(TestTidalSubWidget)

#include "tst_tidalsubwidget.moc"
