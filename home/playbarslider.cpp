#include "home/playbarslider.h"

#include "widget/uiutil.h"

#include <QEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>

namespace {

const int HANDLE_WIDTH = 5;
const QColor COLOR_PLAYED(0xB1, 0x86, 0x58);
const QColor COLOR_TO_PLAY(0x3D, 0x3D, 0x3E);
const QString SLIDER_HANDLE_HIDDEN = "QSlider::handle:horizontal { width:0px;";
const QString SLIDER_HANDLE_SHOWN = QString("QSlider::handle:horizontal { width:%1px;").arg(HANDLE_WIDTH);

} // namespace

PlayBarSlider::PlayBarSlider(QObject *p_receiver)
    : QObject(p_receiver)
    , receiver(p_receiver)
{
    slider_playbar = new QSlider(Qt::Horizontal);
    slider_playbar->setSingleStep(1000);
    slider_playbar->setPageStep(1000);
    slider_playbar->setFixedHeight(5);
    // It moves every second while something plays; its own bands and handle
    // cover all of it, so nothing beneath is drawn again with it.
    slider_playbar->installEventFilter(this);
    // What paintBands() draws, in the style sheet's words.
    slider_playbar->setStyleSheet(
        "QSlider::groove:horizontal { background:red; } " + SLIDER_HANDLE_SHOWN
        + "height:10px;background:white;border-radius:0px;margin:0px 0px; } "
          "QSlider::add-page:horizontal { background:" + COLOR_TO_PLAY.name() + "; } "
          "QSlider::sub-page:horizontal { background:" + COLOR_PLAYED.name() + "; } ");
}

void PlayBarSlider::setSeekable(bool p_flagSeekable)
{
    flagSeekable = p_flagSeekable;
    if (int(p_flagSeekable) == seekableShown)
        return;
    seekableShown = int(p_flagSeekable);
    UiUtil::swapStyleImage(slider_playbar, p_flagSeekable, SLIDER_HANDLE_HIDDEN, SLIDER_HANDLE_SHOWN);
    slider_playbar->setCursor(p_flagSeekable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    connectSlider(p_flagSeekable);
}

void PlayBarSlider::setPosition(int p_value)
{
    {
        // The device moved it, not the user: nothing is sent back.
        const QSignalBlocker blocker(slider_playbar);
        slider_playbar->setValue(p_value);
    }
    if (flagSeekable)
        connectSlider(true);
}

bool PlayBarSlider::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_watched != slider_playbar)
        return QObject::eventFilter(p_watched, p_event);
    if (p_event->type() == QEvent::Paint) {
        paintBands();
        return true;
    }
    // The style sheet's polish takes the attribute away, as the slider has no
    // background of its own there: it is given back once the slider has
    // handled its polish.
    if (p_event->type() == QEvent::Polish || p_event->type() == QEvent::StyleChange) {
        static_cast<QObject *>(slider_playbar)->event(p_event);
        slider_playbar->setAttribute(Qt::WA_OpaquePaintEvent);
        return true;
    }
    return false;
}

// What the style sheet draws, without its machinery: this is drawn every
// second. The style sheet stays for the handle's place under the mouse.
void PlayBarSlider::paintBands()
{
    const QRect area = slider_playbar->rect();
    const int handleWidth = seekableShown == 0 ? 0 : HANDLE_WIDTH;
    const bool flagUpsideDown =
        slider_playbar->invertedAppearance() != (slider_playbar->layoutDirection() == Qt::RightToLeft);
    const int handleX = QStyle::sliderPositionFromValue(slider_playbar->minimum(), slider_playbar->maximum(),
                                                        slider_playbar->sliderPosition(),
                                                        area.width() - handleWidth, flagUpsideDown);
    const int middle = handleX + handleWidth / 2;
    QPainter painter(slider_playbar);
    painter.fillRect(QRect(area.left(), area.top(), middle + 1, area.height()), COLOR_PLAYED);
    painter.fillRect(QRect(middle + 1, area.top(), area.width() - middle - 1, area.height()), COLOR_TO_PLAY);
    painter.fillRect(QRect(handleX, area.top(), handleWidth, area.height()), Qt::white);
}

void PlayBarSlider::connectSlider(bool p_flagConnect)
{
    if (p_flagConnect == flagConnected)
        return;
    flagConnected = p_flagConnect;
    if (!p_flagConnect) {
        disconnect(slider_playbar, nullptr, receiver, nullptr);
        return;
    }
    connect(slider_playbar, SIGNAL(valueChanged(int)), receiver, SLOT(changedSliderBar(int)));
    connect(slider_playbar, SIGNAL(sliderReleased()), receiver, SLOT(changedSliderBar()));
}
