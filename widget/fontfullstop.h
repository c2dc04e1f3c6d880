#pragma once
// The application's font hangs its full stop below the line its letters
// stand on (NanumSquare's dot reaches 3 % of the em lower than "H"), so at
// many pixel sizes the dot takes the row under the letters and reads as a
// comma: "127,0,0,2". These load a font with its full stop lifted onto that
// line; any other font is loaded as it is.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace FontFullStop {

// The TrueType font p_font with its full stop's outline moved up until its
// bottom meets the bottom of "H"; unchanged when the stop does not dip
// below it, or when the bytes are no font this can mend.
QByteArray mended(const QByteArray &p_font);

// Adds the font file at p_path, mended, to the application's fonts: the
// id of QFontDatabase::addApplicationFontFromData, -1 when it cannot.
int addApplicationFont(const QString &p_path);

// Adds, mended, the installed font files named p_fileNames (the first of
// each name in the system's and the user's font folders), so they stand in
// for the installed faces of their family. Each name once per process.
void addInstalledFonts(const QStringList &p_fileNames);

} // namespace FontFullStop
