#pragma once
// The fake device's video output: the VLC player's settings
// ("get_video_setting_value", "set_video_setting_value") and the HDMI switch
// ("hdmi_on_off", which turns "isHdmiOn" of what plays).
//
// State keys of the fake: "videoIsVLC" (bool, what the settings read
// answers; "settingType" "VIDEO_VLC_USE" sets it), "videoVlcInstalled"
// (bool, default true: "isInstallVlc"), "videoDisplaySize" (the last size set).
#include "fakedevice.h"

void installVideoOutput(FakeDevice &p_device);
void setVideoIsVLC(FakeDevice &p_device, bool p_flagVLC);
void setVlcInstalled(FakeDevice &p_device, bool p_flagInstalled);
