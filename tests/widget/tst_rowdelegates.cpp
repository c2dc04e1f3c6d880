// The list-row delegates: which part of a row a click reports, and the few
// drawing rules that a user sees (hover backgrounds, the cover's play mark).
#include "testregistry.h"

#include "widget/delegate/musiccollectiontrackdelegate.h"
#include "widget/delegate/musicdelegate.h"
#include "widget/delegate/musicrelationdelegate.h"
#include "widget/delegate/podcastcontentsdelegate.h"
#include "widget/delegate/suggestiondelegate.h"

#include <QListWidget>
#include <QtTest>

#include "rowfixture.h"

// Drives row delegates with mouse events and painted images, for the most part without a view. A
// row fixture holds one model row; a click on it sends a press and a release to the delegate and
// returns what was emitted, the row's index with a code for the part hit. Between the two events
// the pressed part's code is kept in the row's data under Qt::UserRole + 1. Codes belong to their
// delegate: the menu is 3 for MusicDelegate but 2 in the collection and relation rows.
class TestMusicDelegate : public QObject {
    Q_OBJECT
private slots:
    void hitTable_data()
    {
        // Has to come before the extra column: the rows below stream position, code and flag in
        // that order.
        addHitRows();
        QTest::addColumn<bool>("flagOption");
        const int w = ROW_WIDTH;
        QTest::newRow("title text") << QPoint(100, 20) << 6 << true;
        QTest::newRow("cover") << QPoint(20, 35) << 6 << true;
        QTest::newRow("blank area left of heart") << QPoint(w - 150, 35) << 1 << true;
        // Together with the next row this pins the left edge: w - 180 already belongs to the blank
        // area, w - 181 still to the row, code 6.
        QTest::newRow("blank area first pixel") << QPoint(w - 180, 5) << 1 << true;
        QTest::newRow("just left of blank area") << QPoint(w - 181, 35) << 6 << true;
        // The blank area has a top margin that falls back to the row's code, while the heart's
        // column answers from y = 0.
        QTest::newRow("blank area top margin") << QPoint(w - 150, 2) << 6 << true;
        QTest::newRow("heart") << QPoint(w - 90, 35) << 2 << true;
        QTest::newRow("heart column top edge") << QPoint(w - 120, 0) << 2 << true;
        // Switching the option off does not change the hit test: the same point still reports 2.
        QTest::newRow("hidden heart") << QPoint(w - 90, 35) << 2 << false;
        QTest::newRow("menu") << QPoint(w - 30, 35) << 3 << true;
        QTest::newRow("menu last pixel") << QPoint(w - 1, 69) << 3 << true;
    }
    void hitTable()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, code);
        QFETCH(bool, flagOption);
        MusicDelegate delegate;
        delegate.setFlagOption(flagOption);
        RowFixture row;
        QCOMPARE(row.clickCode(delegate, pos), code);
        // After a full click the stored part is back to 0, so a later stray release finds no press
        // to complete.
        QCOMPARE(row.index().data(Qt::UserRole + 1).toInt(), 0);
    }

    // A press on the menu counts only if the release is on the menu too. A press on the text
    // reports the row wherever it ends: released over the menu it still gives code 6, the pressed
    // part, and 7, the index in the fixture's row.
    void pressAndReleaseOnDifferentParts()
    {
        MusicDelegate delegate;
        RowFixture row;
        const QPoint menu(ROW_WIDTH - 30, 35), text(100, 20), heart(ROW_WIDTH - 90, 35);
        QVERIFY(row.click(delegate, menu, text).isEmpty());
        QVERIFY(row.click(delegate, menu, heart).isEmpty());
        const auto rowPress = row.click(delegate, text, menu);
        QCOMPARE(rowPress.size(), 1);
        QCOMPARE(rowPress.first(), (QList<QVariant>{7, 6}));
    }

    void onlyLeftPressAndReleaseCount()
    {
        MusicDelegate delegate;
        RowFixture row;
        QSignalSpy spy(&delegate, SIGNAL(signal_clickedBtn(int, int)));
        const QPoint menu(ROW_WIDTH - 30, 35);
        // A release without a stored press, and right-button clicks, report nothing.
        QVERIFY(row.send(delegate, QEvent::MouseButtonRelease, menu));
        QVERIFY(row.send(delegate, QEvent::MouseButtonPress, menu, Qt::RightButton));
        QVERIFY(row.send(delegate, QEvent::MouseButtonRelease, menu, Qt::RightButton));
        // A double-click event by itself reports nothing either, and the count below covers all
        // four events so far.
        QVERIFY(row.send(delegate, QEvent::MouseButtonDblClick, menu));
        QCOMPARE(spy.count(), 0);
        // A left press stores the menu's code, 3, in the row, and a move over the same spot must
        // leave it there for the release.
        QVERIFY(row.send(delegate, QEvent::MouseButtonPress, menu));
        QCOMPARE(row.index().data(Qt::UserRole + 1).toInt(), 3);
        QVERIFY(row.send(delegate, QEvent::MouseMove, menu));
        QCOMPARE(row.index().data(Qt::UserRole + 1).toInt(), 3);
    }

    // The emitted index is read from the row's Qt::UserRole data, which may be a QVariantMap or a
    // QJsonObject; without an "index" key it is 0.
    void reportsThePagesIndex_data()
    {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<int>("index");
        QTest::newRow("map") << QVariant(QVariantMap{{"index", 12}}) << 12;
        QTest::newRow("json object") << QVariant(QJsonObject{{"index", 5}}) << 5;
        QTest::newRow("no index") << QVariant(QVariantMap{{"title", "x"}}) << 0;
    }
    void reportsThePagesIndex()
    {
        QFETCH(QVariant, data);
        QFETCH(int, index);
        MusicDelegate delegate;
        RowFixture row;
        // Replaces the fixture's own data, so the index emitted below can come only from this row
        // of the table.
        row.model.setData(row.index(), data, Qt::UserRole);
        const auto emitted = row.click(delegate, QPoint(ROW_WIDTH - 30, 35), QPoint(ROW_WIDTH - 30, 35));
        QCOMPARE(emitted.size(), 1);
        QCOMPARE(emitted.first(), (QList<QVariant>{index, 3}));
    }

    // Sends the click through a real view, which finds the row and passes the event to the
    // delegate with its own option rectangle. The rows carry 10, 11 and 12, so a click on the
    // second must report 11, not its position 1.
    void clickThroughListWidget()
    {
        QListWidget list;
        // The list is given as parent because setItemDelegate() does not take ownership.
        auto *delegate = new MusicDelegate(&list);
        list.setItemDelegate(delegate);
        list.resize(ROW_WIDTH, 400);
        for (int i = 0; i < 3; ++i) {
            auto *item = new QListWidgetItem(&list);
            item->setData(Qt::UserRole, QVariantMap{{"index", 10 + i}, {"title", QString("t%1").arg(i)}});
        }
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy spy(delegate, SIGNAL(signal_clickedBtn(int, int)));
        const QRect second = list.visualItemRect(list.item(1));
        // The height comes from the delegate alone, as the option and index are empty; the view
        // must then lay the row out at that height.
        QCOMPARE(delegate->sizeHint(QStyleOptionViewItem(), QModelIndex()).height(), 70);
        QCOMPARE(second.height(), 70);
        // The x lies 30 pixels in from the row's right end, over the menu, hence code 3 below.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(second.right() - 30, second.center().y()));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first(), (QList<QVariant>{11, 3}));
    }

    void hoverAndCover()
    {
        MusicDelegate delegate;
        RowFixture row;
        // Without a cover the hover shows the grey background and no play mark.
        QImage image = paintRow(delegate, row, true);
        QCOMPARE(pixel(image, 2, 2), QColor(51, 51, 51));
        // The point where a cover's play mark would be: plain grey here shows that none was drawn.
        QCOMPARE(pixel(image, 35, 35), QColor(51, 51, 51));
        QCOMPARE(pixel(paintRow(delegate, row, false), 2, 2), QColor(Qt::black));

        QPixmap cover(60, 60);
        cover.fill(Qt::red);
        // With a cover set, (8, 10) lies on the picture: pure red at rest, and under hover changed
        // but still clearly red, which means a shade over the cover and not a replacement of it.
        row.model.setData(row.index(), cover, Qt::DecorationRole);
        QCOMPARE(pixel(paintRow(delegate, row, false), 8, 10), QColor(Qt::red));
        const QColor shaded = pixel(paintRow(delegate, row, true), 8, 10);
        QVERIFY(shaded != QColor(Qt::red));
        QVERIFY(shaded.red() > shaded.green() + 50);
    }

    // Going from 1000 to 800 takes 120 from the title (409 to 289) and 70 from the album (223 to
    // 153), so these two columns carry 190 of the 200 lost.
    void columnWidths_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("album");
        QTest::newRow("duration share over 70") << 1000 << 409 << 223;
        QTest::newRow("narrow row gives up the shortfall") << 800 << 289 << 153;
    }
    // trackColumns() is static and needs just the width, so the sums are checked without painting
    // a row.
    void columnWidths()
    {
        QFETCH(int, width);
        QFETCH(int, title);
        QFETCH(int, album);
        const MusicDelegate::TrackColumns columns = MusicDelegate::trackColumns(width);
        QCOMPARE(columns.title, title);
        QCOMPARE(columns.album, album);
    }
};

// Checks two delegates whose rows have a button and a menu at the right and one code, 3, for
// everything else. Their button is code 1 and their menu 2.
class TestTrackDelegates : public QObject {
    Q_OBJECT
private slots:
    void collectionHits_data()
    {
        addHitRows();
        const int w = ROW_WIDTH;
        QTest::newRow("text") << QPoint(100, 20) << 3;
        QTest::newRow("duration column") << QPoint(700, 35) << 3;
        QTest::newRow("add to playlist") << QPoint(w - 90, 35) << 1;
        // The add button answers where it is drawn, not in the margins above and below it.
        QTest::newRow("above the add button") << QPoint(w - 90, 2) << 3;
        // Unlike the add button, the menu answers at y = 2 as well.
        QTest::newRow("menu") << QPoint(w - 30, 2) << 2;
    }
    void collectionHits()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, code);
        MusicCollectionTrackDelegate delegate;
        RowFixture row;
        QCOMPARE(row.clickCode(delegate, pos), code);
    }

    void relationHits_data()
    {
        addHitRows();
        const int w = ROW_WIDTH;
        QTest::newRow("text") << QPoint(100, 20) << 3;
        QTest::newRow("left of heart") << QPoint(w - 150, 35) << 3;
        // Taken near the top edge on purpose: this heart answers at y = 2, where the collection
        // row's add button does not.
        QTest::newRow("heart") << QPoint(w - 90, 2) << 1;
        QTest::newRow("menu") << QPoint(w - 30, 35) << 2;
    }
    void relationHits()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, code);
        MusicRelationDelegate delegate;
        RowFixture row;
        QCOMPARE(row.clickCode(delegate, pos), code);
    }
};

// Covers the delegates that treat the row as one part, so that any point from the first pixel to
// the last gives the same code: 1 for a suggestion, 4 for a podcast.
class TestWholeRowDelegates : public QObject {
    Q_OBJECT
private slots:
    void anywhereOnTheRow_data()
    {
        addHitRows();
        QTest::newRow("suggestion start") << QPoint(0, 0) << 1;
        QTest::newRow("suggestion text") << QPoint(100, 35) << 1;
        QTest::newRow("suggestion end") << QPoint(ROW_WIDTH - 1, 69) << 1;
        QTest::newRow("podcast title") << QPoint(10, 20) << 4;
        QTest::newRow("podcast duration") << QPoint(ROW_WIDTH - 200, 35) << 4;
        QTest::newRow("podcast end") << QPoint(ROW_WIDTH - 1, 69) << 4;
    }
    void anywhereOnTheRow()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, code);
        SuggestionDelegate suggestion;
        PodcastContentsDelegate podcast;
        // The expected code also picks the delegate. The cast gives both branches a common base
        // type; without it the conditional would not compile for two unrelated classes.
        QAbstractItemDelegate &delegate = code == 1 ? static_cast<QAbstractItemDelegate &>(suggestion) : podcast;
        RowFixture row;
        // Press and release lie at different points here, which still makes one click because both
        // belong to the same part.
        const auto emitted = row.click(delegate, QPoint(5, 5), pos);
        QCOMPARE(emitted.size(), 1);
        QCOMPARE(emitted.first(), (QList<QVariant>{7, code}));
        QVERIFY(row.click(delegate, pos, pos).size() == 1);
    }

    void suggestionHoverStopsShortOfTheEdges()
    {
        SuggestionDelegate delegate;
        RowFixture row({{"index", 0}, {"suggestion", "abc"}});
        const QImage image = paintRow(delegate, row, true);
        const QColor hover(77, 77, 77);
        // The pairs of points bracket the hover's edges: its top lies between y = 3 and y = 6, its
        // right end between 20 and 10 pixels from the row's end.
        QCOMPARE(pixel(image, 300, 6), hover);
        QCOMPARE(pixel(image, 300, 3), QColor(Qt::black));
        QCOMPARE(pixel(image, 10, 35), QColor(Qt::black));
        QCOMPARE(pixel(image, ROW_WIDTH - 10, 35), QColor(Qt::black));
        QCOMPARE(pixel(image, ROW_WIDTH - 20, 35), hover);
    }
};

LIRK_TEST(TestMusicDelegate)
LIRK_TEST(TestTrackDelegates)
LIRK_TEST(TestWholeRowDelegates)
#include "tst_rowdelegates.moc"
