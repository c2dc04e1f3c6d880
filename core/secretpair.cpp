/*
 * Chains two credential store calls: the second starts in the callback of the first, and the
 * caller's callback runs after the second. Storing uses the application as context, revealing uses
 * the caller's object. Removal has no chain; it starts one job per name and ignores the answers.
 */
#include "core/secretpair.h"

#include "core/secretstore.h"

#include <QCoreApplication>
#include <QPointer>

void SecretPair::protectAsync(const QString &p_firstName, const QString &p_first, const QString &p_secondName,
                              const QString &p_second, ProtectDone p_done)
{
    protectCheckedAsync(p_firstName, p_first, p_secondName, p_second,
                        [p_done](bool, const QString &p_firstColumn, const QString &p_secondColumn) {
                            p_done(p_firstColumn, p_secondColumn);
                        });
}

void SecretPair::protectCheckedAsync(const QString &p_firstName, const QString &p_first,
                                     const QString &p_secondName, const QString &p_second, ProtectCheckedDone p_done)
{
    QObject *context = QCoreApplication::instance();
    SecretStore::protectAsync(
        p_firstName, p_first, context,
        [p_secondName, p_second, context, p_done](bool p_okFirst, const QString &p_firstColumn) {
            // Runs even when the first write failed, so p_done still gets both results. A failed
            // write arrives as an empty column value, just as a removal does, and only the flag
            // tells them apart.
            SecretStore::protectAsync(
                p_secondName, p_second, context,
                [p_okFirst, p_firstColumn, p_done](bool p_okSecond, const QString &p_secondColumn) {
                    p_done(p_okFirst && p_okSecond, p_firstColumn, p_secondColumn);
                });
        });
}

// A column without a marker is handed back at once, so with two such columns p_done runs before
// this returns.
void SecretPair::revealAsync(const QString &p_firstColumn, const QString &p_secondColumn, QObject *p_context,
                             RevealDone p_done)
{
    QPointer<QObject> context(p_context);
    SecretStore::revealAsync(p_firstColumn, p_context, [p_secondColumn, context, p_done](const QString &p_first) {
        // The context may have been destroyed between the first answer and this call.
        if (!context)
            return;
        SecretStore::revealAsync(p_secondColumn, context, [p_first, p_done](const QString &p_second) {
            p_done(p_first, p_second);
        });
    });
}

void SecretPair::removeAsync(const QString &p_firstName, const QString &p_secondName)
{
    removeAsync(QStringList{p_firstName, p_secondName});
}

void SecretPair::removeAsync(const QStringList &p_names)
{
    const auto ignore = [](bool, const QString &) {};
    // An empty secret makes protectAsync() delete the entry; a failure shows only in the store's
    // log.
    for (const QString &name : p_names)
        SecretStore::protectAsync(name, QString(), QCoreApplication::instance(), ignore);
}

bool SecretPair::isPlain(const QString &p_columnValue)
{
    return !p_columnValue.isEmpty() && !SecretStore::isMarker(p_columnValue);
}
