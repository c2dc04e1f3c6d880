#pragma once
// The fake TIDAL as the fake device program serves it for runs by hand: a
// catalogue of every list path the TIDAL pages ask for (each list 40 items
// long, paged by "offset" and "limit"), the records of albums, artists and
// playlists, the member's collection (user 7), genres, moods, a logout and
// a cover picture for every image path; and on the device a TIDAL session
// of that member, which the TIDAL section takes over when it opens.
#include "fakedevice.h"
#include "faketidal.h"

#include <QHostAddress>

bool startTidalService(FakeTidal &p_tidal, const QHostAddress &p_address, quint16 p_port);
void installTidalServiceSession(FakeDevice &p_device);
