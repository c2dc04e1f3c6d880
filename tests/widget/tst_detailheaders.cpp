// The detail headers of the service pages: what each record shows, which
// buttons an item's ownership and favourite state leave, and the cover.
#include "service/records/bugs/albumitemdata.h"
#include "service/records/bugs/artistitemdata.h"
#include "service/records/bugs/pd_albumitemdata.h"
#include "service/records/bugs/trackitemdata.h"
#include "fakehttpserver.h"
#include "fakepng.h"
#include "service/records/qobuz/albumitemdata.h"
#include "service/records/qobuz/artistitemdata.h"
#include "service/records/qobuz/playlistitemdata.h"
#include "testregistry.h"
#include "service/records/tidal/albumitemdata.h"
#include "service/records/tidal/artistitemdata.h"
#include "service/records/tidal/playlistitemdata.h"
#include "widget/albumimagedetailinfo.h"
#include "widget/artistimagedetailinfo.h"
#include "widget/elidedlabel.h"
#include "widget/pdalbumimagedetailinfo.h"
#include "widget/playlistimagedetailinfo.h"
#include "widget/playlistimagedetailinfo_forqobuz.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

namespace {

// Upper half p_top, lower half p_bottom.
QImage twoBands(int p_width, int p_height, Qt::GlobalColor p_top, Qt::GlobalColor p_bottom)
{
    // The whole image takes the lower colour first and the upper half is painted over it, so an
    // odd height leaves the extra row to the bottom. The painter is a temporary that ends with its
    // statement, before the image is returned.
    QImage image(p_width, p_height, QImage::Format_RGB32);
    image.fill(p_bottom);
    QPainter(&image).fillRect(0, 0, p_width, p_height / 2, p_top);
    return image;
}

// Left half p_left, right half p_right.
QImage twoColumns(int p_width, int p_height, Qt::GlobalColor p_left, Qt::GlobalColor p_right)
{
    QImage image(p_width, p_height, QImage::Format_RGB32);
    image.fill(p_right);
    // The width is halved in whole pixels: 300 wide gives columns 0 to 149 the left colour and 150
    // to 299 the right one.
    QPainter(&image).fillRect(0, 0, p_width / 2, p_height, p_left);
    return image;
}

// Finds the cover by its fixed size rather than by a name: minimum and maximum size must both
// equal p_size. Gives nullptr when no label matches, so a changed cover size shows up here first.
QLabel *coverLabel(QWidget *p_header, const QSize &p_size)
{
    for (QLabel *label : p_header->findChildren<QLabel *>())
        if (label->minimumSize() == p_size && label->maximumSize() == p_size)
            return label;
    return nullptr;
}

// Takes a copy of what the cover label holds now, so an earlier result can be compared with a
// later one. A missing label gives a null image. The default size fits the album and artist
// headers; the Qobuz playlist header needs 384 by 186.
QImage headerCoverImage(QWidget *p_header, const QSize &p_size = QSize(300, 300))
{
    QLabel *label = coverLabel(p_header, p_size);
    return label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

QPushButton *button(QWidget *p_header, const char *p_name)
{
    return p_header->findChild<QPushButton *>(p_name);
}

// Object names of the header's image buttons not explicitly hidden.
QStringList shownButtons(QWidget *p_header)
{
    QStringList names;
    // The fixed order of these names is the order the tests expect in their lists. Each name is
    // looked up and used without a check, so a header passed here must own all four buttons.
    // isHidden() is asked because isVisible() would be false for children of a header that was
    // never shown.
    for (const char *name : {"btn_addCollect", "btn_fav_toAdd", "btn_fav_toDelete", "btn_more"})
        if (!button(p_header, name)->isHidden())
            names << name;
    return names;
}

// The whole text must match, and hidden labels are found too, so a hit proves the text was set but
// not that it can be seen.
QLabel *labelWithText(QWidget *p_header, const QString &p_text)
{
    for (QLabel *label : p_header->findChildren<QLabel *>())
        if (label->text() == p_text)
            return label;
    return nullptr;
}

// Each channel may be off by up to 7, which leaves room for scaling: against a pure red of 255, a
// pixel with 248 still matches and one with 247 does not.
bool sameColour(QRgb p_pixel, Qt::GlobalColor p_colour)
{
    const QColor want(p_colour);
    return qAbs(qRed(p_pixel) - want.red()) < 8 && qAbs(qGreen(p_pixel) - want.green()) < 8
        && qAbs(qBlue(p_pixel) - want.blue()) < 8;
}

bugs::TrackItemData trackOfLength(const QString &p_len)
{
    bugs::TrackItemData track;
    track.len = p_len;
    return track;
}

// The owner name and the description are fixed because tests look for them in the header.
// p_flagMine is what separates the user's own playlist, which loses its description and favourite
// buttons, from someone else's.
qobuz::PlaylistItemData qobuzPlaylist(const QString &p_id, bool p_flagMine)
{
    qobuz::PlaylistItemData data;
    data.id = p_id;
    data.title = "Evening";
    data.ownerName = "Owner";
    data.description = "Calm pieces";
    data.flagCreatedByUser = p_flagMine;
    return data;
}

} // namespace

// Behaviour the headers have in common, tried mostly on an album header: markup in texts, the
// width of the description, the click signals and the change between play buttons and lock notice.
class TestDetailHeaderBase : public QObject {
    Q_OBJECT
private slots:
    void stripsMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("square tags") << "[b]x[/b]" << "x";
        QTest::newRow("html tags") << "<p>Born <i>1970</i></p>" << "Born 1970";
        QTest::newRow("plain") << "plain text" << "plain text";
        // A tag goes as a whole, attributes included, while the text between and after the tags
        // stays.
        QTest::newRow("attributes") << "[a href=\"u\"]link[/a] end" << "link end";
    }
    void stripsMarkup()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(AbstractImageDetailInfo::stripHtmlTags(text), expected);
    }

    // The description takes what the header's width leaves: 1000 gives 650 and 1200 gives 850, so
    // 350 are kept for the rest. The Qobuz playlist header keeps 434 and gives 566; the 84 more
    // match its cover, which is 384 wide instead of 300.
    void descriptionFollowsHeaderWidth()
    {
        AlbumImageDetailInfo album;
        album.resize(1000, 400);
        album.setDescription("about");
        auto *description = album.findChild<ElidedLabel *>();
        QCOMPARE(description->width(), 650);
        QCOMPARE(description->height(), 66);
        // A hidden widget gets its resize event only once it is shown, so the header has to be on
        // screen before the second resize can move the description.
        album.show();
        QVERIFY(QTest::qWaitForWindowExposed(&album));
        album.resize(1200, 400);
        QTRY_COMPARE(description->width(), 850);

        PlaylistImageDetailInfo_forQobuz playlist;
        playlist.resize(1000, 400);
        playlist.setDescription("about");
        QCOMPARE(playlist.findChild<ElidedLabel *>()->width(), 566);
    }

    // A click does no more than send its mode. The two favourite buttons change places when
    // setFavorite() is called, so whoever handles the signal has to call back with the result.
    void clicksReportModesAndWaitForTheAnswer()
    {
        AlbumImageDetailInfo album;
        album.initView();
        QSignalSpy clicked(&album, &AbstractImageDetailInfo::signal_clicked);
        QTest::mouseClick(button(&album, "btn_fav_toAdd"), Qt::LeftButton);
        QTest::mouseClick(button(&album, "btn_more"), Qt::LeftButton);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(0).first().value<AbstractImageDetailInfo::BtnClickMode>(),
                 AbstractImageDetailInfo::Favorite_toAdd);
        QCOMPARE(clicked.at(1).first().value<AbstractImageDetailInfo::BtnClickMode>(), AbstractImageDetailInfo::More);
        // The favourite shows only once the page reports it accepted.
        QVERIFY(shownButtons(&album).contains("btn_fav_toAdd"));
        album.setFavorite(true);
        QVERIFY(shownButtons(&album).contains("btn_fav_toDelete"));
        QVERIFY(!shownButtons(&album).contains("btn_fav_toAdd"));
    }

    void playRowsAndLockNotice()
    {
        AlbumImageDetailInfo album;
        QSignalSpy clicked(&album, &AbstractImageDetailInfo::signal_clicked);
        QPushButton *playAll = nullptr;
        QPushButton *shuffle = nullptr;
        // The play buttons are told apart by their text, so a new wording has to be changed here
        // as well. Both pointers stay null without a match and are checked before the clicks use
        // them.
        for (QPushButton *b : album.findChildren<QPushButton *>()) {
            if (b->text() == "Play all")
                playAll = b;
            if (b->text() == "Shuffle play")
                shuffle = b;
        }
        QVERIFY(playAll && shuffle);
        QTest::mouseClick(playAll, Qt::LeftButton);
        QTest::mouseClick(shuffle, Qt::LeftButton);
        QCOMPARE(clicked.at(0).first().value<AbstractImageDetailInfo::BtnClickMode>(), AbstractImageDetailInfo::PlayAll);
        QCOMPARE(clicked.at(1).first().value<AbstractImageDetailInfo::BtnClickMode>(),
                 AbstractImageDetailInfo::PlayShuffle);

        QLabel *notice = labelWithText(&album, "This album cannot be played at the request of the rights holder.");
        QVERIFY(notice);
        // setPossiblePlay() swaps two whole rows, so the parents of the button and of the notice
        // are checked and not the widgets themselves: isHidden() on a child stays false when just
        // its parent was hidden.
        QWidget *playRow = playAll->parentWidget();
        QWidget *lockRow = notice->parentWidget();
        QVERIFY(!playRow->isHidden() && lockRow->isHidden());
        album.setPossiblePlay(false);
        QVERIFY(playRow->isHidden() && !lockRow->isHidden());
        album.setPossiblePlay(true);
        QVERIFY(!playRow->isHidden() && lockRow->isHidden());
    }
};

// Covers fetched from a local server into the headers. The pictures are plain bands or columns of
// colour, so single pixels tell which picture arrived and how it was scaled.
class TestDetailHeaderCover : public QObject {
    Q_OBJECT
private:
    FakeHttpServer *server = nullptr;
    QString url(const QString &p_path) const { return server->baseUrl() + p_path; }

private slots:
    // A new server for each test also starts with an empty request list, which
    // specialPictureWords() relies on when it expects no request.
    void init()
    {
        server = new FakeHttpServer(this);
        QVERIFY(server->listen());
        server->route("/wide.png", FakeHttpServer::Reply::bytes(FakePng::encoded(twoBands(640, 480, Qt::red, Qt::blue)), "image/png"));
        server->route("/green.png", FakeHttpServer::Reply::bytes(FakePng::encoded(twoBands(50, 50, Qt::green, Qt::green)), "image/png"));
        FakeHttpServer::Reply slow = FakeHttpServer::Reply::bytes(FakePng::encoded(twoBands(50, 50, Qt::red, Qt::red)), "image/png");
        // Long enough for a newer item to overtake this cover, and shorter than the 500 ms the
        // tests wait for it to turn up late.
        slow.delayMs = 300;
        server->route("/slow.png", slow);
        server->route("/broken.png", FakeHttpServer::Reply::bytes("not a picture", "image/png"));
        // The body is a red picture that would decode, so a header that looked at the body alone
        // would show it.
        server->route("/missing.png", FakeHttpServer::Reply::withStatus(404, FakePng::encoded(twoBands(50, 50, Qt::red, Qt::red))));
    }
    void cleanup() { delete server; }

    // A width of 300 makes 640 by 480 into 300 by 225, red down to about row 112 and blue below.
    // Row 260 is then row 35 of the second copy, red again; a cover stretched to 300 by 300 would
    // be blue there, so that pixel tells the two apart.
    void wideCoverKeepsItsShapeAndRepeats()
    {
        AlbumImageDetailInfo album;
        qobuz::AlbumItemData data;
        data.image_large = url("/wide.png");
        data.title = "Wide";
        album.setData_fromQobuzData(data);
        // The cover arrives some time after the fill, so the label is read again and again until
        // the red band is there.
        QTRY_VERIFY(sameColour(headerCoverImage(&album).pixel(150, 50), Qt::red));
        const QImage cover = headerCoverImage(&album);
        QCOMPARE(cover.size(), QSize(300, 300));
        // Scaled to 300 by 225: blue down to row 224, then the top again.
        QVERIFY(sameColour(cover.pixel(150, 200), Qt::blue));
        QVERIFY(sameColour(cover.pixel(150, 260), Qt::red));
    }

    void newerItemWinsOverAnOlderCover()
    {
        AlbumImageDetailInfo album;
        qobuz::AlbumItemData first;
        first.image_large = url("/slow.png");
        album.setData_fromQobuzData(first);
        // Without this wait the second item could come before the first request was sent, and no
        // older cover would be under way to lose.
        QVERIFY(server->waitFor("/slow.png"));
        qobuz::AlbumItemData second;
        second.image_large = url("/green.png");
        album.setData_fromQobuzData(second);
        QTRY_VERIFY(sameColour(headerCoverImage(&album).pixel(150, 150), Qt::green));
        // Outlasts the 300 ms delay: if the old red cover could still land, it would have replaced
        // the green one by now.
        QTest::qWait(500);
        QVERIFY(sameColour(headerCoverImage(&album).pixel(150, 150), Qt::green));

        // Emptied for the next item, the header drops the cover still on its way.
        album.setData_fromQobuzData(first);
        // The count is 2 because this path was already asked for once above; waiting for one
        // request would return at once.
        QVERIFY(server->waitFor("/slow.png", 2));
        album.initView();
        // Read straight after initView(), while the slow cover is still on its way, and compared
        // once its delay has passed.
        const QImage empty = headerCoverImage(&album);
        QTest::qWait(500);
        QCOMPARE(headerCoverImage(&album), empty);
    }

    void failedCoverKeepsThePreviousOne_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("not a picture") << "/broken.png";
        QTest::newRow("status 404") << "/missing.png";
        // An empty path stands for an address with no server behind it; the test puts in port 1 of
        // this machine.
        QTest::newRow("refused connection") << "";
    }
    void failedCoverKeepsThePreviousOne()
    {
        QFETCH(QString, path);
        AlbumImageDetailInfo album;
        album.initView();
        const QImage before = headerCoverImage(&album);
        // Two null images are equal, so without this check a header with no cover label would pass
        // the comparison below.
        QVERIFY(!before.isNull());
        qobuz::AlbumItemData data;
        data.image_large = path.isEmpty() ? QString("http://127.0.0.1:1/x.png") : url(path);
        album.setData_fromQobuzData(data);
        // Nothing is expected to change, so there is no state to poll for and the test waits a
        // fixed time.
        QTest::qWait(400);
        QCOMPARE(headerCoverImage(&album), before);
    }

    // The label is 384 wide: one square picture is narrower than that and the other is wider, and
    // the two are fitted in different ways.
    void qobuzPlaylistPictures_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("stretched");
        QTest::newRow("narrow is stretched") << 300 << true;
        QTest::newRow("wide keeps its shape") << 500 << false;
    }
    void qobuzPlaylistPictures()
    {
        QFETCH(int, width);
        QFETCH(bool, stretched);
        server->route("/square.png",
                      FakeHttpServer::Reply::bytes(FakePng::encoded(twoColumns(width, width, Qt::red, Qt::green)), "image/png"));
        PlaylistImageDetailInfo_forQobuz playlist;
        qobuz::PlaylistItemData data = qobuzPlaylist("p1", false);
        data.image = url("/square.png");
        // Taken before the fill, so that any difference from it tells the loop below that the
        // picture has been set.
        const QImage before = headerCoverImage(&playlist, QSize(384, 186));
        playlist.setData_fromQobuzData(data);
        QTRY_VERIFY(headerCoverImage(&playlist, QSize(384, 186)) != before);
        const QImage cover = headerCoverImage(&playlist, QSize(384, 186));
        // Stretched to 384 wide the left half ends at 192; kept square at
        // 186 it ends at 93.
        QCOMPARE(sameColour(cover.pixel(150, 93), Qt::red), stretched);
        // Column 150 lies between the two ends, 93 and 192, so it is red only when stretched.
        // Asking for green as well makes sure that the pixel belongs to the picture and not to an
        // empty background.
        QCOMPARE(sameColour(cover.pixel(150, 93), Qt::green), !stretched);
    }

    // A picture field may hold a fixed word in place of an address. The header then changes its
    // picture within the fill itself, so the checks follow without a wait, and the server has seen
    // no request.
    void specialPictureWords()
    {
        ArtistImageDetailInfo artist;
        const QImage empty = headerCoverImage(&artist);
        qobuz::ArtistItemData data;
        data.image_medium = "qobuz_artist";
        artist.setData_fromQobuzData(data);
        QVERIFY(headerCoverImage(&artist) != empty);
        QCOMPARE(server->requests().size(), 0);

        PlaylistImageDetailInfo_forQobuz playlist;
        const QImage emptyPlaylist = headerCoverImage(&playlist, QSize(384, 186));
        qobuz::PlaylistItemData list = qobuzPlaylist("p1", false);
        list.image = "qobuz_playlist";
        playlist.setData_fromQobuzData(list);
        QVERIFY(headerCoverImage(&playlist, QSize(384, 186)) != emptyPlaylist);
        QCOMPARE(server->requests().size(), 0);
    }
};

// How album and artist headers combine a record with the favourite ids. Ids and record may come in
// either order, and the header has to end in the same state.
class TestAlbumArtistHeaders : public QObject {
    Q_OBJECT
private slots:
    void albumShowsArtistsAndStoredFavorites()
    {
        AlbumImageDetailInfo album;
        album.initView();
        // Ids that arrive before the album change nothing yet.
        album.setMyFavoriteIds_fromQobuz({QVariant("a-2"), QVariant("a-7")});
        QVERIFY(!album.isFavorite());

        qobuz::AlbumItemData data;
        data.id = "a-7";
        data.title = "Both";
        data.list_artist_name = QStringList{"A", "B"};
        // The fill compares the new id with the list kept from before, so a-7 comes up as a
        // favourite although no ids are sent after it.
        album.setData_fromQobuzData(data);
        QVERIFY(labelWithText(&album, "Both"));
        QVERIFY(labelWithText(&album, "A,B"));
        QCOMPARE(album.getItemId(), QVariant("a-7"));
        QCOMPARE(shownButtons(&album), (QStringList{"btn_addCollect", "btn_fav_toDelete", "btn_more"}));

        // A new list replaces the old one. It no longer holds a-7, so the button to add comes
        // back.
        album.setMyFavoriteIds_fromQobuz({QVariant("a-2")});
        QCOMPARE(shownButtons(&album), (QStringList{"btn_addCollect", "btn_fav_toAdd", "btn_more"}));
        // An album of the user's own cannot be added to the collection, so that button goes.
        album.setMyData(true);
        QVERIFY(!shownButtons(&album).contains("btn_addCollect"));
    }

    void tidalAlbumAndArtist()
    {
        AlbumImageDetailInfo album;
        album.initView();
        // The album gets its ids before its record and the artist below gets them after it, so
        // both orders are tried.
        album.setMyFavoriteIds_fromTidal({QVariant(31)});
        tidal::AlbumItemData data;
        data.id = 31;
        data.title = "Tidal album";
        data.list_artist_name = QStringList{"A", "B"};
        album.setData_fromTidalData(data);
        QVERIFY(labelWithText(&album, "A,B"));
        QCOMPARE(album.getItemId(), QVariant(31));
        QVERIFY(album.isFavorite());

        ArtistImageDetailInfo artist;
        artist.initView();
        tidal::ArtistItemData person;
        person.id = 8;
        person.name = "Tidal artist";
        artist.setData_fromTidalData(person);
        // Shown as not favourite until the ids arrive.
        QVERIFY(!artist.isFavorite());
        artist.setMyFavoriteIds_fromTidal({QVariant(8)});
        // An artist header offers neither the collection button nor the menu button, so the
        // favourite button stands alone.
        QCOMPARE(shownButtons(&artist), (QStringList{"btn_fav_toDelete"}));
    }

    void bugsAlbumTakesItsLike()
    {
        AlbumImageDetailInfo album;
        album.initView_forBugs();
        QVERIFY(!shownButtons(&album).contains("btn_addCollect"));
        bugs::AlbumItemData data;
        data.album_id = 55;
        data.title = "Liked";
        // The record brings its own like, so the header is a favourite before any id list has been
        // set.
        data.likes_yn = true;
        data.list_artist_nm = QStringList{"X"};
        album.setData_fromBugsData(data);
        QCOMPARE(album.getItemId(), QVariant(55));
        QCOMPARE(shownButtons(&album), (QStringList{"btn_fav_toDelete", "btn_more"}));
        // A number id and its text match.
        album.setMyFavoriteIds_fromQobuz({QVariant("55")});
        // The like had already made this a favourite, but a list without a match would take that
        // away, as a-2 does for the Qobuz album. Staying a favourite therefore shows that the text
        // 55 matched the number.
        QVERIFY(album.isFavorite());
    }

    // The biography label is there after the fill, before any text has come. setBioText() strips
    // the markup first and then decides by what is left, so [p][/p], which is not empty itself,
    // becomes an empty text and hides the label.
    void artistBiography()
    {
        ArtistImageDetailInfo artist;
        artist.initView();
        qobuz::ArtistItemData data;
        data.id = 12;
        data.name = "Singer";
        artist.setData_fromQobuzData(data);
        auto *bio = artist.findChild<ElidedLabel *>();
        QVERIFY(!bio->isHidden());
        QCOMPARE(shownButtons(&artist), (QStringList{"btn_fav_toAdd"}));
        artist.setMyFavoriteIds_fromQobuz({QVariant(12)});
        QCOMPARE(shownButtons(&artist), (QStringList{"btn_fav_toDelete"}));

        artist.setBioText("[b]Born[/b] in <i>Seoul</i>");
        QCOMPARE(bio->text(), QString("Born in Seoul"));
        QCOMPARE(artist.getBioText(), QString("Born in Seoul"));
        artist.setBioText("[p][/p]");
        QVERIFY(bio->isHidden());
    }

    // Started with initView_forBugs(), the header keeps the biography label hidden even after the
    // record has filled it.
    void bugsArtistHasNoBiography()
    {
        ArtistImageDetailInfo artist;
        artist.initView_forBugs();
        bugs::ArtistItemData data;
        data.artist_id = 3;
        data.artist_nm = "Band";
        data.likes_yn = false;
        artist.setData_fromBugsData(data);
        QVERIFY(artist.findChild<ElidedLabel *>()->isHidden());
        QVERIFY(labelWithText(&artist, "Band"));
        QCOMPARE(artist.getItemId(), QVariant(3));
        QCOMPARE(shownButtons(&artist), (QStringList{"btn_fav_toAdd"}));
    }
};

// Playlist headers depend on who made the playlist: the user's own loses the collection button,
// both favourite buttons and the description, and someone else's keeps them.
class TestPlaylistHeaders : public QObject {
    Q_OBJECT
private slots:
    void tidalOwnPlaylistHidesFavoritesForGood()
    {
        PlaylistImageDetailInfo playlist;
        playlist.initView();
        tidal::PlaylistItemData data;
        data.uuid = "uuid-1";
        data.title = "Mine";
        data.creatorName = "Me";
        data.description = "Made by me";
        data.flagCreatedByUser = true;
        playlist.setData_fromTidalData(data);
        QCOMPARE(playlist.getItemId(), QVariant("uuid-1"));
        QVERIFY(playlist.findChild<ElidedLabel *>()->isHidden());
        QCOMPARE(shownButtons(&playlist), (QStringList{"btn_more"}));
        // The list holds this very playlist, which would bring up the delete button on any other.
        // Ownership has to win over an id list that arrives later.
        playlist.setMyFavoriteIds_fromTidal({QVariant("uuid-1")});
        QCOMPARE(shownButtons(&playlist), (QStringList{"btn_more"}));
        QVERIFY(labelWithText(&playlist, "Me"));
    }

    void tidalFavoritePlaylistShowsOnlyTheDeleteFavorite()
    {
        PlaylistImageDetailInfo playlist;
        playlist.initView();
        playlist.setMyFavoriteIds_fromTidal({QVariant("uuid-2")});
        tidal::PlaylistItemData data;
        data.uuid = "uuid-2";
        data.title = "Theirs";
        data.description = "Shared";
        playlist.setData_fromTidalData(data);
        QVERIFY(!playlist.findChild<ElidedLabel *>()->isHidden());
        QCOMPARE(shownButtons(&playlist), (QStringList{"btn_addCollect", "btn_fav_toDelete", "btn_more"}));
        // An empty list is an answer too: it means no favourites, and the button to add returns.
        playlist.setMyFavoriteIds_fromTidal({});
        QCOMPARE(shownButtons(&playlist), (QStringList{"btn_addCollect", "btn_fav_toAdd", "btn_more"}));

        playlist.hideButtonRows();
        // The row is hidden as a whole, so its parent widget is asked; the button's own hidden
        // flag need not change.
        QVERIFY(button(&playlist, "btn_more")->parentWidget()->isHidden());
    }

    void qobuzOwnPlaylistHidesFavoritesForGood()
    {
        PlaylistImageDetailInfo_forQobuz playlist;
        playlist.initView();
        // Before a record is set the header shows the buttons of a playlist that is neither owned
        // nor a favourite; the fill takes away what does not apply.
        QCOMPARE(shownButtons(&playlist), (QStringList{"btn_addCollect", "btn_fav_toAdd", "btn_more"}));
        playlist.setData_fromQobuzData(qobuzPlaylist("p1", true));
        QVERIFY(playlist.findChild<ElidedLabel *>()->isHidden());
        QCOMPARE(shownButtons(&playlist), (QStringList{"btn_more"}));
        // The same rule as for Tidal: a matching id must not bring the favourite buttons back on
        // the user's own playlist.
        playlist.setMyFavoriteIds_fromQobuz({QVariant("p1")});
        QCOMPARE(shownButtons(&playlist), (QStringList{"btn_more"}));
        QVERIFY(labelWithText(&playlist, "Owner"));
    }

    void qobuzFavoritePlaylist()
    {
        PlaylistImageDetailInfo_forQobuz playlist;
        playlist.initView();
        playlist.setMyFavoriteIds_fromQobuz({QVariant("p9")});
        playlist.setData_fromQobuzData(qobuzPlaylist("p9", false));
        QCOMPARE(playlist.getItemId(), QVariant("p9"));
        QVERIFY(!playlist.findChild<ElidedLabel *>()->isHidden());
        QCOMPARE(playlist.findChild<ElidedLabel *>()->text(), QString("Calm pieces"));
        QCOMPARE(shownButtons(&playlist), (QStringList{"btn_addCollect", "btn_fav_toDelete", "btn_more"}));
        // A direct call overrides what the id list said, although that list still holds p9.
        playlist.setFavorite(false);
        QCOMPARE(shownButtons(&playlist), (QStringList{"btn_addCollect", "btn_fav_toAdd", "btn_more"}));
        // This header reports through AbstractImageDetailInfo_forQobuz, which has a signal and a
        // BtnClickMode of its own; the types used for the album header do not fit here.
        QSignalSpy clicked(&playlist, &AbstractImageDetailInfo_forQobuz::signal_clicked);
        QTest::mouseClick(button(&playlist, "btn_addCollect"), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().value<AbstractImageDetailInfo_forQobuz::BtnClickMode>(),
                 AbstractImageDetailInfo_forQobuz::AddCollection);

        playlist.hideButtonRows();
        QVERIFY(button(&playlist, "btn_more")->parentWidget()->isHidden());
    }
};

// The header of a Bugs PD album: the line with track count and total time, the curator, the tag
// buttons and the like.
class TestPDAlbumHeader : public QObject {
    Q_OBJECT
private slots:
    void trackCountAndTime_data()
    {
        QTest::addColumn<QStringList>("lengths");
        QTest::addColumn<QString>("expected");
        // 3:05 is 185 seconds and 4:10 is 250; together 435, shown as 7:15.
        QTest::newRow("two tracks") << QStringList{"3:05", "4:10"} << QString::fromUtf8("총 2개 트랙 · 7:15");
        // Minutes may reach 60 and more in a track's length: 3600 and 125 seconds make 3725, and
        // from an hour on the text gains a third part.
        QTest::newRow("over an hour") << QStringList{"60:00", "2:05"} << QString::fromUtf8("총 2개 트랙 · 1:02:05");
        QTest::newRow("ten minutes") << QStringList{"5:00", "5:00"} << QString::fromUtf8("총 2개 트랙 · 10:00");
        // Lengths that cannot be read still count as tracks, so the line says 4 while the time
        // stays at 3:05. 1:7 is among them, as its seconds have one digit.
        QTest::newRow("unreadable adds nothing") << QStringList{"3:05", "abc", "", "1:7"}
                                                 << QString::fromUtf8("총 4개 트랙 · 3:05");
        // 1500 minutes are 25 hours. The hours run on past 24 and do not start again at 0, as a
        // time of day would.
        QTest::newRow("over a day") << QStringList{"1500:00"} << QString::fromUtf8("총 1개 트랙 · 25:00:00");
    }
    void trackCountAndTime()
    {
        QFETCH(QStringList, lengths);
        QFETCH(QString, expected);
        bugs::PDAlbumImageDetailInfo header;
        QList<bugs::TrackItemData> tracks;
        for (const QString &len : lengths)
            tracks << trackOfLength(len);
        header.setTrackCountTime(tracks);
        QLabel *info = labelWithText(&header, expected);
        QVERIFY2(info, qPrintable(expected));
        QVERIFY(!info->isHidden());
        // The label is kept by pointer because its text may change with the next call; an empty
        // list has to hide it, not show a count of 0.
        header.setTrackCountTime({});
        QVERIFY(info->isHidden());
    }

    // Seconds always have two digits. Minutes have two only after an hour, as in 1:02:05 against
    // 7:15, and without a full hour there is no hour part; 0 seconds still give 0:00.
    void totalTimeTexts_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3725") << 3725 << "1:02:05";
        QTest::newRow("600") << 600 << "10:00";
        QTest::newRow("435") << 435 << "7:15";
        QTest::newRow("0") << 0 << "0:00";
    }
    void totalTimeTexts()
    {
        QFETCH(int, seconds);
        QFETCH(QString, expected);
        QCOMPARE(bugs::PDAlbumImageDetailInfo::formatTotalTime(seconds), expected);
    }

    void fillShowsCuratorTagsAndLike()
    {
        bugs::PDAlbumImageDetailInfo header;
        QCOMPARE(shownButtons(&header), (QStringList{"btn_fav_toAdd", "btn_more"}));
        bugs::PD_AlbumItemData data;
        data.es_album_id = 77;
        data.title = "Rainy day";
        data.pd_nickname = "DJ";
        data.likes_yn = true;
        data.list_tag_id = {4, 9};
        data.list_tag_nm = QStringList{"rain", "jazz"};
        header.setData_fromBugsData(data);
        // Filled again on purpose: the second fill must replace the tag buttons of the first and
        // not add to them.
        header.setData_fromBugsData(data);
        QVERIFY(labelWithText(&header, "Rainy day"));
        QVERIFY(labelWithText(&header, "DJ"));
        QCOMPARE(header.getItemId(), QVariant(77));
        QCOMPARE(shownButtons(&header), (QStringList{"btn_fav_toDelete", "btn_more"}));

        // The same tags filled twice are shown once.
        QList<QPushButton *> tags;
        // Tag buttons are known by the leading # of their text. findChildren() lists siblings in
        // the order they were added, so index 1 is the second tag.
        for (QPushButton *b : header.findChildren<QPushButton *>())
            if (b->text().startsWith('#'))
                tags << b;
        QCOMPARE(tags.size(), 2);
        QSignalSpy tagClicked(&header, &bugs::PDAlbumImageDetailInfo::signal_tagBtnClicked);
        QTest::mouseClick(tags.at(1), Qt::LeftButton);
        QCOMPARE(tagClicked.count(), 1);
        // The signal carries the place of the tag in the list, 1, and not its id, which would be
        // 9.
        QCOMPARE(tagClicked.first().first().toInt(), 1);

        // Emptying the header has to clear the like along with the title, or the next album would
        // start with the old one's state.
        header.initView();
        QVERIFY(!labelWithText(&header, "Rainy day"));
        QCOMPARE(shownButtons(&header), (QStringList{"btn_fav_toAdd", "btn_more"}));
    }
};

// The Q_OBJECT classes are defined in this source file, so their moc output is included at its
// end, where the definitions are already known.
LIRK_TEST(TestDetailHeaderBase)
LIRK_TEST(TestDetailHeaderCover)
LIRK_TEST(TestAlbumArtistHeaders)
LIRK_TEST(TestPlaylistHeaders)
LIRK_TEST(TestPDAlbumHeader)

#include "tst_detailheaders.moc"
