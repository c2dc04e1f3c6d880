#pragma once
// Attaches the PC to an SMB share or host with the network-drive command:
// first any earlier connection to the same path is dropped, then the path
// is connected with the login, never kept after a restart. Each command is
// awaited before the next; only an exit code 0 of the connection counts.
// Host, share and login are checked before anything runs, so that no text
// can become another option of the command.
#include <QObject>
#include <QString>
#include <QStringList>

class NetDriveCommand;

class NetShareLogin : public QObject
{
    Q_OBJECT
public:
    explicit NetShareLogin(QObject *parent = nullptr);

    // A host name or address: letters, digits, "-" and "_", in dotted parts.
    static bool isValidHost(const QString &p_host);
    // A "/"-separated share path (empty for the host itself): no part is "."
    // or "..", or holds a character that Windows paths forbid.
    static bool isValidSharePath(const QString &p_path);
    // A user name or password the command cannot read as one of its own
    // options or as a request to prompt: not beginning with "/", not "*",
    // and without control characters.
    static bool isValidLogin(const QString &p_text);
    // A line break, tab or other control character, which would reach the
    // command inside one argument (a pasted password ending in a newline).
    static bool hasControlCharacter(const QString &p_text);

    // "\\host" or "\\host\share\folder" for a path such as "share/folder/".
    static QString uncPath(const QString &p_host, const QString &p_path);
    static QStringList deleteArguments(const QString &p_unc);
    // The password and "/user:" + id are given only when not blank.
    static QStringList useArguments(const QString &p_unc, const QString &p_id, const QString &p_pw);

    // Starts the two commands; false, with nothing run, when the host, the
    // path or the login is refused.
    bool start(const QString &p_host, const QString &p_path, const QString &p_id, const QString &p_pw);
    bool isRunning() const { return flagRunning; }

signals:
    // p_error: why the command could not run, when it could not; else empty.
    void signal_finished(bool p_flagOk, QString p_error);

private:
    void runCommand(const QStringList &p_arguments, bool p_flagConnect);
    void endedCommand(int p_exitCode, const QString &p_error, bool p_flagConnect);

    QStringList argumentsUse;
    NetDriveCommand *command = nullptr;
    bool flagRunning = false;
};
