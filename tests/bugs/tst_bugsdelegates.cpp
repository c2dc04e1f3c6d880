// The Bugs list rows: the column split of plain and numbered track rows,
// where the number, the title and the album track's play mark are drawn,
// the favourite heart painted inside the area a click hits and following
// the row's record, and the artist row's second line.
#include "delegaterow.h"
#include "testregistry.h"

#include "bugs/bugsalbumtrackdelegate.h"
#include "bugs/bugsartistdelegate.h"
#include "bugs/bugstrackdelegate.h"
#include "bugs/convertdata.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using tidal::AbstractTidalTrackDelegate;

namespace {

// Image and option share the same width, so row coordinates are image coordinates. The black
// ground lets the other helpers tell painted pixels from untouched ones and compare areas exactly.
QImage bugsPainted(const QAbstractItemDelegate &p_delegate, const QModelIndex &p_index, int p_width = 900)
{
    QImage image(p_width, 70, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    p_delegate.paint(&painter, DelegateRow::option(p_width), p_index);
    return image;
}

// The first column of a band of rows that holds anything but black.
int bugsFirstPainted(const QImage &p_image, int p_from, int p_to, int p_top, int p_bottom)
{
    // Walks column by column, so the first hit is the leftmost one whatever its height. An empty
    // band gives -1, which fails the range check in trackColumns.
    for (int x = p_from; x < p_to; ++x)
        for (int y = p_top; y < p_bottom; ++y)
            if (p_image.pixel(x, y) != qRgb(0, 0, 0))
                return x;
    return -1;
}

// p_pixmap scaled into p_rect on black, as the delegates draw icons.
QImage bugsIconOnBlack(const QString &p_pixmap, const QRect &p_rect, int p_width = 900)
{
    QImage image(p_width, 70, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // The pixmap is stretched to the rectangle at its real place in the row. The copy then starts
    // at 0,0, so areas given in row coordinates have to be shifted before they are cut from it.
    painter.drawPixmap(p_rect, QPixmap(p_pixmap));
    return image.copy(p_rect);
}

// The delegates read their record as a JSON object from Qt::UserRole, so the tests store it in
// that form and not as the struct.
void bugsTrackRow(QStandardItemModel &p_model, int p_row, const bugs::TrackItemData &p_track)
{
    p_model.setData(p_model.index(p_row, 0), bugs::ConvertData::getObjectJson_trackData(p_track), Qt::UserRole);
}

// Uses the same 900 pixel row as the painting helper, so a point taken from a painted area hits
// that area.
void bugsMouse(QAbstractItemDelegate &p_delegate, QStandardItemModel &p_model, QEvent::Type p_type, QPoint p_at)
{
    DelegateRow::mouse(p_delegate, p_model, p_type, p_at, Qt::LeftButton, DelegateRow::option(900));
}

} // namespace

// Layout is checked in two ways: the rectangles and widths the delegates report, and the pixels
// they paint, held against images drawn here by hand. Both are needed, since a correct rectangle
// doesn't prove that paint() uses it.
class TestBugsDelegates : public QObject {
    Q_OBJECT
private slots:
    // Both rows are 900 wide. The numbered row starts its title 40 further right, at 125 instead
    // of 85, and its columns add up to 560 instead of 620.
    void trackColumns_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("album");
        QTest::addColumn<int>("titleX");
        QTest::newRow("plain, 3") << 3 << 64 << 345 << 211 << 85;
        QTest::newRow("numbered, 11") << 11 << 60 << 312 << 188 << 125;
    }
    void trackColumns()
    {
        QFETCH(int, flags);
        QFETCH(int, titleX);
        bugs::BugsTrackDelegate delegate(1, flags);
        QCOMPARE(delegate.getButtonAreaWidth(), 160);
        const AbstractTidalTrackDelegate::Columns col = delegate.columns(900);
        // QTEST fetches the expected value by column name, which is why duration, title and album
        // have no QFETCH above.
        QTEST(col.duration, "duration");
        QTEST(col.title, "title");
        QTEST(col.third, "album");
        QCOMPARE(delegate.textLeft(), titleX);

        // The title is drawn from there (a row without a cover keeps its place).
        QStandardItemModel model(1, 1);
        bugs::TrackItemData track;
        // A narrow letter, so the first painted column lies close to the start of the text.
        track.track_title = "I";
        bugsTrackRow(model, 0, track);
        const QImage image = bugsPainted(delegate, model.index(0, 0));
        // The scan begins 10 pixels early to catch a title drawn too far left. In a numbered row
        // that is x = 115, still inside the number's box, but a single centred digit sits near 95
        // and stays out of it.
        const int first = bugsFirstPainted(image, titleX - 10, 400, 16, 34);
        QVERIFY2(first >= titleX && first < titleX + 6, qPrintable(QString::number(first)));
    }

    // Numbered rows read the model row plus one, centred in 65..125.
    void numberedRows()
    {
        bugs::BugsTrackDelegate delegate(1, 11);
        QVERIFY(delegate.isNumbered());
        QVERIFY(!bugs::BugsTrackDelegate(1, 3).isNumbered());
        QCOMPARE(delegate.numberBox(DelegateRow::option(900).rect), QRect(65, 25, 60, 20));
        QStandardItemModel model(2, 1);
        // Both records are empty, so the number can come only from the position in the model.
        bugsTrackRow(model, 0, bugs::TrackItemData());
        bugsTrackRow(model, 1, bugs::TrackItemData());
        for (int row = 0; row < 2; ++row) {
            const QImage image = bugsPainted(delegate, model.index(row, 0));
            // The expected number is drawn with the same font and pen, because glyph pixels differ
            // between platforms and can't be fixed as constants.
            QImage expected(900, 70, QImage::Format_RGB32);
            expected.fill(Qt::black);
            QPainter painter(&expected);
            QFont font = DelegateUtil::rowFont();
            font.setPixelSize(18);
            painter.setFont(font);
            painter.setPen(DelegateUtil::pen(DelegateUtil::COLOR_TEXT_MAIN));
            painter.drawText(QRect(65, 25, 60, 20), Qt::AlignCenter, QString::number(row + 1));
            painter.end();
            // The compared area reaches 5 pixels above and below the number's box, so a number
            // shifted vertically shows up.
            QCOMPARE(image.copy(65, 20, 60, 30), expected.copy(65, 20, 60, 30));
        }
    }

    void albumTrackRow()
    {
        bugs::BugsAlbumTrackDelegate delegate(1, 3);
        QCOMPARE(delegate.textLeft(), 70);
        // The title starts at 70, which leaves 670 to share. The third column gets what remains
        // after the duration, the title and 20 of spacing: 222.
        const AbstractTidalTrackDelegate::Columns col = delegate.columns(900);
        QCOMPARE(col.duration, 67); // T = 900 - 160 - 70 = 670
        QCOMPARE(col.title, 361);
        QCOMPARE(col.third, 670 - 67 - 361 - 20);
        QStandardItemModel model(1, 1);
        bugsTrackRow(model, 0, bugs::TrackItemData());
        const QRect play(20, 20, 30, 30);
        QCOMPARE(delegate.playIconRect(DelegateRow::option(900).rect), play);
        QCOMPARE(bugsPainted(delegate, model.index(0, 0)).copy(play), bugsIconOnBlack(":images/album_play_icon.png", play));
    }

    // The heart is drawn where its click lands, and follows the record.
    void favoriteHeart_data()
    {
        QTest::addColumn<int>("kind"); // 0 track, 1 album track, 2 artist
        QTest::newRow("track") << 0;
        QTest::newRow("album track") << 1;
        QTest::newRow("artist") << 2;
    }
    void favoriteHeart()
    {
        QFETCH(int, kind);
        std::unique_ptr<AbstractTidalTrackDelegate> delegate;
        if (kind == 0)
            delegate = std::make_unique<bugs::BugsTrackDelegate>(1, 3);
        else if (kind == 1)
            delegate = std::make_unique<bugs::BugsAlbumTrackDelegate>(1, 3);
        else
            delegate = std::make_unique<bugs::BugsArtistDelegate>(1, 3);
        // The heart's area spans the full height of the row and x from 780 to 839.
        const QRect heart = delegate->favRect(DelegateRow::option(900).rect);
        QCOMPARE(heart, QRect(780, 0, 60, 70));
        QStandardItemModel model(1, 1);
        // An artist row needs the artist's JSON form, the two track rows the track's. Each call
        // replaces the record in the same cell.
        const auto setLiked = [&](bool flagLiked) {
            if (kind == 2) {
                bugs::ArtistItemData artist;
                artist.likes_yn = flagLiked;
                model.setData(model.index(0, 0), bugs::ConvertData::getObjectJson_artistData(artist), Qt::UserRole);
            } else {
                bugs::TrackItemData track;
                track.likes_yn = flagLiked;
                bugsTrackRow(model, 0, track);
            }
        };
        // Above the row's bottom line.
        const QRect icon = heart.adjusted(0, 0, 0, -1);
        setLiked(true);
        // The row image is cut at the heart's place, the reference at the same area shifted to its
        // own origin, which gives 60 by 69 pixels from 0,0.
        QCOMPARE(bugsPainted(*delegate, model.index(0, 0)).copy(icon),
                 bugsIconOnBlack(":images/list_fav_icon_on.png", heart).copy(icon.translated(-heart.topLeft())));
        // The delegate object is the same as before, so a like state remembered from the first
        // painting would show here.
        setLiked(false);
        QCOMPARE(bugsPainted(*delegate, model.index(0, 0)).copy(icon),
                 bugsIconOnBlack(":images/list_fav_icon.png", heart).copy(icon.translated(-heart.topLeft())));

        QSignalSpy clicked(delegate.get(), &AbstractTidalTrackDelegate::clicked);
        bugsMouse(*delegate, model, QEvent::MouseButtonPress, heart.center());
        // The release is 10 pixels off the press in both directions but still within the heart,
        // and that counts as one click. The signal's second argument tells which area was hit.
        bugsMouse(*delegate, model, QEvent::MouseButtonRelease, heart.center() + QPoint(10, 10));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().at(1).value<AbstractTidalTrackDelegate::ClickMode>(), AbstractTidalTrackDelegate::FavBtn);
        // Pressed on the heart, released on the row body: no click.
        bugsMouse(*delegate, model, QEvent::MouseButtonPress, heart.center());
        // The press alone must not decide: leaving the heart before the release keeps the count at
        // 1.
        bugsMouse(*delegate, model, QEvent::MouseButtonRelease, QPoint(300, 35));
        QCOMPARE(clicked.size(), 1);
    }

    // The parentheses and the three spaces are fixed parts of the line, so they remain even when
    // the values are empty: a record with nothing set gives "()" and three spaces.
    void artistSecondLine_data()
    {
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QStringList>("genres");
        QTest::addColumn<QString>("line");
        QTest::newRow("all") << "Group" << "Mixed" << QStringList{"Pop", "Rock"} << "Group(Mixed)   Pop,Rock";
        QTest::newRow("no gender") << "Solo" << QString() << QStringList{"Pop"} << "Solo()   Pop";
        QTest::newRow("nothing") << QString() << QString() << QStringList() << "()   ";
    }
    void artistSecondLine()
    {
        QFETCH(QString, kindName);
        QFETCH(QString, gender);
        QFETCH(QStringList, genres);
        bugs::ArtistItemData artist;
        artist.group_cd_nm = kindName;
        artist.gender_cd_nm = gender;
        artist.list_genre_nm = genres;
        QTEST(bugs::BugsArtistDelegate::secondLine(artist), "line");
        // The text may use 640 of 900 pixels, after 160 for the button area and another 100.
        QCOMPARE(bugs::BugsArtistDelegate(1, 3).textWidth(900), 900 - 160 - 100);
    }
};

LIRK_TEST(TestBugsDelegates)

#include "tst_bugsdelegates.moc"
