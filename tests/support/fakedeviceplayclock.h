#pragma once
// The fake device's play clock: while it plays, the position ("curPosition"
// of the poll, milliseconds as digits) moves on with the wall clock; paused
// or asleep it holds. At the end of the item ("duration", when not 0) the
// next entry of the queue that plays takes over; with no such queue the
// device stops at the end.
//
// Off unless started: a fixture's position stays where the test put it.
#include "fakedevice.h"

#include <QtGlobal>

// Starts the clock, ticking every p_tickMs milliseconds; it lives as long
// as the device.
void startPlayClock(FakeDevice &p_device, int p_tickMs = 250);
// One step of the clock: p_elapsedMs milliseconds of playing.
void advancePlayClock(FakeDevice &p_device, qint64 p_elapsedMs);
