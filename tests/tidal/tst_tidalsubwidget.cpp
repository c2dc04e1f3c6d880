// The TIDAL page base against the fake TIDAL and the fake device: tiles and
// their empty-page message, track rows and their covers, adding to an own
// playlist through the chooser with the toast only after TIDAL agreed, and
// the login chain from the token to the device's session and the home page.
#include "dialoghook.h"
#include "fakedevice.h"
#include "fakedevicetidal.h"
#include "faketidal.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/global.h"
#include "core/sqlitehelper.h"
#include "tidal/abstracttidalsubwidget.h"
#include "tidal/proccommon.h"
#include "widget/nodata_widget.h"

#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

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
    QList<tidal::TrackItemData> tracks;
    QListWidget *list = nullptr;
    void slot_thumbnailDownloaded_fotListWidget_track() override
    {
        applyThumbnail_forTrackList(sender(), list, tracks);
    }
};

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
        QDir().mkpath(SqliteHelper::configFolder());
        fake = std::make_unique<FakeTidal>();
        QVERIFY(fake->start());
        device = std::make_unique<FakeDevice>();
        QVERIFY(device->start());
        installTidalPlay(*device);
        device->pointGlobal();
        DialogHook::reset();
    }
    void cleanup()
    {
        ProcCommon_clear();
        device.reset();
        fake.reset();
    }

    void tilesAndTheirEmptyPage()
    {
        TidalProbePage page;
        QHBoxLayout row;
        page.createList_itemAlbum({}, tidal::AbstractItem::Square_200x200, &row, 0, 1);
        QCOMPARE(row.count(), 1);
        auto *noData = qobject_cast<NoData_Widget *>(row.itemAt(0)->widget());
        QVERIFY(noData);
        QCOMPARE(noData->height(), 60);
        tidal::AlbumItemData album;
        album.id = 3;
        page.createList_itemAlbum({album, album}, tidal::AbstractItem::Square_200x200, &row, 30, 1);
        page.createList_itemAlbum({}, tidal::AbstractItem::Square_200x200, &row, 32, 1);
        QCOMPARE(row.count(), 3);
        auto *second = qobject_cast<tidal::AbstractItem *>(row.itemAt(2)->widget());
        QCOMPARE(second->getIndex(), 31);
        QCOMPARE(second->section(), 1);
    }

    void trackRowsAndCovers()
    {
        fake->route(FT::Image, "/a.png", FT::Reply::bytes(FT::coverPng(Qt::blue), "image/png"));
        TidalProbePage page;
        page.list = new QListWidget(&page);
        page.tracks = {trackWithCover(1, fake->baseUrl(FT::Image) + "/a.png"), trackWithCover(2, QString())};
        page.fillTrackListWidget(page.tracks, page.list, 0, 2, true);
        QCOMPARE(page.list->count(), 2);
        QCOMPARE(page.list->height(), 140);
        QCOMPARE(page.list->item(1)->data(Qt::UserRole).toJsonObject().value("id").toInt(), 2);
        QTRY_COMPARE(qvariant_cast<QPixmap>(page.list->item(0)->data(Qt::DecorationRole)).toImage().pixel(30, 30),
                     qRgb(0, 0, 255));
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
        fake->route(FT::Api2, "/users/7/playlists",
                    FT::Reply::json(FT::listReply({QJsonObject{{"uuid", "U"}, {"title", "Mine"}}}, 0, 50, 1)));
        fake->route(FT::Api2, "/playlists/U/items", FT::Reply::json(QJsonObject(), status));
        TidalProbePage page;
        page.show();
        DialogHook::answerNext([](QDialog *p_dialog) {
            auto *list = p_dialog->findChild<QListWidget *>();
            QTRY_COMPARE(list->count(), 1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(0)).center());
        });
        page.showDialog_choosePlaylist(1234, tidal::Dialog_ChoosePlaylist_forTidal::Track);
        QVERIFY(fake->waitFor(FT::Api2, "/playlists/U/items"));
        const FakeHttpServer::Request req = fake->last(FT::Api2, "/playlists/U/items");
        QCOMPARE(req.form().queryItemValue("toIndex"), QString("0"));
        QCOMPARE(req.form().queryItemValue("itemIds"), QString("1234"));
        QTRY_VERIFY(ToastProbe::texts(page.window()).contains(toast));
    }

    void loginChainHandsTheSessionToTheDevice()
    {
        global.tidal_codeValue = "XYZ";
        global.tidal_codeVerifier = "verifier";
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
        QCOMPARE(session.value("highestSoundQuality").toString(), QString("3"));
        QCOMPARE(session.value("soundQuality").toString(), QString("2"));
        QCOMPARE(session.value("authorization_token").toString(), QString("acc-1"));
        QCOMPARE(session.value("sessionId").toString(), QString("S"));
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().at(0).toJsonObject(), (QJsonObject{{"pageCode", "T_HOME"}}));
    }

    // A session that keeps failing: one refresh, then the device's session.
    void failingSessionRefreshesOnceThenAsksTheDevice()
    {
        fake->route(FT::Auth, "/oauth2/token",
                    FT::Reply::json(QJsonObject{{"access_token", "acc-2"}, {"refresh_token", "ref-2"}}));
        fake->route(FT::Api2, "/sessions", FT::Reply::json(QJsonObject(), 500));
        setTidalSession(*device, QJsonObject());
        TidalProbePage page;
        page.slot_dialogLogin_acceptedAuthCode();
        QVERIFY(device->waitFor("tidalPlay_get_session_info"));
        QCOMPARE(fake->requests(FT::Api2, "/sessions").size(), 2);
        QCOMPARE(fake->requests(FT::Auth, "/oauth2/token").size(), 2); // the code, then one refresh
        QTRY_VERIFY(!global.user_forTidal.isLogined());
    }

    void subscriptionErrorEndsTheChain()
    {
        fake->route(FT::Auth, "/oauth2/token", FT::Reply::json(QJsonObject{{"access_token", "acc-3"}}));
        fake->route(FT::Api2, "/sessions", FT::Reply::json(QJsonObject{{"sessionId", "S"}, {"userId", 7}}));
        fake->route(FT::Api2, "/users/7/subscription", FT::Reply::json(QJsonObject(), 500));
        TidalProbePage page;
        page.show();
        QSignalSpy moved(&page, &tidal::AbstractTidalSubWidget::signal_clickedMovePage);
        page.slot_dialogLogin_acceptedAuthCode();
        QTRY_VERIFY(ToastProbe::texts(page.window()).contains("Tidal Service is unavailable."));
        QCOMPARE(device->requests("tidalPlay_set_session_info").size(), 0);
        QCOMPARE(moved.size(), 0);
    }

private:
    static void ProcCommon_clear() { tidal::ProcCommon(nullptr).clearToken_inDB(); }
    std::unique_ptr<FakeTidal> fake;
    std::unique_ptr<FakeDevice> device;
};

LIRK_TEST(TestTidalSubWidget)

#include "tst_tidalsubwidget.moc"
