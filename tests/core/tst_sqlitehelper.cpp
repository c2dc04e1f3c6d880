// The short-lived SQLite access: connection reuse by name, bound values and
// failures that must read as failures.
#include "core/sqlitehelper.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Opens the local file, runs one statement and tidies up as every caller does.
bool runLocal(const QString &p_sql, const SqliteHelper::Values &p_values = {}, QVariantList *p_rows = nullptr)
{
    // The connection is removed before the helper is deleted, because its name is read from the
    // helper. A failed open leaves ok false and still goes through the same steps.
    auto *sqlite = new SqliteHelper();
    bool ok = false;
    if (sqlite->addConnectionLocal().type() == QSqlError::NoError)
        ok = p_rows ? sqlite->exec(p_sql, *p_rows, p_values) : sqlite->exec(p_sql, p_values);
    sqlite->close();
    QSqlDatabase::removeDatabase(sqlite->getConnectionName());
    delete sqlite;
    return ok;
}

} // namespace

class TestSqliteHelper : public QObject {
    Q_OBJECT
private slots:
    // SQLite creates a missing file but not a missing folder.
    void initTestCase() { QVERIFY(QDir().mkpath(SqliteHelper::configFolder())); }

    void filesLieInTheConfigFolder()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QCOMPARE(SqliteHelper::pathLocal(), folder + "/lirk_desktop.db");
        QCOMPARE(SqliteHelper::pathLirk(), folder + "/lirk.db");
        QCOMPARE(SqliteHelper::pathLirk_tmp(), folder + "/tmp_lirk.db");
        // A file left by an earlier run would let the open below succeed.
        QFile::remove(SqliteHelper::pathLirk());
        SqliteHelper sqlite;
        // No media database yet: the open fails and leaves no empty file.
        QCOMPARE(sqlite.addConnectionLirk().type(), QSqlError::ConnectionError);
        // SQLite would normally create the file on opening it, so the helper has to prevent that;
        // it must also drop the connection name again.
        QVERIFY(!QFile::exists(SqliteHelper::pathLirk()));
        QVERIFY(!QSqlDatabase::contains("lirk"));
        {
            // Seeds the file through a connection of its own. The inner block ends the handle
            // before removeDatabase(), which warns about connections still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "seed");
            db.setDatabaseName(SqliteHelper::pathLirk());
            QVERIFY(db.open());
            QSqlQuery(db).exec("CREATE TABLE album (_id INTEGER)");
            db.close();
        }
        QSqlDatabase::removeDatabase("seed");
        // The same helper is used again, so a failed open must not spoil a later one.
        QCOMPARE(sqlite.addConnectionLirk().type(), QSqlError::NoError);
        QCOMPARE(sqlite.getConnectionName(), QString("lirk"));
        sqlite.close();
        QSqlDatabase::removeDatabase("lirk");
        QFile::remove(SqliteHelper::pathLirk());
    }

    void twoHelpersInARowAfterRemoval()
    {
        QVERIFY(runLocal("CREATE TABLE IF NOT EXISTS T (name TEXT)"));
        // runLocal() must leave no connection behind, since the next helper registers the same
        // name. The row survives in the file.
        QVERIFY(!QSqlDatabase::contains("lirk_desktop"));
        QVERIFY(runLocal("INSERT INTO T (name) VALUES (?)", {"first"}));
        QVariantList rows;
        QVERIFY(runLocal("SELECT name FROM T", {}, &rows));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().toMap().value("name").toString(), QString("first"));
    }

    void quotesRoundTripThroughPlaceholders()
    {
        // Spliced into the SQL, the quotes would end the string and the rest would run as a
        // statement. Bound as a value, it comes back unchanged.
        const QString tricky = "O'Brien \"DV468\"'); DROP TABLE Q; --";
        QVERIFY(runLocal("CREATE TABLE IF NOT EXISTS Q (name TEXT, size INTEGER)"));
        // 5000000000 doesn't fit in 32 bits, so a value narrowed on the way would differ.
        QVERIFY(runLocal("INSERT INTO Q (name, size) VALUES (?, ?)", {tricky, qint64(5000000000)}));
        QVariantList rows;
        QVERIFY(runLocal("SELECT * FROM Q WHERE name = ?", {tricky}, &rows));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().toMap().value("name").toString(), tricky);
        QCOMPARE(rows.first().toMap().value("size").toLongLong(), qint64(5000000000));
    }

    void rowsAreAppendedAndLaterColumnsWin()
    {
        // The list starts with one entry and the query adds three, so four are expected. The last
        // row has i = 3 and two columns named a, 3 and then 30; the map keeps the later one.
        QVariantList rows{QVariant("kept")};
        QVERIFY(runLocal("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3) "
                         "SELECT i AS a, i * 10 AS a FROM n",
                         {}, &rows));
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).toString(), QString("kept"));
        QCOMPARE(rows.at(3).toMap().value("a").toInt(), 30);
    }

    void badStatementsFailWithoutRows()
    {
        QVariantList rows;
        QVERIFY(!runLocal("SELEC nothing", {}, &rows));
        QVERIFY(!runLocal("SELECT * FROM MissingTable", {}, &rows));
        QVERIFY(rows.isEmpty());
    }

    // Two ways to fail: a path whose folder doesn't exist, and a file that is there but holds no
    // database.
    void failedOpenIsReported_data()
    {
        QTest::addColumn<bool>("flagGarbageFile");
        QTest::newRow("folder missing") << false;
        QTest::newRow("not a database") << true;
    }
    void failedOpenIsReported()
    {
        QFETCH(bool, flagGarbageFile);
        QTemporaryDir dir;
        QString path = dir.path() + "/missing/x.db";
        if (flagGarbageFile) {
            path = dir.path() + "/garbage.db";
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // SQLite reads the header on first use, not on opening, so the 4096 bytes of x come to
            // light only if the helper does more than open the file.
            f.write(QByteArray(4096, 'x'));
        }
        SqliteHelper sqlite;
        const QSqlError err = sqlite.addConnection("QSQLITE", path, "broken");
        QVERIFY(err.type() != QSqlError::NoError);
        QVERIFY(!err.text().isEmpty());
        // The name is kept although the connection is no longer registered, so callers can run
        // their usual tidying up after a failure; exec() must then just return false.
        QCOMPARE(sqlite.getConnectionName(), QString("broken"));
        QVERIFY(!QSqlDatabase::contains("broken"));
        QVERIFY(!sqlite.exec("SELECT 1"));
        sqlite.close();
        QSqlDatabase::removeDatabase(sqlite.getConnectionName());
    }

    void likePatternEscapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("plain") << "abc" << "%abc%";
        // The percent sign of the text is escaped and the outer ones stay wildcards: the pattern
        // is %100\%% once C++ has read the literal. SQLite has no default escape character, so a
        // LIKE using it must name the backslash with ESCAPE.
        QTest::newRow("percent") << "100%" << "%100\\%%";
        QTest::newRow("underscore") << "a_b" << "%a\\_b%";
        QTest::newRow("escape character") << "a\\b" << "%a\\\\b%";
        // The quote isn't doubled, which suits a pattern passed as a bound value.
        QTest::newRow("quote") << "O'Brien" << "%O'Brien%";
    }
    void likePatternEscapes()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QCOMPARE(SqliteHelper::likePattern(text), pattern);
    }
};

LIRK_TEST(TestSqliteHelper)
#include "tst_sqlitehelper.moc"
