#pragma once
// Tells the user of every command held back while the device is shown as
// not answering, whatever page sent it, once for a burst: many pages say
// nothing of a failed command of their own.
class HeldCommandNotice {
public:
    // Once, as the main window starts; more calls change nothing.
    static void install();

    HeldCommandNotice() = delete;
};
