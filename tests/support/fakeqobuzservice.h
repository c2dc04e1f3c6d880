#pragma once
// The fake Qobuz as the fake device program serves it for runs by hand: the
// whole catalogue of FakeQobuzCatalogue (featured lists, albums, artists,
// playlists, the member's lists) with a cover picture for every item, the
// login of one member, and on the device a Qobuz session of that member,
// which the Qobuz section takes over when it opens.
#include "fakedevice.h"
#include "fakeqobuz.h"

#include <QHostAddress>

bool startQobuzService(FakeQobuz &p_qobuz, const QHostAddress &p_address, quint16 p_port);
void installQobuzServiceSession(FakeDevice &p_device);
