#pragma once
// The fake device's remote-panel facts: the sleep timer ("sleep.time.get"),
// the output resolution ("get_control_info") and the volume ("volume" with
// "volume_get" / "volume_set").
//
// State keys of the fake: "sleepTimer" (minutes, 0 when off), "displayInfo"
// (text) and "volumeValue" (0 to 100).
#include "fakedevice.h"

void installRemote(FakeDevice &p_device);

void setSleepTimer(FakeDevice &p_device, int p_minutes);
void setDisplayInfo(FakeDevice &p_device, const QString &p_text);
void setVolume(FakeDevice &p_device, int p_value);
int volume(FakeDevice &p_device);
