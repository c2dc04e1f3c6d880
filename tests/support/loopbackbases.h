#pragma once
// Every outside base address that `global` reads from the settings
// ("endpoints/<name>"): the cloud, the streaming services, iTunes and the
// suggestion service. Tests of whole windows point all of them at a loopback
// server, so that nothing a window sends at start can leave the machine.
#include <QList>
#include <QPair>
#include <QString>

class Global;
class QSettings;

namespace LoopbackBases {

using Member = QString Global::*;
QList<QPair<QString, Member>> outsideBases();

// In this process.
void pointGlobalAt(const QString &p_base);
// For a child process: writes "endpoints/<name>" = p_base.
void writeSettings(QSettings &p_settings, const QString &p_base);

} // namespace LoopbackBases
