#pragma once
// Stored secrets (password digest, service tokens, passwords) live in the
// operating system's credential store; the SQLite column keeps only a
// marker that names the secret. A value found without the marker was
// written before and is moved into the store when it is read.
#include <QString>

#include <functional>

class QObject;

class SecretStore {
public:
    // protect, reveal, readColumn and remove wait for the store's answer,
    // up to ten seconds in an event loop that holds back the user's input:
    // the window and the start-up use the forms without waiting below.
    //
    // The value to write into the column for p_secret, which goes into the
    // store under p_name. An empty secret removes the stored one and gives
    // an empty column. On failure p_columnValue is empty: nothing is kept
    // in clear.
    static bool protect(const QString &p_name, const QString &p_secret, QString &p_columnValue);
    static QString protect(const QString &p_name, const QString &p_secret);

    // The secret behind a column value: the stored one for a marker (empty
    // when the store does not have it), the value itself otherwise.
    static QString reveal(const QString &p_columnValue);

    // Reads the secret column of the one-row table p_table on the open
    // SQLite connection p_connection; a plain value is moved into the store
    // at once and the column rewritten with its marker.
    static QString readColumn(const QString &p_connection, const QString &p_table,
                              const QString &p_column, const QString &p_name);

    // The same without waiting: the answer comes later through p_done, on
    // p_context's thread, and never after p_context is gone. Reply handlers
    // use these, so that no event loop runs inside them.
    using ProtectDone = std::function<void(bool p_ok, const QString &p_columnValue)>;
    using RevealDone = std::function<void(const QString &p_secret)>;
    static void protectAsync(const QString &p_name, const QString &p_secret, QObject *p_context, ProtectDone p_done);
    static void revealAsync(const QString &p_columnValue, QObject *p_context, RevealDone p_done);
    // readColumn on the local database ("lirk_desktop.db"): the column of
    // the first row, a plain value moved into the store and the column
    // rewritten with its marker before p_done runs.
    static void readLocalColumnAsync(const QString &p_table, const QString &p_column, const QString &p_name,
                                     QObject *p_context, RevealDone p_done);

    // The store's error message as it may go into the log: printable
    // characters only (others become blanks), and short.
    static QString loggableError(const QString &p_error);

    static bool isMarker(const QString &p_columnValue);
    static QString markerFor(const QString &p_name);
    static bool remove(const QString &p_name);

    // Tests: every answer of the store arrives p_ms later than the store
    // gives it, as with a slow or locked one (0: at once).
    static void setAnswerDelayForTest(int p_ms);

    SecretStore() = delete;

private:
    static bool writeSecret(const QString &p_name, const QString &p_secret);
    static bool readSecret(const QString &p_name, QString &p_secret);
};
