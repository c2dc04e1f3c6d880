#pragma once
// The set-up of the TIDAL page and login tests: the fake TIDAL (user 7
// logged in) and the fake device with its TIDAL play endpoints, both on
// loopback with `global` pointed at them. start() in init(), stop() in
// cleanup(); stop() also drops the stored TIDAL token.
#include "fakedevice.h"
#include "faketidal.h"

#include <memory>

class TidalFixture {
public:
    bool start();
    void stop();

    FakeTidal &tidal() { return *m_tidal; }
    FakeDevice &device() { return *m_device; }

private:
    std::unique_ptr<FakeTidal> m_tidal;
    std::unique_ptr<FakeDevice> m_device;
};
