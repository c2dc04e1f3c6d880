#pragma once
// The fake device's output setting records, one per output mode:
// "output.setting.get" {"outputMode": n} answers {"data": record n};
// "output.setting.set" {"data", "outputMode"} stores what it got as record
// n. Either can fail with 500 or never answer.
//
// State keys of the fake: "outputSettings" (records by mode),
// "outputSettingReplyModes".
#include "fakedevice.h"

#include <QJsonObject>
#include <QString>

namespace FakeDeviceOutputSetting {

enum class Mode { Answer, Fail, Hold };

void install(FakeDevice &p_device);
void setRecord(FakeDevice &p_device, int p_outputMode, const QJsonObject &p_record);
QJsonObject record(FakeDevice &p_device, int p_outputMode);
void setReplyMode(FakeDevice &p_device, const QString &p_endpoint, Mode p_mode);
// A full record of the nineteen keys as a device holds it, with the given pass-through flag.
QJsonObject sampleRecord(const QString &p_passThroughKey);

} // namespace FakeDeviceOutputSetting
