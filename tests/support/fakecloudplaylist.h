#pragma once
// The fake cloud's playlist ratings and deletes as the item option popup
// reads them, for one playlist number: on the legacy v3 base the playlist
// record ("/playlist/<no>", its "star"), its star change ("/playlist/star"),
// the deletes of favourite tracks ("/playlist/0/track/delete"), of playlist
// tracks ("/playlist/<no>/track/delete") and of the playlist
// ("/playlist/<no>/delete"); on the legacy mod base the LirkTube track and
// playlist stars ("/playlist/track/get", "/playlist/fetch",
// "/playlist/track/star", "/playlist/star/modify").
//
// State keys of the fake: "playlistStar", "tubeTrackStar",
// "tubePlaylistStar" (ints), "refuseStars" (a star change is answered with
// a status other than "ok").
#include "fakecloud.h"

void installPlaylistRoutes(FakeCloud &p_cloud, int p_playlistNo);

void setRefuseStars(FakeCloud &p_cloud, bool p_flagRefused);
