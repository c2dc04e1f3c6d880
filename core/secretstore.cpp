#include "core/secretstore.h"

#include "core/sqlitehelper.h"
#include "home/appsettings.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>

#include <qt5keychain/keychain.h>

#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcSecret, "lirk.secret")

const QString kMarkerPrefix = QStringLiteral("lirk-keychain:");
// The store answers over D-Bus at once; a locked or absent one must not
// stop the program for long.
const int kStoreTimeoutMs = 10000;

struct JobOutcome {
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
};

// Runs one credential store job to its end. The job deletes itself when it
// finishes, also when the wait below has given up on it.
JobOutcome runJob(QKeychain::Job *p_job)
{
    auto outcome = std::make_shared<JobOutcome>();
    QEventLoop loop;
    p_job->setAutoDelete(true);
    p_job->setInsecureFallback(false);
    QObject::connect(p_job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job *job) {
        outcome->finished = true;
        outcome->error = job->error();
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(job))
            outcome->text = read->textData();
        loop.quit();
    });
    QTimer::singleShot(kStoreTimeoutMs, &loop, &QEventLoop::quit);
    p_job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!outcome->finished)
        qCWarning(lcSecret) << "credential store did not answer";
    else if (outcome->error != QKeychain::NoError && outcome->error != QKeychain::EntryNotFound)
        qCWarning(lcSecret) << "credential store failed:" << p_job->errorString();
    return *outcome;
}

} // namespace

bool SecretStore::writeSecret(const QString &p_name, const QString &p_secret)
{
    auto *job = new QKeychain::WritePasswordJob(AppSettings::applicationName);
    job->setKey(p_name);
    job->setTextData(p_secret);
    const JobOutcome outcome = runJob(job);
    return outcome.finished && outcome.error == QKeychain::NoError;
}

bool SecretStore::readSecret(const QString &p_name, QString &p_secret)
{
    auto *job = new QKeychain::ReadPasswordJob(AppSettings::applicationName);
    job->setKey(p_name);
    const JobOutcome outcome = runJob(job);
    const bool ok = outcome.finished && outcome.error == QKeychain::NoError;
    p_secret = ok ? outcome.text : QString();
    return ok;
}

bool SecretStore::remove(const QString &p_name)
{
    auto *job = new QKeychain::DeletePasswordJob(AppSettings::applicationName);
    job->setKey(p_name);
    const JobOutcome outcome = runJob(job);
    return outcome.finished
        && (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound);
}

QString SecretStore::markerFor(const QString &p_name)
{
    return kMarkerPrefix + p_name;
}

bool SecretStore::isMarker(const QString &p_columnValue)
{
    return p_columnValue.startsWith(kMarkerPrefix) && p_columnValue.size() > kMarkerPrefix.size();
}

bool SecretStore::protect(const QString &p_name, const QString &p_secret, QString &p_columnValue)
{
    p_columnValue.clear();
    if (p_secret.isEmpty())
        return remove(p_name);
    if (!writeSecret(p_name, p_secret))
        return false;
    p_columnValue = markerFor(p_name);
    return true;
}

QString SecretStore::protect(const QString &p_name, const QString &p_secret)
{
    QString columnValue;
    protect(p_name, p_secret, columnValue);
    return columnValue;
}

QString SecretStore::reveal(const QString &p_columnValue)
{
    if (!isMarker(p_columnValue))
        return p_columnValue;
    QString secret;
    readSecret(p_columnValue.mid(kMarkerPrefix.size()), secret);
    return secret;
}

QString SecretStore::readColumn(const QString &p_connection, const QString &p_table,
                                const QString &p_column, const QString &p_name)
{
    QSqlDatabase db = QSqlDatabase::database(p_connection);
    if (!db.isOpen())
        return QString();
    const QString table = SqliteHelper::quotedIdentifier(p_table);
    const QString column = SqliteHelper::quotedIdentifier(p_column);
    QSqlQuery select(db);
    if (!select.exec(QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(column, table)) || !select.next())
        return QString();
    const QString value = select.value(0).toString();
    if (value.isEmpty() || isMarker(value))
        return reveal(value);

    // Written before the store was used: move it there now.
    QString marker;
    if (protect(p_name, value, marker)) {
        // Overwrite the freed page too, so that the old text leaves the file.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA secure_delete = ON"));
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(table, column));
        update.addBindValue(marker);
        update.addBindValue(value);
        if (!update.exec())
            qCWarning(lcSecret) << "could not rewrite" << p_table << p_column;
    }
    return value;
}
