/*
 * Answers reads and writes of setting records out of two objects in the device's state: the
 * records by output mode, and a reply mode by endpoint. Each request looks up its endpoint's reply
 * mode first and reaches the records only on Answer, so a set that fails or hangs leaves the
 * stored record as it was.
 */
#include "fakedeviceoutputsetting.h"

namespace FakeDeviceOutputSetting {

namespace {

Mode replyModeOf(FakeDevice &p_device, const QString &p_endpoint)
{
    // An endpoint without an entry gives 0, which is Mode::Answer, so that enumerator has to stay
    // first.
    return static_cast<Mode>(p_device.state().value("outputSettingReplyModes").toObject().value(p_endpoint).toInt());
}

} // namespace

void install(FakeDevice &p_device)
{
    FakeDevice *device = &p_device;
    device->route("output.setting.get", [device](const FakeHttpServer::Request &p_request) {
        switch (replyModeOf(*device, "output.setting.get")) {
        case Mode::Fail: return FakeHttpServer::Reply::withStatus(500);
        case Mode::Hold: return FakeHttpServer::Reply::hang();
        case Mode::Answer: break;
        }
        // Going through QVariant accepts the mode as a number or as digits: 2 and "2" both read
        // record "2". A missing mode reads record "0".
        const int mode = p_request.json().value("outputMode").toVariant().toInt();
        return FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}, {"data", record(*device, mode)}});
    });
    device->route("output.setting.set", [device](const FakeHttpServer::Request &p_request) {
        switch (replyModeOf(*device, "output.setting.set")) {
        case Mode::Fail: return FakeHttpServer::Reply::withStatus(500);
        case Mode::Hold: return FakeHttpServer::Reply::hang();
        case Mode::Answer: break;
        }
        const QJsonObject body = p_request.json();
        setRecord(*device, body.value("outputMode").toVariant().toInt(), body.value("data").toObject());
        return FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}});
    });
}

void setRecord(FakeDevice &p_device, int p_outputMode, const QJsonObject &p_record)
{
    QJsonObject records = p_device.state().value("outputSettings").toObject();
    records.insert(QString::number(p_outputMode), p_record);
    // value() gave a copy, so the changed object must be put back; the records of other modes are
    // kept.
    p_device.state().insert("outputSettings", records);
}

QJsonObject record(FakeDevice &p_device, int p_outputMode)
{
    // A mode never stored gives an empty object, which the get route sends as empty "data".
    return p_device.state().value("outputSettings").toObject().value(QString::number(p_outputMode)).toObject();
}

void setReplyMode(FakeDevice &p_device, const QString &p_endpoint, Mode p_mode)
{
    QJsonObject modes = p_device.state().value("outputSettingReplyModes").toObject();
    // Held as a number because the state is JSON; replyModeOf casts it back.
    modes.insert(p_endpoint, static_cast<int>(p_mode));
    p_device.state().insert("outputSettingReplyModes", modes);
}

QJsonObject sampleRecord(const QString &p_passThroughKey)
{
    // Eighteen keys are fixed and the caller names the last; naming one of the eighteen would
    // leave the record a key short.
    return QJsonObject{{"codecTrim", -3},      {"dacFilterType", 2},   {"drcInfo", 1},          {"dsdMode", 1},
                       {"hpOhm", 32},          {"isDigitalPassThrough", true}, {"javs", 0},     {"mqaRelplayGain", -4},
                       {"mqaType", 1},         {"opticalLsb", 2},      {"opticalMsb", 4},       {"outputGain", -7},
                       {"phaseInvert", 1},     {"preoutLevelInfo", 2}, {"roonVolume", 1},       {"samplingRate", 3},
                       {"volumeMaxLevel", 18}, {"volumeMinLevel", 6},  {p_passThroughKey, true}};
}

} // namespace FakeDeviceOutputSetting
