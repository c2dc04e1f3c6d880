#pragma once
// The start of the web engine, the same in the application and in the
// program that tests it, and the one answer to whether web pages can run
// here. The engine keeps its sandbox: nothing here turns it off. The
// sandbox cannot run as uid 0 (root, or a user whom a namespace maps to
// root), and the engine ends the whole process when it starts there with
// the sandbox on; so every web page asks canRunPages() before it makes any
// part of the engine, and shows a notice in its place when the answer is no.
class WebEngineStart {
public:
    // Call in main, before the QApplication is made.
    static void initialize();
    // False where this process runs as uid 0 (real or effective) and
    // QTWEBENGINE_DISABLE_SANDBOX is not set; the first "no" is logged once.
    // A sandbox switch given to the engine some other way (its flags
    // variable, the command line) is not read: parsing those as the engine
    // does cannot be kept right, and a page missed so is only a notice.
    static bool canRunPages();

    WebEngineStart() = delete;
};
