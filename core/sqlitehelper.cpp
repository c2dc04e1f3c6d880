/*
 * Gives named access to the SQLite files in the application's config folder. Opening registers a
 * Qt connection under a fixed name and proves it with a schema query; statements then find the
 * connection again by that name, since the object stores the name and no database handle. The name
 * is shared through Qt's registry, so two helpers opening the same file use one connection, and
 * removing it ends it for both. Failures come back as a QSqlError or false.
 */
#include "core/sqlitehelper.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QVariantMap>

namespace {

// SQLite opens any file lazily; reading the schema proves it is a database.
QSqlError probe(QSqlDatabase &p_db)
{
    QSqlQuery query(p_db);
    if (query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return QSqlError();
    // The failure is retyped as a connection error, so a file that opens but is not a database
    // looks to the caller like one that did not open.
    const QSqlError err = query.lastError();
    return QSqlError(err.driverText(), err.databaseText(), QSqlError::ConnectionError, err.nativeErrorCode());
}

// The fallback matters when the driver reports nothing: a NoError result would be taken for a
// successful open.
QSqlError openError(const QSqlDatabase &p_db)
{
    const QSqlError err = p_db.lastError();
    if (err.type() != QSqlError::NoError)
        return err;
    return QSqlError(QStringLiteral("Error opening database"), p_db.databaseName(), QSqlError::ConnectionError);
}

} // namespace

SqliteHelper::SqliteHelper(QObject *parent)
    : QObject(parent)
{
}

QString SqliteHelper::configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString SqliteHelper::pathLocal()
{
    return QStringLiteral("%1%2").arg(configFolder(), QStringLiteral("/lirk_desktop.db"));
}

QString SqliteHelper::pathLirk()
{
    return QStringLiteral("%1%2").arg(configFolder(), QStringLiteral("/lirk.db"));
}

QString SqliteHelper::pathLirk_tmp()
{
    return QStringLiteral("%1%2").arg(configFolder(), QStringLiteral("/tmp_lirk.db"));
}

QSqlError SqliteHelper::addConnectionLocal()
{
    return addConnection(QStringLiteral("QSQLITE"), pathLocal(), QStringLiteral("lirk_desktop"));
}

QSqlError SqliteHelper::addConnectionLirk()
{
    // The media database only ever comes from the device: opening a missing
    // one would leave an empty file that later reads take for a library.
    if (!QFileInfo::exists(pathLirk()))
        return QSqlError(QStringLiteral("Error opening database"), pathLirk(), QSqlError::ConnectionError);
    return addConnection(QStringLiteral("QSQLITE"), pathLirk(), QStringLiteral("lirk"));
}

QSqlError SqliteHelper::addConnectionLirk_tmp()
{
    return addConnection(QStringLiteral("QSQLITE"), pathLirk_tmp(), QStringLiteral("lirk_old"));
}

QSqlError SqliteHelper::addConnection(QString p_driver, QString p_path, QString p_connectionName)
{
    // Kept even when opening fails, so the caller can still pass the name to removeConnection,
    // which does nothing once it is gone.
    connectionName = p_connectionName;
    QSqlError result;
    {
        QSqlDatabase db = QSqlDatabase::contains(p_connectionName)
            ? QSqlDatabase::database(p_connectionName, false)
            : QSqlDatabase::addDatabase(p_driver, p_connectionName);
        // A connection already open on another path has to close first, because a new database
        // name only takes effect at the next open.
        if (db.isOpen() && db.databaseName() != p_path)
            db.close();
        db.setDatabaseName(p_path);
        if (!db.isOpen() && !db.open())
            result = openError(db);
        else
            result = probe(db);
        if (result.type() != QSqlError::NoError)
            db.close();
    } // the handle is gone before the connection may be removed
    if (result.type() != QSqlError::NoError)
        QSqlDatabase::removeDatabase(p_connectionName);
    return result;
}

bool SqliteHelper::exec(QString p_sql, const Values &p_values)
{
    return execute(p_sql, p_values, nullptr);
}

bool SqliteHelper::exec(QString p_sql, QVariantList &p_rows, const Values &p_values)
{
    return execute(p_sql, p_values, &p_rows);
}

bool SqliteHelper::execute(const QString &p_sql, const Values &p_values, QVariantList *p_rows)
{
    if (!QSqlDatabase::contains(connectionName))
        return false;
    // The true argument reopens a registered connection that was closed, so a statement after
    // close() works again.
    QSqlDatabase db = QSqlDatabase::database(connectionName, true);
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(p_sql))
        return false;
    for (const QVariant &v : p_values)
        query.addBindValue(v);
    if (!query.exec())
        return false;
    // Rows are appended to what the list already holds. Without a list nothing is fetched; the
    // statement has run by then.
    while (p_rows && query.next()) {
        const QSqlRecord record = query.record();
        QVariantMap row;
        // Rows are keyed by column name, so of two result columns with the same name only the
        // later value stays; joins need aliases.
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), record.value(i));
        p_rows->append(QVariant(row));
    }
    return true;
}

void SqliteHelper::close()
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    QSqlDatabase::database(connectionName, false).close();
}

void SqliteHelper::removeConnection(const QString &p_connectionName)
{
    if (p_connectionName.isEmpty() || !QSqlDatabase::contains(p_connectionName))
        return;
    QSqlDatabase::database(p_connectionName, false).close();
    QSqlDatabase::removeDatabase(p_connectionName);
}

// Inner quotes are doubled: a"b becomes "a""b".
QString SqliteHelper::quotedIdentifier(const QString &p_name)
{
    QString escaped = p_name;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString SqliteHelper::likeEscaped(const QString &p_text)
{
    QString escaped = p_text;
    // Backslashes go first, or those added for "%" and "_" would be doubled too: 5%_ becomes
    // 5\%\_.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return escaped;
}

QString SqliteHelper::likePattern(const QString &p_text)
{
    return QLatin1Char('%') + likeEscaped(p_text) + QLatin1Char('%');
}
