#pragma once
// The fake device's star ratings of its library: "music.rate.get" answers
// the rating of an album or track ({"id", "isAlbum"}), "music.rate.set"
// stores one ({"starRate" 0 to 5, "id", "isAlbum"}). The id may come as a
// number or as its text; both name the same item.
//
// State key of the fake: "starRates" ({"album:<id>" or "track:<id>": rate}).
#include "fakedevice.h"

void installStarRates(FakeDevice &p_device);

void setStarRate(FakeDevice &p_device, const QString &p_id, bool p_flagAlbum, int p_starRate);
int starRate(FakeDevice &p_device, const QString &p_id, bool p_flagAlbum);
