#pragma once
// The fake Qobuz as the fake device program serves it for runs by hand: the
// whole catalogue of FakeQobuzCatalogue (featured lists, albums, artists,
// playlists, the member's lists) with a cover picture for every item, the
// login of the demo account ("demo@lirk.test" / "lirk-demo", the one of
// every fake service), and on the device a Qobuz session of that member,
// which the Qobuz section takes over when it opens.
#include "fakedevice.h"
#include "fakeqobuz.h"

#include <QHostAddress>

bool startQobuzService(FakeQobuz &p_qobuz, const QHostAddress &p_address, quint16 p_port);
// The same on a fake already listening (tests).
void installQobuzService(FakeQobuz &p_qobuz);
void installQobuzServiceSession(FakeDevice &p_device);
