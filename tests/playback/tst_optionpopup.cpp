// The item option popup against the fake device and the fake cloud: the play
// commands of every source, the menus of the item kinds, the header, the page
// jumps and hand-overs, the star ratings and the deletes.
#include "testregistry.h"

#include "core/global.h"
#include "core/linker.h"
#include "fakecloudplaylist.h"
#include "fakedevicefiles.h"
#include "fakedeviceplay.h"
#include "playbackfixture.h"
#include "playback/optionpopup.h"
#include "popupprobe.h"
#include "requestidspy.h"

#include <QPointer>
#include <QtTest>

namespace {

// The menu texts double as lookup keys: PopupProbe::action() compares them exactly with the
// visible entries, so a changed wording in the popup has to be changed here too.
const QString PLAY_NOW = "Play Now";
const QString ADD_LAST = "Add to end of Queue";
const QString ADD_EMPTY = "Empty Play Queue and Add a song";
const QString ADD_NEXT = "Add Next to be queued up after the current song";
const QString FROM_HERE = "Play from here";
const QString FROM_HERE_EMPTY = "Empty Queue and Play from here";
const QString FROM_HERE_LAST = "Add to end of Queue from here";
// The order matters, because the menu tests compare whole lists. These constants are built from
// the ones above, and within a file such objects are initialised from top to bottom, so they must
// stay below them.
const QStringList Q3{ADD_LAST, ADD_EMPTY, ADD_NEXT};
const QStringList Q6 = Q3 + QStringList{FROM_HERE, FROM_HERE_EMPTY, FROM_HERE_LAST};
// The token expected as "lirkToken" in the play command bodies.
const QString TOKEN = "fake-token-0001";

// Holds the fields of several sources at once, so one item serves music, shares, USB files and
// playlists. The ids are text while the album id is a number, and the second record leaves out
// "favorite" and "smbParamPath". The favourite ids 11 and 12 are what the delete tests expect to
// be sent.
QJsonArray twoTracks()
{
    return QJsonArray{
        QJsonObject{{"id", "31"}, {"title", "First"}, {"album_id", 5}, {"filePath", "/mnt/usb/a.flac"},
                    {"favorite", 1}, {"favorite_id", 11}, {"smbParamPath", "smb://nas/share/a.flac"}},
        QJsonObject{{"id", "32"}, {"title", "Second"}, {"album_id", 5}, {"filePath", "/mnt/usb/b.flac"},
                    {"favorite_id", 12}},
    };
}

// Takes the section's code first and the item kind second. Both are plain integers, so swapping
// them compiles without a warning.
QJsonObject item(int p_code, int p_opType, const QJsonArray &p_records = twoTracks())
{
    return QJsonObject{{"mainMenuCode", p_code}, {"op_type", p_opType}, {"op_mainTitle", "Album"},
                       {"op_subTitle", "Artist"}, {"op_data", p_records}};
}

// Decodes the values fully, so that an address containing "=" and "&" can be compared with its
// plain text. The pairs stay in the order they were sent, which the tests compare too.
QList<QPair<QString, QString>> formItems(const FakeHttpServer::Request &p_request)
{
    return p_request.form().queryItems(QUrl::FullyDecoded);
}

} // namespace

// Checks what the popup sends to the device when a play entry is chosen: endpoint, body and
// request id for each source, and the cases in which nothing may be sent. Items are loaded through
// load(), which waits for the popup's own rating requests, so a request seen afterwards comes from
// the entry.
class TestOptionPopupPlay : public PopupFixture {
    Q_OBJECT
private slots:
    // Qt Test calls init() before every data row, so each row starts with fresh fakes and a
    // request count of exactly one refers to that row alone.
    void init() { startFakes(); }
    void cleanup() { stopFakes(); }

    void playCommands_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<int>("requestId");
        QTest::addColumn<QJsonObject>("body");   // without the items
        QTest::addColumn<QString>("itemsKey");
        QTest::addColumn<QJsonObject>("firstItem"); // keys the first item must hold

        // Most play commands end with these two fields. The network ones carry no
        // "currentPosition", so their bodies are written out in full.
        const QJsonObject tail{{"currentPosition", 0}, {"lirkToken", TOKEN}};
        // Takes the body by value and returns it with the common fields added, so the caller's
        // object stays as it was.
        auto with = [&tail](QJsonObject p_body) {
            for (auto it = tail.begin(); it != tail.end(); ++it)
                p_body.insert(it.key(), it.value());
            return p_body;
        };
        // These three objects show how a record is rewritten for its target: a plain track keeps
        // id and title, a USB file turns "filePath" into "path" with "isFile" set, and a share
        // file is addressed by "smbParamPath".
        const QJsonObject track{{"title", "First"}, {"favorite", 1}, {"id", "31"}};
        const QJsonObject usbFile{{"title", "First"}, {"isFile", true}, {"path", "/mnt/usb/a.flac"}};
        const QJsonObject shareFile{{"smbParamPath", "smb://nas/share/a.flac"}, {"isDir", false}, {"rcloneServe", ""}};

        // "mode" is the play type sent in the body and "id" the request id. "Add to end of Queue",
        // for example, sends 13 under id 20.
        const struct {
            QString action;
            int mode;
            int id;
        } queue[] = {{PLAY_NOW, 15, 10}, {ADD_LAST, 13, 20}, {ADD_EMPTY, 12, 21}, {ADD_NEXT, 16, 22}};
        // Four actions for music, network and tube playlists, plus three for tube videos, give 15
        // rows; the six rows after the loop bring the total to 21.
        for (const auto &q : queue) {
            QTest::addRow("music %s", qPrintable(q.action))
                << 1 << q.action << "music_song" << q.id << with({{"musicPlayType", q.mode}}) << "music" << track;
            // Network items use request id 11 whatever the action is; here the action shows only
            // in "musicPlayType".
            QTest::addRow("network %s", qPrintable(q.action))
                << 3 << q.action << "music_network_play" << 11
                << QJsonObject{{"musicPlayType", q.mode}, {"playType", 20}, {"shuffle", 0}, {"lirkToken", TOKEN}}
                << "music" << shareFile;
            QTest::addRow("tube playlist %s", qPrintable(q.action))
                << 7 << q.action << "youtubePlay.playlist.add" << q.id << with({{"youtubePlayType", q.mode}})
                << "youtube" << track;
            // Playing a tube video at once goes to another endpoint without a play type, so mode
            // 15 is left out here and has its own row below.
            if (q.mode != 15)
                QTest::addRow("tube video %s", qPrintable(q.action))
                    << 6 << q.action << "youtubePlay.playlist.add" << q.id << with({{"youtubePlayType", q.mode}})
                    << "youtube" << track;
        }
        QTest::newRow("tube video Play Now") << 6 << PLAY_NOW << "youtubePlay" << 10 << with({}) << "youtube" << track;
        // The records of a video album go out as USB files, which is the one case here where the
        // items carry a "path".
        QTest::newRow("video album Play Now") << 4 << PLAY_NOW << "external_usb" << 10
                                              << with({{"musicType", 11}, {"playType", 21}}) << "music" << usbFile;
        QTest::newRow("radio Play Now") << 5 << PLAY_NOW << "radioPlay" << 10 << with({}) << "radio" << track;
        // "Play from here" sends the same mode 15 as "Play Now" but under request id 22, so the
        // body alone does not tell the two apart.
        QTest::newRow("music from here") << 1 << FROM_HERE << "music_song" << 22 << with({{"musicPlayType", 15}})
                                         << "music" << track;
        QTest::newRow("music from here emptied")
            << 1 << FROM_HERE_EMPTY << "music_song" << 22 << with({{"musicPlayType", 12}}) << "music" << track;
        QTest::newRow("network from here to the end")
            << 3 << FROM_HERE_LAST << "music_network_play" << 11
            << QJsonObject{{"musicPlayType", 13}, {"playType", 20}, {"shuffle", 0}, {"lirkToken", TOKEN}} << "music"
            << shareFile;
    }
    void playCommands()
    {
        QFETCH(int, code);
        QFETCH(QString, action);
        QFETCH(QString, endpoint);
        QFETCH(int, requestId);
        QFETCH(QJsonObject, body);
        QFETCH(QString, itemsKey);
        QFETCH(QJsonObject, firstItem);

        // Folder rows offer all seven entries.
        QScopedPointer<OptionPopup> popup(load(item(code, 12)));
        // Created after load(), so the spy sees the play command without the rating requests that
        // came before it.
        RequestIdSpy spy(popup.data());
        QAction *entry = PopupProbe::action(popup.data(), action);
        QVERIFY(entry);
        entry->trigger();
        QCOMPARE(spy.capture(), 1);

        QVERIFY(device->waitFor(endpoint));
        QCOMPARE(device->requests(endpoint).size(), 1);
        QJsonObject sent = device->last(endpoint).json();
        // take() removes the items from the body, and what remains must equal the expected object
        // exactly. An extra field in the command therefore fails the test.
        const QJsonArray items = sent.take(itemsKey).toArray();
        QCOMPARE(sent, body);
        QCOMPARE(items.size(), 2);
        // The first item is checked for the listed keys alone, so it may carry further fields.
        for (auto it = firstItem.begin(); it != firstItem.end(); ++it)
            QCOMPARE(items.at(0).toObject().value(it.key()), it.value());
        // Both sides are truth values: the second item's path must be empty for all endpoints
        // except "external_usb", where it must be filled.
        QCOMPARE(items.at(1).toObject().value("path").toString().isEmpty(), endpoint != "external_usb");
        // The device can have the request before the popup has its answer, so the id is waited
        // for.
        QTRY_COMPARE(spy.ids(), QList<int>{requestId});
    }

    // Pairs of section code and action for which the popup has no command. Code 0 stands for an
    // item without a section.
    void unservedSourceShowsItsNoticeAndSendsNothing_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        // The notices are compared character by character. The two for "Play Now" end in a space
        // after the dots, the others do not.
        QTest::newRow("code 2 Play Now") << 2 << PLAY_NOW << QString::fromUtf8("OptionPopup 의 [바로 듣기] 미구현... ");
        QTest::newRow("no code Play Now") << 0 << PLAY_NOW << QString::fromUtf8("OptionPopup 의 [바로 듣기] 미구현... ");
        QTest::newRow("video album queue") << 4 << ADD_LAST << QString::fromUtf8("OptionPopup 의 [큐 끝에 추가] 미구현...");
        QTest::newRow("radio emptied queue") << 5 << ADD_EMPTY
                                             << QString::fromUtf8("OptionPopup 의 [큐 비우고 추가] 미구현...");
        QTest::newRow("code 9 next") << 9 << ADD_NEXT
                                     << QString::fromUtf8("OptionPopup 의 [현재 재생곡 다음추가] 미구현...");
        QTest::newRow("tube from here") << 6 << FROM_HERE
                                        << QString::fromUtf8("OptionPopup 의 [여기부터 재생] 미구현...");
        QTest::newRow("tube playlist from here emptied")
            << 7 << FROM_HERE_EMPTY << QString::fromUtf8("OptionPopup 의 [큐 비우고 여기부터 재생] 미구현...");
        QTest::newRow("radio from here to the end")
            << 5 << FROM_HERE_LAST << QString::fromUtf8("OptionPopup 의 [여기부터 큐 끝에 추가] 미구현...");
    }
    void unservedSourceShowsItsNoticeAndSendsNothing()
    {
        QFETCH(int, code);
        QFETCH(QString, action);
        QFETCH(QString, message);
        global.user.setData(QJsonObject()); // no member: no LirkTube star request either
        QScopedPointer<OptionPopup> popup(load(item(code, 12)));
        PopupProbe::action(popup.data(), action)->trigger();
        QCOMPARE(ToastProbe::texts(popup.data()), QStringList{message});
        // Asked right after the trigger, without waiting, because a play command's request object
        // exists as soon as the entry has been triggered.
        QVERIFY(!hasRequests(popup.data()));
    }

    // These actions all have a command when there are tracks, so the notice can come from nothing
    // but the empty list.
    void emptyItemListSendsNothing_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("action");
        QTest::newRow("music Play Now") << 1 << PLAY_NOW;
        QTest::newRow("network queue") << 3 << ADD_LAST;
        QTest::newRow("radio Play Now") << 5 << PLAY_NOW;
        QTest::newRow("tube from nothing") << 7 << ADD_NEXT;
    }
    void emptyItemListSendsNothing()
    {
        QFETCH(int, code);
        QFETCH(QString, action);
        global.user.setData(QJsonObject());
        // The empty array replaces the default two tracks of item().
        QScopedPointer<OptionPopup> popup(load(item(code, 12, QJsonArray())));
        PopupProbe::action(popup.data(), action)->trigger();
        QCOMPARE(ToastProbe::texts(popup.data()), QStringList{"There are no tracks to play."});
        QVERIFY(!hasRequests(popup.data()));
    }

    // For kind 31 the popup leaves playing to whoever listens: it emits signal_clicked_play once
    // and sends no command itself, although section 1 has one.
    void playNowOfSignallingKindsOnlyReports()
    {
        QScopedPointer<OptionPopup> popup(load(item(1, 31)));
        QSignalSpy played(popup.data(), &OptionPopup::signal_clicked_play);
        PopupProbe::action(popup.data(), PLAY_NOW)->trigger();
        QCOMPARE(played.count(), 1);
        QVERIFY(!hasRequests(popup.data()));
    }

    // A play command must reach the device even if the popup is closed at once. The request starts
    // as a child of the popup, and QObject deletes its children, so the popup has to let go of it
    // before it dies. Afterwards the request must still go away by itself, or each closed popup
    // would leave one behind.
    void requestOutlivesThePopupAndEndsAfterItsReply()
    {
        device->route("music_song", FakeHttpServer::Reply{200, "{}", "application/json", {}, 150});
        auto *popup = load(item(1, 11));
        popup->slot_clickedPlay();
        // A QPointer becomes null when its object is destroyed, so it can safely be asked about
        // the request after the popup is gone. load() has let the rating requests finish, so the
        // child found here is the play command.
        QPointer<NetworkHttp> request = popup->findChild<NetworkHttp *>();
        QVERIFY(request);
        delete popup;
        QVERIFY(request);
        QVERIFY(device->waitFor("music_song"));
        QTRY_VERIFY(!request);
    }
};

// Checks how the item kind shapes the popup and where its entries lead: menu and header, the jumps
// to other pages and the hand-over to a playlist. No play command is sent in these tests.
class TestOptionPopupMenu : public PopupFixture {
    Q_OBJECT
private slots:
    void init() { startFakes(); }
    void cleanup() { stopFakes(); }

    // "entries" includes the title of the sub-menu, and "queue" lists what is inside it. An empty
    // "queue" covers a menu without a visible sub-menu (kind 32) as well as one whose title is
    // shown over no entries (kind 29).
    void menusOfTheItemKinds_data()
    {
        QTest::addColumn<int>("opType");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("queue");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("stars");
        const QString sub = "Add a Playlist";
        QTest::newRow("album tile") << 11 << QStringList{PLAY_NOW, sub, "Go to Album", "Go to Artist", "Add to a Playlist"}
                                    << Q3 << false << true;
        QTest::newRow("friend playlist") << 3 << QStringList{PLAY_NOW, sub, "Go to PlayList"} << Q3 << false << false;
        QTest::newRow("genre tile") << 6 << QStringList{PLAY_NOW, sub, "Add to a Playlist"} << Q3 << false << false;
        QTest::newRow("favourite track row") << 10 << QStringList{PLAY_NOW, sub, "Delete"} << Q3 << true << false;
        QTest::newRow("folder row") << 12 << QStringList{PLAY_NOW, sub} << Q6 << true << false;
        QTest::newRow("album page row") << 14 << QStringList{PLAY_NOW, sub, "Go to Artist", "Meta Info"} << Q6 << false
                                        << true;
        QTest::newRow("radio channel") << 21
                                       << QStringList{PLAY_NOW, sub, "Go to Album", "Go to Artist", "Add to a Playlist",
                                                      "Meta Info"}
                                       << Q3 << false << true;
        QTest::newRow("tube playlist track") << 26 << QStringList{PLAY_NOW, sub, "Subscribe Info", "Delete"} << Q3
                                             << false << true;
        QTest::newRow("empty queue menu") << 29 << QStringList{PLAY_NOW, sub, "Go to Album", "Go to Artist", "Meta Info"}
                                          << QStringList() << false << true;
        QTest::newRow("full-screen more") << 32 << QStringList{"Go to Album", "Go to Artist", "Meta Info"}
                                          << QStringList() << true << false;
        // Kind 13 stands for the kinds without a menu of their own: play, the three queue entries
        // and the stars.
        QTest::newRow("any other kind") << 13 << QStringList{PLAY_NOW, sub} << Q3 << false << true;
    }
    void menusOfTheItemKinds()
    {
        QFETCH(int, opType);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, queue);
        QFETCH(bool, compact);
        QFETCH(bool, stars);
        QScopedPointer<OptionPopup> popup(load(item(1, opType)));
        QMenu *menu = PopupProbe::menu(popup.data());
        QCOMPARE(PopupProbe::texts(menu), entries);
        QCOMPARE(PopupProbe::texts(PopupProbe::subMenu(popup.data())), queue);
        QCOMPARE(menu->width(), compact ? 180 : 300);
        // The popup is not shown here, so isVisible() would be false for all its parts.
        // isVisibleTo() tells whether a part would appear if the popup were shown.
        QCOMPARE(popup->findChild<QWidget *>("widget_topAlbumInfo")->isVisibleTo(popup.data()), !compact);
        QCOMPARE(popup->findChild<QWidget *>("widget_star")->isVisibleTo(popup.data()), stars);
    }

    void headerShowsTitlesAndCover_data()
    {
        QTest::addColumn<int>("opType");
        QTest::addColumn<QString>("where"); // "device", "cloud" or "nowhere"
        QTest::addColumn<QString>("path");
        // The space in the name matters: it has to survive the trip through a URL, as the server
        // is asked for the path with the space in it.
        QTest::newRow("track row: device file server") << 5 << "device" << "/covers/a b.png";
        QTest::newRow("tube tile: full address") << 22 << "cloud" << "/img/tube.png";
        QTest::newRow("device path without slash") << 5 << "nowhere" << "covers/a.png";
    }
    void headerShowsTitlesAndCover()
    {
        QFETCH(int, opType);
        QFETCH(QString, where);
        QFETCH(QString, path);
        // The picture is wider than it is high. Scaled by 2 to fit 60 x 60 it becomes 60 x 40,
        // which leaves (60 - 40) / 2 = 10 clear rows above and below.
        const QByteArray picture = pictureBytes(QSize(30, 20), Qt::red);
        device->server().route("/covers/a b.png", FakeHttpServer::Reply::bytes(picture, "image/png"));
        cloud->server().route("/img/tube.png", FakeHttpServer::Reply::bytes(picture, "image/png"));
        QJsonObject data = item(1, opType);
        data["op_albumImg"] = where == "cloud" ? cloud->server().baseUrl() + path : path;
        // 200 wide letters cannot fit the label, so the title must be elided, while the empty
        // subtitle must hide its label.
        data["op_mainTitle"] = QString(200, 'W');
        data["op_subTitle"] = "";
        QScopedPointer<OptionPopup> popup(load(data));

        QList<QLabel *> labels;
        // The two title labels are recognised by their fixed width of 190; a change of that width
        // in the popup breaks this search.
        for (QLabel *label : popup->findChildren<QLabel *>())
            if (label->width() == 190)
                labels << label;
        QCOMPARE(labels.size(), 2);
        QVERIFY(labels.at(0)->text().endsWith(QChar(0x2026)));
        QVERIFY(labels.at(1)->isHidden());

        QLabel *cover = nullptr;
        for (QLabel *label : popup->findChildren<QLabel *>())
            if (label->size() == QSize(60, 60))
                cover = label;
        const QImage fallback = PopupProbe::imageOf(UiUtil::loadPixmap(":/images/def_mus_60.png"));
        if (where == "nowhere") {
            // Absence cannot be waited for, so a wrongly sent request gets 100 ms to arrive before
            // the server's list is searched.
            QTest::qWait(100);
            QCOMPARE(PopupProbe::imageOf(cover->pixmap(Qt::ReturnByValue)), fallback);
            for (const FakeHttpServer::Request &request : device->server().requests())
                QVERIFY(!request.path.contains("covers"));
            return;
        }
        FakeHttpServer &server = where == "device" ? device->server() : cloud->server();
        QVERIFY(server.waitFor(path));
        // The request reaches the server before the picture is back in the popup, so the change of
        // the cover is waited for separately.
        QTRY_VERIFY(PopupProbe::imageOf(cover->pixmap(Qt::ReturnByValue)) != fallback);
        // Fitted into 60 x 60 and centred: the bands above and below stay clear.
        const QImage shown = PopupProbe::imageOf(cover->pixmap(Qt::ReturnByValue));
        QCOMPARE(shown.size(), QSize(60, 60));
        // Row 2 lies in the clear band and row 30 in the middle of the picture. The alpha check
        // works because imageOf() converts to a format with transparency.
        QCOMPARE(qAlpha(shown.pixel(30, 2)), 0);
        QCOMPARE(QColor(shown.pixel(30, 30)), QColor(Qt::red));
    }

    // A jump is reported by one of two signals: one for a page in the same section, one that also
    // names the section to switch to. Related music from section 3 opens its artist in section 1,
    // while the full-screen menu names the item's own section, 3.
    void pageJumps_data()
    {
        QTest::addColumn<int>("opType");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("pageCode");
        QTest::addColumn<int>("otherSection"); // -1: the page opens in the same section
        QTest::newRow("album tile: album") << 11 << 1 << "Go to Album" << "albumInfo" << -1;
        QTest::newRow("playlist tile: playlist") << 2 << 3 << "Go to PlayList" << "playListInfo" << -1;
        QTest::newRow("tube tile: channel") << 22 << 6 << "Subscribe Info" << "sub_channel" << -1;
        QTest::newRow("related music: artist in music") << 19 << 3 << "Go to Artist" << "artistInfo" << 1;
        QTest::newRow("full screen: meta in its source") << 32 << 3 << "Meta Info" << "metaInfo" << 3;
    }
    void pageJumps()
    {
        QFETCH(int, opType);
        QFETCH(int, code);
        QFETCH(QString, action);
        QFETCH(QString, pageCode);
        QFETCH(int, otherSection);
        QJsonObject data = item(code, opType);
        // None of these fields is needed to choose the page. They are set to prove that the page
        // record carries them along.
        data["playListNo"] = 7;
        data["flagPlayListMy"] = true;
        data["data"] = QJsonObject{{"album_id", 5}};
        data["playList_info"] = QJsonObject{{"name", "Mine"}};
        QScopedPointer<OptionPopup> popup(load(data));
        // Shown first, so that the later check finds a popup that was closed by the choice and not
        // one that was never open.
        popup->show();
        QSignalSpy same(popup.data(), &OptionPopup::signal_clickedMovePage);
        QSignalSpy other(popup.data(), &OptionPopup::signal_clickedMovePage_mustMainMenu);
        PopupProbe::action(popup.data(), action)->trigger();
        QVERIFY(!popup->isVisible());

        QJsonObject page;
        if (otherSection < 0) {
            QCOMPARE(same.count(), 1);
            QCOMPARE(other.count(), 0);
            page = same.at(0).at(0).toJsonObject();
        } else {
            QCOMPARE(same.count(), 0);
            QCOMPARE(other.count(), 1);
            QCOMPARE(other.at(0).at(0).toInt(), otherSection);
            page = other.at(0).at(1).toJsonObject();
        }
        // The page record is the item's own data with "pageCode" added, so the page can be built
        // without asking the popup again.
        QCOMPARE(page.value("pageCode").toString(), pageCode);
        QCOMPARE(page.value("flagPlayListMy").toBool(), true);
        QCOMPARE(page.value("data").toObject(), data["data"].toObject());
        QCOMPARE(page.value("playList_info").toObject(), data["playList_info"].toObject());
        QCOMPARE(page.value("playListNo").toInt(), 7);
        QCOMPARE(page.value("op_type").toInt(), opType);
        QCOMPARE(page.value("op_data").toArray().size(), 2);
    }

    // The popup does not decide between music and tube playlists. It sends both the tracks and the
    // address through the Linker and leaves the choice to the section that receives them.
    void addToPlaylistHandsTheItemToItsSection()
    {
        const QJsonArray tracks{QJsonObject{{"url", "/mnt/usb/a.flac"}}};
        QJsonObject data = item(1, 11);
        data["music_plylist_add"] = tracks;
        data["playurl"] = "https://tube.invalid/watch?v=1";
        QScopedPointer<OptionPopup> popup(load(data));
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        PopupProbe::action(popup.data(), "Add to a Playlist")->trigger();
        QCOMPARE(hover.count(), 1);
        QCOMPARE(hover.at(0).at(0).toString(), QString("addPlayList"));
        const QJsonObject handed = hover.at(0).at(1).toJsonObject();
        QCOMPARE(handed.value("music_plylist_add").toArray(), tracks);
        QCOMPARE(handed.value("playurl").toString(), data["playurl"].toString());
        QCOMPARE(handed.value("op_mainTitle").toString(), QString("Album"));
    }
};

// Checks the stars and the deletes, which go to the device or to the cloud depending on section
// and kind. The rating tests run in the same order: store a rating in the fake, load the item and
// see it lit, click a star and see the answer lit. The popup is made by hand instead of through
// load(), because the spy must be there before the first rating request goes out.
class TestOptionPopupRating : public PopupFixture {
    Q_OBJECT
private:
    // Ratings run from 1 to 5 and the list from 0 to 4, so rate 4 is the label at index 3. A rate
    // outside that range would be out of bounds for at().
    ClickableLabel *star(OptionPopup *p_popup, int p_rate)
    {
        return p_popup->findChild<QWidget *>("widget_star")->findChildren<ClickableLabel *>().at(p_rate - 1);
    }

    // Clicks the star; the stars change only with the answer.
    void clickStar(OptionPopup *p_popup, int p_rate)
    {
        const int before = PopupProbe::litStars(p_popup);
        // The click is delivered at once and no answer can be handled before the next line, so the
        // stars must still be the old ones there.
        QTest::mouseClick(star(p_popup, p_rate), Qt::LeftButton);
        QCOMPARE(PopupProbe::litStars(p_popup), before);
    }

private slots:
    void init() { startFakes(); }
    void cleanup() { stopFakes(); }

    // The same item has two ids: as an album it is rated under "album_id" 5, as a track under the
    // first record's "id", 31.
    void deviceRatingOfAlbumAndTrack_data()
    {
        QTest::addColumn<bool>("isAlbum");
        QTest::addColumn<int>("opType");
        QTest::addColumn<int>("id");
        QTest::newRow("album tile") << true << 11 << 5;
        QTest::newRow("track row") << false << 5 << 31;
    }
    void deviceRatingOfAlbumAndTrack()
    {
        QFETCH(bool, isAlbum);
        QFETCH(int, opType);
        QFETCH(int, id);
        setRating(*device, isAlbum, id, 3);
        QJsonObject data = item(1, opType);
        data["isAlbum"] = isAlbum;
        QScopedPointer<OptionPopup> popup(new OptionPopup);
        RequestIdSpy spy(popup.data());
        popup->setDataPopup(data);
        spy.capture();
        QTRY_COMPARE(PopupProbe::litStars(popup.data()), 3);
        // Request id 12 reads a rating and 13 writes one. The spy keeps what it has seen, so after
        // the click the list holds both.
        QCOMPARE(spy.ids(), QList<int>{12});
        // The record holds the track's id as the text "31", while the device must get the number
        // 31.
        QCOMPARE(device->last("/music.rate.get").json(), (QJsonObject{{"id", id}, {"isAlbum", isAlbum}}));

        clickStar(popup.data(), 5);
        spy.capture();
        QTRY_COMPARE(PopupProbe::litStars(popup.data()), 5);
        QCOMPARE(spy.ids(), (QList<int>{12, 13}));
        QCOMPARE(device->last("/music.rate.set").json(),
                 (QJsonObject{{"starRate", 5}, {"id", id}, {"isAlbum", isAlbum}}));
        QCOMPARE(rating(*device, isAlbum, id), 5);

        // A refused change leaves the stars as they were.
        setRatingsRefused(*device, true);
        clickStar(popup.data(), 2);
        // The second write is the refused one. Its arrival and the end of the request are both
        // awaited, because the stars are unchanged right after the click in any case.
        QVERIFY(device->waitFor("/music.rate.set", 2));
        QTRY_VERIFY(!hasRequests(popup.data()));
        QCOMPARE(PopupProbe::litStars(popup.data()), 5);
    }

    // An id counts when it is a whole number above zero, so "31a", 0 and "-4" are turned down. The
    // album row has a valid track id, which must not stand in for the unusable album id. The radio
    // row has a good id in a section without ratings.
    void noRatingWithoutLibraryId_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("isAlbum");
        QTest::addColumn<QJsonObject>("record");
        QTest::newRow("track id not a number") << 1 << false << QJsonObject{{"id", "31a"}};
        QTest::newRow("track id zero") << 3 << false << QJsonObject{{"id", 0}};
        QTest::newRow("negative track id") << 1 << false << QJsonObject{{"id", "-4"}};
        QTest::newRow("album id as text") << 1 << true << QJsonObject{{"id", "31"}, {"album_id", "A12"}};
        QTest::newRow("radio channel") << 5 << false << QJsonObject{{"id", "31"}};
    }
    void noRatingWithoutLibraryId()
    {
        QFETCH(int, code);
        QFETCH(bool, isAlbum);
        QFETCH(QJsonObject, record);
        QJsonObject data = item(code, 5, QJsonArray{record});
        data["isAlbum"] = isAlbum;
        QScopedPointer<OptionPopup> popup(new OptionPopup);
        popup->setDataPopup(data);
        // No waiting is needed, because setDataPopup() creates the rating request before it
        // returns.
        QVERIFY(!hasRequests(popup.data()));
        QVERIFY(!popup->findChild<QWidget *>("widget_star")->isVisibleTo(popup.data()));
    }

    void cloudPlaylistStars()
    {
        installPlaylistRoutes(*cloud, 7);
        cloud->state()["playlistStar"] = 2;
        QJsonObject data = item(3, 2);
        data["playListNo"] = 7;
        QScopedPointer<OptionPopup> popup(new OptionPopup);
        RequestIdSpy spy(popup.data());
        popup->setDataPopup(data);
        spy.capture();
        QTRY_COMPARE(PopupProbe::litStars(popup.data()), 2);
        const FakeHttpServer::Request read = cloud->last(FakeCloud::LegacyV3, "/playlist/7");
        // The paging goes in the URL and the device's identity in the JSON body of the same
        // request.
        QCOMPARE(read.rawQuery, QString("page=0&size=20"));
        QCOMPARE(read.json(), (QJsonObject{{"local_ip", device->ip()}, {"mac_address", "FAKE-0001"}, {"permission", "1"}}));
        QVERIFY(!read.header("Authorization").isEmpty());

        clickStar(popup.data(), 4);
        spy.capture();
        QTRY_COMPARE(PopupProbe::litStars(popup.data()), 4);
        QCOMPARE(spy.ids(), (QList<int>{15, 16}));
        // The playlist number 7 of the item is sent as the text "7", while the star stays a
        // number.
        QCOMPARE(cloud->last(FakeCloud::LegacyV3, "/playlist/star").json(),
                 (QJsonObject{{"id", "7"}, {"local_ip", device->ip()}, {"mac_address", "FAKE-0001"}, {"star", 4}}));

        setRefuseStars(*cloud, true);
        // As with the device, a refused star must leave the row at 4, and this can be told only
        // once the second write has been answered.
        clickStar(popup.data(), 1);
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/star", 2));
        QTRY_VERIFY(!hasRequests(popup.data()));
        QCOMPARE(PopupProbe::litStars(popup.data()), 4);
    }

    // Single videos and tracks of a tube playlist are rated by their address with ids 71 and 76, a
    // whole tube playlist by its number with ids 72 and 77. The forms are written as flat lists of
    // alternating keys and values.
    void tubeStars_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("opType");
        QTest::addColumn<QString>("stateKey");
        QTest::addColumn<QString>("readPath");
        QTest::addColumn<QStringList>("readForm");
        QTest::addColumn<QString>("writePath");
        QTest::addColumn<QStringList>("writeForm");
        QTest::addColumn<QList<int>>("ids");
        // The address contains "+", "=" and "&", which would break up the form if they were sent
        // unescaped. The item's "playurl" in the test must stay the same text.
        const QString url = "https://tube.invalid/watch?v=a+b&t=1";
        QTest::newRow("video") << 6 << 22 << "tubeTrackStar" << "/playlist/track/get"
                               << QStringList{"playurl", url, "username", "member1"} << "/playlist/track/star"
                               << QStringList{"star", "4", "playurl", url} << QList<int>{71, 76};
        QTest::newRow("playlist track") << 7 << 27 << "tubeTrackStar" << "/playlist/track/get"
                                        << QStringList{"playurl", url, "username", "member1"} << "/playlist/track/star"
                                        << QStringList{"star", "4", "playurl", url} << QList<int>{71, 76};
        QTest::newRow("playlist") << 7 << 24 << "tubePlaylistStar" << "/playlist/fetch"
                                  << QStringList{"no", "9", "star_fav", "1", "username", "member1"}
                                  << "/playlist/star/modify"
                                  << QStringList{"no", "9", "star", "4", "username", "member1"} << QList<int>{72, 77};
    }
    void tubeStars()
    {
        QFETCH(int, code);
        QFETCH(int, opType);
        QFETCH(QString, stateKey);
        QFETCH(QString, readPath);
        QFETCH(QStringList, readForm);
        QFETCH(QString, writePath);
        QFETCH(QStringList, writeForm);
        QFETCH(QList<int>, ids);
        // Turns the flat list into pairs: {"no", "9", "star", "4"} becomes ("no", "9") and
        // ("star", "4"). A key left without a value at the end would be dropped.
        auto pairs = [](const QStringList &p_list) {
            QList<QPair<QString, QString>> items;
            for (int i = 0; i + 1 < p_list.size(); i += 2)
                items.append({p_list.at(i), p_list.at(i + 1)});
            return items;
        };
        installPlaylistRoutes(*cloud, 9);
        cloud->state()[stateKey] = 3;
        QJsonObject data = item(code, opType);
        data["playurl"] = "https://tube.invalid/watch?v=a+b&t=1";
        data["playListNo"] = 9;
        QScopedPointer<OptionPopup> popup(new OptionPopup);
        RequestIdSpy spy(popup.data());
        popup->setDataPopup(data);
        spy.capture();
        QTRY_COMPARE(PopupProbe::litStars(popup.data()), 3);
        QCOMPARE(formItems(cloud->last(FakeCloud::LegacyMod, readPath)), pairs(readForm));

        clickStar(popup.data(), 4);
        spy.capture();
        QTRY_COMPARE(PopupProbe::litStars(popup.data()), 4);
        QCOMPARE(formItems(cloud->last(FakeCloud::LegacyMod, writePath)), pairs(writeForm));
        QCOMPARE(spy.ids(), ids);
    }

    // "withIds" tells whether single tracks are deleted, which needs their ids in the body, or the
    // playlist itself, which the path already names.
    void deletes_data()
    {
        QTest::addColumn<int>("opType");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("withIds");
        QTest::addColumn<int>("requestId");
        QTest::addColumn<QStringList>("changes");
        // Favourites are deleted from playlist 0, even though the item in this test also carries
        // playlist number 7.
        QTest::newRow("favourite tracks") << 9 << "/playlist/0/track/delete" << true << 59
                                          << QStringList{"favoriteTrack"};
        // Removing tracks changes both the list of playlists and the tracks of one, so two signals
        // are expected, in this order.
        QTest::newRow("playlist tracks") << 17 << "/playlist/7/track/delete" << true << 57
                                         << QStringList{"myPlaylist", "myPlaylistTrack"};
        QTest::newRow("playlist") << 2 << "/playlist/7/delete" << false << 58 << QStringList{"myPlaylist"};
    }
    void deletes()
    {
        QFETCH(int, opType);
        QFETCH(QString, path);
        QFETCH(bool, withIds);
        QFETCH(int, requestId);
        QFETCH(QStringList, changes);
        installPlaylistRoutes(*cloud, 7);
        QJsonObject data = item(3, opType);
        data["playListNo"] = 7;
        QScopedPointer<OptionPopup> popup(load(data));
        popup->show();
        QStringList seen;
        Linker *linker = Linker::getInstance();
        // The popup is the context object of these connections, so they end with it; the Linker is
        // a singleton and outlives the test.
        connect(linker, &Linker::signal_myPlaylistChanged, popup.data(), [&seen] { seen << "myPlaylist"; });
        connect(linker, &Linker::signal_myPlaylistTrackChanged, popup.data(), [&seen] { seen << "myPlaylistTrack"; });
        connect(linker, &Linker::signal_favoriteTrackChanged, popup.data(), [&seen] { seen << "favoriteTrack"; });
        RequestIdSpy spy(popup.data());

        PopupProbe::action(popup.data(), "Delete")->trigger();
        spy.capture();
        // The popup closes when the entry is chosen and does not wait for the cloud's answer.
        QVERIFY(!popup->isVisible());
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, path));
        QJsonObject expected{{"local_ip", device->ip()}, {"mac_address", "FAKE-0001"}};
        if (withIds)
            expected.insert("ids", QJsonArray{11, 12});
        QCOMPARE(cloud->last(FakeCloud::LegacyV3, path).json(), expected);
        // The signals follow the cloud's answer, so they are waited for. Comparing the lists
        // checks their number and order as well.
        QTRY_COMPARE(seen, changes);
        QCOMPARE(spy.ids(), QList<int>{requestId});
    }
};

LIRK_TEST(TestOptionPopupPlay)
LIRK_TEST(TestOptionPopupMenu)
LIRK_TEST(TestOptionPopupRating)

#include "tst_optionpopup.moc"
