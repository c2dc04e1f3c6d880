// The edit-list delegate base: which completed clicks it reports, what it
// draws of a checked and an unchecked row, and the row record it keeps in
// the item.
#include "testregistry.h"

#include "widget/delegate/abstracteditlistdelegate.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

namespace {

const int EDIT_ROW_WIDTH = 800;
// Starting at 70 instead of 0 exposes code that ignores the row's offset in the view.
const QRect EDIT_ROW(0, 70, EDIT_ROW_WIDTH, 70); // the second row of a list
// The item role in which the delegate keeps the area pressed last; the row's JSON record sits one
// role below, in Qt::UserRole.
const int PRESSED_ROLE = Qt::UserRole + 1;

// A two-row model, the delegate and a style option set up for the second row. index() and EDIT_ROW
// must keep meaning the same row, or events and painting would miss it.
struct EditRow {
    QStandardItemModel model{2, 1};
    QStyleOptionViewItem option;
    AbstractEditListDelegate delegate;

    explicit EditRow(const QJsonObject &p_json = {})
    {
        model.setData(index(), p_json, Qt::UserRole);
        option.rect = EDIT_ROW;
    }
    QModelIndex index() const { return model.index(1, 0); }

    // Takes a position relative to the row and shifts it to view coordinates: (20, 35) is sent as
    // (20, 105). The delegate has to return true even for events it makes nothing of. A failing
    // QVERIFY leaves only this helper; the calling test runs on, marked as failed.
    void send(QEvent::Type p_type, const QPoint &p_rowPos, Qt::MouseButton p_button = Qt::LeftButton)
    {
        QMouseEvent event(p_type, EDIT_ROW.topLeft() + p_rowPos, p_button, p_button, Qt::NoModifier);
        QVERIFY(delegate.editorEvent(&event, &model, option, index()));
    }
    // An unset role reads as 0 too, so 0 means no press is stored, whether it was cleared or never
    // set.
    int pressed() const { return index().data(PRESSED_ROLE).toInt(); }

    QImage paint()
    {
        // Three rows tall, so the second row has room above and below it; the black ground makes
        // whatever the delegate draws stand out.
        QImage image(EDIT_ROW_WIDTH, 70 * 3, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        delegate.paint(&painter, option, index());
        return image;
    }
};

QColor at(const QImage &p_image, int p_x, int p_y)
{
    return QColor(p_image.pixel(EDIT_ROW.left() + p_x, EDIT_ROW.top() + p_y));
}

} // namespace

class TestEditListDelegate : public QObject {
    Q_OBJECT
private slots:
    // QSignalSpy can record an argument only if its type is registered, so this has to run before
    // the first spy is made.
    void initTestCase() { qRegisterMetaType<AbstractEditListDelegate::ClickMode>(); }

    // One table for the areas: the trash is the rightmost 60 pixels, all
    // the rest of the row (cover and texts too) is the check box.
    void completedClicks_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("mode"); // 0: nothing emitted
        const int trashX = EDIT_ROW_WIDTH - 30;
        QTest::newRow("trash") << QPoint(trashX, 35) << QPoint(trashX, 35) << int(AbstractEditListDelegate::TrashBtn);
        // Columns 740 and 799 are the first and last of the trash area. Press and release may be
        // far apart as long as both fall in the same area.
        QTest::newRow("trash, left edge") << QPoint(EDIT_ROW_WIDTH - 60, 5) << QPoint(EDIT_ROW_WIDTH - 1, 65)
                                          << int(AbstractEditListDelegate::TrashBtn);
        QTest::newRow("check box") << QPoint(20, 35) << QPoint(25, 30) << int(AbstractEditListDelegate::CheckBox);
        QTest::newRow("cover counts as check") << QPoint(80, 35) << QPoint(80, 35)
                                               << int(AbstractEditListDelegate::CheckBox);
        // Column 739 is the last one that belongs to the check box.
        QTest::newRow("texts count as check") << QPoint(EDIT_ROW_WIDTH - 61, 35) << QPoint(300, 10)
                                              << int(AbstractEditListDelegate::CheckBox);
        QTest::newRow("trash released on check") << QPoint(trashX, 35) << QPoint(200, 35) << 0;
        QTest::newRow("check released on trash") << QPoint(200, 35) << QPoint(trashX, 35) << 0;
        // The row is 70 high, so a release at 90 lies in the row below, though in the trash's
        // columns.
        QTest::newRow("released outside the row") << QPoint(trashX, 35) << QPoint(trashX, 90) << 0;
    }
    void completedClicks()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(int, mode);
        EditRow row;
        QSignalSpy spy(&row.delegate, &AbstractEditListDelegate::clicked);
        row.send(QEvent::MouseButtonPress, press);
        row.send(QEvent::MouseButtonRelease, release);
        // The release clears the stored press whether or not it completed a click; otherwise a
        // later release could pair with a stale press.
        QCOMPARE(row.pressed(), 0);
        if (mode == 0) {
            QCOMPARE(spy.count(), 0);
            return;
        }
        QCOMPARE(spy.count(), 1);
        // The first argument is the row number, 1 for the second row; the second is the area
        // clicked.
        QCOMPARE(spy.first().at(0).toInt(), 1);
        QCOMPARE(spy.first().at(1).toInt(), mode);
    }

    void otherEventsReportNothing()
    {
        EditRow row;
        QSignalSpy spy(&row.delegate, &AbstractEditListDelegate::clicked);
        row.send(QEvent::MouseButtonRelease, QPoint(20, 35)); // no press stored
        // A right press must not be stored, or the next release could complete a click with it.
        row.send(QEvent::MouseButtonPress, QPoint(20, 35), Qt::RightButton);
        QCOMPARE(row.pressed(), 0);
        row.send(QEvent::MouseButtonRelease, QPoint(20, 35), Qt::RightButton);
        row.send(QEvent::MouseButtonPress, QPoint(EDIT_ROW_WIDTH - 30, 35));
        QCOMPARE(row.pressed(), int(AbstractEditListDelegate::TrashBtn));
        // A right release between a left press and its release neither reports a click nor drops
        // the stored press.
        row.send(QEvent::MouseButtonRelease, QPoint(EDIT_ROW_WIDTH - 30, 35), Qt::RightButton);
        QCOMPARE(row.pressed(), int(AbstractEditListDelegate::TrashBtn)); // only the left button counts
        QCOMPARE(spy.count(), 0);
    }

    void paintsCheckStateAndTrash()
    {
        EditRow unchecked(QJsonObject{{"track_title", "Song"}}); // no "flagChecked": unchecked
        const QImage plain = unchecked.paint();
        // Right of the check box, inside the texts: the background is untouched.
        QCOMPARE(at(plain, 300, 35), QColor(Qt::black));
        // The separator along the row's bottom edge.
        QCOMPARE(at(plain, 300, 69), QColor(77, 77, 77));

        EditRow checked(QJsonObject{{"flagChecked", true}});
        const QImage grey = checked.paint();
        QCOMPARE(at(grey, 300, 35), QColor(51, 51, 51));
        QCOMPARE(at(grey, 300, 69), QColor(77, 77, 77)); // the fill leaves the line
        QVERIFY(at(grey, 25, 35) != at(plain, 25, 35)); // the other check picture

        // The trash icon lies inside its click area and away from the check area.
        QRect painted;
        // Collects the bounding box of everything drawn right of the check box, leaving out the
        // separator in row 69. The title is set here, so the test also demands that this base
        // class draws no text in these columns.
        for (int x = 100; x < EDIT_ROW_WIDTH; ++x) {
            for (int y = 0; y < 69; ++y) {
                if (at(plain, x, y) != QColor(Qt::black))
                    painted |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!painted.isEmpty());
        QVERIFY(QRect(EDIT_ROW_WIDTH - 60, 0, 60, 70).contains(painted));
        // right() is the last column inside the box, so at most 779: the 20 columns at the row's
        // end stay free.
        QVERIFY(painted.right() <= EDIT_ROW_WIDTH - 21);
    }

    void sizeHintIsRowHeight()
    {
        // A title of 500 characters must not stretch the row: the width comes from the option's
        // rectangle and the height is fixed.
        EditRow row(QJsonObject{{"track_title", QString(500, 'x')}});
        QCOMPARE(row.delegate.sizeHint(row.option, row.index()), QSize(EDIT_ROW_WIDTH, 70));
    }

    void rowRecordRoundTrip()
    {
        AbstractEditListDelegate::ItemEditData data;
        data.flagChecked = true;
        data.album_image = "http://127.0.0.1/a.png";
        data.track_title = "Title";
        data.artist_name = "Artist";
        data.album_title = "Album";
        const QJsonObject json = AbstractEditListDelegate::getObjectJson_itemEditData(data);
        // One key for each field of the record; a field added to it changes this count and needs
        // its own comparison below.
        QCOMPARE(json.keys().size(), 5);
        QCOMPARE(json.value("flagChecked").toBool(), true);
        const auto back = AbstractEditListDelegate::convertData_itemEditData(json);
        QCOMPARE(back.album_image, data.album_image);
        QCOMPARE(back.track_title, data.track_title);
        QCOMPARE(back.artist_name, data.artist_name);
        QCOMPARE(back.album_title, data.album_title);
        QCOMPARE(back.flagChecked, true);

        // Values of the wrong type count as missing: the string "yes" is not true, and the number
        // 3 does not become the text "3".
        const auto empty = AbstractEditListDelegate::convertData_itemEditData(
            QJsonObject{{"flagChecked", "yes"}, {"track_title", 3}});
        QCOMPARE(empty.flagChecked, false);
        QVERIFY(empty.track_title.isEmpty());
    }

    void elidedTextLeavesTenPixels()
    {
        QFont font;
        // A size in pixels keeps the text width independent of the screen's resolution, which a
        // point size would not.
        font.setPixelSize(16);
        const QString longText(200, 'W');
        const QString cut = AbstractEditListDelegate::getElidedText(longText, 100, font);
        QVERIFY(cut != longText);
        // The limit is the given width less ten pixels, 100 - 10 = 90, and the ellipsis has to fit
        // in it too.
        QVERIFY(QFontMetrics(font).horizontalAdvance(cut) <= 90);
        // Text that fits comes back unchanged, without an ellipsis.
        QCOMPARE(AbstractEditListDelegate::getElidedText("ab", 100, font), QString("ab"));
    }
};

LIRK_TEST(TestEditListDelegate)
#include "tst_editlistdelegate.moc"
