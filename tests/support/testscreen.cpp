#include "testscreen.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

// The two entry points of Qt's window-system interface that a platform uses
// to report a changed screen (exported by QtGui; its header is private).
class QWindowSystemInterface {
public:
    static void handleScreenGeometryChange(QScreen *screen, const QRect &newGeometry,
                                           const QRect &newAvailableGeometry);
    static bool flushWindowSystemEvents(QEventLoop::ProcessEventsFlags flags);
};

namespace TestScreen {

void setPrimaryGeometry(const QRect &p_geometry, const QRect &p_available)
{
    QWindowSystemInterface::handleScreenGeometryChange(QGuiApplication::primaryScreen(), p_geometry, p_available);
    QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::AllEvents);
}

} // namespace TestScreen
