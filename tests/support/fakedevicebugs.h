#pragma once
// The fake device's Bugs endpoints: "bugs_set_queue" and
// "bugs_set_queue.video" make the queued items (under "tracks" or "mvs")
// its Bugs queue, from position 0; "bugs_get_session_info" answers
// {"code": "G0000", "data": the session held, as JSON text};
// "bugs_set_session_info" holds the body it receives. All answer
// {"code": "SLEEP"} while the device is in standby.
//
// State keys of the fake: "bugsSleep" (bool: standby), "bugsSession"
// (object: the session held).
#include "fakedevice.h"

namespace FakeDeviceBugs {

void install(FakeDevice &p_device);
void setSleep(FakeDevice &p_device, bool p_flagSleep);
void setSession(FakeDevice &p_device, const QJsonObject &p_session);
QJsonObject session(FakeDevice &p_device);

} // namespace FakeDeviceBugs
