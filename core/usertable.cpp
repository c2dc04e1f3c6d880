/*
 * Keeps one member login in two places: the e-mail in table User and the password digest in the
 * credential store, whose marker fills the pw column. Saving turns the automatic login off,
 * empties the table and waits for the store before it writes the row and then the setting. Reading
 * takes the e-mail first and then lets the store resolve the pw column.
 */
#include "core/usertable.h"

#include "core/appsettings.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPointer>
#include <QSettings>
#include <QVariantList>
#include <QVariantMap>

namespace {

const QString kUserCreate = QStringLiteral("CREATE TABLE IF NOT EXISTS User (email VARCHAR(50), pw TEXT)");

bool emptyUserTable()
{
    return SqliteHelper::withLocal([](SqliteHelper &p_sqlite) {
        return p_sqlite.exec(kUserCreate) && p_sqlite.exec(QStringLiteral("DELETE FROM User"));
    });
}

// The table is emptied again here because two saves may overlap: both clear it before either store
// answer arrives, and without this DELETE two rows would remain.
bool insertUserRow(const QString &p_email, const QString &p_marker)
{
    return SqliteHelper::withLocal([&](SqliteHelper &p_sqlite) {
        return p_sqlite.exec(kUserCreate) && p_sqlite.exec(QStringLiteral("DELETE FROM User"))
            && p_sqlite.exec(QStringLiteral("INSERT INTO User (email, pw) VALUES (?, ?)"),
                             SqliteHelper::Values{p_email, p_marker});
    });
}

// DeviceConnection::autoLogin reads this key first and asks for no stored login while it is false.
void writeAutoLogin(bool p_flagOn)
{
    QSettings settings(AppSettings::organizationName, AppSettings::applicationName);
    settings.setValue(AppSettings::key_autoLogin, p_flagOn);
}

// Without waiting: an empty secret removes the entry.
void removeStoredDigest()
{
    SecretStore::protectAsync(UserTable::secretName, QString(), QCoreApplication::instance(),
                              [](bool, const QString &) {});
}

} // namespace

const QString UserTable::secretName = QStringLiteral("User.pw");

// Trimming comes before hashing, so " abc " and "abc" give the same digest, while blanks inside
// the password count.
QString UserTable::passwordDigest(const QString &p_password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(p_password.trimmed().toUtf8(), QCryptographicHash::Sha1).toHex());
}

void UserTable::saveLoginAsync(const QString &p_email, const QString &p_digest, bool p_flagStay, QObject *p_context,
                               std::function<void(bool)> p_done)
{
    // Off until the new row stands: a start-up in between finds nothing to use.
    writeAutoLogin(false);
    // The pointer turns null when the context is destroyed, and then only p_done is skipped; a
    // null p_context means p_done is not called at all.
    QPointer<QObject> context(p_context);
    auto finish = [context, p_done](bool p_ok) {
        if (p_done && context)
            p_done(p_ok);
    };
    if (!emptyUserTable()) {
        finish(false);
        return;
    }
    if (!p_flagStay) {
        removeStoredDigest();
        finish(true);
        return;
    }
    // The store answers later; the application is the context, so that a
    // dialog closed meanwhile does not lose the row.
    SecretStore::protectAsync(secretName, p_digest, QCoreApplication::instance(),
                              [p_email, finish](bool p_ok, const QString &p_marker) {
                                  // The checks run in this order so that no row is written unless
                                  // the store succeeded and returned a real marker.
                                  const bool ok = p_ok && SecretStore::isMarker(p_marker)
                                      && insertUserRow(p_email, p_marker);
                                  writeAutoLogin(ok);
                                  finish(ok);
                              });
}

void UserTable::readLoginAsync(QObject *p_context, ReadDone p_done)
{
    QString email;
    SqliteHelper::withLocal([&](SqliteHelper &p_sqlite) {
        QVariantList rows;
        if (!p_sqlite.exec(QStringLiteral("SELECT * FROM User"), rows) || rows.isEmpty())
            return false;
        email = rows.first().toMap().value(QStringLiteral("email")).toString();
        return true;
    });
    // A failed query, an empty table and a row without e-mail all end here, and p_done then runs
    // before this method returns.
    if (email.isEmpty()) {
        p_done(QString(), QString());
        return;
    }
    SecretStore::readLocalColumnAsync(QStringLiteral("User"), QStringLiteral("pw"), secretName, p_context,
                                      [email, p_done](const QString &p_digest) { p_done(email, p_digest); });
}

// The result tells only whether the table was emptied; the removal from the store is not waited
// for.
bool UserTable::clear()
{
    removeStoredDigest();
    return emptyUserTable();
}
