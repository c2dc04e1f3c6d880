/*
 * Decides whether a request must wait because the chosen device is shown as not answering, and
 * passes on the news that one was held back. Requests to other hosts or ports are not withheld.
 */
#include "core/devicecommandgate.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/nowplayingstate.h"

namespace {

// What finds the device again, or tells that it answers.
bool isExempt(const QString &p_path)
{
    const QString endpoint = p_path.mid(1);
    return endpoint == DeviceApi::device_connected || endpoint == DeviceApi::get_current_state
        || endpoint == DeviceApi::device_name;
}

} // namespace

DeviceCommandGate *DeviceCommandGate::getInstance()
{
    static DeviceCommandGate instance;
    return &instance;
}

void DeviceCommandGate::noteWithheld()
{
    emit signal_withheld();
}

bool DeviceCommandGate::isWithheld(const QUrl &p_url)
{
    if (NowPlayingState::getInstance()->isDeviceAnswering())
        return false;
    const QString ip = global.device.getDeviceIP();
    // A URL that names no port counts as port 80, so it still matches when global.port is "80".
    return !ip.isEmpty() && p_url.scheme() == QLatin1String("http") && p_url.host() == ip
        && QString::number(p_url.port(80)) == global.port && !isExempt(p_url.path());
}
