// "lirk-webengine-probe URL": the application's web engine, started the way
// the application starts it, shows one page. It prints "loaded ok TITLE"
// (or "loaded failed") and, still running a second later, ends with 0, or
// 1 when the page failed.
#include "core/webenginestart.h"

#include <QApplication>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char *argv[])
{
    WebEngineStart::initialize();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: lirk-webengine-probe URL\n");
        return 2;
    }
    QWebEngineView view;
    QObject::connect(&view, &QWebEngineView::loadFinished, &app, [&app, &view](bool p_ok) {
        std::printf("loaded %s %s\n", p_ok ? "ok" : "failed", qPrintable(view.title()));
        std::fflush(stdout);
        // The engine's helper processes have started by now; one that
        // refuses to run would have ended the whole program.
        QTimer::singleShot(1000, &app, [&app, p_ok] { app.exit(p_ok ? 0 : 1); });
    });
    view.load(QUrl(QString::fromLocal8Bit(argv[1])));
    view.show();
    return app.exec();
}
