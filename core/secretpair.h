#pragma once
// The two secrets of one stored login row (a password and a token, an
// access and a refresh token): each kept in the credential store under its
// own name, the row's two columns holding their markers. The forms here
// wait for the store without an event loop and run its two answers one
// after the other, so the row is written or read with both.
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

class SecretPair {
public:
    using ProtectDone = std::function<void(const QString &p_firstColumn, const QString &p_secondColumn)>;
    using ProtectCheckedDone =
        std::function<void(bool p_ok, const QString &p_firstColumn, const QString &p_secondColumn)>;
    using RevealDone = std::function<void(const QString &p_first, const QString &p_second)>;

    // Both secrets into the store (an empty one removes the stored one);
    // p_done gets the two column values once the store has taken both,
    // whatever became of the object that asked: the application is the
    // context, as it lives as long as the store may take to answer.
    static void protectAsync(const QString &p_firstName, const QString &p_first, const QString &p_secondName,
                             const QString &p_second, ProtectDone p_done);
    // The same, for a caller that must know whether the store took both:
    // p_ok is false when either write (or removal) failed.
    static void protectCheckedAsync(const QString &p_firstName, const QString &p_first, const QString &p_secondName,
                                    const QString &p_second, ProtectCheckedDone p_done);
    // The secrets behind the two column values (see SecretStore::reveal);
    // p_done runs on p_context's thread, and only while p_context lives.
    static void revealAsync(const QString &p_firstColumn, const QString &p_secondColumn, QObject *p_context,
                            RevealDone p_done);
    // Both stored secrets go, without a wait for the store's answers.
    static void removeAsync(const QString &p_firstName, const QString &p_secondName);
    // The same for every name of p_names.
    static void removeAsync(const QStringList &p_names);
    // A column written before the store: a secret in the clear.
    static bool isPlain(const QString &p_columnValue);

    SecretPair() = delete;
};
