#include "widget/fontfullstop.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMap>
#include <QRawFont>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <future>
#include <memory>
#include <system_error>

#ifdef LIRK_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace FontFullStop {

namespace {

// Point flags of a simple TrueType glyph.
const quint8 FLAG_X_SHORT = 0x02;
const quint8 FLAG_Y_SHORT = 0x04;
const quint8 FLAG_REPEAT = 0x08;
const quint8 FLAG_X_SAME = 0x10; // with a short x: positive
const quint8 FLAG_Y_SAME = 0x20; // with a short y: positive

const quint32 GLYPH_HEADER = 10;
const quint32 GLYPH_Y_MIN = 4;
const quint32 GLYPH_Y_MAX = 8;
const quint32 HEAD_CHECKSUM_ADJUSTMENT = 8;
const quint32 HEAD_INDEX_TO_LOC_FORMAT = 50;
const quint32 TABLE_RECORDS = 12;
const quint32 TABLE_RECORD = 16;

struct Table {
    bool found = false;
    quint32 record = 0; // where its record in the table directory starts
    quint32 offset = 0;
    quint32 length = 0;
};

// A range of bytes of a glyph in the font.
struct Glyph {
    quint32 start = 0;
    quint32 end = 0;
};

// Where a glyph's first y coordinate is written, and the flag that says how.
struct FirstY {
    quint32 flagAt = 0;
    quint32 at = 0;
    quint8 flag = 0;
};

// Big-endian reads that never pass the end of the bytes.
class FontBytes
{
public:
    explicit FontBytes(const QByteArray &p_bytes) : bytes(p_bytes) {}

    bool has(quint64 p_at, quint64 p_count) const { return p_at + p_count <= quint64(bytes.size()); }
    quint8 u8(quint32 p_at) const { return has(p_at, 1) ? quint8(bytes.at(int(p_at))) : 0; }
    quint16 u16(quint32 p_at) const { return has(p_at, 2) ? qFromBigEndian<quint16>(bytes.constData() + p_at) : 0; }
    qint16 s16(quint32 p_at) const { return qint16(u16(p_at)); }
    quint32 u32(quint32 p_at) const { return has(p_at, 4) ? qFromBigEndian<quint32>(bytes.constData() + p_at) : 0; }

    Table table(const char *p_tag) const
    {
        const int count = u16(4);
        for (int i = 0; i < count; ++i) {
            const quint32 record = TABLE_RECORDS + TABLE_RECORD * quint32(i);
            if (!has(record, TABLE_RECORD))
                break;
            if (bytes.mid(int(record), 4) != p_tag)
                continue;
            Table found{true, record, u32(record + 8), u32(record + 12)};
            found.found = has(found.offset, found.length);
            return found;
        }
        return Table();
    }

    const QByteArray &bytes;
};

void put16(QByteArray &p_bytes, quint32 p_at, qint16 p_value)
{
    qToBigEndian<qint16>(p_value, p_bytes.data() + p_at);
}

void put32(QByteArray &p_bytes, quint32 p_at, quint32 p_value)
{
    qToBigEndian<quint32>(p_value, p_bytes.data() + p_at);
}

// The bytes of glyph p_id, empty (start 0) where the tables do not hold it.
Glyph glyphOf(const FontBytes &p_font, const Table &p_loca, const Table &p_glyf, bool p_flagLongLoca, quint32 p_id)
{
    const quint32 step = p_flagLongLoca ? 4 : 2;
    if (quint64(p_id + 2) * step > p_loca.length)
        return Glyph();
    const auto offsetOf = [&](quint32 p_index) {
        const quint32 at = p_loca.offset + p_index * step;
        return p_flagLongLoca ? p_font.u32(at) : 2u * p_font.u16(at);
    };
    const quint32 start = offsetOf(p_id);
    const quint32 end = offsetOf(p_id + 1);
    if (end > p_glyf.length || quint64(start) + GLYPH_HEADER >= end)
        return Glyph();
    return Glyph{p_glyf.offset + start, p_glyf.offset + end};
}

// Walks a simple glyph's contour ends, instructions, flags and x
// coordinates to its first y coordinate.
bool findFirstY(const FontBytes &p_font, const Glyph &p_glyph, FirstY *p_first)
{
    const int contours = p_font.s16(p_glyph.start);
    if (contours <= 0)
        return false;
    quint32 at = p_glyph.start + GLYPH_HEADER + 2 * quint32(contours);
    if (at + 2 > p_glyph.end)
        return false;
    const int points = p_font.u16(at - 2) + 1;
    at += 2 + p_font.u16(at);
    p_first->flagAt = at;
    QVector<quint8> flags;
    while (flags.size() < points && at < p_glyph.end) {
        const quint8 flag = p_font.u8(at++);
        int times = 1;
        if (flag & FLAG_REPEAT) {
            if (at >= p_glyph.end)
                return false;
            times += p_font.u8(at++);
        }
        for (; times > 0 && flags.size() < points; --times)
            flags.append(flag);
    }
    if (flags.size() < points)
        return false;
    for (const quint8 flag : flags)
        at += (flag & FLAG_X_SHORT) ? 1 : (flag & FLAG_X_SAME) ? 0 : 2;
    p_first->at = at;
    p_first->flag = flags.first();
    return true;
}

// Moves the first point, and with it the whole outline (the others are
// written relative to it), up by p_lift units.
bool liftFirstY(const FontBytes &p_font, const Glyph &p_glyph, int p_lift, QByteArray *p_out)
{
    FirstY first;
    if (!findFirstY(p_font, p_glyph, &first))
        return false;
    if (first.flag & FLAG_Y_SHORT) {
        const int value = (first.flag & FLAG_Y_SAME ? 1 : -1) * p_font.u8(first.at) + p_lift;
        const bool flagPositive = value >= 0;
        // A repeated flag holds other points too: its sign must stay.
        const bool flagSignKept = flagPositive == bool(first.flag & FLAG_Y_SAME);
        if (first.at >= p_glyph.end || qAbs(value) > 255 || (!flagSignKept && (first.flag & FLAG_REPEAT)))
            return false;
        (*p_out)[int(first.at)] = char(qAbs(value));
        (*p_out)[int(first.flagAt)] = char(flagPositive ? (first.flag | FLAG_Y_SAME) : (first.flag & ~FLAG_Y_SAME));
        return true;
    }
    // Written as "the same as before" it takes no bytes, so cannot move.
    if ((first.flag & FLAG_Y_SAME) || first.at + 2 > p_glyph.end)
        return false;
    put16(*p_out, first.at, qint16(p_font.s16(first.at) + p_lift));
    return true;
}

// The glyph table's and the file's checksums after an edit, for the
// systems that check them.
void renewChecksums(const Table &p_head, const Table &p_glyf, QByteArray *p_out)
{
    put32(*p_out, p_glyf.record + 4, checksum(*p_out, p_glyf.offset, p_glyf.length));
    put32(*p_out, p_head.offset + HEAD_CHECKSUM_ADJUSTMENT, 0);
    put32(*p_out, p_head.record + 4, checksum(*p_out, p_head.offset, p_head.length));
    put32(*p_out, p_head.offset + HEAD_CHECKSUM_ADJUSTMENT, 0xB1B0AFBAu - checksum(*p_out, 0, quint32(p_out->size())));
}

// What a kept mend follows after the font: the source's path, then these
// fields, big-endian.
const char KEPT_MAGIC[] = "LIRKFS01";
const int KEPT_MAGIC_SIZE = 8;
const int KEPT_TAIL = 8 + 8 + 4 + 4 + 4 + KEPT_MAGIC_SIZE; // size, time, path length, font length, font sum

// The source file as the kept mend must find it.
struct Source {
    QByteArray path;
    qint64 size = 0;
    qint64 modified = 0;
};

Source sourceOf(const QFileInfo &p_file)
{
    return Source{p_file.absoluteFilePath().toUtf8(), p_file.size(), p_file.lastModified().toMSecsSinceEpoch()};
}

QByteArray keptForm(const QByteArray &p_font, const Source &p_source)
{
    char at[KEPT_TAIL];
    qToBigEndian<qint64>(p_source.size, at);
    qToBigEndian<qint64>(p_source.modified, at + 8);
    qToBigEndian<quint32>(quint32(p_source.path.size()), at + 16);
    qToBigEndian<quint32>(quint32(p_font.size()), at + 20);
    qToBigEndian<quint32>(checksum(p_font, 0, quint32(p_font.size())), at + 24);
    memcpy(at + 28, KEPT_MAGIC, KEPT_MAGIC_SIZE);
    return p_font + p_source.path + QByteArray(at, KEPT_TAIL);
}

// The fields a kept mend ends with.
struct KeptTail {
    qint64 size = 0;
    qint64 modified = 0;
    quint32 pathLength = 0;
    quint32 fontLength = 0;
    quint32 sum = 0;
};

// The tail p_tail (KEPT_TAIL bytes) of a kept file of p_fileSize bytes;
// false where it is none, or its lengths do not add up to the file's.
bool readTail(const char *p_tail, qint64 p_fileSize, KeptTail *p_out)
{
    if (memcmp(p_tail + 28, KEPT_MAGIC, KEPT_MAGIC_SIZE) != 0)
        return false;
    p_out->size = qFromBigEndian<qint64>(p_tail);
    p_out->modified = qFromBigEndian<qint64>(p_tail + 8);
    p_out->pathLength = qFromBigEndian<quint32>(p_tail + 16);
    p_out->fontLength = qFromBigEndian<quint32>(p_tail + 20);
    p_out->sum = qFromBigEndian<quint32>(p_tail + 24);
    return quint64(p_out->fontLength) + p_out->pathLength + KEPT_TAIL == quint64(p_fileSize);
}

bool sourceMatches(const KeptTail &p_tail, const QByteArray &p_path, const Source &p_source)
{
    return p_tail.size == p_source.size && p_tail.modified == p_source.modified && p_path == p_source.path;
}

// Whether p_kept is a kept mend of p_source as it is now, with its font's
// sum right; p_fontLength is then the length of the font it begins with.
bool keptFormHolds(const QByteArray &p_kept, const Source &p_source, int *p_fontLength)
{
    KeptTail tail;
    if (p_kept.size() < KEPT_TAIL || !readTail(p_kept.constData() + p_kept.size() - KEPT_TAIL, p_kept.size(), &tail)
        || !sourceMatches(tail, QByteArray::fromRawData(p_kept.constData() + tail.fontLength, int(tail.pathLength)),
                          p_source)
        || checksum(p_kept, 0, tail.fontLength) != tail.sum)
        return false;
    *p_fontLength = int(tail.fontLength);
    return true;
}

// The font of the kept mend at p_path, empty where it is not one of
// p_source as it is now. The file stays mapped for the rest of the run (it
// is never closed): the font database reads the font where it lies, page
// by page, with no copy in fresh memory. Read as a copy where it cannot be
// mapped.
QByteArray keptFont(const QString &p_path, const Source &p_source)
{
    auto file = std::make_unique<QFile>(p_path);
    if (!file->open(QIODevice::ReadOnly))
        return QByteArray();
    int fontLength = 0;
    const uchar *mapped = file->size() > 0 ? file->map(0, file->size()) : nullptr;
    if (!mapped) {
        QByteArray kept = file->readAll();
        if (!keptFormHolds(kept, p_source, &fontLength))
            return QByteArray();
        kept.truncate(fontLength);
        return kept;
    }
    const QByteArray kept = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), int(file->size()));
    if (!keptFormHolds(kept, p_source, &fontLength))
        return QByteArray();
    file.release(); // mapped for the rest of the run
    return QByteArray::fromRawData(kept.constData(), fontLength);
}

QByteArray readAll(const QString &p_path)
{
    QFile file(p_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void keep(const QString &p_path, const QByteArray &p_kept)
{
    QDir().mkpath(QFileInfo(p_path).absolutePath());
    QSaveFile file(p_path);
    if (file.open(QIODevice::WriteOnly) && file.write(p_kept) == p_kept.size())
        file.commit();
}

#ifdef LIRK_HAS_FONTCONFIG
// The installed files of the names p_fileNames, as fontconfig, which the
// font database reads too, knows them: the first of each name.
QMap<QString, QString> installedFiles(const QSet<QString> &p_fileNames)
{
    QMap<QString, QString> found;
    FcPattern *pattern = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8 *file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        const QString path = QFile::decodeName(reinterpret_cast<const char *>(file));
        const QString name = QFileInfo(path).fileName();
        if (p_fileNames.contains(name) && !found.contains(name))
            found.insert(name, path);
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

// The source of the kept mend at p_kept, when the mend still holds for it as
// it is now, font sum and all; empty when not. Read piece by piece, as this
// runs before the application has its font engine, on a thread of its own.
QString heldSourceOf(const QString &p_kept)
{
    QFile file(p_kept);
    char tailBytes[KEPT_TAIL];
    KeptTail tail;
    if (!file.open(QIODevice::ReadOnly) || file.size() < KEPT_TAIL || !file.seek(file.size() - KEPT_TAIL)
        || file.read(tailBytes, KEPT_TAIL) != KEPT_TAIL || !readTail(tailBytes, file.size(), &tail)
        || !file.seek(tail.fontLength))
        return QString();
    const QByteArray path = file.read(tail.pathLength);
    const QFileInfo source(QString::fromUtf8(path));
    if (path.size() != int(tail.pathLength) || !source.isFile() || !sourceMatches(tail, path, sourceOf(source))
        || !file.seek(0))
        return QString();
    // Pieces of a whole number of words add up to the sum of the whole.
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    quint32 sum = 0;
    for (quint32 done = 0; done < tail.fontLength;) {
        const qint64 length = file.read(piece.data(), qMin<qint64>(piece.size(), tail.fontLength - done));
        if (length <= 0)
            return QString();
        sum += checksum(piece, 0, quint32(length));
        done += quint32(length);
    }
    return sum == tail.sum ? source.absoluteFilePath() : QString();
}

// Names that go into the font configuration's globs as they are. Checked
// by hand: the first regular expression of a process costs more than the
// whole stand-in does on the main thread.
bool plainFileName(const QString &p_name)
{
    const auto plain = [](QChar p_char) {
        return (p_char >= 'a' && p_char <= 'z') || (p_char >= 'A' && p_char <= 'Z') || (p_char >= '0' && p_char <= '9')
               || p_char == '.' || p_char == '_' || p_char == '-';
    };
    return !p_name.isEmpty() && std::all_of(p_name.cbegin(), p_name.cend(), plain);
}

// Loads the system's font configuration with p_folder as one more font
// folder, every installed file named p_fileNames set aside, and makes it the
// one the process uses (the system's own file is read after this one, as
// the library reads it by default). The folders' caches spare reading the faces; the
// folder's own cache is written once, when its files change, into
// p_cacheFolder, which comes first, so it stays in the application's cache.
bool useKeptFolder(const QString &p_folder, const QString &p_cacheFolder, const QStringList &p_fileNames)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"
                                 "<fontconfig><cachedir>%1</cachedir><dir>%2</dir><selectfont><rejectfont>")
                      .arg(p_cacheFolder.toHtmlEscaped(), p_folder.toHtmlEscaped());
    for (const QString &name : p_fileNames)
        xml += "<glob>*/" + name + "</glob>";
    xml += QStringLiteral("</rejectfont></selectfont></fontconfig>");
    FcConfig *config = FcConfigCreate();
    if (!config)
        return false;
    const QByteArray bytes = xml.toUtf8();
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(bytes.constData()), FcFalse)
        || !FcConfigParseAndLoad(config, nullptr, FcTrue) || !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return false;
    }
    // A rescan would load the system's configuration again, without the mends.
    FcConfigSetRescanInterval(config, 0);
    if (!FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return false;
    }
    // The reference made here is kept: where the library's current
    // configuration takes none of its own, it is the only one.
    return true;
}

// The names of p_fileNames whose kept mends in p_folder hold, stood in for
// their installed files. A kept file that no longer holds is removed, so the
// folder holds only good mends.
QStringList standIn(const QString &p_folder, const QStringList &p_fileNames)
{
    QSet<QString> held;
    const QFileInfoList kept = QDir(p_folder).entryInfoList({QStringLiteral("*.ttf")}, QDir::Files);
    for (const QFileInfo &file : kept) {
        const QString source = heldSourceOf(file.absoluteFilePath());
        if (source.isEmpty())
            QFile::remove(file.absoluteFilePath());
        else if (p_fileNames.contains(QFileInfo(source).fileName()))
            held.insert(QFileInfo(source).fileName());
    }
    const QStringList names = held.values();
    return !names.isEmpty() && useKeptFolder(p_folder, p_folder + "-fontconfig", names) ? names : QStringList();
}

std::future<QStringList> &standInRun()
{
    static std::future<QStringList> run;
    return run;
}
#else
QMap<QString, QString> installedFiles(const QSet<QString> &p_fileNames)
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    folders += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("fonts"),
                                         QStandardPaths::LocateDirectory);
    folders.removeDuplicates();
    QMap<QString, QString> found;
    for (const QString &folder : folders) {
        QDirIterator files(folder, p_fileNames.values(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (!found.contains(files.fileName()))
                found.insert(files.fileName(), path);
        }
    }
    return found;
}
#endif

} // namespace

quint32 checksum(const QByteArray &p_bytes, quint32 p_offset, quint32 p_length)
{
    if (quint64(p_offset) + p_length > quint64(p_bytes.size()))
        return 0;
    const uchar *at = reinterpret_cast<const uchar *>(p_bytes.constData()) + p_offset;
    const quint32 whole = p_length & ~3u;
    quint32 sum = 0;
    for (quint32 i = 0; i < whole; i += 4)
        sum += qFromBigEndian<quint32>(at + i);
    // The last word is padded with zeros.
    quint32 last = 0;
    for (quint32 i = whole; i < whole + 4; ++i)
        last = (last << 8) | (i < p_length ? at[i] : 0);
    return sum + last;
}

QByteArray mended(const QByteArray &p_font)
{
    const FontBytes font(p_font);
    const Table head = font.table("head");
    const Table loca = font.table("loca");
    const Table glyf = font.table("glyf");
    if (!head.found || !loca.found || !glyf.found || head.length < HEAD_INDEX_TO_LOC_FORMAT + 2)
        return p_font;
    const QRawFont raw(p_font, 12);
    const QVector<quint32> ids = raw.isValid() ? raw.glyphIndexesForString(QStringLiteral(".H")) : QVector<quint32>();
    if (ids.size() != 2 || ids.at(0) == 0 || ids.at(1) == 0)
        return p_font;
    const bool flagLongLoca = font.s16(head.offset + HEAD_INDEX_TO_LOC_FORMAT) != 0;
    const Glyph stop = glyphOf(font, loca, glyf, flagLongLoca, ids.at(0));
    const Glyph letter = glyphOf(font, loca, glyf, flagLongLoca, ids.at(1));
    if (stop.start == 0 || letter.start == 0)
        return p_font;
    const int lift = font.s16(letter.start + GLYPH_Y_MIN) - font.s16(stop.start + GLYPH_Y_MIN);
    QByteArray out = p_font;
    if (lift <= 0 || !liftFirstY(font, stop, lift, &out))
        return p_font;
    put16(out, stop.start + GLYPH_Y_MIN, qint16(font.s16(stop.start + GLYPH_Y_MIN) + lift));
    put16(out, stop.start + GLYPH_Y_MAX, qint16(font.s16(stop.start + GLYPH_Y_MAX) + lift));
    renewChecksums(head, glyf, &out);
    return out;
}

namespace {

// Where the mends are kept; empty without a cache folder.
QString keptFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return folder.isEmpty() ? QString() : folder + "/fullstop";
}

} // namespace

QString keptFileOf(const QString &p_path)
{
    const QString folder = keptFolder();
    if (folder.isEmpty())
        return QString();
    const QByteArray path = QFileInfo(p_path).absoluteFilePath().toUtf8();
    return folder + "/" + QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex() + ".ttf";
}

QByteArray mendedFile(const QString &p_path)
{
    const QFileInfo file(p_path);
    if (!file.isFile())
        return QByteArray();
    const Source source = sourceOf(file);
    const QString kept = keptFileOf(p_path);
    if (!kept.isEmpty()) {
        const QByteArray font = keptFont(kept, source);
        if (!font.isEmpty())
            return font;
    }
    const QByteArray font = mended(readAll(p_path));
    if (!kept.isEmpty() && !font.isEmpty())
        keep(kept, keptForm(font, source));
    return font;
}

int addApplicationFont(const QString &p_path)
{
    const QByteArray font = mendedFile(p_path);
    return font.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(font);
}

void beginStandIn(const QStringList &p_fileNames)
{
#ifdef LIRK_HAS_FONTCONFIG
    const QString folder = keptFolder();
    QStringList names;
    for (const QString &name : p_fileNames)
        if (plainFileName(name))
            names += name;
    // A folder the configuration would read as relative to somewhere else is left alone.
    if (standInRun().valid() || names.isEmpty() || !folder.startsWith('/'))
        return;
    try {
        standInRun() = std::async(std::launch::async, standIn, folder, names);
    } catch (const std::system_error &) {
        // Without a thread the installed faces are added as they were.
    }
#else
    Q_UNUSED(p_fileNames)
#endif
}

namespace {

// The names a begun stand-in stood in, once; it is waited for.
QStringList endStandIn()
{
#ifdef LIRK_HAS_FONTCONFIG
    return standInRun().valid() ? standInRun().get() : QStringList();
#else
    return QStringList();
#endif
}

} // namespace

void addInstalledFonts(const QStringList &p_fileNames)
{
    // Every window sets the font: adding a face again would only grow the database.
    static QSet<QString> added;
    for (const QString &name : endStandIn())
        added.insert(name);
    QSet<QString> wanted;
    for (const QString &name : p_fileNames)
        if (!added.contains(name))
            wanted.insert(name);
    if (wanted.isEmpty())
        return;
    const QMap<QString, QString> files = installedFiles(wanted);
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        if (addApplicationFont(file.value()) >= 0)
            added.insert(file.key());
}

} // namespace FontFullStop
