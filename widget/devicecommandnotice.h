#pragma once
// Tells the user that a command sent to the device failed, so that a press
// that did nothing is not left to guess: a silence (no answer in time, or
// not sent while the device does not answer), a refusal (an answer, but
// not a good one) and a command dropped unsent while it waited for a busy
// device each have their own line. A burst of failures (a volume
// drag, presses while the device is away) shows one notice, not a pile.
#include "core/httpresult.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

class DeviceCommandNotice {
    Q_DECLARE_TR_FUNCTIONS(DeviceCommandNotice)
public:
    // "The device does not answer.", translated.
    static QString text();
    // "The device refused the command.", translated.
    static QString refusedText();
    // "The device is busy with other commands. This one was not sent.", translated.
    static QString busyText();
    // Shows the notice that fits p_result for p_parent unless one is still up.
    static void failed(QWidget *p_parent, const HttpResult &p_result);
    // A command held back while the device is shown as not answering, told
    // over the window the user is in unless the notice is still up.
    static void heldBack();

    DeviceCommandNotice() = delete;
};
