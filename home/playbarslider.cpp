#include "home/playbarslider.h"

#include "widget/uiutil.h"

#include <QSignalBlocker>
#include <QSlider>

namespace {

const QString SLIDER_HANDLE_HIDDEN = "QSlider::handle:horizontal { width:0px;";
const QString SLIDER_HANDLE_SHOWN = "QSlider::handle:horizontal { width:5px;";

} // namespace

PlayBarSlider::PlayBarSlider(QObject *p_receiver)
    : QObject(p_receiver)
    , receiver(p_receiver)
{
    slider_playbar = new QSlider(Qt::Horizontal);
    slider_playbar->setSingleStep(1000);
    slider_playbar->setPageStep(1000);
    slider_playbar->setFixedHeight(5);
    slider_playbar->setStyleSheet(
        "QSlider::groove:horizontal { background:red; } "
        "QSlider::handle:horizontal { width:5px;height:10px;background:white;border-radius:0px;margin:0px 0px; } "
        "QSlider::add-page:horizontal { background:#3D3D3E; } "
        "QSlider::sub-page:horizontal { background:#B18658; } ");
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
