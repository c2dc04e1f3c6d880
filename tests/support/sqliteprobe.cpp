/*
 * Queries run through eachRecord(), which opens a named connection, hands each record to a
 * callback and removes the connection again; rows() and firstColumn() differ in what their
 * callbacks keep. build() writes a new database under a second connection name, and buildBytes()
 * runs it in a temporary folder and reads the file back.
 */
#include "sqliteprobe.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

namespace SqliteProbe {

namespace {

void eachRecord(const QString &p_path, const QString &p_sql, const std::function<void(const QSqlRecord &)> &p_take)
{
    if (!QFileInfo::exists(p_path))
        return;
    // The name is fixed, so p_take must not start another read: addDatabase() with a name in use
    // replaces that connection.
    const QString name = QStringLiteral("sqlite_probe");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(p_path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery query(db);
            // After a failed statement next() is false at once, so p_take is not called.
            query.exec(p_sql);
            while (query.next())
                p_take(query.record());
        }
        db.close();
    } // the handle is gone before the connection is removed
    QSqlDatabase::removeDatabase(name);
}

} // namespace

QVariantList rows(const QString &p_path, const QString &p_sql)
{
    QVariantList result;
    eachRecord(p_path, p_sql, [&result](const QSqlRecord &p_record) {
        QVariantMap row;
        // Columns of the same name share one key: of two columns called id, the later value stays.
        for (int i = 0; i < p_record.count(); ++i)
            row.insert(p_record.fieldName(i), p_record.value(i));
        result.append(QVariant(row));
    });
    return result;
}

QStringList firstColumn(const QString &p_path, const QString &p_sql)
{
    QStringList result;
    eachRecord(p_path, p_sql, [&result](const QSqlRecord &p_record) { result << p_record.value(0).toString(); });
    return result;
}

QStringList tables(const QString &p_path)
{
    return firstColumn(p_path, "SELECT name FROM sqlite_master WHERE type = 'table'");
}

bool build(const QString &p_path, const QStringList &p_statements, QString *p_error)
{
    QFile::remove(p_path);
    const QString name = QStringLiteral("sqlite_probe_build");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(p_path);
        ok = db.open();
        QSqlQuery query(db);
        // Stops at the first failure, with the earlier statements' effects left in the file. If
        // open() failed, no statement runs and p_error stays untouched.
        for (int i = 0; ok && i < p_statements.size(); ++i) {
            ok = query.exec(p_statements.at(i));
            if (!ok && p_error)
                *p_error = p_statements.at(i);
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

QByteArray buildBytes(const QStringList &p_statements)
{
    // The folder is deleted with dir on return, after the bytes have been read into memory.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fixture.db"));
    if (!build(path, p_statements))
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace SqliteProbe
