/*
 * Draws a switch from stacked child widgets and slides two of them, the knob and the fill, when
 * the user changes it. A mouse press and the Space key both end in toggle(), which starts the two
 * slides together, flips flagOn and emits the signal; setValue() jumps to a state silently. flagOn
 * is the one state behind it all: knobPos() and fillSize() turn it into geometry, and the focus
 * ring picks its colour by it.
 */
#include "widget/onoffwidget.h"

#include "widget/focusringstyle.h"
#include "widget/keyboardfocusmark.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>

namespace {

constexpr int trackHeight = 34;
constexpr int trackWidth = 74;
// Half of trackHeight, so the ends of the track are half circles; a change of height needs this
// changed too.
constexpr int radius = 17;
constexpr qreal ringWidth = 2;
const QColor kTrack("#787878");
const QColor kFill("#B18658");

void paintRounded(QWidget *p_widget, const QColor &p_colour)
{
    // Rounds the widget's own rectangle, so the same code draws the 74 wide track and the fill at
    // any width. At 34 by 34 the fill is a circle that lies exactly under the knob.
    QPainter painter(p_widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(p_colour);
    painter.drawRoundedRect(p_widget->rect(), radius, radius);
}

QLabel *createStateLabel(const QString &p_text, QWidget *p_parent, int p_x)
{
    auto *label = new QLabel(p_text, p_parent);
    label->setStyleSheet("font-size:14px; color:#FFFFFF; background-color:transparent;");
    label->move(p_x, 10);
    return label;
}

} // namespace

OnOffWidget::OnOffBackground::OnOffBackground(QWidget *parent)
    : QWidget(parent)
{
    // Only the height is fixed: the width must stay free for the size animation to grow it from 34
    // to 74.
    setFixedHeight(trackHeight);
    resize(trackHeight, trackHeight);
}

void OnOffWidget::OnOffBackground::paintEvent(QPaintEvent *)
{
    paintRounded(this, kFill);
}

OnOffWidget::OnOffRing::OnOffRing(OnOffWidget *parent)
    : QWidget(parent)
{
    // The ring covers the whole switch and would otherwise be the widget that receives the
    // presses.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(trackWidth, trackHeight);
}

void OnOffWidget::OnOffRing::paintEvent(QPaintEvent *)
{
    // The cast holds because the constructor takes only an OnOffWidget as parent; the ring must
    // not be moved to another one.
    const auto *owner = static_cast<const OnOffWidget *>(parentWidget());
    if (!KeyboardFocusMark::isMarked(owner))
        return;
    // Just inside the track, in the colour that stands out on the ground
    // the state leaves under most of it.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(FocusRingStyle::ringColour(owner->flagOn ? kFill : kTrack), ringWidth));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so half its width is kept free: a pen of 2 gives an inset of
    // 1, a path of 72 by 32 and a radius of 16, with the stroke's outer edge on the track's edge.
    const qreal inset = ringWidth / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
}

OnOffWidget::OnOffCircle::OnOffCircle(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(trackHeight, trackHeight);
}

void OnOffWidget::OnOffCircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#FFFFFF"));
    painter.drawEllipse(0, 0, trackHeight, trackHeight);
}

OnOffWidget::OnOffWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(trackWidth, trackHeight);

    // Made in drawing order: the knob over everything, "ON" over the fill.
    lb_off = createStateLabel("OFF", this, 37);
    // Made after "OFF", so the growing fill covers that label.
    background = new OnOffBackground(this);
    lb_on = createStateLabel("ON", this, 12);
    circle = new OnOffCircle(this);
    circle->move(0, 0);
    // Made last to lie above the knob. The parent owns it, and no pointer is kept because it reads
    // its state from the parent.
    new OnOffRing(this);

    animation_circle = new QPropertyAnimation(circle, "pos", this);
    animation_background = new QPropertyAnimation(background, "size", this);
}

QPoint OnOffWidget::knobPos(bool p_flagOn) const
{
    // The knob is as wide as the track is high, so it travels 74 - 34 = 40 pixels.
    return p_flagOn ? QPoint(width() - trackHeight, 0) : QPoint(0, 0);
}

QSize OnOffWidget::fillSize(bool p_flagOn) const
{
    return p_flagOn ? QSize(width(), trackHeight) : QSize(trackHeight, trackHeight);
}

void OnOffWidget::paintEvent(QPaintEvent *)
{
    paintRounded(this, kTrack);
}

void OnOffWidget::mousePressEvent(QMouseEvent *event)
{
    if (!flagEnabled) {
        QWidget::mousePressEvent(event);
        return;
    }
    toggle();
}

void OnOffWidget::keyPressEvent(QKeyEvent *event)
{
    // Auto-repeat is left out, or holding Space would flip the switch over and over.
    if (!flagEnabled || event->key() != Qt::Key_Space || event->isAutoRepeat()) {
        QWidget::keyPressEvent(event);
        return;
    }
    toggle();
}

void OnOffWidget::toggle()
{
    // A running animation ignores start(), so a quick second press has to stop both slides first.
    animation_circle->stop();
    animation_background->stop();
    animation_circle->setDuration(duration);
    animation_background->setDuration(duration);
    // Each slide runs from the end of the state it leaves, also when the
    // previous slide had not finished.
    animation_circle->setStartValue(knobPos(flagOn));
    animation_circle->setEndValue(knobPos(!flagOn));
    animation_background->setStartValue(fillSize(flagOn));
    animation_background->setEndValue(fillSize(!flagOn));
    animation_circle->start();
    animation_background->start();
    // Flipped after the slides have taken their start and end from the old state, and before the
    // signal, so a slot that calls getValue() reads the new state while the knob is still moving.
    flagOn = !flagOn;
    emit signal_changed(flagOn);
}

void OnOffWidget::setValue(bool p_flagOn)
{
    if (p_flagOn == flagOn)
        return;
    flagOn = p_flagOn;
    // A slide still running would otherwise move the knob back.
    animation_circle->stop();
    animation_background->stop();
    circle->move(knobPos(flagOn));
    background->resize(fillSize(flagOn));
}

void OnOffWidget::setEnabledAll(bool p_flagEnabled)
{
    flagEnabled = p_flagEnabled;
    // A child disabled by its own call stays disabled when its parent is enabled, so both children
    // need this call in either direction.
    circle->setEnabled(p_flagEnabled);
    background->setEnabled(p_flagEnabled);
    lb_on->setVisible(p_flagEnabled || flagOn);
    setEnabled(p_flagEnabled);
}
