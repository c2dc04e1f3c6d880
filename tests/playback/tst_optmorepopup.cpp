// The item more menu of the service pages: the entries of each item kind,
// the reported choice, the TIDAL favourite look-up, the header and where it
// opens.
#include "testregistry.h"

#include "core/global.h"
#include "fakehttpserver.h"
#include "playback/optmorepopup.h"
#include "popupprobe.h"
#include "testscreen.h"
#include "widget/starpointwidget.h"

#include <QCursor>
#include <QtTest>

namespace {

using M = OptMorePopup;

// Expected queue entries for album and playlist kinds. Tests compare the whole list, so wording
// and order both count.
const QStringList ALBUM_QUEUE{"Add to end of Queue", "Empty Play Queue and Add a song",
                              "Add Next to be queued up after the current song"};
// Expected queue entries for track kinds. The first text ends in a space, and the comparison is
// exact, so trimming it here would fail every track row.
const QStringList TRACK_QUEUE{"Add a song to end of Queue ",
                              "Empty Play Queue and Add a song",
                              "To start a Play Queue, add a track",
                              "Add Next to be queued up after the current song",
                              "Play from here",
                              "Empty Play Queue and Play from here",
                              "Add to end of Queue from here"};

// Builds the header data shared by the tests. The default key "123" is text, while the favourites
// reply below lists 123 as a number. No image address is set, which the cover check in
// headerAndStarRow() relies on.
M::HeaderData header(const QString &p_pk = "123", bool p_flagStar = false)
{
    M::HeaderData data;
    data.main_title = "Blue Train";
    data.sub_title = "John Coltrane";
    data.data_pk = p_pk;
    data.flagProcStar = p_flagStar;
    return data;
}

// Lists every action in menu order and marks the invisible ones, so one list comparison covers
// wording, order and visibility.
QStringList allTexts(const QMenu *p_menu)
{
    QStringList texts;
    for (const QAction *action : p_menu->actions())
        texts << action->text() + (action->isVisible() ? "" : " (hidden)");
    return texts;
}

} // namespace

class TestOptMorePopup : public QObject {
    Q_OBJECT
private:
    // One server stands in for TIDAL in all tests of this class; initTestCase() points the global
    // API address at it.
    FakeHttpServer tidal;

private slots:
    void initTestCase()
    {
        // The screen is larger than the window area set in init(), so the window's edges are what
        // limit the popup position.
        TestScreen::setPrimaryGeometry(QRect(0, 0, 1920, 1200));
        QVERIFY(tidal.listen());
        // The address is read only after listen() has succeeded. User id 77 and the token set
        // below come back in the request path and the Authorization header that later tests
        // expect.
        global.tidal_api2 = tidal.baseUrl() + "/v1";
        global.user_forTidal.setSessionInfo("session-1", "US", 77, "member@example.invalid", false);
        global.user_forTidal.accessToken = "tidal-token";
    }

    // Qt Test runs this before every test function and every data row, so request counts start
    // again from zero for each row.
    void init()
    {
        tidal.clearRequests();
        // The order is width, height, x, y: the window spans x from 100 to 1100 and y from 50 to
        // 850.
        global.windowGeometry = {1000, 800, 100, 50};
    }

    // "(hidden)" marks an entry that is in the menu but not visible. With noFavorite set, both
    // favourites entries are absent rather than hidden.
    void entriesOfTheItemKinds_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("noFavorite");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("queue");
        QTest::newRow("TIDAL track")
            << int(M::Tidal_Track) << false
            << QStringList{"Play Now", "Add Playlist", "Add to a Playlist", "Add to Favorites",
                           "Delete Favorites (hidden)", "Go to Album", "Go to Artist"}
            << TRACK_QUEUE;
        QTest::newRow("TIDAL track without favourites")
            << int(M::Tidal_Track) << true
            << QStringList{"Play Now", "Add Playlist", "Add to a Playlist", "Go to Album", "Go to Artist"}
            << TRACK_QUEUE;
        QTest::newRow("TIDAL own playlist") << int(M::Tidal_Playlist_Created) << false
                                            << QStringList{"Play Now", "Add Playlist", "Edit", "Delete"}
                                            << ALBUM_QUEUE;
        QTest::newRow("Qobuz album") << int(M::Qobuz_Album) << false
                                     << QStringList{"Play Now", "Add Playlist", "Add to Favorites",
                                                    "Delete Favorites (hidden)", "Go to Artist"}
                                     << ALBUM_QUEUE;
        QTest::newRow("Bugs track with video")
            << int(M::Bugs_Track_withVideo) << false
            << QStringList{"Play Now", "Add Playlist", "Go to Album", "Go to Artist", "Go to Video"} << TRACK_QUEUE;
        QTest::newRow("Bugs artist") << int(M::Bugs_Artist) << false << QStringList{"Go to Artist"} << QStringList();
        QTest::newRow("music album") << int(M::Music_Album) << false << QStringList() << QStringList();
    }
    void entriesOfTheItemKinds()
    {
        QFETCH(int, mode);
        QFETCH(bool, noFavorite);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, queue);
        M popup;
        popup.setMenuData(M::PopupMenuMode(mode), header(), 4, 2, noFavorite);
        QMenu *menu = PopupProbe::menu(&popup);
        // Compared before any waiting for the server, so the favourites pair is seen in its
        // starting state: add shown, delete hidden.
        QCOMPARE(allTexts(menu), entries);
        QMenu *sub = PopupProbe::subMenu(&popup);
        // A kind without a queue submenu counts as an empty list, which is what the artist and
        // music album rows expect.
        QCOMPARE(sub ? allTexts(sub) : QStringList(), queue);
        // Only the TIDAL kinds with favourites ask TIDAL.
        const bool flagAsks = mode == M::Tidal_Track && !noFavorite;
        // An expected request can be waited for, but a missing one can only be given time to show
        // up, hence the fixed 50 ms. The count afterwards also catches a second request. Qobuz
        // albums have favourites entries too, yet must not ask TIDAL.
        if (flagAsks)
            QVERIFY(tidal.waitFor("/v1/users/77/favorites/ids"));
        else
            QTest::qWait(50);
        QCOMPARE(tidal.count("/v1/users/77/favorites/ids"), flagAsks ? 1 : 0);
    }

    void choiceIsReportedAndClosesThePopup()
    {
        QWidget page;
        // The page owns the popup. It is read again after the choice, so closing must leave the
        // object alive at least until then.
        auto *popup = new M(&page);
        QList<QVariantList> chosen;
        connect(popup, &M::signal_menuClicked, &page,
                [&chosen](M::ClickMode p_mode, int p_index, int p_section) {
                    chosen << QVariantList{int(p_mode), p_index, p_section};
                });
        popup->setMenuData(M::Bugs_Track, header(), 4, 2, false);
        // This point has room to the right and below inside the window, so the popup opens exactly
        // at the pointer.
        QCursor::setPos(300, 200);
        popup->showPopup_atCursor();
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->pos(), QPoint(300, 200));

        PopupProbe::action(popup, "Empty Play Queue and Play from here")->trigger();
        // The signal must arrive once, carrying the 4 and 2 given to setMenuData() as index and
        // section.
        QCOMPARE(chosen, (QList<QVariantList>{{int(M::SubMenu_Play_FromHere_procEmpty), 4, 2}}));
        QVERIFY(!popup->isVisible());
    }

    // The rows cover a numeric id matched by a text key, a text id, a near miss (555 against 556),
    // and 123, which is listed under ALBUM but asked for as a video.
    void tidalFavouriteDecidesThePair_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("pk");
        QTest::addColumn<bool>("favourite");
        QTest::newRow("album id as number, key as text") << int(M::Tidal_Album) << "123" << true;
        QTest::newRow("playlist uuid") << int(M::Tidal_Playlist) << "uuid-9" << true;
        QTest::newRow("track not among them") << int(M::Tidal_Track) << "555" << false;
        QTest::newRow("id only in another kind") << int(M::Tidal_Video) << "123" << false;
    }
    void tidalFavouriteDecidesThePair()
    {
        QFETCH(int, mode);
        QFETCH(QString, pk);
        QFETCH(bool, favourite);
        // The route must be in place before setMenuData(), which starts the look-up.
        tidal.route("/v1/users/77/favorites/ids",
                    FakeHttpServer::Reply::json(QJsonObject{{"ALBUM", QJsonArray{7, 123}},
                                                            {"TRACK", QJsonArray{556}},
                                                            {"PLAYLIST", QJsonArray{"uuid-9"}},
                                                            {"VIDEO", QJsonArray{}}}));
        M popup;
        popup.setMenuData(M::PopupMenuMode(mode), header(pk), 0, 0, false);
        QVERIFY(tidal.waitFor("/v1/users/77/favorites/ids"));
        QCOMPARE(tidal.last().header("Authorization"), QByteArray("Bearer tidal-token"));
        QAction *add = nullptr;
        QAction *remove = nullptr;
        for (QAction *action : PopupProbe::menu(&popup)->actions()) {
            if (action->text() == "Add to Favorites")
                add = action;
            if (action->text() == "Delete Favorites")
                remove = action;
        }
        QVERIFY(add && remove);
        // waitFor() only shows that the request reached the server; the popup handles the reply
        // later, so the visibility is polled.
        QTRY_COMPARE(remove->isVisible(), favourite);
        QCOMPARE(add->isVisible(), !favourite);
    }

    void failedLookupKeepsAddOffered()
    {
        tidal.route("/v1/users/77/favorites/ids", FakeHttpServer::Reply::withStatus(401));
        M popup;
        popup.setMenuData(M::Tidal_Album, header(), 0, 0, false);
        QVERIFY(tidal.waitFor("/v1/users/77/favorites/ids"));
        // Gives the 401 reply time to be handled before checking that the entries have not
        // switched.
        QTest::qWait(50);
        QCOMPARE(PopupProbe::texts(PopupProbe::menu(&popup)).contains("Add to Favorites"), true);
        QCOMPARE(PopupProbe::texts(PopupProbe::menu(&popup)).contains("Delete Favorites"), false);
    }

    void headerAndStarRow()
    {
        M withStars;
        withStars.setMenuData(M::Qobuz_Track, header("1", true), 0, 0, true);
        M withoutStars;
        withoutStars.setMenuData(M::Qobuz_Track, header("1", false), 0, 0, true);

        auto *stars = withStars.findChild<StarPointWidget *>();
        // The popups are never shown here, so isVisible() would be false either way; isVisibleTo()
        // tells whether the row would appear with its popup.
        QVERIFY(stars->isVisibleTo(&withStars));
        QVERIFY(!withoutStars.findChild<StarPointWidget *>()->isVisibleTo(&withoutStars));
        QCOMPARE(withStars.sizeHint().height() - withoutStars.sizeHint().height(), 40);

        // A click the star service accepts shows its rating.
        QList<ClickableLabel *> labels = stars->findChildren<ClickableLabel *>();
        QCOMPARE(PopupProbe::litStars(&withStars), 0);
        // Index 3 is the fourth star, so four stars must be lit.
        QTest::mouseClick(labels.at(3), Qt::LeftButton);
        QCOMPARE(PopupProbe::litStars(&withStars), 4);

        // The title labels are picked out by their width of 190, and the cover below by its 60 by
        // 60 size; changing those sizes in the popup breaks these searches.
        QStringList texts;
        for (QLabel *label : withStars.findChildren<QLabel *>())
            if (label->width() == 190)
                texts << label->text();
        QCOMPARE(texts, (QStringList{"Blue Train", "John Coltrane"}));
        // No image address: the default cover.
        QLabel *cover = nullptr;
        for (QLabel *label : withStars.findChildren<QLabel *>())
            if (label->size() == QSize(60, 60))
                cover = label;
        QCOMPARE(PopupProbe::imageOf(cover->pixmap(Qt::ReturnByValue)),
                 PopupProbe::imageOf(UiUtil::loadPixmap(":/images/def_mus_60.png")));
    }

    void opensInsideTheWindow()
    {
        M popup;
        popup.setMenuData(M::Tidal_Track, header(), 0, 0, true);
        const QPoint pointer(1100 - 100, 850 - 20); // 100 px from the right edge, 20 px from the bottom
        QCursor::setPos(pointer);
        popup.showPopup_atCursor();
        const QSize size = popup.size();
        // The popup must be too large for the space right of and below the pointer, otherwise
        // neither shift would be needed.
        QVERIFY(size.width() > 100 && size.height() > 20);
        // Horizontally the popup flips to the left of the pointer; vertically it moves up to end
        // 10 px above the window's bottom edge. With the pointer at (1000, 830), a popup of 200 by
        // 300 would open at (800, 540).
        QCOMPARE(popup.pos(), QPoint(pointer.x() - size.width(), 850 - 10 - size.height()));
    }
};

LIRK_TEST(TestOptMorePopup)

#include "tst_optmorepopup.moc"
