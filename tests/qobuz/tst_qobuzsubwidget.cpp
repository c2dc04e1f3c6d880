// The Qobuz page base on a small test page: the login-required toast, the
// login panel and dialog, the add-to-playlist flow with its outcome, and
// the play objects' refusals as toasts.
#include "dialoghook.h"
#include "fakedeviceqobuz.h"
#include "fakeqobuzcatalogue.h"
#include "qobuzfixture.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/filedownloader.h"
#include "core/global.h"
#include "home/maincontentparts.h"
#include "qobuz/abstractqobuzsubwidget.h"
#include "qobuz/convertdata.h"
#include "qobuz/proccommon.h"
#include "qobuz/proclirkplay_withqobuz.h"
#include "widget/nodata_widget.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The smallest page on the base; it notes the favourite toggles Qobuz accepted.
class QobuzTestPage : public qobuz::AbstractQobuzSubWidget {
public:
    QobuzTestPage()
        : qobuz::AbstractQobuzSubWidget(VerticalScroll)
    {
    }
    // Entries have the form "type:id", for instance "album:0123456789012", in the order the base
    // reports them. The list stays empty as long as the base has reported no toggle.
    QStringList toggled;

protected:
    void proc_favoriteToggled(const QString &p_type, const QString &p_id, const QJsonObject &) override
    {
        toggled << p_type + ":" + p_id;
    }
};

// Drives the page by calling its methods directly and reads the outcome from the toasts on the
// page, the requests received by the fake Qobuz server and the fake device, and what the page
// recorded or signalled. Replies come in through the event loop, so a test waits for the request
// or polls with the QTRY macros before it compares.
class TestQobuzSubWidget : public QObject {
    Q_OBJECT
private:
    // Declared before the page, so the page is destroyed first and the servers it talks to outlast
    // it. The cleanup slot keeps the same order.
    QobuzFixture fx;
    std::unique_ptr<QobuzTestPage> page;

private slots:
    void init()
    {
        QVERIFY(fx.start());
        FakeQobuzCatalogue::install(fx.qobuz(), QobuzFixture::userId);
        page = std::make_unique<QobuzTestPage>();
        page->resize(1000, 700);
        page->show();
    }
    void cleanup()
    {
        DialogHook::reset();
        page.reset();
        fx.stop();
    }

    void loginRequiredToast()
    {
        QVERIFY(!page->is_qobuz_logined());
        page->showNeededLoginQobuz();
        // The spaces on both sides belong to the text. Comparing the whole list also proves that
        // one call gives exactly one toast.
        QTRY_COMPARE(ToastProbe::texts(page.get()), QStringList{"     QOBUZ account login required.     "});
        fx.login();
        QVERIFY(page->is_qobuz_logined());
    }

    void loginPanelOpensTheDialog()
    {
        fx.qobuz().setAccount("a@x.org", "right", 5, "tok");
        QWidget *panel = page->createWidget_loginNeeded();
        panel->setParent(page.get());
        // The answer is queued before the click, because the dialog opens and closes inside
        // click() and the lines after it already expect the finished login.
        DialogHook::answerNext([](QDialog *p_dialog) {
            // The fields are told apart by echo mode: the masked one gets the password, the other
            // the account name. Both have to match the account given to the fake server above.
            for (QLineEdit *field : p_dialog->findChildren<QLineEdit *>())
                field->setText(field->echoMode() == QLineEdit::Password ? "right" : "a@x.org");
            p_dialog->findChild<QPushButton *>("btn_login")->click();
        });
        panel->findChild<QPushButton *>("btn_qobuzLogin")->click();
        // Zero pending answers proves that a dialog did open and took the queued one.
        QCOMPARE(DialogHook::pending(), 0);
        QVERIFY(global.user_forQobuz.isLogined());
        QTRY_VERIFY(ToastProbe::texts(page.get()).contains("QOBUZ service login was successful."));
    }

    void addToPlaylistOutcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << 200 << "Added to playlist.";
        QTest::newRow("refused") << 500 << "Could not add to the playlist.";
    }
    void addToPlaylistOutcome()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        fx.login();
        if (status != 200)
            FakeQobuzCatalogue::setStatus(fx.qobuz(), "/playlist/addTracks", status);
        page->slot_add_choosePlaylist_forTrack("55", 9);
        // Waiting for the request first separates a request that was not sent from one whose
        // outcome was not told.
        QVERIFY(fx.qobuz().waitFor("/playlist/addTracks"));
        QTRY_COMPARE(ToastProbe::texts(page.get()), QStringList{toast});
    }

    // The album key stays text from the chooser to the add chain.
    void albumThroughTheChooser()
    {
        fx.login();
        DialogHook::answerNext([](QDialog *p_dialog) {
            auto *list = p_dialog->findChild<QListWidget *>();
            // The list is filled after the dialog has opened, so row 0 may not exist yet. A
            // timeout here returns from the lambda, not from the test.
            QTRY_VERIFY(list->count() > 0);
            QMetaObject::invokeMethod(p_dialog, "slot_clickedItem_inList", Q_ARG(int, 0));
        });
        // The leading zero matters: passed through a number, the key would become 123456789012,
        // the tracks would be asked for under another path, and the first wait below would time
        // out.
        page->showDialog_choosePlaylist(QString("0123456789012"), qobuz::Dialog_ChoosePlaylist_forQobuz::Album);
        QVERIFY(fx.qobuz().waitFor("/albums/0123456789012/tracks"));
        QVERIFY(fx.qobuz().waitFor("/playlist/addTracks"));
        QCOMPARE(fx.qobuz().requests("/playlist/addTracks").first().form().queryItemValue("playlist_id"),
                 QString("1"));
        QTRY_COMPARE(ToastProbe::texts(page.get()), QStringList{"Added to playlist."});
    }

    void tileBuildersShowNoDataOnce()
    {
        QWidget box;
        auto *layout = new QHBoxLayout(&box);
        // An empty batch at offset 0 means there is nothing to show, so the placeholder goes in.
        // The same empty batch at offset 5 adds nothing, and the layout stays at one item.
        page->createItems_album({}, tidal::AbstractItem::Square_200x200, layout, 0, 1);
        QCOMPARE(layout->count(), 1);
        auto *noData = qobject_cast<NoData_Widget *>(layout->itemAt(0)->widget());
        QVERIFY(noData);
        QCOMPARE(noData->height(), 60);
        page->createItems_album({}, tidal::AbstractItem::Square_200x200, layout, 5, 1);
        QCOMPARE(layout->count(), 1);
        qobuz::AlbumItemData album;
        album.id = "0123456789012";
        // Two tiles join the placeholder, which gives 1 + 2 = 3 items. Offset 5 numbers them 5 and
        // 6, so the tile made last reports 6.
        page->createItems_album({album, album}, tidal::AbstractItem::Square_200x200, layout, 5, 1);
        QCOMPARE(layout->count(), 3);
        QCOMPARE(box.findChildren<tidal::AbstractItem *>().last()->getIndex(), 6);
    }

    void trackRowsFetchTheirCovers()
    {
        QList<qobuz::TrackItemData> tracks;
        for (int i = 0; i < 5; ++i) {
            qobuz::TrackItemData track;
            track.id = i + 1;
            track.album_image_thumbnail = fx.qobuz().coverUrl(QString("t%1").arg(i), Qt::red);
            tracks << track;
        }
        QListWidget list;
        // Five rows from offset 10 get the indices 10 to 14. Each row's downloader is a child of
        // the page and carries that index as a property; the order of the children does not
        // matter, hence the sort below.
        page->fillListWidget_tracks(tracks, &list, 10, 1, true);
        QCOMPARE(list.height(), 1050);
        QCOMPARE(list.count(), 5);
        QList<int> indices;
        for (FileDownloader *downloader : page->findChildren<FileDownloader *>())
            indices << downloader->property("index").toInt();
        std::sort(indices.begin(), indices.end());
        QCOMPARE(indices, (QList<int>{10, 11, 12, 13, 14}));
        page->fillListWidget_tracks({}, &list, 15, 1, true);
        QVERIFY(!list.isHidden());
    }

    void loggedOutClicksSendNothing()
    {
        qobuz::AlbumItemData album;
        album.id = "0123456789012";
        page->proc_clicked_itemAlbum({album}, tidal::AbstractItem::PlayBtn, 0, 1);
        page->proc_clicked_trackInList({qobuz::TrackItemData()}, QJsonArray{QJsonObject{{"id", 1}}},
                                       tidal::AbstractTidalTrackDelegate::AllBox, 0, 1);
        page->proc_optMore_albumInList({album}, 0, OptMoreTypes::Play_RightNow);
        // How many toasts the three calls raise is left open: the test waits for the first and
        // then checks the text of those present.
        QTRY_VERIFY(!ToastProbe::texts(page.get()).isEmpty());
        for (const QString &text : ToastProbe::texts(page.get()))
            QCOMPARE(text, QString("     QOBUZ account login required.     "));
        // The absence of a request cannot be waited for, so a late one gets 200 ms to turn up
        // before both counts are compared with zero.
        QTest::qWait(200);
        QCOMPARE(fx.qobuz().server().requests().size(), 0);
        QCOMPARE(fx.device().requests("qobuz_set_queue").size(), 0);
    }

    void rowClicksAndMenus()
    {
        fx.login();
        struct Opened {
            int mode;
            QString key;
            int index;
            int section;
        };
        QList<Opened> opened;
        // Notes what the popup was asked to show instead of opening one. The lambda refers to a
        // local list, so it must not be called after this function has returned.
        OptMoreTypes::setPopupOpener([&opened](QWidget *, OptMoreTypes::PopupMenuMode p_mode,
                                               OptMoreTypes::HeaderData p_header, int p_index, int p_section, bool,
                                               OptMoreTypes::ClickHandler) {
            opened.append({int(p_mode), p_header.data_pk, p_index, p_section});
        });
        const QJsonArray tracks = FakeQobuzCatalogue::items(FakeQobuzCatalogue::Kind::Track, 1, 3);
        QList<qobuz::TrackItemData> records;
        // Built from the same JSON objects as the array, so an index means the same track in both
        // arguments of the calls below.
        for (const QJsonValue &track : tracks)
            records << qobuz::ConvertData::make_trackData_fromQobuzJsonObj(track.toObject());
        page->proc_clicked_trackInList(records, tracks, tidal::AbstractTidalTrackDelegate::AllBox, 1, 1);
        QVERIFY(fx.device().waitFor("qobuz_set_queue"));
        // Row 1 was clicked, so the queue starts with the second track, id 2. Comparing as
        // QJsonValue also demands a number, not text.
        QCOMPARE(fx.device().last("qobuz_set_queue").json().value("tracks").toArray().first().toObject().value("id"),
                 QJsonValue(2));

        qobuz::AlbumItemData album;
        album.id = "0123456789012";
        page->proc_clicked_albumInList({album, album}, tidal::AbstractTidalTrackDelegate::MoreBtn, 1, 4);
        // Called before the comparisons, because a failing QCOMPARE returns at once and would skip
        // it.
        MainContentParts::install();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().mode, int(OptMoreTypes::Qobuz_Album));
        QCOMPARE(opened.first().key, QString("0123456789012"));
        QCOMPARE(opened.first().index, 1);
        QCOMPARE(opened.first().section, 4);

        // Nothing to go to: no page is asked for.
        QSignalSpy moves(page.get(), &common::AbstractCommonSubWidget::signal_clickedMovePage);
        qobuz::TrackItemData noAlbum;
        page->proc_optMore_trackInList({noAlbum}, QJsonArray{QJsonObject()}, 0, OptMoreTypes::Go_Album);
        qobuz::AlbumItemData noArtist;
        page->proc_optMore_album(noArtist, OptMoreTypes::Go_Artist);
        QCOMPARE(moves.size(), 0);
        // The same action on a track that does have an album emits one move, which names the page
        // and the album of record 0.
        page->proc_optMore_trackInList(records, tracks, 0, OptMoreTypes::Go_Album);
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.first().first().toJsonObject().value("pageCode").toString(), QString("Q_ALBUM_DETAIL"));
        QCOMPARE(moves.first().first().toJsonObject().value("id").toString(), FakeQobuzCatalogue::albumId(1));
    }

    void headerFavouriteWaitsForQobuz_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("accepted") << 200;
        QTest::newRow("refused") << 500;
    }
    void headerFavouriteWaitsForQobuz()
    {
        QFETCH(int, status);
        fx.login();
        if (status != 200)
            FakeQobuzCatalogue::setStatus(fx.qobuz(), "/favorite/toggle", status);
        page->proc_detailInfo_album("0123456789012", QJsonArray(), 1, AbstractImageDetailInfo_forQobuz::Favorite_toAdd);
        QVERIFY(fx.qobuz().waitFor("/favorite/toggle"));
        const FakeHttpServer::Request sent = fx.qobuz().requests("/favorite/toggle").first();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.form().queryItemValue("item_id"), QString("0123456789012"));
        QCOMPARE(sent.form().queryItemValue("type"), QString("album"));
        if (status == 200) {
            QTRY_COMPARE(page->toggled, QStringList{"album:0123456789012"});
        } else {
            QTRY_COMPARE(ToastProbe::texts(page.get()), QStringList{"The favourite could not be changed."});
            // The toast shows that the refusal has been handled, so an empty list is conclusive
            // here: the click alone reports no toggle.
            QVERIFY(page->toggled.isEmpty());
        }
    }

    void headerPlaysAll()
    {
        fx.login();
        page->proc_detailInfo_album("0123456789012", FakeQobuzCatalogue::items(FakeQobuzCatalogue::Kind::Track, 1, 4),
                                    1, AbstractImageDetailInfo_forQobuz::PlayShuffle);
        QVERIFY(fx.device().waitFor("qobuz_set_queue"));
        const QJsonObject body = fx.device().last("qobuz_set_queue").json();
        QCOMPARE(body.value("tracks").toArray().size(), 4);
        // The shuffle goes out as the number 1. For a JSON boolean toInt() would return 0 and the
        // comparison would fail.
        QCOMPARE(body.value("shuffle").toInt(), 1);
    }

    void playRefusalsBecomeToasts()
    {
        fx.login();
        setQobuzSleep(fx.device(), true);
        auto *play = new qobuz::ProcLirkPlay_withQobuz(page.get());
        // The play object reports a refusal by signal, and the page's slot turns it into the
        // toast, so the connection has to stand before the request. The object is a child of the
        // page and is deleted with it.
        connect(play, &AbstractProcLirkPlay::signal_cannotLirkPlay, page.get(),
                &qobuz::AbstractQobuzSubWidget::slot_cannotLirkPlay);
        play->requestPlay_tracks(FakeQobuzCatalogue::items(FakeQobuzCatalogue::Kind::Track, 1, 2), 0,
                                 OptMoreTypes::Play_RightNow, AbstractProcLirkPlay::JustPlay);
        QTRY_COMPARE(ToastProbe::texts(page.get()), QStringList{"Please turn on the power."});
    }
};

LIRK_TEST(TestQobuzSubWidget)

#include "tst_qobuzsubwidget.moc"
