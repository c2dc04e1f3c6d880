#pragma once
// The fake TIDAL as the fake device program serves it for runs by hand: a
// catalogue of every list path the TIDAL pages ask for (each list 40 items
// long, paged by "offset" and "limit"), the records of albums, artists and
// playlists (an album's tracks come whole, without paging), an artist's top
// tracks and related artists, the member's collection (user 7), genres,
// moods, a cover picture for every image path; the web login of the demo
// account (FakeWebLogin) with its token endpoint, the session, the
// subscription and the logout; and on the device a TIDAL session of that
// member, which the TIDAL section takes over when it opens.
#include "fakedevice.h"
#include "faketidal.h"

#include <QHostAddress>

bool startTidalService(FakeTidal &p_tidal, const QHostAddress &p_address, quint16 p_port);
// The same routes on a fake already listening (tests).
void installTidalService(FakeTidal &p_tidal);
void installTidalServiceSession(FakeDevice &p_device);
