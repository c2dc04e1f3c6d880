#include "widget/focusringstyle.h"

#include "widget/keyboardfocusmark.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSlider>
#include <QStyleOption>

namespace {

const QColor kGold(0xB1, 0x86, 0x58);
const qreal kRingWidth = 2;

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

// Whether p_state (a sheet's pseudo-state, without its colon) holds for
// p_widget now; one the ring has no reading of never does.
bool stateHolds(const QString &p_state, const QWidget *p_widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(p_widget);
    if (p_state == QLatin1String("focus"))
        return p_widget->hasFocus();
    if (p_state == QLatin1String("hover"))
        return p_widget->underMouse();
    if (p_state == QLatin1String("pressed"))
        return button && button->isDown();
    if (p_state == QLatin1String("checked"))
        return button && button->isChecked();
    if (p_state == QLatin1String("enabled"))
        return p_widget->isEnabled();
    if (p_state == QLatin1String("disabled"))
        return !p_widget->isEnabled();
    return false;
}

// Every pseudo-state of p_part (":hover", ":!checked") holds: a gold
// ":hover" block is not the ground of a button the mouse is not on.
bool statesHold(const QString &p_part, const QWidget *p_widget)
{
    static const QRegularExpression pseudo(":(!?)([\\w\\-]+)");
    for (auto states = pseudo.globalMatch(p_part); states.hasNext();) {
        const QRegularExpressionMatch state = states.next();
        if (stateHolds(state.captured(2), p_widget) == !state.captured(1).isEmpty())
            return false;
    }
    return true;
}

// A sheet's selector names p_widget when its last part is "*", a class
// p_widget is, or "#" its object name, in pseudo-states that hold now, and
// it names no sub-control.
bool selects(const QString &p_selector, const QWidget *p_widget)
{
    static const QRegularExpression between("[\\s>]+");
    const QString last = p_selector.trimmed().split(between).last();
    if (last.contains(QLatin1String("::")) || !statesHold(last, p_widget))
        return false;
    static const QRegularExpression parts("^([\\w\\-]*|\\*)(?:#([\\w\\-]+))?");
    const QRegularExpressionMatch match = parts.match(last);
    const QString type = match.captured(1);
    const QString name = match.captured(2);
    if (!name.isEmpty() && name != p_widget->objectName())
        return false;
    if (type.isEmpty() || type == QLatin1String("*"))
        return true;
    for (const QMetaObject *meta = p_widget->metaObject(); meta; meta = meta->superClass())
        if (QString::fromLatin1(meta->className()).replace(QLatin1String("::"), QLatin1String("--")) == type)
            return true;
    return false;
}

// The last value p_property takes in the blocks of p_sheet that select
// p_widget (a sheet without blocks is one block for every widget).
QString valueIn(const QString &p_sheet, const QRegularExpression &p_property, const QWidget *p_widget)
{
    const QString sheet = p_sheet.contains(QLatin1Char('{')) ? p_sheet : QStringLiteral("*{%1}").arg(p_sheet);
    static const QRegularExpression block("([^{}]*)\\{([^}]*)\\}");
    QString value;
    for (auto blocks = block.globalMatch(sheet); blocks.hasNext();) {
        const QRegularExpressionMatch one = blocks.next();
        const QStringList selectors = one.captured(1).split(QLatin1Char(','));
        if (!std::any_of(selectors.begin(), selectors.end(),
                         [p_widget](const QString &p_selector) { return selects(p_selector, p_widget); }))
            continue;
        for (auto found = p_property.globalMatch(one.captured(2)); found.hasNext();)
            value = found.next().captured(1);
    }
    return value;
}

// What the nearest sheet that sets p_property gives p_widget.
QString sheetValue(const QWidget *p_widget, const QRegularExpression &p_property)
{
    for (const QWidget *widget = p_widget; widget; widget = widget->parentWidget()) {
        const QString value = valueIn(widget->styleSheet(), p_property, p_widget);
        if (!value.isEmpty())
            return value;
        if (widget->isWindow())
            break;
    }
    return QString();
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

qreal FocusRingStyle::sheetRadius(const QWidget *p_widget)
{
    static const QRegularExpression radius("(?:^|[;\\s])border-radius\\s*:\\s*([0-9.]+)px");
    return sheetValue(p_widget, radius).toDouble();
}

void FocusRingStyle::drawRing(const QWidget *p_widget, QPainter *p_painter) const
{
    static const QRegularExpression ground("(?:^|[;\\s])background(?:-color)?\\s*:\\s*(#[0-9A-Fa-f]{6}|[a-z]+)");
    const QRectF shape = QRectF(p_widget->rect()).adjusted(kRingWidth / 2, kRingWidth / 2, -kRingWidth / 2,
                                                           -kRingWidth / 2);
    const qreal radius = qBound<qreal>(0, sheetRadius(p_widget) - kRingWidth / 2,
                                       qMin(shape.width(), shape.height()) / 2);
    p_painter->save();
    p_painter->setRenderHint(QPainter::Antialiasing, radius > 0);
    p_painter->setPen(QPen(ringColour(QColor(sheetValue(p_widget, ground))), kRingWidth));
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
