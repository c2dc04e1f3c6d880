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

// Where the mend of the font file at p_path is kept; empty without a cache
// folder.
QString keptFileOf(const QString &p_path);

// Adds the font file at p_path, mended, to the application's fonts: the
// id of QFontDatabase::addApplicationFont, -1 when it cannot. The mend is
// made once and kept in the cache folder (keptFileOf), added from there by
// its path while the source keeps its path, size and time and the kept
// font its sum; one that does not hold is made anew in its place. What is
// no regular file of its own at that name (a link, a FIFO) is never opened
// and is replaced, not written through; a folder there gives way only
// where it is empty. Nothing else in that folder is touched, and a folder
// that is a link is not used: the mend is then added from memory, as where
// the cache cannot be written, which the log notes once ("lirk.font").
int addApplicationFont(const QString &p_path);

// Adds, mended, the installed font files named p_fileNames (the first of
// each name the system's font configuration lists) whose full stop ends
// below their "H", so they stand in for the installed faces of their
// family. The font database takes them only before its first fill (the
// first text measured or drawn): where p_family's face still draws its
// stop low after, the log says so. Each name once per process.
void addInstalledFonts(const QString &p_family, const QStringList &p_fileNames);

// The TrueType sum of p_length bytes of p_bytes from p_offset, read as
// big-endian 32-bit words, the last one padded with zeros; 0 where the
// range passes the end.
quint32 checksum(const QByteArray &p_bytes, quint32 p_offset, quint32 p_length);

} // namespace FontFullStop
