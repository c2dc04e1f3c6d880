#pragma once
// Test classes register themselves here; the shared test main runs them.
#include <QList>
#include <QObject>
#include <functional>

namespace lirktest {

struct TestEntry {
    const char *name;
    std::function<QObject *()> make;
};

QList<TestEntry> &registry();

struct Registrar {
    Registrar(const char *name, std::function<QObject *()> make) { registry().append({name, std::move(make)}); }
};

} // namespace lirktest

// Write at the start of a line after the class: CMake reads these lines to
// make one CTest test per class.
#define LIRK_TEST(Cls) \
    static lirktest::Registrar lirk_test_registrar_##Cls(#Cls, [] { return static_cast<QObject *>(new Cls); });
