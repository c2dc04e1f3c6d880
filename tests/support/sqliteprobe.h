#pragma once
// Reads an SQLite file the way a test looks at it: read only, through a
// connection of its own that is removed afterwards, so the file and the
// program's connections stay as they are.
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

} // namespace SqliteProbe
