#include "home/playbarslider.h"

#include "widget/keyboardfocusmark.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleOptionSlider>

namespace {

const int HANDLE_WIDTH = 5;
const int kMarkEdge = 2;
const QColor COLOR_PLAYED(0xB1, 0x86, 0x58);
const QColor COLOR_TO_PLAY(0x3D, 0x3D, 0x3E);

// Places the handle, for QSlider's mouse (the press that takes it, the
// value under a drag) and for paintEvent alike; and keeps the slider opaque,
// which the base style's polish of a slider takes away.
class HandleStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl p_control, const QStyleOptionComplex *p_option, SubControl p_sub,
                         const QWidget *p_widget) const override
    {
        const auto *slider = qobject_cast<const PlayBarSlider *>(p_widget);
        const auto *option = qstyleoption_cast<const QStyleOptionSlider *>(p_option);
        if (p_control != CC_Slider || p_sub != SC_SliderHandle || !slider || !option)
            return QProxyStyle::subControlRect(p_control, p_option, p_sub, p_widget);
        const QRect area = option->rect;
        const int width = slider->handleWidth();
        const int x = sliderPositionFromValue(option->minimum, option->maximum, option->sliderPosition,
                                              area.width() - width, option->upsideDown);
        return QRect(area.x() + x, area.y(), width, area.height());
    }

    void polish(QWidget *p_widget) override
    {
        QProxyStyle::polish(p_widget);
        if (qobject_cast<PlayBarSlider *>(p_widget))
            p_widget->setAttribute(Qt::WA_OpaquePaintEvent);
    }
    using QProxyStyle::polish;
};

// One for every such slider, for as long as the application: a widget does
// not own its style, and must not outlive it.
QStyle *handleStyle()
{
    static QPointer<HandleStyle> style;
    if (!style) {
        style = new HandleStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

PlayBarSlider::PlayBarSlider(QObject *p_receiver, QWidget *p_parent)
    : QSlider(Qt::Horizontal, p_parent)
    , receiver(p_receiver)
{
    setStyle(handleStyle());
    setSingleStep(1000);
    setPageStep(1000);
    setFixedHeight(5);
}

int PlayBarSlider::handleWidth() const
{
    return seekableShown == 0 ? 0 : HANDLE_WIDTH;
}

void PlayBarSlider::setSeekable(bool p_flagSeekable)
{
    flagSeekable = p_flagSeekable;
    if (int(p_flagSeekable) == seekableShown)
        return;
    seekableShown = int(p_flagSeekable);
    update();
    setCursor(p_flagSeekable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    connectSlider(p_flagSeekable);
}

void PlayBarSlider::setPosition(int p_value)
{
    {
        // The device moved it, not the user: nothing is sent back.
        const QSignalBlocker blocker(this);
        setValue(p_value);
    }
    if (flagSeekable)
        connectSlider(true);
}

// The played band up to the handle's middle, the rest after it, the
// handle where the mouse finds it, and the keyboard's mark.
void PlayBarSlider::paintEvent(QPaintEvent *)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const QRect area = rect();
    const int middle = handle.x() + handle.width() / 2;
    QPainter painter(this);
    painter.fillRect(QRect(area.left(), area.top(), middle + 1, area.height()), COLOR_PLAYED);
    painter.fillRect(QRect(middle + 1, area.top(), area.width() - middle - 1, area.height()), COLOR_TO_PLAY);
    painter.fillRect(QRect(handle.x(), area.top(), handle.width(), area.height()), Qt::white);
    // Too thin for a ring: the keyboard's focus edges it in white, each
    // edge thick enough to be seen beside the page and the bar.
    if (KeyboardFocusMark::isMarked(this)) {
        painter.fillRect(QRect(area.left(), area.top(), area.width(), kMarkEdge), Qt::white);
        painter.fillRect(QRect(area.left(), area.bottom() - kMarkEdge + 1, area.width(), kMarkEdge), Qt::white);
    }
}

void PlayBarSlider::connectSlider(bool p_flagConnect)
{
    if (p_flagConnect == flagConnected)
        return;
    flagConnected = p_flagConnect;
    if (!p_flagConnect) {
        disconnect(this, nullptr, receiver, nullptr);
        return;
    }
    connect(this, SIGNAL(valueChanged(int)), receiver, SLOT(changedSliderBar(int)));
    connect(this, SIGNAL(sliderReleased()), receiver, SLOT(changedSliderBar()));
}
