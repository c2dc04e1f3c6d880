#include "widget/keyboardfocusmark.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QVector>

namespace {

const QColor kGold(0xB1, 0x86, 0x58);
const int kRingWidth = 2;

// Drawn by the style sheet: a sheet of its own or one above it, short of
// the application's.
bool isStyled(const QWidget *p_button)
{
    for (const QWidget *widget = p_button; widget; widget = widget->parentWidget()) {
        if (!widget->styleSheet().isEmpty())
            return true;
        if (widget->isWindow())
            break;
    }
    return false;
}

QAbstractButton *styledButton(QObject *p_object)
{
    auto *button = qobject_cast<QAbstractButton *>(p_object);
    return button && isStyled(button) ? button : nullptr;
}

bool isKeyboardReason(Qt::FocusReason p_reason)
{
    return p_reason == Qt::TabFocusReason || p_reason == Qt::BacktabFocusReason;
}

// The window going and coming back, or a menu opened over it: the focus
// was not moved by anyone.
bool isPassingReason(Qt::FocusReason p_reason)
{
    return p_reason == Qt::ActiveWindowFocusReason || p_reason == Qt::PopupFocusReason;
}

// What the button paints of itself, without what lies behind it, and the
// shape that painting encloses.
struct PaintedShape {
    QImage painted;
    QVector<bool> inside;

    bool contains(int p_x, int p_y) const
    {
        return painted.rect().contains(p_x, p_y) && inside.at(p_y * painted.width() + p_x);
    }
};

bool isClear(const QImage &p_image, int p_x, int p_y)
{
    return qAlpha(p_image.pixel(p_x, p_y)) < 128;
}

// Outside is what is clear and joined to the edge: an outlined button with
// a clear ground encloses its ground.
QVector<bool> enclosedBy(const QImage &p_painted)
{
    const int width = p_painted.width();
    const int height = p_painted.height();
    QVector<bool> inside(width * height, true);
    QVector<QPoint> open;
    const auto reach = [&](int p_x, int p_y) {
        if (p_x < 0 || p_y < 0 || p_x >= width || p_y >= height || !inside.at(p_y * width + p_x)
            || !isClear(p_painted, p_x, p_y))
            return;
        inside[p_y * width + p_x] = false;
        open.append(QPoint(p_x, p_y));
    };
    for (int x = 0; x < width; x++) {
        reach(x, 0);
        reach(x, height - 1);
    }
    for (int y = 0; y < height; y++) {
        reach(0, y);
        reach(width - 1, y);
    }
    while (!open.isEmpty()) {
        const QPoint at = open.takeLast();
        reach(at.x() + 1, at.y());
        reach(at.x() - 1, at.y());
        reach(at.x(), at.y() + 1);
        reach(at.x(), at.y() - 1);
    }
    return inside;
}

// A box painted out to all four edges and over half the button is its
// shape; a picture or a text on a clear ground is not, and the button's
// rectangle stands for it.
bool isBoxShape(const QVector<bool> &p_inside, int p_width, int p_height)
{
    int count = 0;
    bool top = false, bottom = false, left = false, right = false;
    for (int y = 0; y < p_height; y++) {
        for (int x = 0; x < p_width; x++) {
            if (!p_inside.at(y * p_width + x))
                continue;
            count++;
            top = top || y == 0;
            bottom = bottom || y == p_height - 1;
            left = left || x == 0;
            right = right || x == p_width - 1;
        }
    }
    return top && bottom && left && right && count * 2 > p_width * p_height;
}

PaintedShape paintedShape(QWidget *p_button)
{
    const qreal ratio = p_button->devicePixelRatioF();
    PaintedShape shape;
    shape.painted = QImage(p_button->size() * ratio, QImage::Format_ARGB32);
    shape.painted.setDevicePixelRatio(ratio);
    shape.painted.fill(Qt::transparent);
    p_button->render(&shape.painted, QPoint(), QRegion(), QWidget::RenderFlags());
    const int width = shape.painted.width();
    const int height = shape.painted.height();
    shape.inside = enclosedBy(shape.painted);
    if (!isBoxShape(shape.inside, width, height))
        shape.inside.fill(true);
    return shape;
}

bool nearOutside(const PaintedShape &p_shape, int p_x, int p_y, int p_width)
{
    for (int dy = -p_width; dy <= p_width; dy++)
        for (int dx = -p_width; dx <= p_width; dx++)
            if (dx * dx + dy * dy <= p_width * p_width && !p_shape.contains(p_x + dx, p_y + dy))
                return true;
    return false;
}

// The ring along the inside of the shape, in gold, or in white where the
// button itself is gold there.
QImage ringOf(const PaintedShape &p_shape)
{
    const QImage &painted = p_shape.painted;
    const int width = qMax(1, qRound(kRingWidth * painted.devicePixelRatio()));
    QVector<QPoint> points;
    int sum[3] = {0, 0, 0};
    for (int y = 0; y < painted.height(); y++) {
        for (int x = 0; x < painted.width(); x++) {
            if (!p_shape.contains(x, y) || !nearOutside(p_shape, x, y, width))
                continue;
            const QRgb under = painted.pixel(x, y);
            sum[0] += qRed(under);
            sum[1] += qGreen(under);
            sum[2] += qBlue(under);
            points.append(QPoint(x, y));
        }
    }
    QImage ring(painted.size(), QImage::Format_ARGB32);
    ring.setDevicePixelRatio(painted.devicePixelRatio());
    ring.fill(Qt::transparent);
    if (points.isEmpty())
        return ring;
    const int count = points.size();
    const bool onGold = qAbs(sum[0] / count - kGold.red()) < 48 && qAbs(sum[1] / count - kGold.green()) < 48
                        && qAbs(sum[2] / count - kGold.blue()) < 48;
    const QRgb colour = (onGold ? QColor(Qt::white) : kGold).rgba();
    for (const QPoint &point : points)
        ring.setPixel(point, colour);
    return ring;
}

// Laid over the button, clicks going through to it.
class MarkLayer : public QWidget {
public:
    MarkLayer()
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }
    void setRing(const QImage &p_ring)
    {
        ring = p_ring;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(QPoint(), ring);
    }

private:
    QImage ring;
};

} // namespace

KeyboardFocusMark::KeyboardFocusMark(QObject *p_parent)
    : QObject(p_parent)
{
}

KeyboardFocusMark::~KeyboardFocusMark()
{
    delete layer;
}

void KeyboardFocusMark::install(QApplication *p_app)
{
    if (p_app->findChild<KeyboardFocusMark *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    p_app->installEventFilter(new KeyboardFocusMark(p_app));
}

QAbstractButton *KeyboardFocusMark::markedButton() const
{
    return layer && layer->isVisible() ? qobject_cast<QAbstractButton *>(layer->parentWidget()) : nullptr;
}

void KeyboardFocusMark::showOn(QAbstractButton *p_button)
{
    if (!layer)
        layer = new MarkLayer();
    layer->hide();
    if (layer->parentWidget() != p_button)
        layer->setParent(p_button);
    static_cast<MarkLayer *>(layer.data())->setRing(ringOf(paintedShape(p_button)));
    layer->setGeometry(p_button->rect());
    layer->raise();
    layer->show();
}

void KeyboardFocusMark::hideMark()
{
    if (layer)
        layer->hide();
}

void KeyboardFocusMark::reshapeLater()
{
    // The button's new size or look is painted first.
    if (flagReshapePending)
        return;
    flagReshapePending = true;
    QTimer::singleShot(0, this, [this] {
        flagReshapePending = false;
        if (QAbstractButton *button = markedButton())
            showOn(button);
    });
}

void KeyboardFocusMark::focusIn(QAbstractButton *p_button, Qt::FocusReason p_reason)
{
    if (p_button && (isKeyboardReason(p_reason) || (isPassingReason(p_reason) && p_button == keyboardFocused))) {
        keyboardFocused = p_button;
        showOn(p_button);
        return;
    }
    keyboardFocused = nullptr;
    hideMark();
}

void KeyboardFocusMark::focusOut(QObject *p_watched, Qt::FocusReason p_reason)
{
    if (p_watched != keyboardFocused)
        return;
    hideMark();
    if (!isPassingReason(p_reason))
        keyboardFocused = nullptr;
}

bool KeyboardFocusMark::eventFilter(QObject *p_watched, QEvent *p_event)
{
    switch (p_event->type()) {
    case QEvent::FocusIn:
        if (p_watched->isWidgetType())
            focusIn(styledButton(p_watched), static_cast<QFocusEvent *>(p_event)->reason());
        break;
    case QEvent::FocusOut:
        focusOut(p_watched, static_cast<QFocusEvent *>(p_event)->reason());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Focused by the mouse now, whatever the keyboard did before.
        if (keyboardFocused && p_watched->isWidgetType()
            && (p_watched == keyboardFocused || keyboardFocused->isAncestorOf(static_cast<QWidget *>(p_watched)))) {
            keyboardFocused = nullptr;
            hideMark();
        }
        break;
    case QEvent::Resize:
    case QEvent::StyleChange:
        if (p_watched == markedButton())
            reshapeLater();
        break;
    default:
        break;
    }
    return false;
}
