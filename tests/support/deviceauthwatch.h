#pragma once
// Watches a test run for requests to the device that ask for the member's
// authorisation: NetworkHttp withholds it and warns, and the shared test
// main fails the program when such a warning names the device address that
// `global` holds (its control, file or database port). A test that asks for
// it on purpose, to prove it is withheld, holds an Expected while it does.
#include <QString>

namespace lirktest {
namespace DeviceAuthWatch {

// Between QtTest's start of logging and its end: every message passes here
// first, then on to QtTest.
void start();
// Stops watching; the number of device refusals seen since start().
int stop();

// True when p_message is a refusal for the device's address.
bool isDeviceRefusal(const QString &p_message);

struct Expected {
    Expected();
    ~Expected();
};

} // namespace DeviceAuthWatch
} // namespace lirktest
