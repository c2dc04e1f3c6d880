// "lirk-webengine-probe URL": the TIDAL web login, in a program started the
// way the application starts, with its login page at URL + "/authorize".
// It prints "loaded ok TITLE" (or "loaded failed") once the page loaded, or
// "notice TEXT" where the dialog shows the notice in the page's place, and,
// still running a second later, ends with 0 (1 when the page failed).
#include "core/webenginestart.h"
#include "login/dialoglogin_fortidal.h"
#include "login/tidalwebframe.h"
#include "login/tidalwebview.h"

#include "core/global.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWebEnginePage>

#include <cstdio>

namespace {

// The engine's helper processes have started by then; one that refuses to
// run would have ended the whole program.
void endSoon(QApplication &p_app, int p_code)
{
    std::fflush(stdout);
    QTimer::singleShot(1000, &p_app, [&p_app, p_code] { p_app.exit(p_code); });
}

} // namespace

int main(int argc, char *argv[])
{
    WebEngineStart::initialize();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: lirk-webengine-probe URL\n");
        return 2;
    }
    global.tidal_loginUrl = QString::fromLocal8Bit(argv[1]);
    tidal::DialogLogin_forTidal dialog(nullptr);
    if (auto *notice = dialog.findChild<QLabel *>(QStringLiteral("webPageNotice"))) {
        std::printf("notice %s\n", qPrintable(notice->text()));
        endSoon(app, 0);
    }
    QObject::connect(dialog.findChild<tidal::TidalWebFrame *>(), &tidal::TidalWebFrame::signal_viewReady, &app,
                     [&app](tidal::TidalWebView *p_view) {
                         QObject::connect(p_view->page(), &QWebEnginePage::loadFinished, &app,
                                          [&app, p_view](bool p_ok) {
                                              std::printf("loaded %s %s\n", p_ok ? "ok" : "failed",
                                                          qPrintable(p_view->title()));
                                              endSoon(app, p_ok ? 0 : 1);
                                          });
                     });
    dialog.show();
    return app.exec();
}
