#pragma once
// One list row in a model for the delegate tests: clicks given in row
// coordinates, and the row painted onto a black picture.
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QtTest>

namespace {

const int ROW_WIDTH = 1000;
const QPoint ROW_ORIGIN(0, 140);            // rows stand as the third row of a list
const QRect ROW(ROW_ORIGIN, QSize(ROW_WIDTH, 70));

// One row in a model, and the option a view would give for it.
struct RowFixture {
    QStandardItemModel model{1, 1};
    QStyleOptionViewItem option;

    explicit RowFixture(const QVariantMap &p_data = {{"index", 7}}, const QSize &p_size = ROW.size())
    {
        model.setData(model.index(0, 0), p_data, Qt::UserRole);
        option.rect = QRect(ROW_ORIGIN, p_size);
    }
    QModelIndex index() const { return model.index(0, 0); }
    int width() const { return option.rect.width(); }

    void setCover(const QSize &p_size, const QColor &p_color = Qt::red)
    {
        QPixmap cover(p_size);
        cover.fill(p_color);
        model.setData(index(), cover, Qt::DecorationRole);
    }

    bool send(QAbstractItemDelegate &p_delegate, QEvent::Type p_type, const QPoint &p_rowPos,
              Qt::MouseButton p_button = Qt::LeftButton)
    {
        QMouseEvent event(p_type, ROW_ORIGIN + p_rowPos, p_button, p_button, Qt::NoModifier);
        return p_delegate.editorEvent(&event, &model, option, index());
    }
    // Press at one point and release at another (row coordinates); returns the emissions.
    QList<QList<QVariant>> click(QAbstractItemDelegate &p_delegate, const QPoint &p_press, const QPoint &p_release)
    {
        QSignalSpy spy(&p_delegate, SIGNAL(signal_clickedBtn(int, int)));
        send(p_delegate, QEvent::MouseButtonPress, p_press);
        send(p_delegate, QEvent::MouseButtonRelease, p_release);
        return spy;
    }
    // The code of a click at one point: 0 for none, -1 for more than one emission.
    int clickCode(QAbstractItemDelegate &p_delegate, const QPoint &p_pos)
    {
        const auto emitted = click(p_delegate, p_pos, p_pos);
        return emitted.size() == 1 ? emitted.first().at(1).toInt() : (emitted.isEmpty() ? 0 : -1);
    }
};

inline QImage paintRow(QAbstractItemDelegate &p_delegate, RowFixture &p_row, bool flagHover)
{
    const QRect rect = p_row.option.rect;
    QImage image(rect.right() + 1, rect.bottom() + 71, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionViewItem option = p_row.option;
    option.state = flagHover ? QStyle::State_MouseOver : QStyle::State_None;
    p_delegate.paint(&painter, option, p_row.index());
    return image;
}

// A pixel of the painted row, in row coordinates.
inline QColor pixel(const QImage &p_image, int p_x, int p_y)
{
    return QColor(p_image.pixel(ROW_ORIGIN.x() + p_x, ROW_ORIGIN.y() + p_y));
}

// The part of the painted row inside a rectangle given in row coordinates.
inline QImage crop(const QImage &p_image, const QRect &p_rowRect)
{
    return p_image.copy(p_rowRect.translated(ROW_ORIGIN));
}

// The smallest rectangle (row coordinates) holding every pixel that is not
// black inside the given region of the painted row.
inline QRect paintedBounds(const QImage &p_image, const QRect &p_region)
{
    QRect bounds;
    for (int y = p_region.top(); y <= p_region.bottom(); ++y) {
        for (int x = p_region.left(); x <= p_region.right(); ++x) {
            if (pixel(p_image, x, y) != QColor(Qt::black))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

inline void addHitRows()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("code");
}

} // namespace
