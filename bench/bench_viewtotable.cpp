// Times the media database conversion against the sqlite3 shell running the
// same statements (drop each view, create its table from the view's query,
// create the indexes, one transaction) on a copy of the same file, and
// checks that the GUI thread's event loop stays responsive meanwhile.
//
//   bench_viewtotable [tracks] [albums]     (default 100000 10000)
#include "benchlibrary.h"
#include "core/sqlitehelper.h"
#include "core/sqliteviewtotable.h"
#include "mediadbgenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <cstdio>

namespace {

// Builds the shell's input from the views found in the file itself, with table and index
// statements taken from SqliteViewToTable, so both sides are timed on the same SQL. A view for
// which tableStatementFor returns nothing is left out whole: it is neither dropped nor indexed.
QString shellScript(const QString &dbPath)
{
    QString script = "BEGIN;\n";
    QStringList indexes;
    {
        // The query and this handle must go out of scope before removeDatabase below, or Qt warns
        // that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench_read");
        db.setDatabaseName(dbPath);
        db.open();
        QSqlQuery q(db);
        q.exec("SELECT name, sql FROM sqlite_master WHERE type='view'");
        while (q.next()) {
            const QString name = q.value(0).toString();
            const QString table = SqliteViewToTable::tableStatementFor(q.value(1).toString());
            if (table.isEmpty())
                continue;
            // SQLite keeps tables and views in one namespace, so the view has to go before a table
            // can take its name.
            script += "DROP VIEW IF EXISTS \"" + name + "\";\n" + table + ";\n";
            indexes << SqliteViewToTable::indexStatements(name);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("bench_read");
    // Indexes come after all the tables, inside the same transaction.
    for (const QString &sql : indexes)
        script += sql + ";\n";
    return script + "COMMIT;\n";
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    BenchLibrary::useHome(home);
    QCoreApplication app(argc, argv);
    BenchLibrary::nameApplication();

    const MediaDbSpec spec = BenchLibrary::specFromArgs(argc, argv);

    const QString folder = SqliteHelper::configFolder();
    QDir().mkpath(folder);
    const QString tmpDb = folder + "/tmp_lirk.db";
    const QString shellDb = home.path() + "/shell_copy.db";
    QElapsedTimer gen;
    gen.start();
    QString error;
    if (!MediaDbGenerator::write(tmpDb, spec, &error)) {
        fprintf(stderr, "generate failed: %s\n", qPrintable(error));
        return 1;
    }
    // Copied before the conversion starts, so the shell begins from the file as generated, views
    // included.
    QFile::copy(tmpDb, shellDb);
    printf("generated %d tracks, %d albums in %.2f s (%.1f MB)\n", spec.tracks, spec.albums,
           gen.elapsed() / 1000.0, QFile(tmpDb).size() / 1e6);

    // Our conversion, with a 10 ms ticker on the GUI thread to measure stalls.
    qint64 worstGap = 0;
    QElapsedTimer tick;
    QTimer ticker;
    ticker.setInterval(10);
    // restart() returns the time since the previous tick, so the figure includes the 10 ms
    // interval: an idle loop shows about 10, and a 200 ms stall at least 200.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        worstGap = qMax(worstGap, tick.restart());
    });
    auto *converter = new SqliteViewToTable();
    QEventLoop loop;
    QObject::connect(converter, &SqliteViewToTable::signal_finished, &loop, &QEventLoop::quit);
    QElapsedTimer ours;
    ours.start();
    // Started just before the ticker, so that the first gap has a valid starting point.
    tick.start();
    ticker.start();
    emit converter->signal_viewToTable();
    // Waits for signal_finished while still letting the ticker fire.
    loop.exec();
    const double oursSec = ours.elapsed() / 1000.0;
    ticker.stop();
    const bool ok = converter->succeeded();
    delete converter;

    // The shell on the copy.
    QProcess shell;
    shell.setProgram("sqlite3");
    shell.setArguments({shellDb});
    QElapsedTimer theirs;
    // The shell's time also covers launching the process and building the script.
    theirs.start();
    shell.start();
    shell.write(shellScript(shellDb).toUtf8());
    // End of input makes sqlite3 exit after COMMIT; without it the wait would last the full ten
    // minutes.
    shell.closeWriteChannel();
    if (!shell.waitForFinished(600000) || shell.exitCode() != 0) {
        fprintf(stderr, "sqlite3 failed: %s\n", shell.readAllStandardError().constData());
        return 1;
    }
    const double shellSec = theirs.elapsed() / 1000.0;

    printf("conversion: %.2f s (%s), worst GUI-thread gap %lld ms\n", oursSec, ok ? "committed" : "FAILED",
           static_cast<long long>(worstGap));
    printf("sqlite3 shell: %.2f s\n", shellSec);
    printf("ratio: %.2f (target <= 1.50)\n", shellSec > 0 ? oursSec / shellSec : 0.0);
    // Only the conversion's success decides the status here; the ratio and the gap are just
    // printed.
    return ok ? 0 : 1;
}
