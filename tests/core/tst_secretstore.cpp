// Secrets go to the real Secret Service (scripts/test starts a throwaway
// keyring); the database file only ever holds the marker.
#include "testregistry.h"

#include "core/secretpair.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

// The random UUID gives every call its own entry name, such as test/probe/ followed by the UUID.
// Entries left in the keyring by a test that stopped early can't answer for a later one.
QString uniqueName(const char *p_what)
{
    return QStringLiteral("test/%1/%2").arg(p_what, QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// Reads the raw file rather than asking SQLite, so text in any part of it can be found. A file
// that can't be opened gives an empty array, in which a search finds nothing, so check for bytes
// before relying on an absence.
QByteArray fileBytes()
{
    QFile file(SqliteHelper::pathLocal());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Runs the store against a real keyring and a real table. initTestCase() decides whether the tests
// can run at all; init() then gives each test an empty User_Test table and cleanup() takes the
// connection down again.
class TestSecretStore : public QObject {
    Q_OBJECT
private:
    SqliteHelper *db = nullptr;

    // Gives the password of the first row as stored, marker or plain text, and an empty string
    // when there is no row. A test calls it after db->close(), so it relies on exec() still
    // working then.
    QString column()
    {
        QVariantList rows;
        db->exec("SELECT password FROM User_Test", rows);
        return rows.isEmpty() ? QString() : rows.first().toMap().value("password").toString();
    }

private slots:
    // Saves a throwaway secret to learn whether the store answers. A failure or a skip here keeps
    // QtTest from running the other tests of the class, so none of them has to check again.
    void initTestCase()
    {
        const QString probe = uniqueName("probe");
        // This form of protect() returns the marker itself, and an empty one means that nothing
        // was saved.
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
        // The local file outlives a test, so the table is dropped first. Otherwise column() could
        // return a row of the test before.
        QVERIFY(db->exec("DROP TABLE IF EXISTS User_Test"));
        QVERIFY(db->exec("CREATE TABLE User_Test (email VARCHAR(50), password VARCHAR(200))"));
    }
    void cleanup()
    {
        // Reset here as well as in the test that sets it, because a failed check returns from that
        // test before its own reset.
        SecretStore::setAnswerDelayForTest(0);
        db->close();
        // The name is needed after the helper is gone: Qt warns when a connection is removed while
        // a handle to it still exists.
        const QString name = db->getConnectionName();
        delete db;
        QSqlDatabase::removeDatabase(name);
    }

    void savedSecretIsNotInTheFileAndReadsBack()
    {
        const QString name = uniqueName("qobuz");
        // Random, because SQLite may leave old bytes in freed pages; a fixed secret from an
        // earlier run could be found there.
        const QString secret = "pw-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QString marker;
        QVERIFY(SecretStore::protect(name, secret, marker));
        QVERIFY(SecretStore::isMarker(marker));
        QVERIFY(db->exec("INSERT INTO User_Test (email, password) VALUES (?, ?)", {"a@example.invalid", marker}));
        db->close();

        // Without this check a missing or unreadable file would pass the next line.
        QVERIFY(!fileBytes().isEmpty());
        QVERIFY(!fileBytes().contains(secret.toUtf8()));
        QCOMPARE(SecretStore::reveal(column()), secret);
        // Reading through readColumn() must give the same answer as reveal() when the column
        // already holds a marker.
        QCOMPARE(SecretStore::readColumn(db->getConnectionName(), "User_Test", "password", name), secret);

        // An emptied secret leaves nothing behind.
        QVERIFY(SecretStore::protect(name, QString(), marker));
        // Saving an empty secret counts as success, yet hands back an empty marker, so the column
        // ends up empty too.
        QVERIFY(marker.isEmpty());
        // The marker is rebuilt from the name to ask the store directly: the entry itself must be
        // gone, not just the marker.
        QCOMPARE(SecretStore::reveal(SecretStore::markerFor(name)), QString());
    }

    void plainValueWrittenBeforeMovesIntoTheStore()
    {
        const QString name = uniqueName("tidal");
        const QString plain = "old-token-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QVERIFY(db->exec("INSERT INTO User_Test (email, password) VALUES (?, ?)", {"a@example.invalid", plain}));
        // A value that is no marker comes back unchanged, so rows with plain text stay readable.
        QCOMPARE(SecretStore::reveal(plain), plain);

        // This read also writes: it returns the plain value, puts it into the store under the name
        // and replaces the column with the marker. The next lines check both effects.
        QCOMPARE(SecretStore::readColumn(db->getConnectionName(), "User_Test", "password", name), plain);
        QCOMPARE(column(), SecretStore::markerFor(name));
        db->close();
        // The raw bytes are searched, so it isn't enough that the row changed: the old text must
        // not linger in freed space either.
        QVERIFY(!fileBytes().contains(plain.toUtf8()));
        QCOMPARE(SecretStore::reveal(SecretStore::markerFor(name)), plain);
        SecretStore::remove(name);
    }

    // SecretPair, the two secrets of one login row: both go in and come
    // back in their order; the columns hold markers only.
    void bothSecretsRoundTripAndGo()
    {
        const QString first = uniqueName("pair-password");
        const QString second = uniqueName("pair-token");
        QStringList columns;
        SecretPair::protectAsync(first, "pw-1", second, "tok-1",
                                 [&columns](const QString &p_first, const QString &p_second) {
                                     columns = QStringList{p_first, p_second};
                                 });
        // The answer arrives through the event loop, which QTRY_COMPARE keeps running until the
        // list matches or its time is up.
        QTRY_COMPARE(columns, (QStringList{SecretStore::markerFor(first), SecretStore::markerFor(second)}));
        QVERIFY(!SecretPair::isPlain(columns.at(0)));
        QVERIFY(SecretPair::isPlain("tok-from-before"));
        // An empty column isn't plain text: there is nothing to move into the store.
        QVERIFY(!SecretPair::isPlain(QString()));

        QStringList secrets;
        SecretPair::revealAsync(columns.at(0), columns.at(1), this,
                                [&secrets](const QString &p_first, const QString &p_second) {
                                    secrets = QStringList{p_first, p_second};
                                });
        QTRY_COMPARE(secrets, (QStringList{"pw-1", "tok-1"}));

        // No callback is passed here, so the test polls the store until both entries are gone.
        SecretPair::removeAsync(first, second);
        QTRY_COMPARE(SecretStore::reveal(columns.at(0)), QString());
        QTRY_COMPARE(SecretStore::reveal(columns.at(1)), QString());
    }

    // The asker went while the store answered: its callback never runs; a
    // save still reaches its end, as the row must be written.
    void aGoneAskerGetsNoAnswer()
    {
        const QString first = uniqueName("pair-access");
        const QString second = uniqueName("pair-refresh");
        QVERIFY(!SecretStore::protect(first, "acc").isEmpty());
        QVERIFY(!SecretStore::protect(second, "ref").isEmpty());
        // Holds the answers back, so that the asker is gone before the first one could arrive.
        SecretStore::setAnswerDelayForTest(200);

        bool revealed = false;
        auto asker = std::make_unique<QObject>();
        SecretPair::revealAsync(SecretStore::markerFor(first), SecretStore::markerFor(second), asker.get(),
                                [&revealed](const QString &, const QString &) { revealed = true; });
        bool saved = false;
        // Unlike revealAsync(), this takes no context object, so no object's end can cancel it.
        SecretPair::protectAsync(first, "acc-2", second, "ref-2",
                                 [&saved](const QString &, const QString &) { saved = true; });
        asker.reset();
        // Asked later, answered later: once it has its answer, the gone
        // asker's has had its turn.
        QStringList later;
        SecretPair::revealAsync(SecretStore::markerFor(first), SecretStore::markerFor(second), this,
                                [&later](const QString &p_first, const QString &p_second) {
                                    later = QStringList{p_first, p_second};
                                });
        QTRY_VERIFY(saved);
        // Waiting for this answer comes before the check on revealed; checked sooner, the flag
        // would be false merely because no answer was due yet. The values themselves aren't
        // compared.
        QTRY_VERIFY(!later.isEmpty());
        QVERIFY(!revealed);
        SecretStore::setAnswerDelayForTest(0);
        // The callback says that the save ended; this read shows that the new value replaced
        // "ref".
        QCOMPARE(SecretStore::reveal(SecretStore::markerFor(second)), QString("ref-2"));
        SecretStore::remove(first);
        SecretStore::remove(second);
    }
};

LIRK_TEST(TestSecretStore)

// What the store's failures put into the log: its message, read while the
// job still lives, as one short line.
class TestSecretStoreErrors : public QObject {
    Q_OBJECT
private slots:
    void messageIsOneShortLine_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("logged");
        const QString bus = QStringLiteral("Cannot autolaunch D-Bus without X11 $DISPLAY");
        QTest::newRow("plain") << bus << bus;
        // Each NUL becomes one space and the text after it is kept, so two of them give two spaces
        // before "more".
        QTest::newRow("terminators") << bus + QChar(0) + QChar(0) + QStringLiteral("more") << bus + "  more";
        QTest::newRow("control characters") << QStringLiteral("a\nb\tc") << QStringLiteral("a b c");
        // 500 characters are cut to 200, with nothing added to show the cut.
        QTest::newRow("long") << QString(500, QLatin1Char('x')) << QString(200, QLatin1Char('x'));
    }
    void messageIsOneShortLine()
    {
        QFETCH(QString, error);
        QFETCH(QString, logged);
        QCOMPARE(SecretStore::loggableError(error), logged);
    }

    // Without a session bus the store fails at once: its message is logged,
    // read before the job that carries it is gone.
    void aStoreWithoutBusLogsItsMessageOnly()
    {
        // The test starts its own binary again with this variable set. The child takes this
        // branch, and without it would start children of its own.
        if (qEnvironmentVariableIsSet("LIRK_SECRET_CHILD")) {
            QVERIFY(SecretStore::protect(QStringLiteral("test/nobus"), QStringLiteral("canary-secret")).isEmpty());
            return;
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With these gone, the child can't find a bus by its address, through a display or by the
        // socket in the runtime folder.
        for (const char *name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LIRK_SECRET_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lirk.secret.warning=true"));
        child.setProcessEnvironment(env);
        // Qt's log normally goes to stderr; merged, it is part of what readAll() returns.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("TestSecretStoreErrors"), QStringLiteral("aStoreWithoutBusLogsItsMessageOnly")});
        // Gives the child end of input at once, so it can't hang waiting to read.
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished(60000));
        const QByteArray out = child.readAll();
        // Printed before the comparisons, as a failed QCOMPARE leaves the function and the child's
        // output would be lost.
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            qWarning().noquote() << out;
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        int failures = 0;
        for (const QByteArray &line : out.split('\n')) {
            if (!line.contains("credential store failed"))
                continue;
            ++failures;
            // A NUL may show up raw or in the escaped form that Qt's debug output gives it, so
            // both are looked for.
            QVERIFY2(!line.contains("\\u0000") && !line.contains('\0'), line.left(300).constData());
            // The message takes up to 200 characters; the rest of the 400 is room for what the log
            // puts around it.
            QVERIFY2(line.size() < 400, line.left(300).constData());
        }
        // With no matching line the loop above would have checked nothing and still passed.
        QVERIFY2(failures > 0, out.left(2000).constData());
    }
};

LIRK_TEST(TestSecretStoreErrors)
#include "tst_secretstore.moc"
