// The queue, file-browser, LirkTube and video row delegates: which part of a
// row a click reports, and what the user sees of the marks and badges.
#include "testregistry.h"

#include "rowfixture.h"
#include "widget/delegate/delegateutil.h"
#include "widget/delegate/filedelegate.h"
#include "widget/delegate/lirktubedelegate.h"
#include "widget/delegate/lirktuberelationdelegate.h"
#include "widget/delegate/queueitemdelegate.h"
#include "widget/delegate/usbfiledelegate.h"
#include "widget/delegate/videodelegate.h"

#include <QtTest>

namespace {

const QColor PLAYING_GOLD(177, 134, 88);

QVariantMap queueRow(bool flagEditMode, const QVariantMap &p_more = {})
{
    QVariantMap row{{"d_index", 3}, {"d_isEditMode", flagEditMode}, {"d_title", "MMMM"}, {"d_artist", "WWWW"}};
    for (auto it = p_more.cbegin(); it != p_more.cend(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

bool hasColor(const QImage &p_image, const QRect &p_rowRect, const QColor &p_color)
{
    for (int y = p_rowRect.top(); y <= p_rowRect.bottom(); ++y) {
        for (int x = p_rowRect.left(); x <= p_rowRect.right(); ++x) {
            if (pixel(p_image, x, y) == p_color)
                return true;
        }
    }
    return false;
}

// The three video rows, by name.
struct VideoDelegates {
    LirktubeDelegate tube;
    LirkTubeRelationDelegate relation;
    VideoDelegate video;

    AbstractRowDelegate &of(const QString &p_kind)
    {
        if (p_kind == "tube")
            return tube;
        if (p_kind == "relation")
            return relation;
        return video;
    }
    static int heightOf(const QString &p_kind) { return p_kind == "relation" ? 113 : 132; }
};

} // namespace

class TestQueueItemDelegate : public QObject {
    Q_OBJECT
private slots:
    void hitTable_data()
    {
        addHitRows();
        QTest::addColumn<bool>("flagEditMode");
        QTest::addColumn<int>("width");
        for (const int w : {500, 800}) {
            const QByteArray at = " @" + QByteArray::number(w);
            QTest::newRow("play: title" + at) << QPoint(120, 20) << 6 << false << w;
            QTest::newRow("play: cover" + at) << QPoint(30, 35) << 6 << false << w;
            QTest::newRow("play: just left of the trash column" + at) << QPoint(w - 51, 35) << 6 << false << w;
            QTest::newRow("play: trash column is dead" + at) << QPoint(w - 25, 35) << 0 << false << w;
            QTest::newRow("play: trash column first pixel" + at) << QPoint(w - 50, 2) << 0 << false << w;
            QTest::newRow("edit: cover toggles the check" + at) << QPoint(70, 35) << 1 << true << w;
            QTest::newRow("edit: title toggles the check" + at) << QPoint(140, 20) << 1 << true << w;
            QTest::newRow("edit: check box" + at) << QPoint(20, 35) << 1 << true << w;
            QTest::newRow("edit: trash" + at) << QPoint(w - 30, 35) << 4 << true << w;
            QTest::newRow("edit: trash column top" + at) << QPoint(w - 1, 0) << 4 << true << w;
        }
    }
    void hitTable()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, code);
        QFETCH(bool, flagEditMode);
        QFETCH(int, width);
        QueueItemDelegate delegate;
        RowFixture row(queueRow(flagEditMode), QSize(width, 70));
        const auto emitted = row.click(delegate, pos, pos);
        QCOMPARE(emitted.size(), code == 0 ? 0 : 1);
        if (code != 0)
            QCOMPARE(emitted.first(), (QList<QVariant>{3, code}));
        QCOMPARE(row.index().data(Qt::UserRole + 1).toInt(), 0);
    }

    void pressOnTrashReleaseOnTitle_data()
    {
        QTest::addColumn<bool>("flagEditMode");
        QTest::newRow("edit mode") << true;
        QTest::newRow("play mode") << false;
    }
    void pressOnTrashReleaseOnTitle()
    {
        QFETCH(bool, flagEditMode);
        QueueItemDelegate delegate;
        RowFixture row(queueRow(flagEditMode), QSize(500, 70));
        QVERIFY(row.click(delegate, QPoint(470, 35), QPoint(150, 20)).isEmpty());
        // A press on the row and a release on the trash is a click on the row.
        QCOMPARE(row.click(delegate, QPoint(150, 20), QPoint(470, 35)).size(), 1);
    }

    void trashIsDrawnInsideItsHitArea_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("panel width") << 500;
        QTest::newRow("wider list") << 800;
        QTest::newRow("narrower list") << 430;
    }
    void trashIsDrawnInsideItsHitArea()
    {
        QFETCH(int, width);
        QueueItemDelegate delegate;
        RowFixture row(queueRow(true, {{"d_title", ""}, {"d_artist", ""}}), QSize(width, 70));
        const QImage image = paintRow(delegate, row, false);
        // Right of the check box and above the separator only the trash is drawn.
        const QRect trash = paintedBounds(image, QRect(60, 0, width - 60, 69));
        QVERIFY(!trash.isEmpty());
        QVERIFY2(QueueItemDelegate::trashArea(QRect(0, 0, width, 70)).contains(trash),
                 qPrintable(QString("trash drawn at x %1..%2").arg(trash.left()).arg(trash.right())));
        // Outside edit mode no trash is drawn.
        RowFixture playRow(queueRow(false, {{"d_title", ""}, {"d_artist", ""}}), QSize(width, 70));
        QVERIFY(paintedBounds(paintRow(delegate, playRow, false), QRect(60, 0, width - 60, 69)).isEmpty());
    }

    void playingRowTextsAndOverlay()
    {
        QueueItemDelegate delegate;
        const QRect texts(90, 12, 330, 50);
        RowFixture plain(queueRow(false), QSize(500, 70));
        QVERIFY(!hasColor(paintRow(delegate, plain, false), texts, PLAYING_GOLD));

        // Without a cover the texts still take the playing colour, and no mark is drawn.
        RowFixture playing(queueRow(false, {{"d_isPlay", true}, {"d_isDirect", true}}), QSize(500, 70));
        QImage image = paintRow(delegate, playing, false);
        QVERIFY(hasColor(image, texts, PLAYING_GOLD));
        QVERIFY(!hasColor(image, texts, QColor(Qt::white)));
        QVERIFY(paintedBounds(image, QRect(10, 0, 70, 69)).isEmpty());

        // With a cover: a 60-high band, or 34 high for a LirkTube entry.
        playing.setCover(QSize(60, 60));
        image = paintRow(delegate, playing, false);
        QVERIFY(pixel(image, 17, 8) != QColor(Qt::red));
        QVERIFY(pixel(image, 17, 8).red() < 100);
        playing.model.setData(playing.index(), queueRow(false, {{"d_isPlay", true}, {"d_itemType", 1}}),
                              Qt::UserRole);
        image = paintRow(delegate, playing, false);
        QCOMPARE(pixel(image, 17, 8), QColor(Qt::red));
        QVERIFY(pixel(image, 17, 30) != QColor(Qt::red));
    }

    void editRowsAndSeparator()
    {
        QueueItemDelegate delegate;
        RowFixture row(queueRow(true, {{"d_isChecked", true}, {"d_title", ""}, {"d_artist", ""}}), QSize(500, 70));
        const QImage image = paintRow(delegate, row, false);
        QCOMPARE(pixel(image, 300, 5), QColor(33, 33, 33));
        QCOMPARE(pixel(image, 5, 69), QColor(Qt::black));
        QCOMPARE(pixel(image, 20, 69), QColor(73, 73, 73));
        QCOMPARE(pixel(image, 494, 69), QColor(Qt::black));
        QCOMPARE(delegate.sizeHint(row.option, row.index()).height(), 70);
    }
};

class TestFileDelegates : public QObject {
    Q_OBJECT
private slots:
    // One table for both delegates: the row kind, whether the row buttons are
    // on, where the click falls and what it reports.
    void hitTable_data()
    {
        QTest::addColumn<bool>("flagUsb");
        QTest::addColumn<bool>("flagFile");
        QTest::addColumn<bool>("flagButtons");
        addHitRows();
        const int w = ROW_WIDTH;
        const QPoint text(150, 20), add(w - 150, 35), second(w - 90, 35), last(w - 30, 35);
        QTest::newRow("file: file, buttons, text") << false << true << true << text << 6;
        QTest::newRow("file: file, buttons, add") << false << true << true << add << 1;
        QTest::newRow("file: file, buttons, add top margin") << false << true << true << QPoint(w - 150, 2) << 6;
        QTest::newRow("file: file, buttons, heart") << false << true << true << second << 2;
        QTest::newRow("file: file, buttons, menu") << false << true << true << last << 3;
        QTest::newRow("file: file, no buttons, heart") << false << true << false << second << 0;
        QTest::newRow("file: file, no buttons, area 1") << false << true << false << add << 6;
        QTest::newRow("file: file, no buttons, last column") << false << true << false << last << 5;
        QTest::newRow("file: folder, buttons, area 1") << false << false << true << add << 1;
        QTest::newRow("file: folder, buttons, bookmark") << false << false << true << second << 4;
        QTest::newRow("file: folder, buttons, add") << false << false << true << last << 5;
        QTest::newRow("file: folder, no buttons, bookmark") << false << false << false << second << 0;
        QTest::newRow("file: folder, no buttons, add") << false << false << false << last << 5;
        QTest::newRow("usb: file, buttons, text") << true << true << true << text << 5;
        QTest::newRow("usb: file, buttons, add") << true << true << true << add << 1;
        QTest::newRow("usb: file, buttons, heart") << true << true << true << second << 2;
        QTest::newRow("usb: file, buttons, menu") << true << true << true << last << 3;
        QTest::newRow("usb: file, no buttons, area 1") << true << true << false << add << 5;
        QTest::newRow("usb: file, no buttons, heart") << true << true << false << second << 0;
        QTest::newRow("usb: file, no buttons, menu") << true << true << false << last << 0;
        QTest::newRow("usb: folder, buttons, bookmark") << true << false << true << last << 4;
        QTest::newRow("usb: folder, buttons, dead column") << true << false << true << second << 0;
        QTest::newRow("usb: folder, no buttons, last column") << true << false << false << last << 0;
    }
    void hitTable()
    {
        QFETCH(bool, flagUsb);
        QFETCH(bool, flagFile);
        QFETCH(bool, flagButtons);
        QFETCH(QPoint, pos);
        QFETCH(int, code);
        FileDelegate file;
        USBFileDelegate usb;
        AbstractFileDelegate &delegate = flagUsb ? static_cast<AbstractFileDelegate &>(usb) : file;
        if (!flagButtons)
            delegate.disableRowButtons();
        RowFixture row({{"index", 9}, {"isFile", flagFile}, {"fileName", "a.flac"}, {"title", "folder"}});
        QCOMPARE(row.clickCode(delegate, pos), code);
    }

    void pressedPartRoles()
    {
        // The file list keeps the pressed part in its own role, the USB list in the common one.
        FileDelegate file;
        USBFileDelegate usb;
        RowFixture row({{"index", 9}, {"isFile", true}});
        const QPoint menu(ROW_WIDTH - 30, 35);
        row.send(file, QEvent::MouseButtonPress, menu);
        QCOMPARE(row.index().data(Qt::UserRole + 4).toInt(), 3);
        QCOMPARE(row.index().data(Qt::UserRole + 1).toInt(), 0);
        row.send(file, QEvent::MouseButtonRelease, menu);
        QCOMPARE(row.index().data(Qt::UserRole + 4).toInt(), 0);
        row.send(usb, QEvent::MouseButtonPress, menu);
        QCOMPARE(row.index().data(Qt::UserRole + 1).toInt(), 3);
        QCOMPARE(row.index().data(Qt::UserRole + 4).toInt(), 0);
    }

    void folderButtonsAreDrawnWhereTheyAnswer()
    {
        const QRect second = AbstractFileDelegate::area2(QRect(0, 0, ROW_WIDTH, 70)).adjusted(0, 0, 0, -1);
        const QRect last = AbstractFileDelegate::area3(QRect(0, 0, ROW_WIDTH, 70)).adjusted(0, 0, 0, -1);
        RowFixture row({{"index", 1}, {"isFile", false}, {"title", ""}});
        USBFileDelegate usb;
        QImage image = paintRow(usb, row, false);
        QVERIFY(!paintedBounds(image, last).isEmpty());
        QVERIFY(paintedBounds(image, second).isEmpty());
        FileDelegate file;
        file.disableRowButtons();
        image = paintRow(file, row, false);
        QVERIFY(!paintedBounds(image, last).isEmpty());
        QVERIFY(paintedBounds(image, second).isEmpty());
    }
};

class TestVideoDelegates : public QObject {
    Q_OBJECT
private slots:
    void hitTable_data()
    {
        QTest::addColumn<QString>("kind");
        addHitRows();
        const int w = ROW_WIDTH;
        QTest::newRow("tube: title") << "tube" << QPoint(300, 40) << 4;
        QTest::newRow("tube: add") << "tube" << QPoint(w - 150, 60) << 1;
        QTest::newRow("tube: heart") << "tube" << QPoint(w - 90, 31) << 2;
        QTest::newRow("tube: menu") << "tube" << QPoint(w - 30, 100) << 3;
        QTest::newRow("tube: top 31 px of a button column") << "tube" << QPoint(w - 90, 30) << 4;
        QTest::newRow("tube: top of the add column") << "tube" << QPoint(w - 150, 5) << 4;
        QTest::newRow("tube: below the menu") << "tube" << QPoint(w - 30, 101) << 4;
        QTest::newRow("relation: heart") << "relation" << QPoint(w - 90, 21) << 1;
        QTest::newRow("relation: above the heart") << "relation" << QPoint(w - 90, 20) << 3;
        QTest::newRow("relation: menu") << "relation" << QPoint(w - 30, 90) << 2;
        QTest::newRow("relation: below the menu") << "relation" << QPoint(w - 30, 91) << 3;
        QTest::newRow("relation: left of the heart") << "relation" << QPoint(w - 150, 50) << 3;
        QTest::newRow("video: title") << "video" << QPoint(300, 60) << 3;
        QTest::newRow("video: badge") << "video" << QPoint(20, 110) << 3;
        QTest::newRow("video: right end") << "video" << QPoint(w - 1, 131) << 3;
    }
    void hitTable()
    {
        QFETCH(QString, kind);
        QFETCH(QPoint, pos);
        QFETCH(int, code);
        VideoDelegates delegates;
        AbstractRowDelegate &delegate = delegates.of(kind);
        const int height = VideoDelegates::heightOf(kind);
        RowFixture row({{"index", 4}, {"duration", "3:10"}}, QSize(ROW_WIDTH, height));
        row.setCover(QSize(200, 112));
        QCOMPARE(delegate.sizeHint(row.option, row.index()).height(), height);
        QCOMPARE(row.clickCode(delegate, pos), code);
    }

    void onlyTheTextOneShowsTheHeartOn_data()
    {
        QTest::addColumn<QVariant>("favorites");
        QTest::addColumn<bool>("flagOn");
        QTest::newRow("text 1") << QVariant("1") << true;
        QTest::newRow("text 0") << QVariant("0") << false;
        QTest::newRow("text true") << QVariant("true") << false;
        QTest::newRow("text 2") << QVariant("2") << false;
        QTest::newRow("bool true") << QVariant(true) << false;
    }
    void onlyTheTextOneShowsTheHeartOn()
    {
        QFETCH(QVariant, favorites);
        QFETCH(bool, flagOn);
        LirktubeDelegate tube;
        LirkTubeRelationDelegate relation;
        const QRect tubeHeart(ROW_WIDTH - 120, 31, 60, 70), relationHeart(ROW_WIDTH - 120, 21, 60, 70);
        const auto heartOf = [](AbstractRowDelegate &p_delegate, int p_height, const QRect &p_heart,
                                const QVariant &p_value) {
            RowFixture row({{"index", 0}, {"favorites", p_value}}, QSize(ROW_WIDTH, p_height));
            return crop(paintRow(p_delegate, row, false), p_heart);
        };
        const QImage tubeOn = heartOf(tube, 132, tubeHeart, "1");
        const QImage relationOn = heartOf(relation, 113, relationHeart, "1");
        QVERIFY(tubeOn != heartOf(tube, 132, tubeHeart, ""));
        QCOMPARE(heartOf(tube, 132, tubeHeart, favorites) == tubeOn, flagOn);
        QCOMPARE(heartOf(relation, 113, relationHeart, favorites) == relationOn, flagOn);
    }

    void runningTimeBadge_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("tube") << "tube" << QPoint(5, 101);
        QTest::newRow("relation") << "relation" << QPoint(5, 74);
        QTest::newRow("video") << "video" << QPoint(7, 97);
    }
    void runningTimeBadge()
    {
        QFETCH(QString, kind);
        QFETCH(QPoint, origin);
        VideoDelegates delegates;
        AbstractRowDelegate &delegate = delegates.of(kind);
        const int height = VideoDelegates::heightOf(kind);
        const QColor red(Qt::red);
        const auto paintWith = [&](const QString &p_duration) {
            RowFixture row({{"index", 0}, {"duration", p_duration}}, QSize(ROW_WIDTH, height));
            row.setCover(QSize(200, 112));
            return paintRow(delegate, row, false);
        };
        // An empty running time draws no badge.
        QCOMPARE(pixel(paintWith(""), origin.x() + 2, origin.y() + 2), red);

        // The badge is as wide as its text: an hour or more keeps its hours.
        const QFontMetrics metrics(DelegateUtil::rowFont());
        const int shortEnd = origin.x() + metrics.boundingRect("5:00").width() + 32;
        const QImage shortBadge = paintWith("5:00");
        QVERIFY(pixel(shortBadge, origin.x() + 2, origin.y() + 2) != red);
        QCOMPARE(pixel(shortBadge, shortEnd + 4, origin.y() + 2), red);
        const QImage longBadge = paintWith("1:05:00");
        const int longEnd = origin.x() + metrics.boundingRect("1:05:00").width() + 32;
        QVERIFY(longEnd > shortEnd + 10);
        QVERIFY(pixel(longBadge, longEnd - 4, origin.y() + 2) != red);
        QCOMPARE(pixel(longBadge, longEnd + 4, origin.y() + 2), red);
    }

    void noCoverNoBadgeButTheDurationColumn()
    {
        VideoDelegate video;
        RowFixture row({{"index", 0}, {"duration", "1:05:00"}}, QSize(ROW_WIDTH, 132));
        const QImage image = paintRow(video, row, true);
        // Hovered without a cover: the grey background, no badge and no play mark.
        QCOMPARE(pixel(image, 10, 110), QColor(51, 51, 51));
        QCOMPARE(pixel(image, 110, 60), QColor(51, 51, 51));
        QVERIFY(hasColor(image, QRect(600, 0, ROW_WIDTH - 600, 131), QColor(Qt::white)));
    }
};

LIRK_TEST(TestQueueItemDelegate)
LIRK_TEST(TestFileDelegates)
LIRK_TEST(TestVideoDelegates)
#include "tst_listdelegates.moc"
