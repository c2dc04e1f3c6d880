/*
 * Builds a library database for tests: a generated file at the temporary path is edited with extra
 * SQL, converted by the application's own converter and moved into place. The old library is
 * removed only once the conversion has succeeded.
 */
#include "librarydbfixture.h"

#include "core/sqlitehelper.h"
#include "core/sqliteviewtotable.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

namespace LibraryDbFixture {

namespace {

bool fail(QString *p_error, const QString &p_text)
{
    if (p_error)
        *p_error = p_text;
    return false;
}

bool edit(const QString &p_path, const QStringList &p_edits, QString *p_error)
{
    const QString name = QStringLiteral("librarydb_fixture_edit");
    bool ok = true;
    {
        // The inner block ends the query and the handle before removeDatabase(), which needs the
        // connection unused.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(p_path);
        ok = db.open();
        QSqlQuery query(db);
        // After the first failure the remaining edits are skipped.
        for (const QString &sql : p_edits) {
            if (ok && !query.exec(sql))
                ok = fail(p_error, query.lastError().text() + QStringLiteral(" in: ") + sql);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool convert()
{
    auto *converter = new SqliteViewToTable();
    QEventLoop loop;
    QObject::connect(converter, &SqliteViewToTable::signal_finished, &loop, &QEventLoop::quit);
    // Ends the wait after two minutes; succeeded() then decides, not the way the loop ended.
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    emit converter->signal_viewToTable();
    loop.exec();
    const bool ok = converter->succeeded();
    delete converter;
    return ok;
}

} // namespace

bool install(const MediaDbSpec &p_spec, const QStringList &p_edits, QString *p_error)
{
    QDir().mkpath(SqliteHelper::configFolder());
    const QString tmp = SqliteHelper::pathLirk_tmp();
    if (!MediaDbGenerator::write(tmp, p_spec, p_error))
        return false;
    if (!edit(tmp, p_edits, p_error))
        return false;
    if (!convert())
        return fail(p_error, QStringLiteral("conversion failed"));
    // Drops the connection before its file is replaced.
    SqliteHelper::removeConnection(QStringLiteral("lirk"));
    // QFile::rename() does not overwrite, so the old file goes first.
    QFile::remove(SqliteHelper::pathLirk());
    if (!QFile::rename(tmp, SqliteHelper::pathLirk()))
        return fail(p_error, QStringLiteral("cannot move the converted file"));
    return true;
}

} // namespace LibraryDbFixture
