#include "core/lirklog.h"

namespace LirkLog {

// Info and above by default: debug only on demand.
Q_LOGGING_CATEGORY(http, "lirk.http", QtInfoMsg)
Q_LOGGING_CATEGORY(httpPoll, "lirk.http.poll", QtInfoMsg)
Q_LOGGING_CATEGORY(mediaDb, "lirk.mediadb", QtInfoMsg)
Q_LOGGING_CATEGORY(tidal, "lirk.tidal", QtInfoMsg)

} // namespace LirkLog
