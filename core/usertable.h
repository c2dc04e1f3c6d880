#pragma once
// Table User of the local database: the member login kept for the
// automatic login at start-up (at most one row: e-mail and the password
// digest). The digest stays out of the file: its column holds the marker
// of the credential store entry, and a digest found in clear (written
// before) moves there when it is read.
#include <QString>

#include <functional>

class QObject;

class UserTable {
public:
    // The SHA-1 of the trimmed password's UTF-8 bytes as 40 lower-case hex
    // digits: what the cloud receives in place of the password.
    static QString passwordDigest(const QString &p_password);

    // After a good login: empties the table and, with p_flagStay, keeps
    // p_email with p_digest. "settings/autoLogin" is true only once the row
    // and the store entry are written; a failed table or store leaves it
    // false and nothing in clear. p_done (optional) gets the outcome on
    // p_context's thread; the work goes on after p_context is gone.
    static void saveLoginAsync(const QString &p_email, const QString &p_digest, bool p_flagStay, QObject *p_context,
                               std::function<void(bool)> p_done = nullptr);

    // The stored e-mail and digest for the automatic login, later, on
    // p_context's thread; empty texts when none is kept.
    using ReadDone = std::function<void(const QString &p_email, const QString &p_digest)>;
    static void readLoginAsync(QObject *p_context, ReadDone p_done);

    // Logout: the table emptied at once, the store entry removed later.
    static bool clear();

    // The credential store entry of the digest.
    static const QString secretName;

    UserTable() = delete;
};
