// "lirk-quitsignal-probe": a program whose close hangs. It prints "ready"
// once the quit signals are reported to it and, at the first one,
// "closing", after which its event loop never runs again, as with a close
// that waits on something that never comes.
#include "core/quitsignalnotifier.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QuitSignalNotifier quitSignals;
    QObject::connect(&quitSignals, &QuitSignalNotifier::signal_quitAsked, &app, [] {
        std::printf("closing\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
