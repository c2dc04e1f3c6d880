#pragma once
// The fake device's remote-panel facts: the sleep timer ("sleep.time.get"),
// the output resolution ("get_control_info") and the volume ("volume" with
// "volume_get" / "volume_set").
//
// "remote_bar_order" with "remote_bar_order.hdmi" sets the resolution to
// its "strValue", with "remote_bar_order.timer" the timer to the minutes at
// position "value" of 90, 0, 10, 20, ... 80.
//
// State keys of the fake: "sleepTimer" (minutes, 0 when off), "displayInfo"
// (text) and "volumeValue" (0 to 100).
#include "fakedevice.h"

void installRemote(FakeDevice &p_device);
// The remote-bar orders of the two facts above; false for any other order.
bool applyRemoteBarOrder(FakeDevice &p_device, const QJsonObject &p_body);

void setSleepTimer(FakeDevice &p_device, int p_minutes);
void setDisplayInfo(FakeDevice &p_device, const QString &p_text);
void setVolume(FakeDevice &p_device, int p_value);
int volume(FakeDevice &p_device);
