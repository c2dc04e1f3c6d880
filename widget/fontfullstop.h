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

// The font file at p_path, mended. The mend is made once and kept in the
// cache folder (keptFileOf), read from there while the file keeps its
// path, size and time; a kept file that does not check out is made anew.
// Empty where the file cannot be read.
QByteArray mendedFile(const QString &p_path);

// Where the mend of the font file at p_path is kept; empty without a cache
// folder.
QString keptFileOf(const QString &p_path);

// Adds the font file at p_path, mended, to the application's fonts: the
// id of QFontDatabase::addApplicationFontFromData, -1 when it cannot.
int addApplicationFont(const QString &p_path);

// Begins, on a thread of its own, to stand the kept mends of the installed
// font files named p_fileNames in for them: the system's font
// configuration, which the font database fills from, is loaded with the
// mends' folder as one more font folder and every installed file of those
// names set aside, so the database reads a mend only when it draws with
// it, not at every start. To be called once, at the start of main, before
// the first text is measured; addInstalledFonts waits for it and adds as
// before what it could not stand in (mends not kept yet or no longer
// holding, which it removes). A name with other than letters, digits,
// ".", "_" and "-" is left to addInstalledFonts.
void beginStandIn(const QStringList &p_fileNames);

// Adds, mended, the installed font files named p_fileNames (the first of
// each name the system's font configuration lists), so they stand in for
// the installed faces of their family. Each name once per process.
void addInstalledFonts(const QStringList &p_fileNames);

// The TrueType sum of p_length bytes of p_bytes from p_offset, read as
// big-endian 32-bit words, the last one padded with zeros; 0 where the
// range passes the end.
quint32 checksum(const QByteArray &p_bytes, quint32 p_offset, quint32 p_length);

} // namespace FontFullStop
