// The hand-run program's cloud and device as a person meets them: the
// sample member logs in through the login dialog, the collection shows the
// member's playlists, a tile opens its playlist with title, owner and
// tracks, Play all makes the bar show the first track, and an album's heart
// is read and kept.
#include "testregistry.h"
#include "testkit.h"

#include "core/global.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"
#include "core/usertable.h"
#include "fakecloud.h"
#include "fakecloudcollection.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "memberfakes.h"
#include "fakedeviceplay.h"
#include "fakedeviceplaystate.h"
#include "handrunservices.h"
#include "home/sectionbottom.h"
#include "librarydbfixture.h"
#include "login/dialoglogin.h"
#include "music/albumdetail.h"
#include "music/musice_playlist.h"
#include "music/musicmain.h"
#include "widget/clickablelabel.h"
#include "widget/dialog_playlist.h"
#include "widget/framemyplaylist.h"
#include "widget/imagelabel.h"

#include <QImage>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// Gives the tests the page that is showing, through the stackedWidget_content inherited from
// MusicMain.
class HandrunCollectionSection : public MusicMain
{
public:
    QWidget *currentPage() const { return stackedWidget_content->currentWidget(); }
};

// The one description of the library, used for the local database, the cloud's music samples and
// the album messages. They must agree, or ids and titles would no longer match: 60 tracks over 6
// albums give 10 tracks each.
MediaDbSpec handrunSampleLibrary()
{
    MediaDbSpec spec;
    spec.tracks = 60;
    spec.albums = 6;
    spec.artists = 2;
    return spec;
}

// isVisibleTo() asks whether a label would show if p_page did, so this also works for a page that
// was never shown, and leaves out labels that are hidden on purpose.
QStringList handrunShownTexts(QWidget &p_page)
{
    QStringList texts;
    for (QLabel *label : p_page.findChildren<QLabel *>())
        if (label->isVisibleTo(&p_page))
            texts << label->text();
    return texts;
}

// Gives null until a tile with exactly this text exists. Tiles arrive with the cloud's answer, so
// callers poll for one before they use the result.
FrameMyPlayList *handrunTileNamed(QWidget &p_section, const QString &p_name)
{
    for (FrameMyPlayList *tile : p_section.findChildren<FrameMyPlayList *>())
        for (QLabel *label : tile->findChildren<QLabel *>())
            if (label->text() == p_name)
                return tile;
    return nullptr;
}

// What an album tile of the generated library sends for album p_albumId.
QJsonObject handrunAlbumMessage(int p_albumId)
{
    const MediaDbSpec spec = handrunSampleLibrary();
    QJsonArray tracks;
    // Track numbers start at 1 and go round the albums in turn. For album 2 of 6 that is 2, 8, 14
    // and so on up to 56; the next, 62, is past the 60 tracks.
    for (int i = p_albumId; i <= spec.tracks; i += spec.albums) {
        const QString title = MediaDbGenerator::trackTitle(i);
        tracks.append(QJsonObject{
            {"id", QString::number(i)}, {"album_id", p_albumId}, {"album", MediaDbGenerator::albumName(p_albumId)},
            {"title", title},
            {"data", QStringLiteral("/storage/music/%1/%2.flac").arg(MediaDbGenerator::albumName(p_albumId), title)}});
    }
    return QJsonObject{{"pageCode", "albumInfo"}, {"op_type", 11}, {"op_data", tracks}};
}

// Draws the button's icon at the size of the "on" picture and compares the two pixel by pixel, so
// what is tested is what the user sees and not a flag in the page.
bool handrunAlbumHeartShown(AlbumDetail &p_page)
{
    auto *button = p_page.findChild<QPushButton *>("btn_fav");
    const QPixmap on(":/images/list_fav_icon_on.png");
    return button->icon().pixmap(on.size()).toImage() == on.toImage();
}

bool handrunBarShows(SectionBottom &p_bar, const QString &p_text)
{
    for (ClickableLabel *label : p_bar.findChildren<ClickableLabel *>())
        if (label->text() == p_text)
            return true;
    return false;
}

} // namespace

class TestHandrunCollection : public QObject
{
    Q_OBJECT

    FakeCloud *cloud = nullptr;
    // Both fakes are created by MemberFakes::start() in init() and deleted in cleanup(), so each
    // test has its own pair.
    FakeDevice *device = nullptr;

    // Shows the dialog rather than running exec(), so that the function goes on and can fill it
    // in. The dialog is a child of the local opener and is destroyed with it at the end. The email
    // field must come first and the password second, as they are found by their order.
    void logInThroughTheDialog()
    {
        QWidget opener;
        opener.resize(800, 600);
        opener.show();
        auto *dialog = new Dialog::DialogLogin(&opener);
        dialog->show();
        const QList<QLineEdit *> fields = dialog->findChildren<QLineEdit *>();
        fields.at(0)->setText(HandrunServices::memberEmail());
        fields.at(1)->setText(HandrunServices::memberPassword());
        dialog->findChild<QPushButton *>("btn_login")->click();
        QTRY_VERIFY(global.user.isLogined());
    }

private slots:
    void init()
    {
        QVERIFY(MemberFakes::start(cloud, device));
        installPlayState(*device);
        installPlayCommands(*device);
        global.port_img = device->portText();
        // A known title in the queue before anything is played, so that a later title in the bar
        // can be told from the one at the start.
        setQueueTitles(*device, {"Before the play"});
        // What the program installs, in its order.
        HandrunServices::installCloud(*cloud);
        HandrunServices::installTubeSamples(*cloud);
        // The cloud's samples are made for the same library as the local database and for the id
        // of this very device.
        HandrunServices::installMusicSamples(*cloud, handrunSampleLibrary(), device->state().value("deviceID").toString());
        HandrunServices::installMemberSamples(*cloud);
        QString error;
        QVERIFY2(LibraryDbFixture::install(handrunSampleLibrary(), {}, &error), qPrintable(error));
        // The login in memory and the stored user are both cleared, so every test starts logged
        // out and has to log in itself.
        FakeCloudMember::logOut();
        QVERIFY(UserTable::clear());
    }
    void cleanup()
    {
        delete device;
        delete cloud;
        FakeCloudMember::logOut();
        TestKit::flushDeletes();
        // The stored secret is removed only when LIRK_IN_DBUS is set; in other runs the secret
        // store is left alone here.
        if (qEnvironmentVariableIsSet("LIRK_IN_DBUS"))
            SecretStore::remove(UserTable::secretName);
        TestKit::flushDeletes();
    }

    void aLoggedInMemberOpensAPlaylistOfTheCollectionAndPlaysIt()
    {
        logInThroughTheDialog();
        HandrunCollectionSection section;
        section.resize(1400, 900);
        section.show();
        section.goToMoveNewOrderPage(QJsonObject{{"pageCode", "my"}});
        // The tiles appear only after the cloud has answered, so the tile is waited for before it
        // is used below.
        QTRY_VERIFY(handrunTileNamed(section, "Evening records"));
        // The tile asks for its own playlist, number 6, as the page it opens does.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/6"));
        // Emits the picture's own signal in place of a mouse click. The page must exist and be
        // current as soon as this returns; only its tracks come later, hence the polling for 12.
        emit handrunTileNamed(section, "Evening records")->findChild<ImageLabel *>()->clickedItem();
        auto *page = section.findChild<Musice_playlist *>();
        QVERIFY(page);
        QCOMPARE(section.currentPage(), page);
        QTRY_COMPARE(page->findChild<QListWidget *>()->count(), 12);
        // The tile and the page ask for the same path, so a count of requests could not tell them
        // apart. The query "page=0&size=30" marks the one from the page.
        const auto askedByThePage = [this] {
            for (const FakeHttpServer::Request &request : cloud->requests(FakeCloud::LegacyV3, "/playlist/6"))
                if (request.rawQuery == QLatin1String("page=0&size=30"))
                    return true;
            return false;
        };
        QVERIFY(askedByThePage());
        // The page must ask with the tile's number from the start, and never with 0.
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3, "/playlist/0").size(), 0);
        const QStringList texts = handrunShownTexts(*page);
        QVERIFY2(texts.contains("Evening records"), qPrintable(texts.join(" | ")));
        // The member's own list shows how it is shared in place of the owner.
        QVERIFY2(texts.contains("All open"), qPrintable(texts.join(" | ")));
        QVERIFY(!texts.contains("DADOrududiz"));
        // The heart and the more button sit on the page's own background.
        const QImage shown = section.grab().toImage();
        for (const char *name : {"btn_heart", "btn_more"}) {
            auto *button = page->findChild<QPushButton *>(name);
            // A point just inside the button's corner, beside its round picture, translated into
            // the section's coordinates because the whole section was grabbed. Black there would
            // mean that the button paints a background of its own.
            const QPoint corner = button->mapTo(&section, QPoint(3, 3));
            QVERIFY2(shown.pixelColor(corner) != QColor(Qt::black), name);
        }

        SectionBottom bar;
        bar.setPollTiming(100, 1000);
        // The bar learns what is playing by polling the device. Seeing the old title first proves
        // that "Track 1" below comes from the play command.
        QTRY_VERIFY(handrunBarShows(bar, "Before the play"));
        TestKit::buttonOf(page, "Play all")->click();
        QVERIFY(device->waitFor("music_network_play"));
        QTRY_VERIFY(handrunBarShows(bar, "Track 1"));
    }

    // The member's heart on a friend's playlist is taken and kept, as on an own one.
    void aFriendsPlaylistTakesTheMembersHeart()
    {
        logInThroughTheDialog();
        QNetworkAccessManager manager;
        // Sent by hand with the member's token, without a page, so this tests the fake cloud
        // alone.
        QNetworkRequest request(QUrl(global.api_legacyV3 + "/playlist/15/favorite"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("Authorization", "Bearer " + global.user.getAccessToken().toUtf8());
        QNetworkReply *reply = manager.post(request, QJsonDocument(QJsonObject{{"favorite", true}}).toJson());
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        // The status only says that the request was accepted; the stored playlist shows that the
        // heart was kept.
        QVERIFY(FakeCloudCollection::storedPlaylist(*cloud, 15).value("isFavorite").toBool());
        reply->deleteLater();
    }

    // The music chooser lists the member's music playlists, not the LirkTube ones.
    void theMusicChooserListsMusicPlaylists()
    {
        logInThroughTheDialog();
        Dialog::Dialog_Playlist chooser(1);
        chooser.requestPlaylist();
        // Waits for a name that must be there before checking for one that must not: an empty
        // chooser would pass the check for "Playlist 1" without proving anything.
        QTRY_VERIFY(handrunShownTexts(chooser).contains("Long drive"));
        const QStringList texts = handrunShownTexts(chooser);
        QVERIFY2(texts.contains("Evening records") && texts.contains("Morning coffee"), qPrintable(texts.join(" | ")));
        QVERIFY2(!texts.contains("Playlist 1"), qPrintable(texts.join(" | ")));
    }

    void anAlbumHeartIsReadAndKept()
    {
        logInThroughTheDialog();
        const auto openAlbum = [this](AlbumDetail &p_page) {
            // Counted first, so that the second page waits for its own request and not for the one
            // the first page sent.
            const int asked = cloud->requests(FakeCloud::LegacyV3Beta, "/album/isfavorite").size();
            p_page.setDataABSPage(handrunAlbumMessage(2));
            QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/album/isfavorite", asked + 1));
        };
        {
            AlbumDetail page;
            openAlbum(page);
            // A heart that is off is also how the page looks before the answer, so polling would
            // succeed at once. The fixed wait lets a wrong answer show itself.
            QTest::qWait(200);
            QVERIFY(!handrunAlbumHeartShown(page));
            page.findChild<QPushButton *>("btn_fav")->click();
            // The page stores an album's heart through "/playlist/create".
            QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/playlist/create"));
            QTest::qWait(200);
            QVERIFY(handrunAlbumHeartShown(page));
        }
        // The first page is destroyed by now, and this new one has to ask the cloud. Its heart
        // must therefore come from what the cloud kept, not from the state of the earlier page.
        AlbumDetail again;
        openAlbum(again);
        QTRY_VERIFY(handrunAlbumHeartShown(again));
    }
};

LIRK_TEST(TestHandrunCollection)
#include "tst_handruncollection.moc"
