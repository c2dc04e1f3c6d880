#pragma once
// Turns every view of a freshly downloaded media database ("tmp_lirk.db")
// into a plain table and adds the indexes the library pages rely on. Runs on
// a worker thread of its own; `signal_finished` tells the owner it is over.
// The conversion is one transaction: every statement must succeed, or the
// file is left as it was and the conversion counts as failed. What it writes
// is bounded by the file's size (`writeBound`): the file cannot grow past
// it, nor the temporary storage of its sorts, so a view that would write
// more (a join without end) fails it at once, without filling the disk.
#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <atomic>

class QSqlDatabase;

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
    // True when the last conversion failed because a statement would have
    // written more than the bound.
    bool overBound() const { return m_flagOverBound; }
    // What the last conversion might write, to its file and to temporary
    // storage each: a few times the file's size, at least a floor, never
    // more than the media database cap (`Global`).
    qint64 writeBound() const { return m_writeBound; }

    // Bytes the worker writes to "tmp_lirk.db" and checks (SQLite header,
    // integrity) before it converts; set before `signal_viewToTable`. Without
    // them the file already there is converted.
    void setSourceData(const QByteArray &p_data);
    // Or: the bytes are in "tmp_lirk.db" already (downloaded there as they
    // came); the worker checks that file the same way before it converts.
    void setSourceInFile();

    // From the owner's thread: ends a running conversion (rolled back),
    // within its running statement, and waits for the worker thread to end.
    void stopAndWait();

signals:
    void signal_viewToTable();
    void signal_finished();

private slots:
    void viewToTable();

private:
    bool writeAndCheckSource();
    bool convert();
    bool boundWrites(QSqlDatabase &p_db);
    bool runBounded(QSqlDatabase &p_db, const QString &p_sql);
    static int progress(void *p_self);

    QThread m_thread;
    QThread *m_ownerThread = nullptr;
    QByteArray m_sourceData;
    bool m_flagHasSource = false;
    bool m_flagSourceInFile = false;
    bool m_succeeded = false;
    bool m_flagOverBound = false;
    // Read on the owner's thread, where `Global` is changed.
    const int m_boundFactor;
    const qint64 m_boundMinBytes;
    const qint64 m_boundMaxBytes;
    qint64 m_writeBound = 0;
    qint64 m_memoryAtStart = 0;
    std::atomic<bool> m_flagStop{false};
};
