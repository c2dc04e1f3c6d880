#pragma once
// The set-up of the Qobuz client, play and page tests: the fake Qobuz and
// the fake device with its Qobuz endpoints, both on loopback with `global`
// pointed at them. start() in init(), stop() in cleanup(); login() puts a
// Qobuz session (user 7, token "qobuz-token") into `global`; stop() drops
// it and the stored login. startLoggedIn() is start() with the whole sample
// catalogue of that user installed, then login().
#include "fakedevice.h"
#include "fakeqobuz.h"

#include <memory>

class QobuzFixture {
public:
    static constexpr const char *token = "qobuz-token";
    static constexpr int userId = 7;

    bool start();
    bool startLoggedIn();
    void stop();
    void login();

    FakeQobuz &qobuz() { return *m_qobuz; }
    FakeDevice &device() { return *m_device; }

private:
    std::unique_ptr<FakeQobuz> m_qobuz;
    std::unique_ptr<FakeDevice> m_device;
};
