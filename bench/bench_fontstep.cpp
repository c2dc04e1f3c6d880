// The font step of lirk-desktop's window, alone in a process of its own as
// at a start: prints its wall time and the main thread's CPU time in ms.
// The folders are lirk-desktop's (its names are set as main sets them), so
// a cache the application keeps is the one this finds.
#include "core/appsettings.h"
#include "home/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <ctime>

namespace {

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setOrganizationName(AppSettings::storageOrganizationName);
    QCoreApplication::setApplicationName(AppSettings::applicationName);
    QApplication app(argc, argv);
    QElapsedTimer clock;
    const double cpuStart = threadCpuMs();
    clock.start();
    MainWindow::setApplicationFont();
    const double wall = clock.nsecsElapsed() / 1e6;
    printf("%.3f %.3f\n", wall, threadCpuMs() - cpuStart);
    return 0;
}
