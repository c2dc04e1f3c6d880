#include "core/webenginestart.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QtWebEngine/QtWebEngine>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

Q_LOGGING_CATEGORY(lcWebEngine, "lirk.webengine")

// The engine turns its sandbox off where this is set, to any value, even
// empty or "0".
const char *const SANDBOX_OFF = "QTWEBENGINE_DISABLE_SANDBOX";

bool runsAsUidZero()
{
#ifdef Q_OS_UNIX
    // The engine checks the real uid, the sandbox needs the effective one.
    return ::getuid() == 0 || ::geteuid() == 0;
#else
    return false;
#endif
}

} // namespace

void WebEngineStart::initialize()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngine::initialize();
}

bool WebEngineStart::canRunPages()
{
    if (!runsAsUidZero() || qEnvironmentVariableIsSet(SANDBOX_OFF))
        return true;
    static bool flagLogged = false;
    if (!flagLogged) {
        flagLogged = true;
        qCInfo(lcWebEngine) << "uid 0 without" << SANDBOX_OFF << "set, where the web engine's sandbox cannot run: web pages are not shown";
    }
    return false;
}
