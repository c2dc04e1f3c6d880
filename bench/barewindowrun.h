#pragma once
// What both yardsticks of the start-up benchmark run once their start is
// made: a bare Qt Widgets window that quits as soon as it has been shown,
// as lirk-desktop does under LIRK_QUIT_WHEN_SHOWN.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

namespace bench {

inline int runBareWindow(int &argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1600, 900);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace bench
