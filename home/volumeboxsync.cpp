/*
 * Keeps a volume box in step with the connected device: it sends readings and sets, passes each
 * answer through VolumeAnswers to sort out late ones, and calls the owner's show function once the
 * newest request is settled. The address of the device last asked is remembered, so that a change
 * of device can be noticed and answers from the former one dropped.
 */
#include "home/volumeboxsync.h"

#include "core/deviceapi.h"
#include "core/devicereadback.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "home/volumebox.h"
#include "widget/devicecommandnotice.h"

#include <QLabel>
#include <QWidget>

VolumeBoxSync::VolumeBoxSync(QWidget *p_owner, QLabel *p_valueLabel, int p_getId, int p_setId, Show p_show)
    : QObject(p_owner)
    , owner(p_owner)
    , lb_value(p_valueLabel)
    , getId(p_getId)
    , setId(p_setId)
    , show(std::move(p_show))
{
    // A hidden box asks again when it is shown.
    readBack = new DeviceReadBack([this] {
        if (owner->isVisible())
            read();
    }, this);
    lb_value->setText(DeviceReadBack::unknownText());
    connect(Linker::getInstance(), &Linker::signal_connected, this, &VolumeBoxSync::slot_deviceConnected);
}

void VolumeBoxSync::read()
{
    // Without a device address there is nothing to ask, and the label keeps its text.
    if (global.device.getDeviceIP().isEmpty())
        return;
    request(getId, VolumeBox::bodyGet());
}

void VolumeBoxSync::set(int p_value)
{
    // The user's value appears at once, before the device has answered.
    lb_value->setText(QString::number(p_value));
    request(setId, VolumeBox::bodySet(p_value));
}

void VolumeBoxSync::request(int p_id, const QJsonObject &p_body)
{
    deviceIP = global.device.getDeviceIP();
    const quint64 serial = answers.sent(p_body);
    // The lambda holds the address as it was at sending, while the member moves on to the next
    // device; a difference on arrival marks the answer as a former device's.
    auto *network = NetworkHttp::create(owner, [this, serial, ip = deviceIP](const HttpResult &p_result) {
        // The device before tells nothing about this one.
        if (ip == deviceIP)
            answered(p_result, serial);
    });
    network->request(p_id, DeviceApi::controlUrl(DeviceApi::volume).toString(), p_body, true, false);
}

void VolumeBoxSync::answered(const HttpResult &p_result, quint64 p_serial)
{
    const bool flagSet = p_result.id == setId;
    if (flagSet && !p_result.ok)
        DeviceCommandNotice::failed(owner, p_result);
    const bool flagSettled = answers.answered(p_serial, p_result);
    // This runs before the early return, so the read-back learns of each answer, even one that a
    // later request has overtaken.
    readBack->follow(p_result, flagSet);
    if (!flagSettled)
        return;
    if (answers.value() >= 0)
        position = answers.value();
    show(answers.value(), position);
}

void VolumeBoxSync::slot_deviceConnected()
{
    // The same device again (its library refreshed) keeps what it answered.
    if (global.device.getDeviceIP() == deviceIP)
        return;
    // The new address goes in first, so a late answer from the former device fails the comparison
    // in request.
    deviceIP = global.device.getDeviceIP();
    answers.forget();
    readBack->cancel();
    // The value becomes unknown, but the slider stays at its last position until the new device
    // answers.
    show(-1, position);
    if (owner->isVisible())
        read();
}
