/*
 * Converts the views of a media database file into real tables and checks what is left in the file
 * afterwards. A test writes the file at pathLirk_tmp() or hands over its bytes, emits
 * signal_viewToTable and waits for signal_finished, which comes on success and on failure alike.
 * The outcome is then read from succeeded() and overBound(), and from the file itself through a
 * separate connection. The tests share that one path and the limits in `global`, so the file is
 * prepared anew and changed limits are put back.
 */
#include "core/global.h"
#include "core/sqlitehelper.h"
#include "core/sqliteviewtotable.h"
#include "mediadbgenerator.h"
#include "sqliteprobe.h"
#include "testregistry.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

// name -> type of every schema object of the file
QMap<QString, QString> schema(const QString &path, QMap<QString, QString> *indexTables = nullptr)
{
    // Maps each object's name to its type; with indexTables, it also tells which table each index
    // belongs to. A file that can't be opened gives an empty map, so a lookup then yields an empty
    // string and a comparison with "table" or "view" fails.
    QMap<QString, QString> out;
    {
        // The inner block ends the query and the handle before removeDatabase(), which would
        // otherwise complain that the connection is in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "schema_probe");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q("SELECT name, type, tbl_name FROM sqlite_master", db);
            while (q.next()) {
                out.insert(q.value(0).toString(), q.value(1).toString());
                if (indexTables && q.value(1).toString() == "index")
                    indexTables->insert(q.value(0).toString(), q.value(2).toString());
            }
        }
    }
    QSqlDatabase::removeDatabase("schema_probe");
    return out;
}

// True when the conversion ended.
bool convert(SqliteViewToTable &p_converter)
{
    // The spy is connected before the start, or an early end could be missed.
    QSignalSpy finished(&p_converter, &SqliteViewToTable::signal_finished);
    emit p_converter.signal_viewToTable();
    // wait() waits for a further signal, so one that has already arrived must be looked for first.
    // True says nothing about success; ask succeeded() for that.
    return finished.count() == 1 || finished.wait(20000);
}

// For tests that judge by the file alone: the converter is gone when this returns, and its
// succeeded() with it.
bool convert()
{
    SqliteViewToTable converter;
    return convert(converter);
}

// Converts the file there while it samples the largest size the file and
// its journal reach; the time the conversion took in p_ms.
qint64 convertSamplingPeak(SqliteViewToTable &p_converter, qint64 *p_ms)
{
    // A new QFileInfo is made on each call because one object may keep a cached size. A journal
    // that doesn't exist counts as 0 bytes.
    const auto sizeNow = [] {
        return QFileInfo(SqliteHelper::pathLirk_tmp()).size()
            + QFileInfo(SqliteHelper::pathLirk_tmp() + "-journal").size();
    };
    qint64 peak = sizeNow();
    QTimer sample;
    // The timer fires while finished.wait() runs this thread's event loop, so sampling goes on
    // during the conversion.
    QObject::connect(&sample, &QTimer::timeout, [&] { peak = std::max(peak, sizeNow()); });
    // A peak shorter than the 5 ms between two samples can be missed, so the result is a lower
    // limit of the real peak.
    sample.start(5);
    QSignalSpy finished(&p_converter, &SqliteViewToTable::signal_finished);
    QElapsedTimer clock;
    clock.start();
    emit p_converter.signal_viewToTable();
    finished.wait(60000);
    *p_ms = clock.elapsed();
    // -1 means that no end was seen within 60 seconds. Otherwise the size at the end is counted
    // too, in case it grew after the last sample.
    return finished.isEmpty() ? -1 : std::max(peak, sizeNow());
}

void writeRaw(const QStringList &statements)
{
    QString failed;
    // When build() fails it fills in failed, which becomes the text of the test failure.
    QVERIFY2(SqliteProbe::build(SqliteHelper::pathLirk_tmp(), statements, &failed), qPrintable(failed));
}

} // namespace

// Covers whole conversions, the rewriting of a single statement, rollback after a failure, the
// limit on bytes written, and stopping while the worker is busy.
class TestSqliteViewToTable : public QObject {
    Q_OBJECT
private slots:
    void init() { QDir().mkpath(SqliteHelper::configFolder()); }

    void convertsDeviceDatabase()
    {
        MediaDbSpec spec;
        spec.tracks = 30;
        spec.albums = 6;
        QString error;
        QVERIFY2(MediaDbGenerator::write(SqliteHelper::pathLirk_tmp(), spec, &error), qPrintable(error));
        QVERIFY(convert());

        QMap<QString, QString> indexTables;
        const auto objects = schema(SqliteHelper::pathLirk_tmp(), &indexTables);
        // The views must keep their names as tables, so queries written for the views go on
        // working.
        for (const QString &view : MediaDbGenerator::viewNames())
            QCOMPARE(objects.value(view), QString("table"));
        // Each index on its own table, also the composer index whose table
        // comes after "composer" in the file.
        const QMap<QString, QString> expected = {
            {"idx_ai_id", "artist_info"},       {"idx_ai_artist", "artist_info"},
            {"idx_audio_id", "audio"},          {"idx_audio_album_id", "audio"},
            {"idx_audio_artist_id", "audio"},   {"idx_audio_data", "audio"},
            {"idx_audio_title", "audio"},       {"idx_g_m_n_id", "audio_genres_map_noid"},
            {"idx_audio_meta_id", "audio_meta"}, {"idx_c_a_m_n_composer", "composer_albums_map_noid"},
            {"idx_video_id", "video"},          {"idx_video_data", "video"}};
        // An index that wasn't made gives an empty table name here and fails the comparison, so
        // this checks both its existence and its place.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(indexTables.value(it.key()), it.value());

        // The rows survive: tracks with their album names from the join.
        SqliteHelper helper;
        {
            // As in schema(), the block ends the handle and query before the connection is
            // removed.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rows");
            db.setDatabaseName(SqliteHelper::pathLirk_tmp());
            QVERIFY(db.open());
            QSqlQuery q("SELECT count(*), min(album) FROM audio", db);
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 30);
            // min(album) picks the alphabetically first name; a join that lost the names would
            // give an empty value instead.
            QCOMPARE(q.value(1).toString(), MediaDbGenerator::albumName(1));
        }
        QSqlDatabase::removeDatabase("rows");
    }

    void lowerCaseAndForeignStatements()
    {
        // One view is written in lower case and one has a space in its name, which stays valid SQL
        // only if its quotes are carried over into the new statement.
        writeRaw({"CREATE TABLE t (_id INTEGER, artist TEXT)", "INSERT INTO t VALUES (1, 'a')",
                  "create view artist_info as select _id, artist from t",
                  // a name that needs quoting as an identifier
                  "CREATE VIEW \"odd name\" AS SELECT * FROM t"});
        QVERIFY(convert());
        const auto objects = schema(SqliteHelper::pathLirk_tmp());
        QCOMPARE(objects.value("artist_info"), QString("table"));
        QCOMPARE(objects.value("odd name"), QString("table"));
        // The index that belongs to artist_info is made as well, although its view was written in
        // lower case.
        QCOMPARE(objects.value("idx_ai_artist"), QString("index"));
    }

    void onlySingleCreateViewStatements_data()
    {
        // An empty expected text means that the statement is refused; otherwise just its opening
        // words are rewritten.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "CREATE VIEW v AS SELECT 1" << "CREATE TABLE v AS SELECT 1";
        // Leading and repeated spaces before the name go, while the rest keeps its case, as in "as
        // select 1".
        QTest::newRow("lower case") << "  create   view v as select 1" << "CREATE TABLE v as select 1";
        QTest::newRow("trailing semicolon") << "CREATE VIEW v AS SELECT 1;" << "CREATE TABLE v AS SELECT 1";
        // A lone semicolon at the end is dropped, but anything that follows it as a second
        // statement refuses the whole text.
        QTest::newRow("second statement") << "CREATE VIEW v AS SELECT 1; DROP TABLE t" << "";
        QTest::newRow("not a view") << "DROP TABLE t" << "";
        // The words must open the statement; finding them further on isn't enough.
        QTest::newRow("view word later") << "SELECT 'CREATE VIEW'" << "";
        // A semicolon inside quotes ends nothing. The doubled quote in 'it''s; ok' doesn't close
        // the string, so the semicolon after it still belongs to the text.
        QTest::newRow("semicolon in a string") << "CREATE VIEW v AS SELECT ';' AS s, 'it''s; ok' AS t"
                                               << "CREATE TABLE v AS SELECT ';' AS s, 'it''s; ok' AS t";
        // SQLite takes names in double quotes, square brackets and backticks, so a semicolon must
        // be skipped in all three.
        QTest::newRow("semicolon in quoted names") << "CREATE VIEW \"a;b\" AS SELECT 1 AS [c;d], 2 AS `e;f`"
                                                   << "CREATE TABLE \"a;b\" AS SELECT 1 AS [c;d], 2 AS `e;f`";
        // Both kinds of comment are skipped, and they stay in the rewritten statement.
        QTest::newRow("semicolon in a comment") << "CREATE VIEW v AS SELECT 1 -- a; b\n /* c; d */"
                                                << "CREATE TABLE v AS SELECT 1 -- a; b\n /* c; d */";
        // The first semicolon is text and the second is real, so the scan has to notice where the
        // string ends.
        QTest::newRow("second statement after a string") << "CREATE VIEW v AS SELECT ';'; DROP TABLE t" << "";
    }
    void onlySingleCreateViewStatements()
    {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        QCOMPARE(SqliteViewToTable::tableStatementFor(sql), expected);
    }

    // A view with ";" in a string literal is converted with its rows.
    void semicolonInsideAStringIsConverted()
    {
        // The rows above check the rewritten text; this runs such a view through a real file. The
        // one row holds 'a;b', which differs from ';', so the filter keeps it.
        writeRaw({"CREATE TABLE t (x TEXT)", "INSERT INTO t VALUES ('a;b')",
                  "CREATE VIEW audio AS SELECT x, ';' AS sep FROM t WHERE x <> ';'"});
        auto converter = std::make_unique<SqliteViewToTable>();
        QSignalSpy finished(converter.get(), &SqliteViewToTable::signal_finished);
        emit converter->signal_viewToTable();
        QVERIFY(finished.wait(20000));
        QVERIFY(converter->succeeded());
        QCOMPARE(schema(SqliteHelper::pathLirk_tmp()).value("audio"), QString("table"));
        const QVariantList rows = SqliteProbe::rows(SqliteHelper::pathLirk_tmp(), "SELECT x, sep FROM audio");
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().toMap().value("x").toString(), QString("a;b"));
        QCOMPARE(rows.first().toMap().value("sep").toString(), QString(";"));
    }

    // One statement that fails undoes the whole conversion: the views that
    // were converted before it are views again, and the failure is told.
    void failingStatementRollsEverythingBack_data()
    {
        QTest::addColumn<QStringList>("statements");
        // SQLite lets a table be dropped while a view still names it, and the view fails only when
        // it is read. So the file can be written, and the conversion meets the error.
        QTest::newRow("view over a dropped table")
            << QStringList{"CREATE TABLE t (_id INTEGER, artist TEXT)", "CREATE TABLE gone (x)",
                           "CREATE VIEW artist_info AS SELECT _id, artist FROM t",
                           "CREATE VIEW zz_broken AS SELECT x FROM gone", "DROP TABLE gone"};
        // Index names are unique within a database file. idx_ai_id is already taken by the table
        // other, so making it for artist_info fails.
        QTest::newRow("index on a duplicate name")
            << QStringList{"CREATE TABLE t (_id INTEGER, artist TEXT)", "CREATE TABLE other (y)",
                           "CREATE INDEX idx_ai_id ON other(y)",
                           "CREATE VIEW artist_info AS SELECT _id, artist FROM t"};
    }
    void failingStatementRollsEverythingBack()
    {
        QFETCH(QStringList, statements);
        writeRaw(statements);
        // The later comparison covers the names and types of all objects, so a leftover table or
        // index shows as well as a view that didn't come back.
        const auto before = schema(SqliteHelper::pathLirk_tmp());
        auto converter = std::make_unique<SqliteViewToTable>();
        QSignalSpy finished(converter.get(), &SqliteViewToTable::signal_finished);
        emit converter->signal_viewToTable();
        QVERIFY(finished.wait(20000));
        // The end is signalled for a failed conversion too, which is why the result is asked for
        // separately.
        QVERIFY(!converter->succeeded());
        QCOMPARE(schema(SqliteHelper::pathLirk_tmp()), before);
    }

    // Bytes handed over are written and checked on the worker thread; bytes
    // that are no database fail there.
    void sourceDataIsWrittenAndChecked_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::newRow("database") << SqliteProbe::buildBytes({"CREATE TABLE t (x)", "CREATE VIEW v AS SELECT x FROM t"})
                                  << true;
        QTest::newRow("html") << QByteArray("<html>error</html>") << false;
        QByteArray damaged = SqliteProbe::buildBytes({"CREATE TABLE t (x)", "INSERT INTO t VALUES (1)"});
        // The SQLite header takes the first 100 bytes and stays intact here; the 200 bytes after
        // it, at the start of the schema page, are overwritten. A check of the header alone would
        // accept this file.
        damaged.replace(100, 200, QByteArray(200, '\xff'));
        QTest::newRow("damaged") << damaged << false;
    }
    void sourceDataIsWrittenAndChecked()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        // With no older file in place, a converted view can only have come from the bytes handed
        // over.
        QFile::remove(SqliteHelper::pathLirk_tmp());
        auto converter = std::make_unique<SqliteViewToTable>();
        // The bytes have to be set before the signal that starts the work.
        converter->setSourceData(bytes);
        QSignalSpy finished(converter.get(), &SqliteViewToTable::signal_finished);
        emit converter->signal_viewToTable();
        QVERIFY(finished.wait(20000));
        QCOMPARE(converter->succeeded(), ok);
        if (ok)
            QCOMPARE(schema(SqliteHelper::pathLirk_tmp()).value("v"), QString("table"));
    }

    // The owner may go while a conversion runs: it is stopped and waited
    // for, never deleted under the worker.
    void stopAndWaitEndsARunningConversion()
    {
        MediaDbSpec spec;
        // Enough rows to make it likely that the worker is still busy after the 5 ms wait below.
        spec.tracks = 3000;
        QString error;
        QVERIFY2(MediaDbGenerator::write(SqliteHelper::pathLirk_tmp(), spec, &error), qPrintable(error));
        auto *converter = new SqliteViewToTable();
        emit converter->signal_viewToTable();
        QTest::qWait(5);
        // Must come before the delete: it returns once the worker has stopped using the converter.
        converter->stopAndWait();
        delete converter;
        // The file is whole: converted or untouched, never half.
        const auto objects = schema(SqliteHelper::pathLirk_tmp());
        // The stop may come too late to matter, so both types are accepted. A missing object gives
        // an empty string and fails.
        QVERIFY(objects.value("audio") == "view" || objects.value("audio") == "table");
    }

    // A view that writes far more than its small file, or without end (also
    // into a sort before a row reaches the file): the conversion fails on
    // its bound, quickly, the file never grown past it, and the file is as
    // it was.
    void growingViewFailsWithinItsBound_data()
    {
        QTest::addColumn<QString>("view");
        // This recursion has no end condition, so it yields rows for as long as it is read.
        const QString endless = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) ";
        // t holds 100 rows, so joining it three times gives 100 x 100 x 100 = 1000000 rows. With
        // 200 random bytes in each, that is about 200 MB from a small file.
        QTest::newRow("cross join") << "SELECT a.x, b.x AS y, randomblob(200) AS pad FROM t a, t b, t c";
        // Sorting by pad means that all rows must be gathered before the first can be written, so
        // watching the size of the database file alone would notice the growth too late.
        QTest::newRow("sorted cross join") << "SELECT a.x, randomblob(200) AS pad FROM t a, t b, t c ORDER BY pad";
        QTest::newRow("endless recursion") << endless + "SELECT x, randomblob(200) AS pad FROM c";
        QTest::newRow("endless sort") << endless + "SELECT x, randomblob(200) AS pad FROM c ORDER BY pad";
    }
    void growingViewFailsWithinItsBound()
    {
        QFETCH(QString, view);
        const qint64 floorBefore = global.mediaDb_convertMinBytes;
        // The guard puts the limit back even when a failed check leaves the function early, so
        // later tests see the usual value.
        const auto restore = qScopeGuard([&] { global.mediaDb_convertMinBytes = floorBefore; });
        global.mediaDb_convertMinBytes = 4 << 20;
        // artist_info is a harmless view beside the growing one. It must be a view again at the
        // end, even if it had already been converted.
        QStringList statements{"CREATE TABLE t (x INTEGER)", "CREATE TABLE u (_id INTEGER, artist TEXT)",
                               "CREATE VIEW artist_info AS SELECT _id, artist FROM u"};
        for (int i = 0; i < 100; ++i)
            statements << QString("INSERT INTO t VALUES (%1)").arg(i);
        writeRaw(statements << "CREATE VIEW audio AS " + view);
        const auto before = schema(SqliteHelper::pathLirk_tmp());
        const qint64 sourceBytes = QFileInfo(SqliteHelper::pathLirk_tmp()).size();

        SqliteViewToTable converter;
        qint64 ms = 0;
        const qint64 peak = convertSamplingPeak(converter, &ms);
        qInfo("source %lld bytes, peak %lld bytes, %lld ms", sourceBytes, peak, ms);
        QVERIFY2(peak >= 0, "the conversion did not end");
        QVERIFY(!converter.succeeded());
        // Tells a conversion that hit its limit from one that failed for some other reason.
        QVERIFY(converter.overBound());
        // 4 << 20 is 4194304 bytes. The source is so small that the floor decides, not a multiple
        // of its size.
        QCOMPARE(converter.writeBound(), qint64(4 << 20));
        // The journal holds at most the pages the file had.
        QVERIFY2(peak <= converter.writeBound() + 2 * sourceBytes, qPrintable(QString::number(peak)));
        // Writing 4 MB takes well under a second on a quiet machine.
        QVERIFY2(ms < 20000, qPrintable(QString::number(ms)));
        QCOMPARE(schema(SqliteHelper::pathLirk_tmp()), before);
        // Undoing the changes must also shrink the file to its old length, not leave it with empty
        // pages.
        QCOMPARE(QFileInfo(SqliteHelper::pathLirk_tmp()).size(), sourceBytes);
    }

    // The bound follows the file: a few times its size over the floor,
    // never over the media database cap.
    void writeBoundFollowsTheFile()
    {
        const qint64 floorBefore = global.mediaDb_convertMinBytes;
        const qint64 capBefore = global.mediaDb_maxBytes;
        // Both limits are put back however the test ends.
        const auto restore = qScopeGuard([&] {
            global.mediaDb_convertMinBytes = floorBefore;
            global.mediaDb_maxBytes = capBefore;
        });
        MediaDbSpec spec;
        spec.tracks = 2000;
        QString error;
        QVERIFY2(MediaDbGenerator::write(SqliteHelper::pathLirk_tmp(), spec, &error), qPrintable(error));
        const qint64 sourceBytes = QFileInfo(SqliteHelper::pathLirk_tmp()).size();
        // A floor of 4096 bytes is far below a few times the size of this file, so the factor
        // alone sets the limit.
        global.mediaDb_convertMinBytes = 4096;
        {
            SqliteViewToTable converter;
            QVERIFY(convert(converter));
            QVERIFY(converter.succeeded());
            // sourceBytes was measured before the conversion; the converted file has another size
            // and would give the wrong product.
            QCOMPARE(converter.writeBound(), sourceBytes * global.mediaDb_convertFactor);
        }
        // Now the cap is lower than the size times the factor, so the cap wins and the limit is
        // exactly 8192.
        global.mediaDb_maxBytes = 8192;
        // The first conversion turned the views into tables, so the file is written again to have
        // something to convert.
        QVERIFY2(MediaDbGenerator::write(SqliteHelper::pathLirk_tmp(), spec, &error), qPrintable(error));
        {
            SqliteViewToTable converter;
            QVERIFY(convert(converter));
            QVERIFY(!converter.succeeded());
            QVERIFY(converter.overBound());
            QCOMPARE(converter.writeBound(), qint64(8192));
        }
    }

    // A stop ends the statement that runs, not only the conversion between
    // statements: a view that would count for hours writes nothing, yet the
    // stop returns at once and the file stays as it was.
    void stopEndsARunningStatement()
    {
        // count(*) gives a single row after counting to 100000000000. Nothing is written until
        // then, so the limit on bytes can't end this statement and only a stop can.
        writeRaw({"CREATE TABLE t (x)",
                  "CREATE VIEW audio AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
                  "WHERE x < 100000000000) SELECT count(*) AS n FROM c"});
        SqliteViewToTable converter;
        QSignalSpy finished(&converter, &SqliteViewToTable::signal_finished);
        emit converter.signal_viewToTable();
        QTest::qWait(300);
        // Makes sure that the statement is still running, or the stop below would prove nothing.
        QVERIFY(finished.isEmpty());
        QElapsedTimer clock;
        clock.start();
        converter.stopAndWait();
        const qint64 ms = clock.elapsed();
        qInfo("stopped in %lld ms", ms);
        QVERIFY2(ms < 5000, qPrintable(QString::number(ms)));
        QVERIFY(!converter.succeeded());
        // A stop counts as not succeeded, but it must not be reported as a file that grew too
        // large.
        QVERIFY(!converter.overBound());
        QCOMPARE(schema(SqliteHelper::pathLirk_tmp()).value("audio"), QString("view"));
    }

    void fileWithoutViewsAndMissingFile()
    {
        // With no view to convert, the conversion still has to end and must leave the table alone.
        writeRaw({"CREATE TABLE t (x)"});
        QVERIFY(convert());
        QCOMPARE(schema(SqliteHelper::pathLirk_tmp()).value("t"), QString("table"));

        // A file that cannot be opened still ends with signal_finished.
        QFile::remove(SqliteHelper::pathLirk_tmp());
        // A folder under the file's name can't be opened as a database, whereas SQLite could
        // simply create a file that is missing.
        QDir(SqliteHelper::configFolder()).mkdir("tmp_lirk.db");
        // Checks that the end is signalled, so a waiting caller isn't left hanging; success isn't
        // asked about.
        QVERIFY(convert());
        // The folder must go again, or the next test couldn't write its file at this path.
        QDir(SqliteHelper::configFolder()).rmdir("tmp_lirk.db");
    }
};

LIRK_TEST(TestSqliteViewToTable)
#include "tst_sqliteviewtotable.moc"
