#pragma once
// What the fake device program plays when it starts, so that each kind of
// item can be looked at by hand (lirk-fake-device --play-type).
#include "fakedevice.h"

#include <QString>
#include <QStringList>

// The kinds the program can start with.
QStringList samplePlayTypes();
// Makes the device play a sample item of that kind ("MUSIC", "VIDEO",
// "RADIO"); false, and nothing changed, for any other kind.
bool setSampleNowPlaying(FakeDevice &p_device, const QString &p_playType);
