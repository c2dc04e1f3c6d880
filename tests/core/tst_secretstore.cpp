// Secrets go to the real Secret Service (scripts/test starts a throwaway
// keyring); the database file only ever holds the marker.
#include "testregistry.h"

#include "core/secretstore.h"
#include "core/sqlitehelper.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QUuid>
#include <QtTest>

namespace {

QString uniqueName(const char *p_what)
{
    return QStringLiteral("test/%1/%2").arg(p_what, QUuid::createUuid().toString(QUuid::WithoutBraces));
}

QByteArray fileBytes()
{
    QFile file(SqliteHelper::pathLocal());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSecretStore : public QObject {
    Q_OBJECT
private:
    SqliteHelper *db = nullptr;

    QString column()
    {
        QVariantList rows;
        db->exec("SELECT password FROM User_Test", rows);
        return rows.isEmpty() ? QString() : rows.first().toMap().value("password").toString();
    }

private slots:
    void initTestCase()
    {
        const QString probe = uniqueName("probe");
        if (!SecretStore::protect(probe, "probe").isEmpty()) {
            SecretStore::remove(probe);
            return;
        }
        // scripts/test provides the store; anywhere else it may be missing.
        if (qEnvironmentVariableIsSet("LIRK_IN_DBUS"))
            QFAIL("the Secret Service of the test sandbox does not answer");
        QSKIP("no Secret Service in this session (run the suite through scripts/test)");
    }

    void init()
    {
        QDir().mkpath(SqliteHelper::configFolder());
        db = new SqliteHelper;
        QCOMPARE(db->addConnectionLocal().type(), QSqlError::NoError);
        QVERIFY(db->exec("DROP TABLE IF EXISTS User_Test"));
        QVERIFY(db->exec("CREATE TABLE User_Test (email VARCHAR(50), password VARCHAR(200))"));
    }
    void cleanup()
    {
        db->close();
        const QString name = db->getConnectionName();
        delete db;
        QSqlDatabase::removeDatabase(name);
    }

    void savedSecretIsNotInTheFileAndReadsBack()
    {
        const QString name = uniqueName("qobuz");
        const QString secret = "pw-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QString marker;
        QVERIFY(SecretStore::protect(name, secret, marker));
        QVERIFY(SecretStore::isMarker(marker));
        QVERIFY(db->exec("INSERT INTO User_Test (email, password) VALUES (?, ?)", {"a@example.invalid", marker}));
        db->close();

        QVERIFY(!fileBytes().isEmpty());
        QVERIFY(!fileBytes().contains(secret.toUtf8()));
        QCOMPARE(SecretStore::reveal(column()), secret);
        QCOMPARE(SecretStore::readColumn(db->getConnectionName(), "User_Test", "password", name), secret);

        // An emptied secret leaves nothing behind.
        QVERIFY(SecretStore::protect(name, QString(), marker));
        QVERIFY(marker.isEmpty());
        QCOMPARE(SecretStore::reveal(SecretStore::markerFor(name)), QString());
    }

    void plainValueWrittenBeforeMovesIntoTheStore()
    {
        const QString name = uniqueName("tidal");
        const QString plain = "old-token-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QVERIFY(db->exec("INSERT INTO User_Test (email, password) VALUES (?, ?)", {"a@example.invalid", plain}));
        QCOMPARE(SecretStore::reveal(plain), plain);

        QCOMPARE(SecretStore::readColumn(db->getConnectionName(), "User_Test", "password", name), plain);
        QCOMPARE(column(), SecretStore::markerFor(name));
        db->close();
        QVERIFY(!fileBytes().contains(plain.toUtf8()));
        QCOMPARE(SecretStore::reveal(SecretStore::markerFor(name)), plain);
        SecretStore::remove(name);
    }
};

LIRK_TEST(TestSecretStore)
#include "tst_secretstore.moc"
