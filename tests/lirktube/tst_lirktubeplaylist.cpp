// The LirkTube playlist page against the fake cloud and the fake device:
// its two loads, the header, the rating and favourite changes with their
// undo, the plays, the menus, and adding a row's video to a playlist.
#include "testregistry.h"

#include "core/linker.h"
#include "dialoghook.h"
#include "fakecloudaddplaylist.h"
#include "lirktube/lirktube_playlist.h"
#include "lirktube/proc_addlirktubeinplaylist.h"
#include "lirktubefixture.h"
#include "testkit.h"
#include "toastprobe.h"
#include "widget/clickablelabel.h"
#include "widget/dialog_playlist.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Opens LirkTube_PlayList pages on prepared cloud answers and checks them through their named
// child widgets, the requests the fake servers recorded and the signals of the Linker singleton.
// Tracks, records, refusals and delays have to be set before the action that triggers the request.
// Changes to a rating or favourite are checked twice, at once for the immediate display and again
// after the reply, when a refusal must have restored the old value. NO is the playlist number the
// tests share; 6 serves where a second one is needed.
const int NO = 5;

// Looks the list up by object name, so renaming it in the page makes this return null.
QListWidget *listOf(LirkTube_PlayList &p_page)
{
    return p_page.findChild<QListWidget *>("list_videos");
}

// Returns a copy of the row's data, so it has to be read again after each change. The row must
// already exist, because item() gives null for a row out of range.
QVariantMap rowOf(LirkTube_PlayList &p_page, int p_row)
{
    return listOf(p_page)->item(p_row)->data(Qt::UserRole).toMap();
}

int litStars(LirkTube_PlayList &p_page)
{
    int lit = 0;
    // Each lit star adds 1, so clicking "star_2", the third label, should give 3. Only the number
    // is checked, not which stars are lit.
    for (int i = 0; i < 5; ++i)
        lit += p_page.findChild<ClickableLabel *>(QStringLiteral("star_%1").arg(i))->property("starOn").toBool();
    return lit;
}

// Calls the slot by name with the button's number. In these tests 1 opens the playlist chooser, 2
// flips the favourite, 3 opens the video's menu and 4 plays the row. A failed QVERIFY leaves only
// this helper; the calling test is marked as failed but runs on.
void clickRow(LirkTube_PlayList &p_page, int p_row, int p_button)
{
    QVERIFY(QMetaObject::invokeMethod(&p_page, "slot_delegateClicked", Q_ARG(int, p_row), Q_ARG(int, p_button)));
}

QString ownerText(LirkTube_PlayList &p_page)
{
    return p_page.findChild<QLabel *>("lb_owner")->text();
}

} // namespace

class TestLirkTubePlayList : public QObject
{
    Q_OBJECT
private:
    LirkTubeFixture::Services *services = nullptr;
    FakeCloud &cloud() { return services->cloud; }
    FakeDevice &device() { return services->device; }
    QString form(FakeCloud::Base p_base, const QString &p_path, const QString &p_key)
    {
        return services->form(p_base, p_path, p_key);
    }
    // Opens playlist NO holding p_count videos and waits for its rows.
    void open(LirkTube_PlayList &p_page, int p_count, const QJsonObject &p_record = QJsonObject())
    {
        // Tracks and record go in before setData(), which starts both loads.
        FakeCloudTubeMember::setPlaylistTracks(cloud(), NO, FakeCloudTube::videos(p_count));
        QJsonObject record = p_record;
        // Inserted last, so the record carries NO whatever p_record holds.
        record.insert("no", NO);
        FakeCloudTube::setPlaylistRecord(cloud(), NO, record);
        p_page.setData(QJsonObject{{"no", NO}, {"title", "Road trip"}, {"username", "member"}, {"star", 5}});
        // The first load brings at most 30 rows: 45 videos give 30, 2 give 2. With p_count 0 the
        // comparison holds at once and nothing is waited for.
        QTRY_COMPARE(listOf(p_page)->count(), qMin(p_count, 30));
    }

private slots:
    void init()
    {
        services = new LirkTubeFixture::Services;
        QVERIFY(services->start());
        LirkTubeFixture::logIn();
        DialogHook::reset();
    }
    void cleanup()
    {
        // An answer still pending means that a dialog the test prepared for never opened.
        QCOMPARE(DialogHook::pending(), 0);
        FakeCloudMember::logOut();
        delete services;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void setDataLoadsRecordAndFirstThirtyVideos()
    {
        LirkTube_PlayList page;
        // Created before setData(), because the first title signal comes from the data passed in
        // and not from the record.
        QSignalSpy title(&page, &LirkTube_PlayList::signal_changedMenuName);
        open(page, 45);
        QCOMPARE(title.value(0).value(0).toString(), QString("Road trip"));
        QCOMPARE(form(FakeCloud::LegacyMod, "/playlist/fetch", "no"), QString::number(NO));
        QCOMPARE(form(FakeCloud::LegacyMod, "/playlist/fetch", "star_fav"), QString("1"));
        QCOMPARE(form(FakeCloud::LegacyMod, "/playlist/fetch", "username"), QString("member"));
        const FakeHttpServer::Request tracks = cloud().last(FakeCloud::LegacyMod, "/playlist/track/fetch");
        // The range travels in the URL's query while the playlist number is in the form body, so
        // the two are checked separately.
        QCOMPARE(tracks.rawQuery, QString("range_start=0&range_end=30"));
        QCOMPARE(FakeCloudTubeMember::formValue(tracks, "playlistno"), QString::number(NO));
        const QVariantMap first = rowOf(page, 0);
        QCOMPARE(first.value("index").toInt(), 0);
        QCOMPARE(first.value("title").toString(), QString("Video 1"));
        QCOMPARE(first.value("artist").toString(), QString("Channel 1"));
        QCOMPARE(first.value("duration").toString(), QString("3:05"));
        QCOMPARE(first.value("viewCount").toString(), QString("Views 1,000Count"));

        // Without "no" both ask for playlist 0.
        page.setData(QJsonObject{{"title", "Nameless"}});
        QTRY_COMPARE(FakeCloudTubeMember::formValue(cloud().last(FakeCloud::LegacyMod, "/playlist/track/fetch"),
                                                    "playlistno"),
                     QString("0"));
        QCOMPARE(form(FakeCloud::LegacyMod, "/playlist/fetch", "no"), QString("0"));
    }

    void viewText_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("text");
        // A missing count and a zero both give an empty text rather than "Views 0Count".
        QTest::newRow("none") << "" << "";
        QTest::newRow("zero") << "0" << "";
        QTest::newRow("grouped") << "1234" << "Views 1,234Count";
    }
    void viewText()
    {
        QFETCH(QString, count);
        QFETCH(QString, text);
        QCOMPARE(LirkTube_PlayList::viewText(count), text);
    }

    void ownerLabel_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("toshare");
        QTest::addColumn<QString>("text");
        // The share value counts only for the logged-in member's own playlists. Any value other
        // than 0, 1 or 2 falls back to the user name, as does a playlist of somebody else.
        QTest::newRow("own, private") << "member" << "0" << "Private";
        QTest::newRow("own, public") << "member" << "1" << "Public";
        QTest::newRow("own, friends") << "member" << "2" << "Friends";
        QTest::newRow("own, other share") << "member" << "7" << "member";
        QTest::newRow("another member's") << "someone" << "1" << "someone";
    }
    void ownerLabel()
    {
        QFETCH(QString, username);
        QFETCH(QString, toshare);
        QFETCH(QString, text);
        LirkTube_PlayList page;
        page.setData(QJsonObject{{"no", NO}, {"username", username}, {"toshare", toshare}});
        // Read without waiting: the label is filled from the data given to setData(), before any
        // reply.
        QCOMPARE(ownerText(page), text);
    }

    void aFailedRecordKeepsTheRecord()
    {
        FakeCloudTube::setRefusal(cloud(), "/playlist/fetch", FakeCloudTube::Failure);
        LirkTube_PlayList page;
        QSignalSpy title(&page, &LirkTube_PlayList::signal_changedMenuName);
        page.setData(QJsonObject{{"no", NO}, {"title", "Kept"}, {"star", 4}});
        // The title is signalled once by setData() and once more after the refused record, and the
        // second signal must still carry the title passed in.
        QTRY_COMPARE(title.size(), 2);
        QCOMPARE(title.at(1).at(0).toString(), QString("Kept"));
        // A refused rating then goes back to four, not to none.
        FakeCloudTube::setRefusal(cloud(), "/playlist/star/modify", FakeCloudTube::Declined);
        emit page.findChild<ClickableLabel *>("star_0")->signal_clicked();
        // The click shows one star at once. No events have been processed yet, so the refusal
        // cannot have arrived.
        QCOMPARE(litStars(page), 1);
        QTRY_COMPARE(ToastProbe::texts(&page), QStringList{"Unable to change the score."});
        QCOMPARE(litStars(page), 4);
    }

    void starsShowAtOnceAndGoBackWhenRefused()
    {
        LirkTube_PlayList page;
        open(page, 1, QJsonObject{{"star", 5}});
        // Waits for the rating, as open() waits only for the rows.
        QTRY_COMPARE(litStars(page), 5);
        emit page.findChild<ClickableLabel *>("star_2")->signal_clicked();
        QCOMPARE(litStars(page), 3);
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/playlist/star/modify"));
        QCOMPARE(form(FakeCloud::LegacyModBeta, "/playlist/star/modify", "no"), QString::number(NO));
        QCOMPARE(form(FakeCloud::LegacyModBeta, "/playlist/star/modify", "username"), QString("member"));
        QCOMPARE(form(FakeCloud::LegacyModBeta, "/playlist/star/modify", "star"), QString("3"));
        QTRY_COMPARE(FakeCloudTube::starOf(cloud(), NO), 3);
        // Gives the accepted reply time to arrive; the three stars must then stay and no toast may
        // appear.
        QTest::qWait(50);
        QCOMPARE(litStars(page), 3);
        QVERIFY(ToastProbe::texts(&page).isEmpty());

        FakeCloudTube::setRefusal(cloud(), "/playlist/star/modify", FakeCloudTube::Declined);
        emit page.findChild<ClickableLabel *>("star_0")->signal_clicked();
        QCOMPARE(litStars(page), 1);
        QTRY_COMPARE(ToastProbe::texts(&page), QStringList{"Unable to change the score."});
        // The undo goes back to 3, the last rating the cloud accepted, and not to the 5 that was
        // first loaded.
        QCOMPARE(litStars(page), 3);
    }

    void favouriteShowsAtOnceAndGoesBackWhenRefused()
    {
        LirkTube_PlayList page;
        QJsonArray videos = FakeCloudTube::videos(2);
        QJsonObject liked = videos.at(1).toObject();
        // Only the second video starts as a favourite, so the first click on its row has to turn
        // "1" into "0".
        liked.insert("favorites", "1");
        videos.replace(1, liked);
        FakeCloudTubeMember::setPlaylistTracks(cloud(), NO, videos);
        page.setData(QJsonObject{{"no", NO}});
        QTRY_COMPARE(listOf(page)->count(), 2);

        clickRow(page, 1, 2);
        QCOMPARE(rowOf(page, 1).value("favorites").toString(), QString("0"));
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/playlist/track/favorites"));
        QCOMPARE(form(FakeCloud::LegacyModBeta, "/playlist/track/favorites", "playurl"),
                 liked.value("playurl").toString());
        // Lets the accepted reply come in, which must not flip the value back.
        QTest::qWait(100);
        QCOMPARE(rowOf(page, 1).value("favorites").toString(), QString("0"));

        FakeCloudTubeMember::setRefuseFavorites(cloud(), true);
        clickRow(page, 1, 2);
        // From "0" the second click shows "1" at once, and the refusal then returns it to "0".
        QCOMPARE(rowOf(page, 1).value("favorites").toString(), QString("1"));
        QTRY_COMPARE(ToastProbe::texts(&page), QStringList{"Unable to change the Favorites setting."});
        QCOMPARE(rowOf(page, 1).value("favorites").toString(), QString("0"));
    }

    void playsSendTheVideosToTheDevice()
    {
        LirkTube_PlayList page;
        QJsonArray videos = FakeCloudTube::videos(2, 1, FakeCloudTube::thumbnail(cloud(), "a"));
        QJsonObject bare = videos.at(1).toObject();
        // An address without a YouTube video id. The device gets it whole as the id, whereas the
        // first video's address is cut down to "v1".
        bare.insert("playurl", "https://clips.invalid/plain");
        videos.replace(1, bare);
        FakeCloudTubeMember::setPlaylistTracks(cloud(), NO, videos);
        page.setData(QJsonObject{{"no", NO}});
        QTRY_COMPARE(listOf(page)->count(), 2);

        TestKit::buttonOf(&page, "Play All")->click();
        QVERIFY(device().waitFor("youtubePlay.playlist.add"));
        FakeHttpServer::Request sent = device().last("youtubePlay.playlist.add");
        // The device is given its token in the body as "lirkToken", so no authorization header may
        // be sent.
        QVERIFY(!sent.headers.contains("authorization"));
        QJsonObject body = sent.json();
        QCOMPARE(body.value("youtubePlayType").toInt(), 12);
        QCOMPARE(body.value("shuffle").toInt(), 0);
        QCOMPARE(body.value("lirkToken").toString(), device().token());
        const QJsonArray items = body.value("youtube").toArray();
        QCOMPARE(items.size(), 2);
        // Compares the whole object, so an extra or missing key fails as well as a wrong value.
        QCOMPARE(items.at(0).toObject(),
                 (QJsonObject{{"id", "v1"}, {"channelId", "UCv1"}, {"channelName", "Channel 1"},
                              {"thumbnailUrl", FakeCloudTube::thumbnail(cloud(), "a")}, {"title", "Video 1"},
                              {"favorite_id", 1}}));
        QCOMPARE(items.at(1).toObject().value("id").toString(), QString("https://clips.invalid/plain"));

        TestKit::buttonOf(&page, "Shuffle Play")->click();
        // The counts passed to waitFor() are totals for the test: "Play All" was the first
        // request, this is the second and the single row below is the third.
        QVERIFY(device().waitFor("youtubePlay.playlist.add", 2));
        QCOMPARE(device().last("youtubePlay.playlist.add").json().value("shuffle").toInt(), 1);

        clickRow(page, 1, 4);
        QVERIFY(device().waitFor("youtubePlay.playlist.add", 3));
        body = device().last("youtubePlay.playlist.add").json();
        // Playing from a row sends that video alone, not the rest of the list after it.
        QCOMPARE(body.value("youtube").toArray().size(), 1);
        QCOMPARE(body.value("youtube").toArray().at(0).toObject().value("title").toString(), QString("Video 2"));

        // The thumbnail reached its row.
        QTRY_VERIFY(listOf(page)->item(0)->data(Qt::DecorationRole).value<QPixmap>().size() == QSize(220, 122));

        // An empty playlist has nothing to play: the device is sent nothing.
        FakeCloudTubeMember::setPlaylistTracks(cloud(), 6, QJsonArray());
        page.setData(QJsonObject{{"no", 6}});
        QVERIFY(cloud().waitFor(FakeCloud::LegacyMod, "/playlist/track/fetch", 2));
        // The fetch has reached the cloud, but the page still needs a moment to handle the empty
        // reply before "Play All" is clicked.
        QTest::qWait(100);
        TestKit::buttonOf(&page, "Play All")->click();
        QTest::qWait(200);
        // Still the three requests from before, so the click on the empty playlist added none.
        QCOMPARE(device().requests("youtubePlay.playlist.add").size(), 3);
    }

    void menusNameThePlaylistAndTheVideo_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<int>("videoType");
        // Only the video menu's type depends on the owner. The playlist menu checked first has the
        // same type in both cases.
        QTest::newRow("own") << "member" << 26;
        QTest::newRow("another's") << "someone" << 27;
    }
    void menusNameThePlaylistAndTheVideo()
    {
        QFETCH(QString, owner);
        QFETCH(int, videoType);
        LirkTube_PlayList page;
        open(page, 2, QJsonObject{{"username", owner}});
        // open() passes "member" as the owner and the record then replaces it. For another owner
        // this waits until that has happened, or the menu would still be built for an own
        // playlist. For "member" it holds at once.
        QTRY_COMPARE(ownerText(page) == owner || owner == "member", true);
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        page.findChild<QPushButton *>("btn_more")->click();
        QCOMPARE(hover.size(), 1);
        QCOMPARE(hover.at(0).at(0).toString(), QString("more"));
        QJsonObject data = hover.at(0).at(1).toJsonObject();
        QCOMPARE(data.value("op_type").toInt(), 25);
        QCOMPARE(data.value("mainMenuCode").toInt(), 7);
        QCOMPARE(data.value("pageCode").toString(), QString("playListInfo"));
        QCOMPARE(data.value("playList_info").toObject(), (QJsonObject{{"no", NO}}));
        // The playlist's menu carries all the loaded videos, here two, while the menu of a row
        // below carries just its own.
        QCOMPARE(data.value("op_data").toArray().size(), 2);
        QCOMPARE(data.value("op_data").toArray().at(1).toObject().value("id").toString(), QString("v2"));

        clickRow(page, 1, 3);
        QCOMPARE(hover.size(), 2);
        data = hover.at(1).at(1).toJsonObject();
        QCOMPARE(data.value("op_type").toInt(), videoType);
        QCOMPARE(data.value("playurl").toString(), QString("https://www.youtube.com/watch?v=v2"));
        QCOMPARE(data.value("playListNo").toInt(), NO);
        // The title here is the channel's name and not the video's, since this part describes the
        // channel.
        QCOMPARE(data.value("data").toObject(), (QJsonObject{{"channel_id", "UCv2"}, {"title", "Channel 2"}}));
        QCOMPARE(data.value("op_data").toArray().size(), 1);
    }

    void addButtonPutsTheRowVideoIntoAPlaylist()
    {
        FakeCloudTube::setMyPlaylists(cloud(), QJsonArray{FakeCloudTube::playlist(41)});
        // Both changes must be answered with success, because the two signals counted below follow
        // from them.
        for (const char *path : {"/playlist/track/insert", "/playlist/new"})
            FakeCloudAddPlaylist::serveChange(cloud(), FakeCloud::LegacyModBeta, path, LirkTubeFixture::memberToken(),
                                              QJsonObject{{"result", "success"}});
        LirkTube_PlayList page;
        open(page, 2);
        QSignalSpy changed(Linker::getInstance(), &Linker::signal_myPlaylistChanged);

        clickRow(page, 1, 1);
        auto *chooser = page.findChild<Dialog::Dialog_Playlist *>();
        // The chooser is already visible when the click returns, so it does not block and the test
        // can go on using it.
        QVERIFY(chooser && chooser->isVisible());
        QPushButton *row = nullptr;
        // The playlists come from a reply, so the search is repeated until the button for number
        // 41 exists. The property tells it apart from other buttons with the same object name.
        QTRY_VERIFY((row = [&]() -> QPushButton * {
            for (QPushButton *button : chooser->findChildren<QPushButton *>("wg_item"))
                if (button->property("playlistno").toInt() == 41)
                    return button;
            return nullptr;
        }()));
        row->click();
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/playlist/track/insert"));
        QCOMPARE(form(FakeCloud::LegacyModBeta, "/playlist/track/insert", "playlistno"), QString("41"));
        QCOMPARE(form(FakeCloud::LegacyModBeta, "/playlist/track/insert", "playurl"),
                 QString("https://www.youtube.com/watch?v=v2"));
        // The change is announced through Linker after the insert, once for this video.
        QTRY_COMPARE(changed.size(), 1);

        // "Add a new playlist" asks for a name and creates it with the video.
        clickRow(page, 0, 1);
        // Set up before the signal below, so that the answer is ready when the name dialog opens.
        DialogHook::answerNext([](QDialog *p_dialog) {
            p_dialog->findChild<QLineEdit *>()->setText("Fresh & new");
            TestKit::buttonOf(p_dialog, "Confirm")->click();
        });
        // Emits the chooser's signal directly; -1 stands for a new playlist instead of an existing
        // number.
        QVERIFY(QMetaObject::invokeMethod(page.findChild<Proc_AddLirktubeInPlayList *>(), "signal_playlistClicked",
                                          Q_ARG(int, -1)));
        QVERIFY(cloud().waitFor(FakeCloud::LegacyModBeta, "/playlist/new"));
        // The "&" checks the form encoding: left unescaped, it would end the field and cut the
        // title to "Fresh ".
        QCOMPARE(form(FakeCloud::LegacyModBeta, "/playlist/new", "title"), QString("Fresh & new"));
        QCOMPARE(form(FakeCloud::LegacyModBeta, "/playlist/new", "playurl"), QString("https://www.youtube.com/watch?v=v1"));
        QTRY_COMPARE(changed.size(), 2);
    }

    void anEarlierPlaylistsRepliesAddNothing()
    {
        LirkTube_PlayList page;
        QSignalSpy title(&page, &LirkTube_PlayList::signal_changedMenuName);
        // The two playlists differ in size and titles, so rows from the wrong one show: 4 videos
        // from "Video 1" against 2 from "Video 10".
        FakeCloudTubeMember::setPlaylistTracks(cloud(), NO, FakeCloudTube::videos(4));
        FakeCloudTubeMember::setPlaylistTracks(cloud(), 6, FakeCloudTube::videos(2, 10));
        FakeCloudTube::setPlaylistRecord(cloud(), NO, QJsonObject{{"no", NO}, {"title", "Old"}});
        FakeCloudTube::setDelay(cloud(), "/playlist/track/fetch", 400);
        FakeCloudTube::setDelay(cloud(), "/playlist/fetch", 400);
        page.setData(QJsonObject{{"no", NO}, {"title", "Old"}});
        // The first request must have reached the cloud while the delay was in force. Only then is
        // the delay lifted, so the later playlist is answered first.
        QVERIFY(cloud().waitFor(FakeCloud::LegacyMod, "/playlist/track/fetch"));
        FakeCloudTube::setDelay(cloud(), "/playlist/track/fetch", 0);
        FakeCloudTube::setDelay(cloud(), "/playlist/fetch", 0);
        page.setData(QJsonObject{{"no", 6}, {"title", "New"}});
        QTRY_COMPARE(listOf(page)->count(), 2);
        // Longer than the 400 ms delay, so the old replies have arrived by now. Had they been
        // used, there would be more than 2 rows or the title "Old".
        QTest::qWait(600);
        QCOMPARE(listOf(page)->count(), 2);
        QCOMPARE(rowOf(page, 0).value("title").toString(), QString("Video 10"));
        QCOMPARE(page.findChild<QLabel *>("lb_title")->text(), QString("New"));

        // A reload rebuilds the rows once.
        emit Linker::getInstance()->signal_myPlaylistTrackChanged();
        emit Linker::getInstance()->signal_myPlaylistTrackChanged();
        QVERIFY(cloud().waitFor(FakeCloud::LegacyMod, "/playlist/track/fetch", 4));
        QTest::qWait(200);
        QCOMPARE(listOf(page)->count(), 2);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so its moc code has to be included below,
// after the definition.
LIRK_TEST(TestLirkTubePlayList)

#include "tst_lirktubeplaylist.moc"
