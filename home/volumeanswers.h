#pragma once
// The device's volume as the answers to a volume box's requests leave it.
// Answers come back in any order (a fast failure overtakes a slow step),
// so each request has its serial: a late answer to an earlier request does
// not undo a later one, and the box settles only on the newest request's
// answer; until then it keeps the user's own newest value.
#include "core/httpresult.h"

#include <QHash>
#include <QJsonObject>

class VolumeAnswers {
public:
    // A "volume" request with p_body goes out; gives its serial.
    quint64 sent(const QJsonObject &p_body);
    // The answer to request p_serial. True when the box is to show value()
    // now: the device's value is known and no later request waits.
    bool answered(quint64 p_serial, const HttpResult &p_result);
    // A reading handed in from elsewhere, taken as the newest answer.
    bool read(int p_value);
    // The volume the device last gave or took; -1 while unknown.
    int value() const { return deviceValue; }

private:
    void note(int p_value, quint64 p_serial);
    bool isSettled(quint64 p_serial) const;

    int deviceValue = -1;
    quint64 valueSerial = 0;      // the request it came from
    quint64 lastSerial = 0;       // of the newest request sent
    QHash<quint64, int> waiting;  // requests not answered yet: the value a set sent, -1 for a reading
};
