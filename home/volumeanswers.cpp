#include "home/volumeanswers.h"

quint64 VolumeAnswers::sent(const QJsonObject &p_body)
{
    waiting.insert(++lastSerial, p_body.value(QLatin1String("volumeValue")).toInt(-1));
    return lastSerial;
}

bool VolumeAnswers::answered(quint64 p_serial, const HttpResult &p_result)
{
    const int sentValue = waiting.take(p_serial);
    if (sentValue >= 0 && p_result.ok)
        note(sentValue, p_serial);
    else if (sentValue < 0 && p_result.json.contains(QLatin1String("volumeValue")))
        note(p_result.json.value(QLatin1String("volumeValue")).toInt(), p_serial);
    return isSettled(p_serial);
}

bool VolumeAnswers::read(int p_value)
{
    note(p_value, lastSerial);
    return isSettled(lastSerial);
}

void VolumeAnswers::note(int p_value, quint64 p_serial)
{
    // An earlier request answered late is older than what the device took since.
    if (p_serial < valueSerial)
        return;
    deviceValue = p_value;
    valueSerial = p_serial;
}

bool VolumeAnswers::isSettled(quint64 p_serial) const
{
    // The box does not keep a value the device never took.
    if (deviceValue < 0)
        return false;
    for (auto serial = waiting.keyBegin(); serial != waiting.keyEnd(); ++serial)
        if (*serial > p_serial)
            return false;
    return true;
}
