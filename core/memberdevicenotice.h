#pragma once
// Tells the connected device which member is logged in
// ("set_lirk_user_info"), or with empty texts that none is. The key goes in
// the body and the member's Authorization with it: the one device request
// that carries it, and only to the chosen device. The device's answer is
// not read; without a device nothing is sent.
#include <QString>

namespace MemberDeviceNotice {

void send(const QString &p_userName, const QString &p_email, const QString &p_accessKey);

} // namespace MemberDeviceNotice
