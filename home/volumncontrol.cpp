#include "home/volumncontrol.h"

#include "home/volumeboxsync.h"
#include "widget/focustrap.h"
#include "widget/remotebtnitem.h"
#include "home/volumebox.h"

#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace {

const int HTTP_BOX_VOLUME_GET = 12;
const int HTTP_BOX_VOLUME_SET = 13;
const int kBoxWidth = 90;
const int kBoxHeight = 556;

} // namespace

VolumnControl::VolumnControl(QWidget *parent)
    : QWidget(parent)
{
    volume = VolumeBox::create(kBoxWidth, tr("Volume"));

    auto *box = new QVBoxLayout();
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(volume.box);
    setLayout(box);
    setFixedSize(kBoxWidth, kBoxHeight);

    sync = new VolumeBoxSync(this, volume.lb_value, HTTP_BOX_VOLUME_GET, HTTP_BOX_VOLUME_SET,
                             [this](int p_value, int p_position) {
                                 VolumeBox::showDeviceValue(this, volume, p_value, p_position);
                             });
    connect(volume.slider, &QSlider::valueChanged, this, &VolumnControl::setTextVolumn);
    connect(volume.btn_plus, &RemoteBtnItem::clicked, this, &VolumnControl::setValueVolumn);
    connect(volume.btn_minus, &RemoteBtnItem::clicked, this, &VolumnControl::setValueVolumn);
    // The page under the panel gets no keys while it is open.
    auto *trap = new FocusTrap(this);
    connect(trap, &FocusTrap::signal_escaped, this, &VolumnControl::signal_escaped);
}

void VolumnControl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    sync->read();
}

void VolumnControl::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // The box's own answers come with the serials of their requests
    // (VolumeBoxSync); a reading without one could show over a step of the
    // user's still in flight, and is not taken.
    Q_UNUSED(p_id)
    Q_UNUSED(p_jsonObject)
}

void VolumnControl::setValueVolumn()
{
    VolumeBox::step(volume.slider, sender()->property("httpId").toInt());
}

void VolumnControl::setTextVolumn(int p_value)
{
    sync->set(p_value);
}
