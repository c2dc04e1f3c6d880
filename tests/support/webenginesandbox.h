#pragma once
// The web engine of a test process: software rendering, and no name but
// loopback resolves, so a page can reach nothing outside even by mistake.
// Call before the first web view is made.
#include <QtGlobal>

namespace WebEngineSandbox {

inline void prepare()
{
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--disable-gpu \"--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1\"");
}

} // namespace WebEngineSandbox
