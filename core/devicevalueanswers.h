#pragma once
// One value of the device's (a volume, a brightness) as the answers to a
// page's requests leave it. Answers come back in any order (a fast failure
// overtakes a slow step), so each request has its serial: a late answer to
// an earlier request does not undo a later one, and the page settles only
// on the newest request's answer; until then it keeps the user's own
// newest value. A set the device did not take leaves its value; one that
// went unanswered, or a reading that failed, leaves it unknown.
#include "core/httpresult.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

class DeviceValueAnswers {
public:
    // p_key: the value's key in a set's body and in a reading's answer.
    explicit DeviceValueAnswers(const QString &p_key) : key(p_key) {}

    // A request with p_body goes out (a set holds the key, a reading not);
    // gives its serial.
    quint64 sent(const QJsonObject &p_body);
    // The answer to request p_serial. True when the page is to show value()
    // now: no later request waits. An answer to a request sent before
    // forget() changes nothing and is false.
    bool answered(quint64 p_serial, const HttpResult &p_result);
    // The value the device last gave or took; -1 while unknown.
    int value() const { return deviceValue; }
    // Another device: its value is unknown, and the answers to the
    // requests sent so far are dropped.
    void forget();

private:
    void note(int p_value, quint64 p_serial);
    bool isSettled(quint64 p_serial) const;

    QString key;
    int deviceValue = -1;
    quint64 valueSerial = 0;      // the request it came from
    quint64 lastSerial = 0;       // of the newest request sent
    QHash<quint64, int> waiting;  // requests not answered yet: the value a set sent, -1 for a reading
};
