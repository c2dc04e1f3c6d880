#pragma once
// The application's logging categories. Their debug lines (one per request,
// per poll, per download) are off unless asked for, as usual for a Qt
// application: QT_LOGGING_RULES="lirk.*.debug=true" turns all of them on,
// "lirk.http.debug=true" one of them. Warnings always show.
#include <QLoggingCategory>

namespace LirkLog {

// "lirk.http": each request's method, URL without its query, and status.
Q_DECLARE_LOGGING_CATEGORY(http)
// "lirk.http.poll": the same for the one-second poll of the device.
Q_DECLARE_LOGGING_CATEGORY(httpPoll)
// "lirk.mediadb": the media database's download and conversion.
Q_DECLARE_LOGGING_CATEGORY(mediaDb)
// "lirk.tidal": the TIDAL client's own notes.
Q_DECLARE_LOGGING_CATEGORY(tidal)

} // namespace LirkLog
