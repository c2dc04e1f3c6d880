/*
 * Works out a device value from answers that may arrive out of order. sent numbers each request,
 * and answered uses that number to drop results older than the known one. A value of -1 means
 * unknown.
 */
#include "core/devicevalueanswers.h"

#include "core/devicereadback.h"

quint64 DeviceValueAnswers::sent(const QJsonObject &p_body)
{
    // A body without a number under the key is stored as -1, which marks a reading.
    waiting.insert(++lastSerial, p_body.value(key).toInt(-1));
    return lastSerial;
}

bool DeviceValueAnswers::answered(quint64 p_serial, const HttpResult &p_result)
{
    if (!waiting.contains(p_serial))
        return false;
    const int sentValue = waiting.take(p_serial);
    if (sentValue >= 0) {
        const DeviceReadBack::Outcome outcome = DeviceReadBack::outcomeOf(p_result);
        if (outcome == DeviceReadBack::Outcome::Taken)
            note(sentValue, p_serial);
        else if (outcome == DeviceReadBack::Outcome::Unknown)
            note(-1, p_serial);
    } else {
        const QJsonValue reading = p_result.json.value(key);
        note(p_result.ok && !reading.isUndefined() ? reading.toInt() : -1, p_serial);
    }
    return isSettled(p_serial);
}

void DeviceValueAnswers::forget()
{
    waiting.clear();
    deviceValue = -1;
    // Later requests get higher serials, so their answers still count.
    valueSerial = lastSerial;
}

void DeviceValueAnswers::note(int p_value, quint64 p_serial)
{
    // An earlier request answered late is older than what the device took since.
    if (p_serial < valueSerial)
        return;
    deviceValue = p_value;
    valueSerial = p_serial;
}

bool DeviceValueAnswers::isSettled(quint64 p_serial) const
{
    // Only later requests keep the value unsettled.
    for (auto serial = waiting.keyBegin(); serial != waiting.keyEnd(); ++serial)
        if (*serial > p_serial)
            return false;
    return true;
}
