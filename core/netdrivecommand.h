#pragma once
// The platform's network-drive command (on Windows "net.exe use ..."), which
// attaches the PC to an SMB share or host. One object runs one command and
// reports its end once. Which form runs is chosen in one place: the process
// form on Windows, a form that says attaching is not available elsewhere, or
// the form a test installed. Arguments carry passwords: never log them.
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class NetDriveCommand : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<NetDriveCommand *(QObject *p_parent)>;

    explicit NetDriveCommand(QObject *parent = nullptr);

    // A new command object of the form in use, child of p_parent.
    static NetDriveCommand *create(QObject *p_parent);
    // Tests: every later create() uses p_factory; an empty one goes back to
    // the platform's form.
    static void setFactory(Factory p_factory);

    // Runs the command once with p_arguments (the words after the program).
    virtual void start(const QStringList &p_arguments) = 0;

signals:
    // p_exitCode is the command's own; -1 when it did not run to its end
    // (not started, crashed, out of time). p_error is a text for the user
    // when the command could not run at all, else empty.
    void signal_finished(int p_exitCode, QString p_error);
};
