// The Qobuz list rows: the column split, what a press-and-release reports
// by place and button, the duration column's place and text, and the
// playlist chooser's row.
#include "delegaterow.h"
#include "testregistry.h"

#include "qobuz/convertdata.h"
#include "qobuz/dlgchooseplaylistdelegate.h"
#include "qobuz/qobuzalbumdelegate.h"
#include "qobuz/qobuzalbumtrackdelegate.h"
#include "qobuz/qobuzedittrackdelegate.h"
#include "qobuz/qobuztrackdelegate.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using tidal::AbstractTidalTrackDelegate;

namespace {

// The chooser's row texts, as the dialog delegate reads them.
class ChooserProbe : public qobuz::DlgChoosePlaylistDelegate {
public:
    using qobuz::DlgChoosePlaylistDelegate::rowOf;
};

} // namespace

// Most tests put one record into a 1x1 model as JSON under Qt::UserRole, the role the delegates
// read. They then call paint or send mouse events directly, without a view, so geometry comes
// solely from the style option passed in.
class TestQobuzDelegates : public QObject {
    Q_OBJECT
private slots:
    void trackColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("album");
        QTest::newRow("1000 wide") << 1000 << 74 << 399 << 247;
        // At this width the duration column is held at 60, while title and album shrink well below
        // their sizes at 1000.
        QTest::newRow("narrow keeps 60") << 700 << 60 << 228 << 132;
    }
    void trackColumns()
    {
        QFETCH(int, width);
        qobuz::QobuzTrackDelegate delegate(1, 5, nullptr);
        const AbstractTidalTrackDelegate::Columns col = delegate.columns(width);
        // QTEST looks up the expected value by its column name, which is why only the width is
        // fetched above.
        QTEST(col.duration, "duration");
        QTEST(col.title, "title");
        QTEST(col.third, "album");
        QCOMPARE(delegate.getButtonAreaWidth(), 160);
        // The second constructor argument changes the button area: 160 for 5 against 100 for 1.
        // The columns depend on it, since they share the width that the buttons leave.
        QCOMPARE(qobuz::QobuzTrackDelegate(1, 1, nullptr).getButtonAreaWidth(), 100);
        // The album's track list splits the same 1000 pixels differently, so its duration gets 77
        // where the plain track list gives 74.
        QCOMPARE(qobuz::QobuzAlbumTrackDelegate(1, 5).columns(1000).duration, 77);
        QCOMPARE(qobuz::QobuzAlbumDelegate(4, 5, nullptr).columns(1000), qMakePair(276, 444));
    }

    // The duration sits in its column, which ends where the buttons begin.
    void durationColumnEndsAtTheButtons()
    {
        QStandardItemModel model(1, 1);
        qobuz::TrackItemData track;
        // 125 seconds is 2 minutes and 5 seconds, shown as "2:05" with the seconds padded to two
        // digits.
        track.duration = 125;
        model.setData(model.index(0, 0), qobuz::ConvertData::getObjectJson_trackData(track), Qt::UserRole);
        qobuz::QobuzTrackDelegate delegate(1, 5, nullptr);
        QImage image(1000, 70, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        delegate.paint(&painter, DelegateRow::option(1000), model.index(0, 0));
        painter.end();
        // The row is 1000 wide and the buttons take 160, so the duration column must end at 840.
        // The search starts at 600, far enough left to catch text that strays out of its column.
        const QList<int> duration = DelegateRow::paintedColumns(image, 600, 840);
        QVERIFY(!duration.isEmpty());
        // The column is 74 wide, so painted pixels may lie from 766 to 839.
        QVERIFY2(duration.first() >= 840 - 74 && duration.last() < 840, qPrintable(QString::number(duration.last())));

        // The same text painted alone is "2:05".
        QImage expected(74, 70, QImage::Format_RGB32);
        expected.fill(Qt::black);
        QPainter text(&expected);
        text.setFont(DelegateUtil::rowFont());
        text.setPen(DelegateUtil::pen(DelegateUtil::COLOR_TEXT_MAIN));
        text.drawText(QRect(0, 26, 74, 18), Qt::AlignCenter, "2:05");
        text.end();
        // The crop leaves out five pixel rows at the top and at the bottom, and compares the rest
        // exactly. Both images start black and use the same font and pen, so a shift of one pixel
        // or another text fails.
        QCOMPARE(image.copy(840 - 74, 5, 74, 60), expected.copy(0, 5, 74, 60));
    }

    void clicks_data()
    {
        QTest::addColumn<int>("pressX");
        QTest::addColumn<int>("releaseX");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("mode"); // 0: nothing
        // Press and release are 40 pixels apart but on the same button, which still counts as a
        // click.
        QTest::newRow("more") << 950 << 990 << int(Qt::LeftButton) << int(AbstractTidalTrackDelegate::MoreBtn);
        QTest::newRow("add") << 900 << 900 << int(Qt::LeftButton) << int(AbstractTidalTrackDelegate::AddCollectionBtn);
        QTest::newRow("row") << 100 << 400 << int(Qt::LeftButton) << int(AbstractTidalTrackDelegate::AllBox);
        // Each point lies on a button, but not on the same one, so nothing may be reported.
        QTest::newRow("more, then add") << 950 << 900 << int(Qt::LeftButton) << 0;
        QTest::newRow("right button") << 950 << 950 << int(Qt::RightButton) << 0;
    }
    void clicks()
    {
        QFETCH(int, pressX);
        QFETCH(int, releaseX);
        QFETCH(int, button);
        QFETCH(int, mode);
        // A new delegate for each row keeps a press remembered from one case out of the next.
        qobuz::QobuzTrackDelegate delegate(1, 5, nullptr);
        QStandardItemModel model(1, 1);
        QSignalSpy spy(&delegate, &AbstractTidalTrackDelegate::clicked);
        const auto mouse = Qt::MouseButton(button);
        DelegateRow::mouse(delegate, model, QEvent::MouseButtonPress, {pressX, 35}, mouse, DelegateRow::option(1000));
        DelegateRow::mouse(delegate, model, QEvent::MouseButtonRelease, {releaseX, 35}, mouse, DelegateRow::option(1000));
        QCOMPARE(spy.size(), mode ? 1 : 0);
        // Without a click the spy is empty and first() would have nothing to return, so the mode
        // is read only when one is expected. It is the signal's second argument.
        if (mode)
            QCOMPARE(spy.first().at(1).value<AbstractTidalTrackDelegate::ClickMode>(),
                     AbstractTidalTrackDelegate::ClickMode(mode));
    }

    // There is no comparison here: the test passes when the three paint calls return. The album
    // delegate is handed a track's JSON as well, so it has to cope with a record of another kind.
    void everyRowPaints()
    {
        QStandardItemModel model(1, 1);
        qobuz::TrackItemData track;
        track.title = "T";
        // 3725 seconds is 1 hour, 2 minutes and 5 seconds, so a duration above an hour goes
        // through the painting too.
        track.duration = 3725;
        model.setData(model.index(0, 0), qobuz::ConvertData::getObjectJson_trackData(track), Qt::UserRole);
        QImage image(1000, 80, QImage::Format_RGB32);
        QPainter painter(&image);
        qobuz::QobuzAlbumTrackDelegate(1, 5).paint(&painter, DelegateRow::option(1000), model.index(0, 0));
        qobuz::QobuzAlbumDelegate(4, 5, nullptr).paint(&painter, DelegateRow::option(1000), model.index(0, 0));
        qobuz::QobuzEditTrackDelegate().paint(&painter, DelegateRow::option(1000), model.index(0, 0));
    }

    void chooserRow()
    {
        qobuz::PlaylistItemData playlist;
        playlist.id = "12";
        playlist.title = "Mine";
        playlist.numberOfTracks = 12;
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), qobuz::ConvertData::getObjectJson_playlistData(playlist), Qt::UserRole);
        ChooserProbe delegate;
        const auto row = delegate.rowOf(model.index(0, 0));
        QCOMPARE(row.title, QString("Mine"));
        QCOMPARE(QStringLiteral("%1곡").arg(row.count), QStringLiteral("12곡"));
        QVERIFY(row.flagCount);
        // The size hint is the size of the option's rectangle, and an invalid index must be enough
        // to get it.
        QCOMPARE(delegate.sizeHint(DelegateRow::option(600, 80), QModelIndex()), QSize(600, 80));

        QSignalSpy spy(&delegate, &qobuz::DlgChoosePlaylistDelegate::clicked);
        DelegateRow::mouse(delegate, model, QEvent::MouseButtonPress, {100, 40}, Qt::LeftButton, DelegateRow::option(600, 80));
        // The row is 80 high, so a release at 120 is below it and the press is dropped.
        DelegateRow::mouse(delegate, model, QEvent::MouseButtonRelease, {100, 120}, Qt::LeftButton, DelegateRow::option(600, 80));
        QCOMPARE(spy.size(), 0);
        DelegateRow::mouse(delegate, model, QEvent::MouseButtonPress, {100, 40}, Qt::LeftButton, DelegateRow::option(600, 80));
        // Moving 400 pixels sideways stays within the row, so this is a click. The signal's first
        // argument is the row number, 0 here.
        DelegateRow::mouse(delegate, model, QEvent::MouseButtonRelease, {500, 40}, Qt::LeftButton, DelegateRow::option(600, 80));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toInt(), 0);
    }
};

LIRK_TEST(TestQobuzDelegates)

#include "tst_qobuzdelegates.moc"
