#include "core/memberdevicenotice.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/httpresult.h"
#include "core/networkhttp.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace MemberDeviceNotice {

void send(const QString &p_userName, const QString &p_email, const QString &p_accessKey)
{
    if (global.device.getDeviceIP().isEmpty())
        return;
    // Owned by the application: the page or dialog that tells may go first.
    auto *http = NetworkHttp::create(QCoreApplication::instance(), [](const HttpResult &) {});
    http->request(66, DeviceApi::controlUrl(DeviceApi::set_lirk_user_info).toString(),
                  QJsonObject{{"accesskey", p_accessKey}, {"email", p_email}, {"userName", p_userName}}, true, true);
}

} // namespace MemberDeviceNotice
