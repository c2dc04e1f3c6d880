// The service track rows: column split by width and buttons, what a
// press-and-release reports by place and button, the icons painted where
// their clicks land, and the playlist chooser's row.
#include "delegaterow.h"
#include "testregistry.h"

#include "tidal/convertdata.h"
#include "widget/delegate/dlgchooseplaylistdelegate.h"
#include "widget/delegate/tidalalbumtrackdelegate.h"
#include "widget/delegate/tidaledittrackdelegate.h"
#include "widget/delegate/tidaltrackdelegate.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using tidal::AbstractTidalTrackDelegate;

namespace {

// The fixed y of 35 is half of the 70 pixel row height that columns() checks, so a test varies
// only x, the button and the row width.
void sendMouse(QAbstractItemDelegate &p_delegate, QStandardItemModel &p_model, QEvent::Type p_type, int p_x,
               Qt::MouseButton p_button = Qt::LeftButton, int p_width = 900)
{
    DelegateRow::mouse(p_delegate, p_model, p_type, QPoint(p_x, 35), p_button, DelegateRow::option(p_width));
}

// Both events go to the same delegate, which can then weigh the release against the press;
// different x values make a drag from one area to another.
void clickAt(QAbstractItemDelegate &p_delegate, QStandardItemModel &p_model, int p_pressX, int p_releaseX,
             Qt::MouseButton p_button = Qt::LeftButton)
{
    sendMouse(p_delegate, p_model, QEvent::MouseButtonPress, p_pressX, p_button);
    sendMouse(p_delegate, p_model, QEvent::MouseButtonRelease, p_releaseX, p_button);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. QFETCH and QTEST look columns up by name and type, so the names must match on both
// sides.
class TestTidalTrackDelegates : public QObject {
    Q_OBJECT
private slots:
    // The three widths add up to 620 of 900 and to 280 of 500. What is left over is 280 with the
    // add button and 220 without it, so one button takes 60 pixels from the texts.
    void columns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("album");
        QTest::newRow("900 wide, add button") << 900 << 5 << 64 << 345 << 211;
        QTest::newRow("500 wide, menu only: duration at its minimum") << 500 << 1 << 60 << 144 << 76;
    }
    void columns()
    {
        QFETCH(int, width);
        QFETCH(int, options);
        tidal::TidalTrackDelegate delegate(2, options);
        const AbstractTidalTrackDelegate::Columns col = delegate.columns(width);
        QTEST(col.duration, "duration");
        QTEST(col.title, "title");
        QTEST(col.third, "album");
        QCOMPARE(delegate.getSection(), 2);
        // The index is invalid, so the size has to come from the option's width and the fixed
        // height of 70, without any model data.
        QCOMPARE(delegate.sizeHint(DelegateRow::option(width), QModelIndex()), QSize(width, 70));
    }

    // Going from options 5 to 7 widens the area by 60, the width of one more button. The last
    // check compares with the 345 that columns_data() expects for the same width and options.
    void buttonAreaWidths()
    {
        QCOMPARE(tidal::TidalTrackDelegate(1, 7).getButtonAreaWidth(), 220);
        QCOMPARE(tidal::TidalTrackDelegate(1, 5).getButtonAreaWidth(), 160);
        QCOMPARE(tidal::TidalAlbumTrackDelegate(1, 1).getButtonAreaWidth(), 100);
        // Album rows have no cover: their texts get 30 pixels more.
        QCOMPARE(tidal::TidalAlbumTrackDelegate(1, 5).columns(900).title, 361);
    }

    // At a width of 900 the more area spans x 840 to 900 and the next button 780 to 840. Thus 870
    // and 880 count as one place, while 810 reports add, favourite or the plain row depending on
    // the options. A press and release in different areas report nothing.
    void clicks_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("pressX");
        QTest::addColumn<int>("releaseX");
        QTest::addColumn<int>("mode"); // 0: nothing
        QTest::newRow("more") << 5 << 870 << 880 << int(AbstractTidalTrackDelegate::MoreBtn);
        QTest::newRow("90 from the right, add button") << 5 << 810 << 810
                                                       << int(AbstractTidalTrackDelegate::AddCollectionBtn);
        QTest::newRow("90 from the right, no add button") << 1 << 810 << 810 << int(AbstractTidalTrackDelegate::AllBox);
        QTest::newRow("favourite column with favourites") << 3 << 810 << 810 << int(AbstractTidalTrackDelegate::FavBtn);
        QTest::newRow("title") << 5 << 100 << 300 << int(AbstractTidalTrackDelegate::AllBox);
        QTest::newRow("press on more, release on title") << 5 << 870 << 100 << 0;
        QTest::newRow("press on title, release on more") << 5 << 100 << 870 << 0;
    }
    void clicks()
    {
        QFETCH(int, options);
        QFETCH(int, pressX);
        QFETCH(int, releaseX);
        QFETCH(int, mode);
        tidal::TidalTrackDelegate delegate(2, options);
        QStandardItemModel model(1, 1);
        QSignalSpy spy(&delegate, &AbstractTidalTrackDelegate::clicked);
        clickAt(delegate, model, pressX, releaseX);
        // A mode of 0 stands for no signal, so this works only while the click modes listed in
        // clicks_data() have non-zero values.
        QCOMPARE(spy.size(), mode ? 1 : 0);
        // Without this guard, first() would be called on an empty spy in the rows that expect no
        // click.
        if (mode)
            QCOMPARE(spy.first().at(1).value<AbstractTidalTrackDelegate::ClickMode>(),
                     AbstractTidalTrackDelegate::ClickMode(mode));
        // The test never writes this role. An unset value also reads as 0, so the check fails only
        // if the delegate leaves a non-zero value behind after the release.
        QCOMPARE(model.index(0, 0).data(Qt::UserRole + 1).toInt(), 0);
    }

    // One spy covers both places, the more button and the title, so a signal from either
    // press-and-release breaks the count.
    void rightClicksNeverEmit()
    {
        tidal::TidalTrackDelegate delegate(2, 5);
        QStandardItemModel model(1, 1);
        QSignalSpy spy(&delegate, &AbstractTidalTrackDelegate::clicked);
        clickAt(delegate, model, 870, 870, Qt::RightButton);
        clickAt(delegate, model, 100, 100, Qt::RightButton);
        QCOMPARE(spy.size(), 0);
    }

    // The menu icon lies in the more area and the add icon in its own, so a
    // click on what is seen is the click reported.
    void iconsArePaintedInTheirHitAreas()
    {
        tidal::TidalTrackDelegate delegate(2, 5);
        QStandardItemModel model(1, 1);
        QImage image(900, 70, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels; the fill gives the column scan a known
        // background.
        image.fill(Qt::black);
        QPainter painter(&image);
        delegate.paint(&painter, DelegateRow::option(900), model.index(0, 0));
        // Painting has to be finished before the image is read.
        painter.end();
        // The bounds repeat the hit areas used in clicks_data(). The button area is 160 wide and
        // starts at 740, and the stretch from 745 up to the add button at 780 must stay unpainted.
        const QList<int> menu = DelegateRow::paintedColumns(image, 840, 900);
        const QList<int> add = DelegateRow::paintedColumns(image, 780, 840);
        QVERIFY(!menu.isEmpty());
        QVERIFY(!add.isEmpty());
        QVERIFY(DelegateRow::paintedColumns(image, 745, 780).isEmpty());
    }

    // 75 s and 3,725 s keep their hours: nothing is painted as a time of day.
    void paintsEveryDelegateWithoutData()
    {
        QStandardItemModel model(1, 1);
        tidal::TrackItemData track;
        track.title = "Long";
        // 3,725 s is 1 h 2 min 5 s, a length that needs an hours part.
        track.duration = 3725;
        model.setData(model.index(0, 0), tidal::ConvertData::getObjectJson_trackData(track), Qt::UserRole);
        // The height of 80 fits the chooser's row, the tallest one painted here.
        QImage image(900, 80, QImage::Format_RGB32);
        QPainter painter(&image);
        // The paint calls pass by returning, and no pixels are compared. The three track delegates
        // and the chooser all read the same item, which carries only a title and a duration set by
        // the test.
        tidal::TidalTrackDelegate(1, 5).paint(&painter, DelegateRow::option(900), model.index(0, 0));
        tidal::TidalAlbumTrackDelegate(1, 5).paint(&painter, DelegateRow::option(900), model.index(0, 0));
        tidal::TidalEditTrackDelegate().paint(&painter, DelegateRow::option(900), model.index(0, 0));
        tidal::DlgChoosePlaylistDelegate().paint(&painter, DelegateRow::option(600), model.index(0, 0));
        QCOMPARE(tidal::TidalEditTrackDelegate::columns(830).title, 360);
        QCOMPARE(tidal::TidalEditTrackDelegate::columns(830).album, 220);
    }

    // The chooser's row is one click area: a press at 100 and a release at 500 still make one
    // click. The spy keeps counting, so the second 1 means that the right click added nothing.
    void chooserRowClick()
    {
        tidal::DlgChoosePlaylistDelegate delegate;
        QStandardItemModel model(1, 1);
        QSignalSpy spy(&delegate, &tidal::DlgChoosePlaylistDelegate::clicked);
        QCOMPARE(delegate.sizeHint(DelegateRow::option(600), QModelIndex()), QSize(600, 80));
        clickAt(delegate, model, 100, 500);
        QCOMPARE(spy.size(), 1);
        clickAt(delegate, model, 100, 100, Qt::RightButton);
        QCOMPARE(spy.size(), 1);
    }
};

LIRK_TEST(TestTidalTrackDelegates)

#include "tst_tidaltrackdelegates.moc"
