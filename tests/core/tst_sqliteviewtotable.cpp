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
    QMap<QString, QString> out;
    {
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

bool convert()
{
    auto *converter = new SqliteViewToTable();
    QSignalSpy finished(converter, &SqliteViewToTable::signal_finished);
    emit converter->signal_viewToTable();
    const bool ok = finished.count() == 1 || finished.wait(20000);
    delete converter; // back on this thread by now
    return ok;
}

void writeRaw(const QStringList &statements)
{
    QString failed;
    QVERIFY2(SqliteProbe::build(SqliteHelper::pathLirk_tmp(), statements, &failed), qPrintable(failed));
}

} // namespace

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
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(indexTables.value(it.key()), it.value());

        // The rows survive: tracks with their album names from the join.
        SqliteHelper helper;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rows");
            db.setDatabaseName(SqliteHelper::pathLirk_tmp());
            QVERIFY(db.open());
            QSqlQuery q("SELECT count(*), min(album) FROM audio", db);
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 30);
            QCOMPARE(q.value(1).toString(), MediaDbGenerator::albumName(1));
        }
        QSqlDatabase::removeDatabase("rows");
    }

    void lowerCaseAndForeignStatements()
    {
        writeRaw({"CREATE TABLE t (_id INTEGER, artist TEXT)", "INSERT INTO t VALUES (1, 'a')",
                  "create view artist_info as select _id, artist from t",
                  // a name that needs quoting as an identifier
                  "CREATE VIEW \"odd name\" AS SELECT * FROM t"});
        QVERIFY(convert());
        const auto objects = schema(SqliteHelper::pathLirk_tmp());
        QCOMPARE(objects.value("artist_info"), QString("table"));
        QCOMPARE(objects.value("odd name"), QString("table"));
        QCOMPARE(objects.value("idx_ai_artist"), QString("index"));
    }

    void onlySingleCreateViewStatements_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "CREATE VIEW v AS SELECT 1" << "CREATE TABLE v AS SELECT 1";
        QTest::newRow("lower case") << "  create   view v as select 1" << "CREATE TABLE v as select 1";
        QTest::newRow("trailing semicolon") << "CREATE VIEW v AS SELECT 1;" << "CREATE TABLE v AS SELECT 1";
        QTest::newRow("second statement") << "CREATE VIEW v AS SELECT 1; DROP TABLE t" << "";
        QTest::newRow("not a view") << "DROP TABLE t" << "";
        QTest::newRow("view word later") << "SELECT 'CREATE VIEW'" << "";
        QTest::newRow("semicolon in a string") << "CREATE VIEW v AS SELECT ';' AS s, 'it''s; ok' AS t"
                                               << "CREATE TABLE v AS SELECT ';' AS s, 'it''s; ok' AS t";
        QTest::newRow("semicolon in quoted names") << "CREATE VIEW \"a;b\" AS SELECT 1 AS [c;d], 2 AS `e;f`"
                                                   << "CREATE TABLE \"a;b\" AS SELECT 1 AS [c;d], 2 AS `e;f`";
        QTest::newRow("semicolon in a comment") << "CREATE VIEW v AS SELECT 1 -- a; b\n /* c; d */"
                                                << "CREATE TABLE v AS SELECT 1 -- a; b\n /* c; d */";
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
        QTest::newRow("view over a dropped table")
            << QStringList{"CREATE TABLE t (_id INTEGER, artist TEXT)", "CREATE TABLE gone (x)",
                           "CREATE VIEW artist_info AS SELECT _id, artist FROM t",
                           "CREATE VIEW zz_broken AS SELECT x FROM gone", "DROP TABLE gone"};
        QTest::newRow("index on a duplicate name")
            << QStringList{"CREATE TABLE t (_id INTEGER, artist TEXT)", "CREATE TABLE other (y)",
                           "CREATE INDEX idx_ai_id ON other(y)",
                           "CREATE VIEW artist_info AS SELECT _id, artist FROM t"};
    }
    void failingStatementRollsEverythingBack()
    {
        QFETCH(QStringList, statements);
        writeRaw(statements);
        const auto before = schema(SqliteHelper::pathLirk_tmp());
        auto converter = std::make_unique<SqliteViewToTable>();
        QSignalSpy finished(converter.get(), &SqliteViewToTable::signal_finished);
        emit converter->signal_viewToTable();
        QVERIFY(finished.wait(20000));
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
        damaged.replace(100, 200, QByteArray(200, '\xff'));
        QTest::newRow("damaged") << damaged << false;
    }
    void sourceDataIsWrittenAndChecked()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFile::remove(SqliteHelper::pathLirk_tmp());
        auto converter = std::make_unique<SqliteViewToTable>();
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
        spec.tracks = 3000;
        QString error;
        QVERIFY2(MediaDbGenerator::write(SqliteHelper::pathLirk_tmp(), spec, &error), qPrintable(error));
        auto *converter = new SqliteViewToTable();
        emit converter->signal_viewToTable();
        QTest::qWait(5);
        converter->stopAndWait();
        delete converter;
        // The file is whole: converted or untouched, never half.
        const auto objects = schema(SqliteHelper::pathLirk_tmp());
        QVERIFY(objects.value("audio") == "view" || objects.value("audio") == "table");
    }

    void fileWithoutViewsAndMissingFile()
    {
        writeRaw({"CREATE TABLE t (x)"});
        QVERIFY(convert());
        QCOMPARE(schema(SqliteHelper::pathLirk_tmp()).value("t"), QString("table"));

        // A file that cannot be opened still ends with signal_finished.
        QFile::remove(SqliteHelper::pathLirk_tmp());
        QDir(SqliteHelper::configFolder()).mkdir("tmp_lirk.db");
        QVERIFY(convert());
        QDir(SqliteHelper::configFolder()).rmdir("tmp_lirk.db");
    }
};

LIRK_TEST(TestSqliteViewToTable)
#include "tst_sqliteviewtotable.moc"
