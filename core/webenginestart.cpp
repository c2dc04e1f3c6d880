#include "core/webenginestart.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QtWebEngine/QtWebEngine>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

Q_LOGGING_CATEGORY(lcWebEngine, "lirk.webengine")

const char *const SANDBOX_OFF = "QTWEBENGINE_DISABLE_SANDBOX";
const char *const ENGINE_FLAGS = "QTWEBENGINE_CHROMIUM_FLAGS";
const char *const NO_SANDBOX = "--no-sandbox";

bool runsAsUidZero()
{
#ifdef Q_OS_UNIX
    // The engine checks the real uid, the sandbox needs the effective one.
    return ::getuid() == 0 || ::geteuid() == 0;
#else
    return false;
#endif
}

// As the engine reads it: the variable with any value, or the switch among
// the engine's own flags where that variable is set (even empty: the
// engine then ignores the application's arguments), else among the
// application's arguments.
bool sandboxIsOff()
{
    if (qEnvironmentVariableIsSet(SANDBOX_OFF))
        return true;
    QStringList flags;
    if (qEnvironmentVariableIsSet(ENGINE_FLAGS))
        // Split as the engine splits it: at blanks, except within double quotes.
        flags = QProcess::splitCommand(qEnvironmentVariable(ENGINE_FLAGS));
    else if (QCoreApplication::instance())
        flags = QCoreApplication::arguments();
    return flags.contains(QLatin1String(NO_SANDBOX));
}

} // namespace

void WebEngineStart::initialize()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngine::initialize();
}

bool WebEngineStart::canRunPages()
{
    if (!runsAsUidZero() || sandboxIsOff())
        return true;
    static bool flagLogged = false;
    if (!flagLogged) {
        flagLogged = true;
        qCInfo(lcWebEngine) << "uid 0 with the web engine's sandbox on, which cannot run so: web pages are not shown";
    }
    return false;
}
