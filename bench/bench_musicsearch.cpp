// Times the search page's three reads of the library (tracks, albums,
// artists) on a generated, converted library, each read as the page makes
// it (open, run, close), against the sqlite3 shell running the same
// statements on the same file (its own timer, the statement alone).
//
//   bench_musicsearch [tracks] [albums] [runs]     (default 100000 10000 7)
#include "benchlibrary.h"
#include "core/sqlitehelper.h"
#include "librarydbfixture.h"
#include "music/musiclibraryquery.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

struct Read {
    const char *name;
    QString (*sql)(bool);
    int likes;
    int limit;
    std::function<QJsonArray(QObject *, const QString &, int)> run;
};

const QStringList TEXTS{"Track 1", "Track 99999", "Artist 7", "Album 42", "O'Brien", "100%", "zzz"};

double median(QVector<double> p_values)
{
    std::sort(p_values.begin(), p_values.end());
    return p_values.isEmpty() ? 0.0 : p_values.at(p_values.size() / 2);
}

QString quoted(const QString &p_text)
{
    QString out = p_text;
    out.replace('\'', "''");
    return '\'' + out + '\'';
}

// The statement with its values written in, as the shell runs it.
QString literalStatement(const Read &p_read, const QString &p_text)
{
    QStringList values;
    for (int i = 0; i < p_read.likes; ++i)
        values << quoted(SqliteHelper::likePattern(p_text));
    values << QString::number(p_read.limit) << QStringLiteral("0");
    QString sql = p_read.sql(true);
    for (const QString &v : values)
        sql.replace(sql.indexOf('?'), 1, v);
    return sql;
}

// Per statement, the shell's own "real" time in milliseconds.
QVector<double> shellTimes(const QString &p_db, const QStringList &p_statements)
{
    QString script = ".timer on\n.output /dev/null\n";
    for (const QString &sql : p_statements)
        script += sql + ";\n";
    QProcess shell;
    shell.start("sqlite3", {p_db});
    shell.write(script.toUtf8());
    shell.closeWriteChannel();
    shell.waitForFinished(600000);
    QVector<double> times;
    const QRegularExpression re("Run Time: real ([0-9.]+)");
    auto it = re.globalMatch(QString::fromUtf8(shell.readAllStandardOutput() + shell.readAllStandardError()));
    while (it.hasNext())
        times << it.next().captured(1).toDouble() * 1000.0;
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    BenchLibrary::useHome(home);
    QCoreApplication app(argc, argv);
    BenchLibrary::nameApplication();

    const MediaDbSpec spec = BenchLibrary::specFromArgs(argc, argv);
    const int runs = qMax(1, argc > 3 ? atoi(argv[3]) : 7);
    const QStringList edits{"UPDATE files SET title = 'O''Brien Blues' WHERE _id = 3",
                            "UPDATE files SET title = '100% Pure' WHERE _id = 4"};
    QString error;
    if (!LibraryDbFixture::install(spec, edits, &error)) {
        fprintf(stderr, "library not ready: %s\n", qPrintable(error));
        return 1;
    }
    const QString db = SqliteHelper::pathLirk();
    printf("library: %d tracks, %d albums, %d artists (%.1f MB)\n", spec.tracks, spec.albums, spec.artists,
           QFile(db).size() / 1e6);

    const QList<Read> reads{
        {"tracks", &MusicLibraryQuery::searchTracksSql, 2, 5,
         [](QObject *p, const QString &t, int l) { return MusicLibraryQuery::searchTracks(p, t, l); }},
        {"albums", &MusicLibraryQuery::searchAlbumsSql, 2, 10,
         [](QObject *p, const QString &t, int l) { return MusicLibraryQuery::searchAlbums(p, t, l); }},
        {"artists", &MusicLibraryQuery::searchArtistsSql, 1, 10,
         [](QObject *p, const QString &t, int l) { return MusicLibraryQuery::searchArtists(p, t, l); }},
    };

    double worstOurs = 0, worstRatio = 0;
    printf("%-8s %-12s %5s %10s %10s %6s\n", "read", "text", "rows", "ours ms", "shell ms", "ratio");
    for (const Read &read : reads) {
        for (const QString &text : TEXTS) {
            QVector<double> ours;
            int rows = 0;
            for (int r = 0; r < runs; ++r) {
                QElapsedTimer timer;
                timer.start();
                rows = read.run(&app, text, read.limit).size();
                ours << timer.nsecsElapsed() / 1e6;
            }
            const QVector<double> shell = shellTimes(db, QStringList(QVector<QString>(runs, literalStatement(read, text)).toList()));
            const double o = median(ours), s = median(shell);
            const double ratio = s > 0 ? o / s : 0;
            worstOurs = qMax(worstOurs, o);
            // The shell's timer counts whole milliseconds, and our read also opens and
            // closes its connection as the page does: short reads are not compared.
            if (s >= 5.0)
                worstRatio = qMax(worstRatio, ratio);
            printf("%-8s %-12s %5d %10.2f %10.2f %6.2f\n", read.name, qPrintable(text), rows, o, s, ratio);
        }
    }
    printf("slowest read: %.2f ms (target < 50), worst ratio over 5 ms: %.2f (target <= 1.50)\n", worstOurs,
           worstRatio);
    return worstOurs < 50 && worstRatio <= 1.5 ? 0 : 1;
}
