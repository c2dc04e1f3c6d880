#pragma once
// Taking over the TIDAL session the device holds: the login in `Global`
// becomes the device's and the stored token row is replaced by it.
#include "tidal/lirksessioninfo_fortidal.h"

namespace tidal {

void takeOverDeviceSession(const LirkSessionInfo_forTidal &p_session);

} // namespace tidal
