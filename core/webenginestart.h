#pragma once
// The start of the web engine, the same in the application and in the
// program that tests it. The engine's sandbox cannot run as uid 0 (root,
// or a user whom a namespace maps to root): there it is turned off here,
// with one log line that says so, before the engine starts.
class WebEngineStart {
public:
    // Call in main, before the QApplication is made.
    static void initialize();
    // Turns the sandbox off when this process runs as uid 0 and nothing
    // turned it off yet; true when it did.
    static bool disableSandboxForRoot();

    WebEngineStart() = delete;
};
