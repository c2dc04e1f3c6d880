#include "core/webenginestart.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QtWebEngine/QtWebEngine>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

Q_LOGGING_CATEGORY(lcWebEngine, "lirk.webengine")

const char *const SANDBOX_OFF = "QTWEBENGINE_DISABLE_SANDBOX";

} // namespace

void WebEngineStart::initialize()
{
    disableSandboxForRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngine::initialize();
}

bool WebEngineStart::disableSandboxForRoot()
{
#ifdef Q_OS_UNIX
    // Any value turns it off; the engine's helper processes inherit it.
    if (::geteuid() != 0 || qEnvironmentVariableIsSet(SANDBOX_OFF))
        return false;
    qputenv(SANDBOX_OFF, "1");
    qCInfo(lcWebEngine) << "running as uid 0: the web engine's sandbox is turned off, as it cannot run as root";
    return true;
#else
    return false;
#endif
}
