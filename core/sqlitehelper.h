#pragma once
// Short-lived access to one of the local SQLite files: create, open the
// connection, run a few statements, close, remove the connection by name.
// Outside values reach a statement only as bound "?" placeholders.
#include <QObject>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

class SqliteHelper : public QObject {
    Q_OBJECT
public:
    // Values bound in order to the placeholders. A type apart from the
    // result list, so that a list of values can never be taken for it.
    using Values = QVector<QVariant>;

    explicit SqliteHelper(QObject *parent = nullptr);

    QSqlError addConnectionLocal();
    QSqlError addConnectionLirk();
    QSqlError addConnectionLirk_tmp();
    QSqlError addConnection(QString p_driver, QString p_path, QString p_connectionName);

    bool exec(QString p_sql, const Values &p_values = Values());
    bool exec(QString p_sql, QVariantList &p_rows, const Values &p_values = Values());

    void close();
    QString getConnectionName() const { return connectionName; }

    // Opens the local database, runs p_work on it, closes and removes the
    // connection. False when the database does not open or p_work fails.
    template <typename Work>
    static bool withLocal(Work p_work)
    {
        SqliteHelper helper;
        const bool ok = helper.addConnectionLocal().type() == QSqlError::NoError && p_work(helper);
        removeConnection(helper.getConnectionName());
        return ok;
    }
    // Closes and removes a connection by name; nothing when there is none.
    static void removeConnection(const QString &p_connectionName);
    // A table or column name from outside, quoted for a statement.
    static QString quotedIdentifier(const QString &p_name);

    // The escape clause every LIKE over outside text carries.
    static inline const QString LIKE_ESCAPE = QStringLiteral(" ESCAPE '\\'");
    // The text with "%", "_" and "\" escaped, so that in a LIKE carrying
    // LIKE_ESCAPE it matches itself only.
    static QString likeEscaped(const QString &p_text);
    // "%" + escaped text + "%": the text anywhere in a value.
    static QString likePattern(const QString &p_text);

    // The folder of the three files and their paths.
    static QString configFolder();
    static QString pathLocal();
    static QString pathLirk();
    static QString pathLirk_tmp();

private:
    bool execute(const QString &p_sql, const Values &p_values, QVariantList *p_rows);

    QString connectionName;
};
