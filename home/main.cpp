#include "core/sqlitehelper.h"
#include "home/appsettings.h"
#include "home/mainwindow.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <QtWebEngine/QtWebEngine>

#include <iostream>

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(AppSettings::organizationName);
    QCoreApplication::setOrganizationDomain(AppSettings::organizationDomain);
    QCoreApplication::setApplicationName(AppSettings::applicationName);
    QCoreApplication::setApplicationVersion(AppSettings::applicationVersion);
    // The web engine's storage and the standard paths follow this name.
    QCoreApplication::setOrganizationName(QStringLiteral("ZizuderOroVara"));

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QtWebEngine::initialize();

    QApplication app(argc, argv);
    QTranslator translator;

    std::cout << "Qt Version: " << "5.14.2" << std::endl;
    const QString langFilePath = SqliteHelper::configFolder() + "/translations/myapp_ko.qm";
    std::cout << "cout-langFilePath ---------------- : " << langFilePath.toStdString() << std::endl;
    if (QLocale::system().language() == QLocale::Korean && translator.load(langFilePath))
        app.installTranslator(&translator);

    MainWindow window;
    window.restoreWindowSize();
    window.show();
    return app.exec();
}
