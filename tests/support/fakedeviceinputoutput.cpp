/*
 * Emulates the device's input and output selection, with the current modes held as "io" keys in
 * the device's state. A command applies its change to the state and then answers the modes as they
 * stand, while the two reading endpoints just report. Each reply also passes through a
 * per-endpoint reply mode, which can turn it into an error, a hang or a late answer. install()
 * resets the modes to those of the device's model, so a test sets its own modes afterwards.
 */
#include "fakedeviceinputoutput.h"

#include <QJsonArray>

#include <functional>

namespace FakeDeviceInputOutput {

namespace {

int numberOf(const QJsonValue &p_value)
{
    // Goes through QVariant so that a number sent as text counts as well: both 3 and "3" give 3,
    // where QJsonValue::toInt() would give 0 for the text. Text that is no number gives 0.
    return p_value.toVariant().toInt();
}

QJsonObject &stateOf(FakeDevice &p_device)
{
    return p_device.state();
}

// The answer of p_endpoint under its reply mode, p_good when it answers.
FakeHttpServer::Reply replyFor(FakeDevice &p_device, const QString &p_endpoint, const QJsonObject &p_good)
{
    // An endpoint without an entry yields an empty object, so mode and delay read as 0.
    // Mode::Answer must therefore stay the enumerator with value 0, or untouched endpoints would
    // stop answering.
    const QJsonObject mode = stateOf(p_device).value("ioReplyModes").toObject().value(p_endpoint).toObject();
    switch (static_cast<Mode>(mode.value("mode").toInt())) {
    case Mode::Fail: return FakeHttpServer::Reply::withStatus(500);
    case Mode::Hold: return FakeHttpServer::Reply::hang();
    case Mode::Answer: break;
    }
    FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(p_good);
    reply.delayMs = mode.value("delay").toInt();
    return reply;
}

bool failsOrHolds(FakeDevice &p_device, const QString &p_endpoint)
{
    const QJsonObject mode = stateOf(p_device).value("ioReplyModes").toObject().value(p_endpoint).toObject();
    return mode.value("mode").toInt() != static_cast<int>(Mode::Answer);
}

using Change = std::function<void(QJsonObject &, const QJsonObject &)>;

// A command: unless it fails or holds, its change is made, then the new
// modes are answered.
void routeCommand(FakeDevice &p_device, const QString &p_endpoint, Change p_change)
{
    FakeDevice *device = &p_device;
    device->route(p_endpoint, [device, p_endpoint, p_change](const FakeHttpServer::Request &p_request) {
        // The change comes before the reply is built, because modes() is evaluated for the answer
        // and has to show the new values. A failing or held command leaves the state as it was.
        if (!failsOrHolds(*device, p_endpoint))
            p_change(stateOf(*device), p_request.json());
        return replyFor(*device, p_endpoint, modes(*device));
    });
}

} // namespace

QJsonObject sampleDac()
{
    return QJsonObject{{"mProductId", 4660}, {"mProductName", "Sample DAC"}, {"mVendorId", 8457}};
}

void install(FakeDevice &p_device)
{
    FakeDevice *device = &p_device;
    // Takes "deviceType" from the state and overwrites the input, internal and output modes to
    // suit. With the default "DV468" they become 0, "1,0,0" and 1.
    setModel(p_device, p_device.state().value("deviceType").toString());
    device->route("in.out.mode.get", [device](const FakeHttpServer::Request &) {
        return replyFor(*device, "in.out.mode.get", modes(*device));
    });
    routeCommand(p_device, "input.mode.set", [](QJsonObject &p_state, const QJsonObject &p_body) {
        p_state.insert("ioFuncMode", numberOf(p_body.value("funcMode")));
    });
    routeCommand(p_device, "output.mode.set", [](QJsonObject &p_state, const QJsonObject &p_body) {
        p_state.insert("ioOutputMode", numberOf(p_body.value("outputMode")));
    });
    routeCommand(p_device, "internal.set", [](QJsonObject &p_state, const QJsonObject &p_body) {
        // The text is stored as received. If the output mode was 3 from a USB DAC, it goes back to
        // 1 below.
        p_state.insert("ioInternalMode", p_body.value("internalMode").toString());
        // The internal outputs become the output; the DV237's mode 4 is one of them.
        if (numberOf(p_state.value("ioOutputMode")) != 4)
            p_state.insert("ioOutputMode", 1);
    });
    routeCommand(p_device, "usb.dac.set", [](QJsonObject &p_state, const QJsonObject &p_body) {
        // Choosing a DAC also switches the output to mode 3. The item is not compared with the
        // attached DAC.
        p_state.insert("ioUsbDacItem", p_body.value("usbDacItem").toObject());
        p_state.insert("ioOutputMode", 3);
    });
    device->route("usb.dac.get", [device](const FakeHttpServer::Request &) {
        QJsonArray dacs;
        const QJsonObject attached = stateOf(*device).value("ioAttachedDac").toObject();
        // With nothing attached "arr" is an empty array rather than missing.
        if (!attached.isEmpty())
            dacs.append(attached);
        // The DAC list is added on top of the current modes, so this reply also tells which DAC is
        // in use.
        QJsonObject reply = modes(*device);
        reply.insert("arr", dacs);
        return replyFor(*device, "usb.dac.get", reply);
    });
}

void setModel(FakeDevice &p_device, const QString &p_deviceType)
{
    // The same key feeds deviceData(), so the connection reply reports the new model too. A DAC
    // chosen earlier stays in the state, as do the reply modes.
    p_device.state().insert("deviceType", p_deviceType);
    if (p_deviceType == QLatin1String("DV237"))
        setModes(p_device, 0, "0,1,0,0,0,0,0,0", 1);
    else if (p_deviceType == QLatin1String("DV468"))
        setModes(p_device, 0, "1,0,0", 1);
    else
        setModes(p_device, 0, QString(), 0);
}

void setModes(FakeDevice &p_device, int p_funcMode, const QString &p_internalMode, int p_outputMode)
{
    QJsonObject &state = p_device.state();
    state.insert("ioFuncMode", p_funcMode);
    state.insert("ioInternalMode", p_internalMode);
    state.insert("ioOutputMode", p_outputMode);
}

void setAttachedDac(FakeDevice &p_device, const QJsonObject &p_dac)
{
    p_device.state().insert("ioAttachedDac", p_dac);
}

void setReplyMode(FakeDevice &p_device, const QString &p_endpoint, Mode p_mode, int p_delayMs)
{
    // The nested object is a copy, so it has to be inserted again after the change; reading it
    // first keeps the entries of other endpoints.
    QJsonObject modesOf = p_device.state().value("ioReplyModes").toObject();
    modesOf.insert(p_endpoint, QJsonObject{{"mode", static_cast<int>(p_mode)}, {"delay", p_delayMs}});
    p_device.state().insert("ioReplyModes", modesOf);
}

QJsonObject modes(FakeDevice &p_device)
{
    const QJsonObject &state = p_device.state();
    QJsonObject reply{{"funcMode", state.value("ioFuncMode").toInt()},
                      {"internalMode", state.value("ioInternalMode").toString()},
                      {"outputMode", state.value("ioOutputMode").toInt()}};
    // "usbDacItem" is left out until a DAC has been chosen, so a new device's reply has no such
    // key.
    if (state.contains("ioUsbDacItem"))
        reply.insert("usbDacItem", state.value("ioUsbDacItem").toObject());
    return reply;
}

} // namespace FakeDeviceInputOutput
