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
    // A reading handed in counts as the newest answer.
    if (p_id != HTTP_BOX_VOLUME_GET || !p_jsonObject.contains("volumeValue"))
        return;
    noteDeviceVolume(p_jsonObject.value("volumeValue").toInt(), lastSerial);
    settle(lastSerial);
}

void VolumnControl::responseVolume(const HttpResult &p_result, int p_sentValue, quint64 p_serial)
{
    waiting.remove(p_serial);
    if (p_result.id == HTTP_BOX_VOLUME_SET) {
        if (p_result.ok)
            noteDeviceVolume(p_sentValue, p_serial);
        else
            DeviceCommandNotice::failed(this, p_result);
    } else if (p_result.json.contains("volumeValue")) {
        noteDeviceVolume(p_result.json.value("volumeValue").toInt(), p_serial);
    }
    settle(p_serial);
}

void VolumnControl::noteDeviceVolume(int p_value, quint64 p_serial)
{
    // An earlier step answered late is older than what the device took since.
    if (p_serial < deviceVolumeSerial)
        return;
    deviceVolume = p_value;
    deviceVolumeSerial = p_serial;
}

void VolumnControl::settle(quint64 p_serial)
{
    for (const quint64 serial : qAsConst(waiting))
        if (serial > p_serial)
            return;
    // The slider does not keep a value the device never took.
    if (deviceVolume >= 0)
        VolumeBox::showDeviceValue(this, volume, deviceVolume);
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
    const int sentValue = p_body.value("volumeValue").toInt(-1);
    const quint64 serial = ++lastSerial;
    waiting.insert(serial);
    auto *network = NetworkHttp::create(this, [this, sentValue, serial](const HttpResult &p_result) {
        responseVolume(p_result, sentValue, serial);
    });
    network->request(p_id, DeviceApi::controlUrl(DeviceApi::volume).toString(), p_body, true, false);
}
