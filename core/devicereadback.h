#pragma once
// What a page shows follows what the device took. A value the page could
// not read, or a set that went unanswered (the device may have taken it),
// is read again once the device answers: at once while it is shown as
// answering, else at its first answer after the outage. One read is due at
// a time; a read that failed waits for the end of an outage, so that a
// device that keeps refusing is not asked in a loop.
#include "core/httpresult.h"

#include <QObject>

#include <functional>

class DeviceReadBack : public QObject {
    Q_OBJECT
public:
    // How a command's request ended, for what the page shows after it.
    enum class Outcome {
        Taken,    // answered: the device took the value
        NotTaken, // held back, refused, or no connection: the device's value stands
        Unknown,  // no answer in its time: the device may have taken it
    };
    static Outcome outcomeOf(const HttpResult &p_result);
    // What a value the device has not told shows as, in place of a number.
    static QString unknownText() { return QStringLiteral("\u2013"); }

    DeviceReadBack(std::function<void()> p_read, QObject *parent);

    // Reads now if the device is shown as answering, else at its first answer.
    void readWhenAnswering();
    // Reads at the device's first answer after it was shown as not answering.
    void readAfterOutage();
    // After the answer to a set (p_flagSet) or a reading of the value: a
    // set that went unanswered is read when the device answers, a reading
    // that failed after an outage.
    void follow(const HttpResult &p_result, bool p_flagSet);
    void cancel() { flagDue = false; }

private:
    void slot_answeringChanged(bool p_flagAnswering);

    std::function<void()> read;
    bool flagDue = false;
};
