#pragma once
// The fake device's TIDAL play endpoints: "tidalPlay_set_queue",
// "tidalPlay_set_queue.video", "tidalPlay_current_playlist",
// "tidalPlay_current_playlist_delete", "tidalPlay_get_session_info" and
// "tidalPlay_set_session_info", answered {"code": "G0000"}, or
// {"code": "SLEEP"} while the device is in standby.
//
// State keys of the fake: "tidalSleep" (bool: standby), "tidalSession"
// (object: the last session received, sent back by the get request as JSON
// text under "data").
#include "fakedevice.h"

#include <QStringList>

QStringList tidalPlayEndpoints();

void installTidalPlay(FakeDevice &p_device);

void setTidalSleep(FakeDevice &p_device, bool p_flagSleep);
void setTidalSession(FakeDevice &p_device, const QJsonObject &p_session);
