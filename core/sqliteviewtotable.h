#pragma once
// Turns every view of a freshly downloaded media database ("tmp_lirk.db")
// into a plain table and adds the indexes the library pages rely on. Runs on
// a worker thread of its own; `signal_finished` tells the owner it is over.
#include <QObject>
#include <QStringList>
#include <QThread>

class SqliteViewToTable : public QObject {
    Q_OBJECT
public:
    // The object cannot have a Qt parent, since it lives in its own thread;
    // the owner deletes it after `signal_finished` (it is back on the
    // owner's thread by then).
    explicit SqliteViewToTable(QObject *parent = nullptr);
    ~SqliteViewToTable() override;

    // The statements that create the indexes after every view of that name
    // has become a table, in order.
    static QStringList indexStatements(const QString &p_viewName);
    // The CREATE TABLE statement for a view's defining statement, or an
    // empty text when it is not a single CREATE VIEW statement.
    static QString tableStatementFor(const QString &p_viewSql);
    // True when the last conversion opened the file and committed.
    bool succeeded() const { return m_succeeded; }

signals:
    void signal_viewToTable();
    void signal_finished();

private slots:
    void viewToTable();

private:
    QThread m_thread;
    QThread *m_ownerThread = nullptr;
    bool m_succeeded = false;
};
