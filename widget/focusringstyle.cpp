#include "widget/focusringstyle.h"

#include "widget/keyboardfocusmark.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPainter>
#include <QSlider>
#include <QStyleOption>

namespace {

const QColor kGold(0xB1, 0x86, 0x58);
const qreal kRingWidth = 2;
const char *const kShapeRadius = "focusRingRadius";
const char *const kHoverGround = "focusRingHoverGround";
const char *const kOutline = "focusRingOutline";

// Drawn by the style sheet: a sheet of its own or one above it, short of
// the application's.
bool isStyled(const QWidget *p_widget)
{
    for (const QWidget *widget = p_widget; widget; widget = widget->parentWidget()) {
        if (!widget->styleSheet().isEmpty())
            return true;
        if (widget->isWindow())
            break;
    }
    return false;
}

// The controls whose own painting is their whole shape; a view's focus
// frame is an item's, not the widget's.
bool takesRing(const QWidget *p_widget)
{
    return qobject_cast<const QAbstractButton *>(p_widget) || qobject_cast<const QSlider *>(p_widget);
}

bool isNear(const QColor &p_one, const QColor &p_other)
{
    return qAbs(p_one.red() - p_other.red()) < 48 && qAbs(p_one.green() - p_other.green()) < 48
           && qAbs(p_one.blue() - p_other.blue()) < 48;
}

} // namespace

FocusRingStyle::FocusRingStyle()
    : QProxyStyle()
{
}

QColor FocusRingStyle::ringColour(const QColor &p_ground)
{
    return p_ground.isValid() && isNear(p_ground, kGold) ? QColor(Qt::white) : kGold;
}

void FocusRingStyle::setShapeRadius(QWidget *p_widget, qreal p_radius)
{
    p_widget->setProperty(kShapeRadius, p_radius);
}

qreal FocusRingStyle::shapeRadius(const QWidget *p_widget)
{
    return p_widget->property(kShapeRadius).toReal();
}

void FocusRingStyle::setHoverGround(QWidget *p_widget, const QColor &p_ground)
{
    p_widget->setProperty(kHoverGround, p_ground);
}

QColor FocusRingStyle::ground(const QWidget *p_widget)
{
    // Qt puts the resting ground its reading of the sheets gives the widget
    // into its palette, not the one a ":hover" rule gives.
    const QColor hover = p_widget->property(kHoverGround).value<QColor>();
    if (hover.isValid() && p_widget->underMouse())
        return hover;
    return p_widget->palette().color(QPalette::Button);
}

void FocusRingStyle::setOutline(QWidget *p_widget, const QColor &p_outline)
{
    p_widget->setProperty(kOutline, p_outline);
}

void FocusRingStyle::drawRing(const QWidget *p_widget, QPainter *p_painter) const
{
    // A see-through ground shows the page's, not gold; a gold border takes
    // the ring a gold ground does.
    const QColor outline = p_widget->property(kOutline).value<QColor>();
    const QColor ground = FocusRingStyle::ground(p_widget);
    const QColor colour = outline.isValid() && isNear(outline, kGold)
                              ? ringColour(outline)
                              : ringColour(ground.alpha() < 128 ? QColor() : ground);
    const QRectF shape = QRectF(p_widget->rect()).adjusted(kRingWidth / 2, kRingWidth / 2, -kRingWidth / 2,
                                                           -kRingWidth / 2);
    const qreal radius = qBound<qreal>(0, shapeRadius(p_widget) - kRingWidth / 2,
                                       qMin(shape.width(), shape.height()) / 2);
    p_painter->save();
    p_painter->setRenderHint(QPainter::Antialiasing, radius > 0);
    p_painter->setPen(QPen(colour, kRingWidth));
    p_painter->setBrush(Qt::NoBrush);
    p_painter->drawRoundedRect(shape, radius, radius);
    p_painter->restore();
}

void FocusRingStyle::drawPrimitive(PrimitiveElement p_element, const QStyleOption *p_option, QPainter *p_painter,
                                   const QWidget *p_widget) const
{
    if (p_element == PE_FrameFocusRect && p_widget && takesRing(p_widget) && isStyled(p_widget)) {
        if (KeyboardFocusMark::isMarked(p_widget))
            drawRing(p_widget, p_painter);
        return;
    }
    QProxyStyle::drawPrimitive(p_element, p_option, p_painter, p_widget);
}

void FocusRingStyle::drawComplexControl(ComplexControl p_control, const QStyleOptionComplex *p_option,
                                        QPainter *p_painter, const QWidget *p_widget) const
{
    // The platform's drop-down shows its focus in its frame whatever moved
    // it there, a mouse pick too.
    const auto *box = qstyleoption_cast<const QStyleOptionComboBox *>(p_option);
    if (p_control == CC_ComboBox && box && qobject_cast<const QComboBox *>(p_widget) && isStyled(p_widget)) {
        QStyleOptionComboBox option(*box);
        option.state &= ~(State_HasFocus | State_KeyboardFocusChange);
        QProxyStyle::drawComplexControl(p_control, &option, p_painter, p_widget);
        if (KeyboardFocusMark::isMarked(p_widget))
            drawRing(p_widget, p_painter);
        return;
    }
    QProxyStyle::drawComplexControl(p_control, p_option, p_painter, p_widget);
}
