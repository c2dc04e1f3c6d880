#pragma once
// A library file in place as the shell leaves it: a generated device
// database, optionally edited in its base tables, converted to indexed
// tables and moved to "lirk.db" in the configuration folder.
#include "mediadbgenerator.h"

#include <QString>
#include <QStringList>

namespace LibraryDbFixture {

// Runs p_edits (statements on the generated base tables, before the views
// become tables) and waits for the conversion. False with the cause in
// p_error when a step fails.
bool install(const MediaDbSpec &p_spec, const QStringList &p_edits = QStringList(), QString *p_error = nullptr);

} // namespace LibraryDbFixture
