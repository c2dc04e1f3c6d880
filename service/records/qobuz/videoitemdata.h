#pragma once
// One Qobuz video. Qobuz hands its videos over in TIDAL's form, so the
// record is TIDAL's own: one record, two services.
#include "service/records/tidal/videoitemdata.h"

namespace qobuz {

using VideoItemData = tidal::VideoItemData;

} // namespace qobuz
