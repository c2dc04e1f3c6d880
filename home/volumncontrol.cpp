#include "home/volumncontrol.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "widget/devicecommandnotice.h"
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
    if (global.device.getDeviceIP().isEmpty())
        return;
    requestVolume(HTTP_BOX_VOLUME_GET, VolumeBox::bodyGet());
}

void VolumnControl::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id != HTTP_BOX_VOLUME_GET || !p_jsonObject.contains("volumeValue"))
        return;
    showSettled(answers.read(p_jsonObject.value("volumeValue").toInt()));
}

void VolumnControl::responseVolume(const HttpResult &p_result, quint64 p_serial)
{
    if (p_result.id == HTTP_BOX_VOLUME_SET && !p_result.ok)
        DeviceCommandNotice::failed(this, p_result);
    showSettled(answers.answered(p_serial, p_result));
}

void VolumnControl::showSettled(bool p_flagSettled)
{
    if (p_flagSettled)
        VolumeBox::showDeviceValue(this, volume, answers.value());
}

void VolumnControl::setValueVolumn()
{
    VolumeBox::step(volume.slider, sender()->property("httpId").toInt());
}

void VolumnControl::setTextVolumn(int p_value)
{
    volume.lb_value->setText(QString::number(p_value));
    requestVolume(HTTP_BOX_VOLUME_SET, VolumeBox::bodySet(p_value));
}

void VolumnControl::requestVolume(int p_id, const QJsonObject &p_body)
{
    const quint64 serial = answers.sent(p_body);
    auto *network = NetworkHttp::create(this, [this, serial](const HttpResult &p_result) {
        responseVolume(p_result, serial);
    });
    network->request(p_id, DeviceApi::controlUrl(DeviceApi::volume).toString(), p_body, true, false);
}
