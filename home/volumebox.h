#pragma once
// The volume box that the remote panel and the volume control share: the
// caption, the value, plus, the vertical slider and minus, and the device's
// "volume" requests they both send.
#include "core/devicereadback.h"

#include <QJsonObject>
#include <QLabel>
#include <QObject>
#include <QSlider>
#include <QString>

class QWidget;
class RemoteBtnItem;

namespace VolumeBox {

struct Parts {
    QWidget *box = nullptr; // "widget_volumn"
    QLabel *lb_value = nullptr;
    QSlider *slider = nullptr;
    RemoteBtnItem *btn_plus = nullptr;  // "httpId" 13
    RemoteBtnItem *btn_minus = nullptr; // "httpId" 14
};

Parts create(int p_width, const QString &p_caption);

// Plus (sender "httpId" 13) raises by one up to 100, anything else lowers
// by one down to 0.
void step(QSlider *p_slider, int p_httpId);

// Shows the device's volume p_value (-1: unknown) with the slider at
// p_position without sending it back, then lets every later change reach
// the owner's clickedVolumnSlide and setTextVolumn.
template <typename Owner>
void showDeviceValue(Owner *p_owner, const Parts &p_parts, int p_value, int p_position)
{
    QObject::disconnect(p_parts.slider, &QSlider::valueChanged, nullptr, nullptr);
    p_parts.slider->setValue(p_position);
    p_parts.lb_value->setText(p_value < 0 ? DeviceReadBack::unknownText() : QString::number(p_value));
    QObject::connect(p_parts.slider, &QSlider::valueChanged, p_owner, &Owner::clickedVolumnSlide);
    QObject::connect(p_parts.slider, &QSlider::valueChanged, p_owner, &Owner::setTextVolumn);
}

QJsonObject bodyGet();
QJsonObject bodySet(int p_value);

} // namespace VolumeBox
