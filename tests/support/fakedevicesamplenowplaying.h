#pragma once
// What the fake device program plays when it starts, so that each kind of
// item can be looked at by hand (lirk-fake-device --play-type).
#include "fakedevice.h"
#include "mediadbgenerator.h"

#include <QString>
#include <QStringList>

// The kinds the program can start with.
QStringList samplePlayTypes();
// Makes the device play a sample item of that kind ("MUSIC", "VIDEO",
// "YOUTUBE", "RADIO"); false, and nothing changed, for any other kind.
bool setSampleNowPlaying(FakeDevice &p_device, const QString &p_playType);

// The sample's queue: the library's first p_count tracks, the first one
// playing; the music queue panel lists them and next and previous step
// through them.
void setSampleQueue(FakeDevice &p_device, const MediaDbSpec &p_spec, int p_count);
