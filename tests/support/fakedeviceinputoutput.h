#pragma once
// The fake device's inputs and outputs: the selected input ("funcMode"),
// the internal outputs ("internalMode"), the output mode ("outputMode"),
// the USB DAC in use ("usbDacItem") and the one attached. Answers
// "in.out.mode.get" and the commands "input.mode.set", "output.mode.set",
// "internal.set", "usb.dac.get", "usb.dac.set" from them; every command
// answers the new modes. Each endpoint can fail with 500, hold its answer
// forever, or answer late.
//
// State keys of the fake: "ioFuncMode", "ioInternalMode", "ioOutputMode",
// "ioUsbDacItem", "ioAttachedDac", "ioReplyModes".
#include "fakedevice.h"

#include <QJsonObject>
#include <QString>

namespace FakeDeviceInputOutput {

enum class Mode { Answer, Fail, Hold };

void install(FakeDevice &p_device);
// The model ("DV237", "DV468", "DV689", "DV794") as the connection reports
// it, and that model's modes at start: the own source, the internal outputs
// (COAX OUT on the DV237, OPT OUT on the DV468).
void setModel(FakeDevice &p_device, const QString &p_deviceType);
void setModes(FakeDevice &p_device, int p_funcMode, const QString &p_internalMode, int p_outputMode);
// The DAC plugged into the device ({"mProductId", "mProductName",
// "mVendorId"}); an empty object: none.
void setAttachedDac(FakeDevice &p_device, const QJsonObject &p_dac);
// How p_endpoint answers from now on; p_delayMs holds a good answer back.
void setReplyMode(FakeDevice &p_device, const QString &p_endpoint, Mode p_mode, int p_delayMs = 0);
// What "in.out.mode.get" answers now.
QJsonObject modes(FakeDevice &p_device);
QJsonObject sampleDac();

} // namespace FakeDeviceInputOutput
