/*
 * Checks host, path and login, then runs two commands in turn: one drops the old connection, the
 * other makes the new one. start() launches the first, and endedCommand() either launches the
 * second or reports the result. Between them argumentsUse holds the prepared second command, and
 * flagRunning refuses another start().
 */
#include "core/netsharelogin.h"

#include "core/netdrivecommand.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const int SHARE_PART_MAX = 255;

bool isBlank(const QString &p_text)
{
    return p_text.trimmed().isEmpty();
}

} // namespace

NetShareLogin::NetShareLogin(QObject *parent)
    : QObject(parent)
{
}

bool NetShareLogin::isValidHost(const QString &p_host)
{
    // Each dotted part has 1 to 63 characters and does not begin with "-": "nas-1.lan" passes,
    // "-nas" and "a..b" do not.
    static const QRegularExpression hostPattern(QStringLiteral(
        "^[A-Za-z0-9_](?:[A-Za-z0-9_-]{0,62})(?:\\.[A-Za-z0-9_](?:[A-Za-z0-9_-]{0,62}))*$"));
    return p_host.size() <= 253 && hostPattern.match(p_host).hasMatch();
}

bool NetShareLogin::isValidSharePath(const QString &p_path)
{
    // "/" is not in the set because it separates the parts. uncPath() splits the same way, so the
    // parts checked here are the ones it joins.
    static const QRegularExpression forbidden(QStringLiteral("[\\\\:*?\"<>|\\x00-\\x1f]"));
    const QStringList parts = p_path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String("..") || part.size() > SHARE_PART_MAX
            || part.contains(forbidden))
            return false;
    }
    return true;
}

bool NetShareLogin::isValidLogin(const QString &p_text)
{
    // Trimmed for the first two tests, so " /x" is refused too; control characters are sought in
    // the untrimmed text, where a trailing newline still shows. Blank text passes, and
    // useArguments() leaves it out.
    const QString text = p_text.trimmed();
    return !text.startsWith(QLatin1Char('/')) && text != QLatin1String("*") && !hasControlCharacter(p_text);
}

bool NetShareLogin::hasControlCharacter(const QString &p_text)
{
    return std::any_of(p_text.begin(), p_text.end(),
                       [](QChar p_char) { return p_char.category() == QChar::Other_Control; });
}

QString NetShareLogin::uncPath(const QString &p_host, const QString &p_path)
{
    QString unc = QStringLiteral("\\\\") + p_host;
    const QStringList parts = p_path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        unc += QLatin1Char('\\') + parts.join(QLatin1Char('\\'));
    return unc;
}

QStringList NetShareLogin::deleteArguments(const QString &p_unc)
{
    return {QStringLiteral("use"), QStringLiteral("/delete"), p_unc};
}

QStringList NetShareLogin::useArguments(const QString &p_unc, const QString &p_id, const QString &p_pw)
{
    QStringList arguments{QStringLiteral("use"), p_unc};
    if (!isBlank(p_pw))
        arguments << p_pw;
    if (!isBlank(p_id))
        arguments << QStringLiteral("/user:") + p_id;
    arguments << QStringLiteral("/persistent:no");
    return arguments;
}

bool NetShareLogin::start(const QString &p_host, const QString &p_path, const QString &p_id, const QString &p_pw)
{
    if (flagRunning || !isValidHost(p_host) || !isValidSharePath(p_path) || !isValidLogin(p_id)
        || !isValidLogin(p_pw))
        return false;
    flagRunning = true;
    const QString unc = uncPath(p_host, p_path);
    // Built now but run only after the drop has ended; it may hold the password, so endedCommand()
    // clears it.
    argumentsUse = useArguments(unc, p_id, p_pw);
    runCommand(deleteArguments(unc), false);
    return true;
}

void NetShareLogin::runCommand(const QStringList &p_arguments, bool p_flagConnect)
{
    command = NetDriveCommand::create(this);
    connect(command, &NetDriveCommand::signal_finished, this, [this, p_flagConnect](int p_exitCode, QString p_error) {
        endedCommand(p_exitCode, p_error, p_flagConnect);
    });
    command->start(p_arguments);
}

void NetShareLogin::endedCommand(int p_exitCode, const QString &p_error, bool p_flagConnect)
{
    // Deleted later, not here: this runs inside the command's own signal.
    command->deleteLater();
    command = nullptr;
    // Dropping a connection that does not exist fails, and that is no
    // reason to stop; a command that cannot run at all is.
    if (!p_flagConnect && p_error.isEmpty()) {
        // The drop's exit code is ignored: if it ends with 2 and no error text, the connection is
        // still tried.
        runCommand(argumentsUse, true);
        return;
    }
    argumentsUse.clear();
    // Reset before the signal, so that a receiver may call start() again from its handler.
    flagRunning = false;
    emit signal_finished(p_flagConnect && p_exitCode == 0, p_error);
}
