#pragma once
// The member session the fake device keeps for the desktop program:
// "get_lirk_user_info" answers the stored e-mail, user name and access key
// (state key "lirkUser"), "set_lirk_user_info" replaces them.
#include "fakedevice.h"

namespace FakeDeviceMember {
void install(FakeDevice &p_device);
// Stores a member session on the device.
void setMember(FakeDevice &p_device, const QString &p_email, const QString &p_userName, const QString &p_accessKey);
} // namespace FakeDeviceMember
