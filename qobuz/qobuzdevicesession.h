#pragma once
// Taking over the Qobuz session the device holds: the login in `Global`
// becomes the device's and the stored login row follows it. The stored
// password stays when the device's e-mail is the stored one; only the token
// and the user id change then.
#include "qobuz/lirksessioninfo_forqobuz.h"

namespace qobuz {

void takeOverDeviceSession(const LirkSessionInfo_forQobuz &p_session);

} // namespace qobuz
