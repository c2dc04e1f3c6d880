#pragma once
// The fake device's own settings pages: the screen brightness
// ("display_value_get" / "display_value_set", both with the device token)
// and the VU meter theme ("vu.mode.type.get" / "vu.mode.type.set").
//
// State keys of the fake: "brightness" (0 to 15, default 8), "vu_mode"
// (0 when none is set).
#include "fakedevice.h"

namespace FakeDeviceSettings {

void install(FakeDevice &p_device);
void setBrightness(FakeDevice &p_device, int p_value);
int brightness(FakeDevice &p_device);
void setVuMode(FakeDevice &p_device, int p_mode);
int vuMode(FakeDevice &p_device);

} // namespace FakeDeviceSettings
