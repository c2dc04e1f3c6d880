// The floor of the start-up benchmark: the bare window of bench_barewindow,
// linked to the Qt modules lirk-desktop links and starting the web engine
// before its application object as lirk-desktop does. What the dynamic
// loader and the engine's start cost is paid here too.
#include "barewindowrun.h"

#include <QtWebEngine/QtWebEngine>

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngine::initialize();
    return bench::runBareWindow(argc, argv);
}
