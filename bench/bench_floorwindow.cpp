// The floor of the start-up benchmark: the bare window of bench_barewindow,
// linked to the Qt modules lirk-desktop links and starting the web engine
// before its application object as lirk-desktop does. What the dynamic
// loader and the engine's start cost is paid here too.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QtWebEngine/QtWebEngine>

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngine::initialize();
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1600, 900);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
