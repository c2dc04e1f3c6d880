#include "core/sqlitehelper.h"
#include "core/sqliteviewtotable.h"
#include "mediadbgenerator.h"
#include "testregistry.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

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
    QFile::remove(SqliteHelper::pathLirk_tmp());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw_writer");
        db.setDatabaseName(SqliteHelper::pathLirk_tmp());
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString &s : statements)
            QVERIFY2(q.exec(s), qPrintable(s));
    }
    QSqlDatabase::removeDatabase("raw_writer");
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
    }
    void onlySingleCreateViewStatements()
    {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        QCOMPARE(SqliteViewToTable::tableStatementFor(sql), expected);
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
