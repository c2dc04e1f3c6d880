#pragma once
// Turns every view of a freshly downloaded media database ("tmp_lirk.db")
// into a plain table and adds the indexes the library pages rely on. Runs on
// a worker thread of its own; `signal_finished` tells the owner it is over.
// The conversion is one transaction: every statement must succeed, or the
// file is left as it was and the conversion counts as failed.
#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <atomic>

class SqliteViewToTable : public QObject {
    Q_OBJECT
public:
    // The object cannot have a Qt parent, since it lives in its own thread;
    // the owner deletes it after `signal_finished` (it is back on the
    // owner's thread by then), or after `stopAndWait`.
    explicit SqliteViewToTable(QObject *parent = nullptr);
    ~SqliteViewToTable() override;

    // The statements that create the indexes after every view of that name
    // has become a table, in order.
    static QStringList indexStatements(const QString &p_viewName);
    // The CREATE TABLE statement for a view's defining statement, or an
    // empty text when it is not a single CREATE VIEW statement. A ";" inside
    // a quoted string, a quoted name or a comment does not end it.
    static QString tableStatementFor(const QString &p_viewSql);
    // True when the last conversion opened the file, ran every statement
    // and committed.
    bool succeeded() const { return m_succeeded; }

    // Bytes the worker writes to "tmp_lirk.db" and checks (SQLite header,
    // integrity) before it converts; set before `signal_viewToTable`. Without
    // them the file already there is converted.
    void setSourceData(const QByteArray &p_data);
    // Or: the bytes are in "tmp_lirk.db" already (downloaded there as they
    // came); the worker checks that file the same way before it converts.
    void setSourceInFile();

    // From the owner's thread: ends a running conversion at its next
    // statement (rolled back) and waits for the worker thread to end.
    void stopAndWait();

signals:
    void signal_viewToTable();
    void signal_finished();

private slots:
    void viewToTable();

private:
    bool writeAndCheckSource();
    bool convert();

    QThread m_thread;
    QThread *m_ownerThread = nullptr;
    QByteArray m_sourceData;
    bool m_flagHasSource = false;
    bool m_flagSourceInFile = false;
    bool m_succeeded = false;
    std::atomic<bool> m_flagStop{false};
};
