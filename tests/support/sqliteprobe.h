#pragma once
// Reads an SQLite file the way a test looks at it: read only, through a
// connection of its own that is removed afterwards, so the file and the
// program's connections stay as they are.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace SqliteProbe {

// The rows that p_sql gives, each a QVariantMap by column name; empty when
// the file is missing or the statement fails.
QVariantList rows(const QString &p_path, const QString &p_sql);
// The first column of those rows, as text.
QStringList firstColumn(const QString &p_path, const QString &p_sql);
// The names of the file's tables.
QStringList tables(const QString &p_path);

// Fixtures: a new file at p_path (an older one is removed) made by the
// statements in order; false, with the failing statement in p_error, when
// one fails.
bool build(const QString &p_path, const QStringList &p_statements, QString *p_error = nullptr);
// The bytes of such a file, made in a temporary place.
QByteArray buildBytes(const QStringList &p_statements);

} // namespace SqliteProbe
