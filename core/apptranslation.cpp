/*
 * Works out the two paths of the Korean translation file and loads the copy in the configuration
 * folder. install() records the translator it installed, and isKoreanInForce() answers from that
 * record alone.
 */
#include "core/apptranslation.h"

#include "core/sqlitehelper.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace {

QString &shippedFolder()
{
    static QString folder;
    return folder;
}

// The translator install() put in place; gone with it.
QPointer<QTranslator> &installedTranslator()
{
    // A QPointer turns null by itself when the translator is destroyed, so nothing has to clear
    // it.
    static QPointer<QTranslator> translator;
    return translator;
}

} // namespace

QString AppTranslation::installedPath()
{
    return SqliteHelper::configFolder() + QStringLiteral("/translations/myapp_ko.qm");
}

QString AppTranslation::shippedPath()
{
    // An empty folder name stands for the program's own directory, so setting an empty one
    // restores the default.
    const QString folder = shippedFolder().isEmpty() ? QCoreApplication::applicationDirPath() : shippedFolder();
    return folder + QStringLiteral("/myapp_ko.qm");
}

void AppTranslation::setShippedFolder(const QString &p_folder)
{
    shippedFolder() = p_folder;
}

bool AppTranslation::install(QCoreApplication *p_app, QTranslator *p_translator)
{
    // The order matters: the translator is installed only once its file has loaded, and a failure
    // at either step leaves the record untouched.
    if (!p_translator->load(installedPath()) || !p_app->installTranslator(p_translator))
        return false;
    installedTranslator() = p_translator;
    return true;
}

bool AppTranslation::isKoreanInForce()
{
    return !installedTranslator().isNull();
}
