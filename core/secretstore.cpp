#include "core/secretstore.h"

#include "core/sqlitehelper.h"
#include "core/appsettings.h"

#include <QEventLoop>
#include <QPointer>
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
// How much later than the store a test lets its answer arrive.
int g_storeAnswerDelayMs = 0;

// The entries of one data folder are its own: two folders (two users of
// one account, or the tests running side by side) never share a secret.
QString storeKey(const QString &p_name)
{
    return p_name + QLatin1Char('@') + SqliteHelper::configFolder();
}

struct JobOutcome {
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
    QString errorText;
};

// What a finished job says, read in its finished handler: the job deletes
// itself once that handler returns.
JobOutcome outcomeOf(QKeychain::Job *p_job)
{
    JobOutcome outcome;
    outcome.finished = true;
    outcome.error = p_job->error();
    if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(p_job))
        outcome.text = read->textData();
    if (outcome.error != QKeychain::NoError)
        outcome.errorText = p_job->errorString();
    return outcome;
}

bool isFailure(const JobOutcome &p_outcome)
{
    return p_outcome.error != QKeychain::NoError && p_outcome.error != QKeychain::EntryNotFound;
}

void logFailure(const JobOutcome &p_outcome)
{
    qCWarning(lcSecret) << "credential store failed:" << SecretStore::loggableError(p_outcome.errorText);
}

// Runs one credential store job to its end. The job deletes itself when it
// finishes, also when the wait below has given up on it.
JobOutcome runJob(QKeychain::Job *p_job)
{
    auto outcome = std::make_shared<JobOutcome>();
    QEventLoop loop;
    p_job->setAutoDelete(true);
    p_job->setInsecureFallback(false);
    QObject::connect(p_job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job *job) {
        *outcome = outcomeOf(job);
        QTimer::singleShot(g_storeAnswerDelayMs, &loop, &QEventLoop::quit);
    });
    QTimer::singleShot(kStoreTimeoutMs, &loop, &QEventLoop::quit);
    p_job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!outcome->finished)
        qCWarning(lcSecret) << "credential store did not answer";
    else if (isFailure(*outcome))
        logFailure(*outcome);
    return *outcome;
}

using JobDone = std::function<void(const JobOutcome &)>;

// Starts one credential store job and hands its outcome to p_done once, on
// p_context's thread; a store that does not answer in time counts as
// failed.
void startJob(QKeychain::Job *p_job, QObject *p_context, JobDone p_done)
{
    auto flagDone = std::make_shared<bool>(false);
    auto finish = [flagDone, p_done](const JobOutcome &p_outcome) {
        if (*flagDone)
            return;
        *flagDone = true;
        p_done(p_outcome);
    };
    p_job->setAutoDelete(true);
    p_job->setInsecureFallback(false);
    QObject::connect(p_job, &QKeychain::Job::finished, p_context, [finish, p_context](QKeychain::Job *job) {
        const JobOutcome outcome = outcomeOf(job);
        if (isFailure(outcome))
            logFailure(outcome);
        QTimer::singleShot(g_storeAnswerDelayMs, p_context, [finish, outcome] { finish(outcome); });
    });
    QTimer::singleShot(kStoreTimeoutMs, p_context, [flagDone, finish] {
        if (*flagDone)
            return;
        qCWarning(lcSecret) << "credential store did not answer";
        finish(JobOutcome());
    });
    p_job->start();
}

bool isSuccess(const JobOutcome &p_outcome, bool p_flagNotFoundIsSuccess = false)
{
    return p_outcome.finished
        && (p_outcome.error == QKeychain::NoError
            || (p_flagNotFoundIsSuccess && p_outcome.error == QKeychain::EntryNotFound));
}

// The first row's value of a column of the local database; false when the
// database, the table or the row is missing.
bool readLocalValue(const QString &p_table, const QString &p_column, QString &p_value)
{
    return SqliteHelper::withLocal([&](SqliteHelper &p_sqlite) {
        QVariantList rows;
        const QString sql = QStringLiteral("SELECT %1 FROM %2 LIMIT 1")
                                .arg(SqliteHelper::quotedIdentifier(p_column), SqliteHelper::quotedIdentifier(p_table));
        if (!p_sqlite.exec(sql, rows) || rows.isEmpty())
            return false;
        p_value = rows.first().toMap().value(p_column).toString();
        return true;
    });
}

// Replaces a plain value by its marker; the freed page is overwritten too,
// so that the old text leaves the file.
void rewriteLocalValue(const QString &p_table, const QString &p_column, const QString &p_old, const QString &p_marker)
{
    const bool ok = SqliteHelper::withLocal([&](SqliteHelper &p_sqlite) {
        const QString table = SqliteHelper::quotedIdentifier(p_table);
        const QString column = SqliteHelper::quotedIdentifier(p_column);
        return p_sqlite.exec(QStringLiteral("PRAGMA secure_delete = ON"))
            && p_sqlite.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(table, column),
                             SqliteHelper::Values{p_marker, p_old});
    });
    if (!ok)
        qCWarning(lcSecret) << "could not rewrite" << p_table << p_column;
}

} // namespace

QString SecretStore::loggableError(const QString &p_error)
{
    // The message comes from outside (the store's service): one short line.
    const int kMaxLength = 200;
    QString text = p_error.left(kMaxLength);
    for (QChar &c : text)
        if (!c.isPrint())
            c = QLatin1Char(' ');
    return text;
}

void SecretStore::protectAsync(const QString &p_name, const QString &p_secret, QObject *p_context, ProtectDone p_done)
{
    const bool flagRemove = p_secret.isEmpty();
    QKeychain::Job *job = nullptr;
    if (flagRemove) {
        job = new QKeychain::DeletePasswordJob(AppSettings::applicationName);
    } else {
        auto *write = new QKeychain::WritePasswordJob(AppSettings::applicationName);
        write->setTextData(p_secret);
        job = write;
    }
    job->setKey(storeKey(p_name));
    const QString marker = markerFor(p_name);
    startJob(job, p_context, [flagRemove, marker, p_done](const JobOutcome &p_outcome) {
        const bool ok = isSuccess(p_outcome, flagRemove);
        p_done(ok, ok && !flagRemove ? marker : QString());
    });
}

void SecretStore::revealAsync(const QString &p_columnValue, QObject *p_context, RevealDone p_done)
{
    if (!isMarker(p_columnValue)) {
        p_done(p_columnValue);
        return;
    }
    auto *job = new QKeychain::ReadPasswordJob(AppSettings::applicationName);
    job->setKey(storeKey(p_columnValue.mid(kMarkerPrefix.size())));
    startJob(job, p_context, [p_done](const JobOutcome &p_outcome) {
        p_done(isSuccess(p_outcome) ? p_outcome.text : QString());
    });
}

void SecretStore::readLocalColumnAsync(const QString &p_table, const QString &p_column, const QString &p_name,
                                       QObject *p_context, RevealDone p_done)
{
    QString value;
    if (!readLocalValue(p_table, p_column, value) || value.isEmpty() || isMarker(value)) {
        revealAsync(value, p_context, p_done);
        return;
    }
    // Written before the store was used: move it there now.
    protectAsync(p_name, value, p_context, [p_table, p_column, value, p_done](bool p_ok, const QString &p_marker) {
        if (p_ok)
            rewriteLocalValue(p_table, p_column, value, p_marker);
        p_done(value);
    });
}

bool SecretStore::writeSecret(const QString &p_name, const QString &p_secret)
{
    auto *job = new QKeychain::WritePasswordJob(AppSettings::applicationName);
    job->setKey(storeKey(p_name));
    job->setTextData(p_secret);
    const JobOutcome outcome = runJob(job);
    return outcome.finished && outcome.error == QKeychain::NoError;
}

bool SecretStore::readSecret(const QString &p_name, QString &p_secret)
{
    auto *job = new QKeychain::ReadPasswordJob(AppSettings::applicationName);
    job->setKey(storeKey(p_name));
    const JobOutcome outcome = runJob(job);
    const bool ok = outcome.finished && outcome.error == QKeychain::NoError;
    p_secret = ok ? outcome.text : QString();
    return ok;
}

bool SecretStore::remove(const QString &p_name)
{
    auto *job = new QKeychain::DeletePasswordJob(AppSettings::applicationName);
    job->setKey(storeKey(p_name));
    const JobOutcome outcome = runJob(job);
    return outcome.finished
        && (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound);
}

void SecretStore::setAnswerDelayForTest(int p_ms)
{
    g_storeAnswerDelayMs = p_ms;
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
