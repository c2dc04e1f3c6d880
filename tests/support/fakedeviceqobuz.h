#pragma once
// The fake device's Qobuz session endpoints: "qobuz_get_session_info"
// answers {"code": "G0000", "data": the session kept, as JSON text} and
// "qobuz_set_session_info" keeps the "QOBUZ_LoginUserItem" it receives;
// both answer {"code": "SLEEP"} while the device is in standby.
//
// State keys of the fake: "qobuzSleep" (bool: standby), "qobuzSession"
// (object: the session object kept).
#include "fakedevice.h"

void installQobuzSession(FakeDevice &p_device);
// "qobuz_set_queue" ("tracks") and "qobuzPlay_set_queue.video"
// ("qobuzVedioItem"): the items go into the fake's "qobuz" queue (replaced
// for play types 15 and 12, appended for 13, after the current one for 16);
// {"code": "SLEEP"} while in standby. The queue endpoints themselves are
// those of installQueues().
void installQobuzPlay(FakeDevice &p_device);

void setQobuzSleep(FakeDevice &p_device, bool p_flagSleep);
void setQobuzSession(FakeDevice &p_device, const QJsonObject &p_session);
// A session object for p_email (empty: no Qobuz login on the device).
QJsonObject qobuzSessionFor(const QString &p_email, const QString &p_userId, const QString &p_token);
