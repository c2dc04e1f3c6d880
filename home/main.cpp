#include "core/appsettings.h"
#include "core/apptranslation.h"
#include "core/global.h"
#include "core/quitsignalnotifier.h"
#include "core/webenginestart.h"
#include "home/mainwindow.h"
#include "widget/plaintextguard.h"
#include "widget/uiutil.h"

#include <QApplication>
#include <QTimer>
#include <QTranslator>

#include <iostream>

namespace {

// SIGTERM and SIGINT close the window as its close button would: the size is
// stored and the event loop ends with 0.
void closeOnQuitSignals(QWidget *p_window)
{
    auto *quitSignals = new QuitSignalNotifier(p_window);
    QObject::connect(quitSignals, &QuitSignalNotifier::signal_quitAsked, p_window, [p_window] {
        // Open dialogs would keep the loop running after the window closed.
        if (p_window->close())
            QCoreApplication::quit();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(AppSettings::organizationName);
    QCoreApplication::setOrganizationDomain(AppSettings::organizationDomain);
    QCoreApplication::setApplicationName(AppSettings::applicationName);
    QCoreApplication::setApplicationVersion(AppSettings::applicationVersion);
    global.readSettings();
    // The web engine's storage and the standard paths follow this name.
    QCoreApplication::setOrganizationName(AppSettings::storageOrganizationName);
    // While the web engine and the application object start, the first
    // page's picture is decoded.
    MainWindow::beginIntroPicture();

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    WebEngineStart::initialize();

    QApplication app(argc, argv);
    // Lists and grids the makers did not style get the same bars, and a
    // control focused from the keyboard shows it (a ring on styled buttons,
    // a border on sliders and fields); tooltips get the dark look.
    UiUtil::applyApplicationStyle(&app);
    // Labels and tooltips show text from outside as its characters.
    PlainTextGuard::install(&app);
    QTranslator translator;

    std::cout << "Qt Version: " << "5.14.2" << std::endl;
    std::cout << "cout-langFilePath ---------------- : " << AppTranslation::installedPath().toStdString() << std::endl;
    AppTranslation::install(&app, &translator);

    int code = 0;
    {
        MainWindow window;
        window.restoreWindowSize();
        window.show();
        // The start-up benchmark times the run up to the first shown window.
        if (qEnvironmentVariableIsSet("LIRK_QUIT_WHEN_SHOWN"))
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        closeOnQuitSignals(&window);
        code = app.exec();
    }
    // What the window's pages let go of with deleteLater (the crawler's web
    // view among them) goes now, while the web engine's profile still lives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
