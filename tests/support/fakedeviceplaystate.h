#pragma once
// The fake device's play state: what "get_current_state" answers, changed by
// the transport commands ("current_play_state") and the power key
// ("remote_bar_order" with "remote_bar_order_sleep_on_off").
//
// State keys of the fake: "nowPlaying" (the "data" object of the poll reply),
// "queueTitles" (titles that next and previous step through), "queueIndex",
// "asleep" (the poll answers {"code": "SLEEP"}).
#include "fakedevice.h"

#include <QJsonObject>
#include <QStringList>

// Installs the three endpoints on the device.
void installPlayState(FakeDevice &p_device);

// Replaces what the device plays (the poll's "data" object).
void setNowPlaying(FakeDevice &p_device, const QJsonObject &p_data);
QJsonObject nowPlaying(FakeDevice &p_device);
// One field of what plays.
void setNowPlayingValue(FakeDevice &p_device, const QString &p_key, const QJsonValue &p_value);

// Titles of the queue; the first one plays.
void setQueueTitles(FakeDevice &p_device, const QStringList &p_titles);
// Nothing plays: no title, no cover, not playing (an emptied queue).
void stopPlaying(FakeDevice &p_device);
void setAsleep(FakeDevice &p_device, bool p_flagAsleep);
// From now on every p_every-th poll (each one for 1) fails as p_mode says
// (Hang: no answer; Drop: closed without one; Truncate: its body cut by a
// close); the others answer as before. installPlayState() undoes it.
void failPolls(FakeDevice &p_device, FakeHttpServer::Mode p_mode, int p_every = 1);
bool isAsleep(FakeDevice &p_device);

// The application's side of an outage: the device shown as not answering,
// as after polls that failed (its commands are held back), and answering
// again, as at a poll's answer.
void showDeviceNotAnswering();
void showDeviceAnswering();
