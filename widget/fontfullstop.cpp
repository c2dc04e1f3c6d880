#include "widget/fontfullstop.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QMap>
#include <QPainterPath>
#include <QRawFont>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVector>
#include <QtEndian>

#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
// sum right.
bool keptFormHolds(const QByteArray &p_kept, const Source &p_source)
{
    KeptTail tail;
    return p_kept.size() >= KEPT_TAIL && readTail(p_kept.constData() + p_kept.size() - KEPT_TAIL, p_kept.size(), &tail)
           && sourceMatches(tail, QByteArray::fromRawData(p_kept.constData() + tail.fontLength, int(tail.pathLength)),
                            p_source)
           && checksum(p_kept, 0, tail.fontLength) == tail.sum;
}

QByteArray readAll(const QString &p_path)
{
    QFile file(p_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

// Whether the full stop of the face p_family finds ends below its "H".
bool stopIsLow(const QString &p_family)
{
    QFont font(p_family);
    font.setPixelSize(100);
    const QRawFont raw = QRawFont::fromFont(font);
    const auto bottom = [&raw](const QString &p_text) {
        return raw.pathForGlyph(raw.glyphIndexesForString(p_text).value(0)).boundingRect().bottom();
    };
    return raw.isValid() && bottom(QStringLiteral(".")) > bottom(QStringLiteral("H"));
}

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

Q_LOGGING_CATEGORY(lcFont, "lirk.font")

// Where the mends are kept; empty without a cache folder.
QString keptFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return folder.isEmpty() ? QString() : folder + "/fullstop";
}

// Said once a run: a cache that cannot keep the mends costs a mend at
// every start.
void noteNotKept(const QString &p_folder, const char *p_why)
{
    static bool flagNoted = false;
    if (flagNoted)
        return;
    flagNoted = true;
    qCWarning(lcFont).noquote()
        << QStringLiteral("the full-stop mends cannot be kept in %1 (%2): the faces are mended at every start")
               .arg(p_folder, QLatin1String(p_why));
}

// The kept folder, made where it is not there yet; empty where it cannot
// hold the mends. A link there is refused: nothing is read from or written
// where it points.
QString usableFolder(const QString &p_folder)
{
    const QFileInfo folder(p_folder);
    if (folder.isSymLink()) {
        noteNotKept(p_folder, "a link");
        return QString();
    }
    if (!folder.isDir() && !QDir().mkpath(p_folder)) {
        noteNotKept(p_folder, "cannot be made");
        return QString();
    }
    return p_folder;
}

// Writes p_kept to p_path through a file of its own beside it, renamed in
// one step, with no wait for the disk: a file torn by a crash fails its sum
// at the next start and is made anew.
bool keep(const QString &p_path, const QByteArray &p_kept)
{
    // A folder in the name's place gives way only where it is empty: the
    // rename below cannot replace it, and nothing in it is deleted.
    const QFileInfo planted(p_path);
    if (planted.isDir() && !planted.isSymLink() && !QDir().rmdir(p_path))
        return false;
    QTemporaryFile file(p_path + ".XXXXXX");
    if (!file.open() || file.write(p_kept) != p_kept.size() || !file.flush())
        return false;
    file.close();
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(p_path).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

// Opens p_path to read where it is a regular file of its own: a link is
// not followed, and a FIFO, whose open would wait for a writer, is not
// waited on. Whatever else is there is replaced by the next keep.
bool openOwnFile(const QString &p_path, QFile *p_file)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(p_path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || !p_file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    const QFileInfo info(p_path);
    p_file->setFileName(p_path);
    return !info.isSymLink() && info.isFile() && p_file->open(QIODevice::ReadOnly);
#endif
}

// Whether the file at p_path is a kept mend of p_source as it is now.
bool keptHolds(const QString &p_path, const Source &p_source)
{
    QFile file;
    if (!openOwnFile(p_path, &file) || file.size() <= 0)
        return false;
    const uchar *mapped = file.map(0, file.size());
    if (!mapped)
        return keptFormHolds(file.readAll(), p_source);
    const bool flagHolds =
        keptFormHolds(QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), int(file.size())), p_source);
    file.unmap(const_cast<uchar *>(mapped));
    return flagHolds;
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

namespace {

// Adds the mend of the font file at p_path, kept as addApplicationFont
// says; with p_flagOnlyLow, only where the file's full stop ends below its
// "H": a kept mend that holds says it did.
int addMended(const QString &p_path, bool p_flagOnlyLow)
{
    const QFileInfo file(p_path);
    if (!file.isFile())
        return -1;
    const Source source = sourceOf(file);
    const QString kept = keptFileOf(p_path);
    const QString folder = kept.isEmpty() ? QString() : usableFolder(QFileInfo(kept).absolutePath());
    if (!folder.isEmpty() && keptHolds(kept, source))
        return QFontDatabase::addApplicationFont(kept);
    const QByteArray bytes = readAll(p_path);
    const QByteArray font = mended(bytes);
    if (font.isEmpty() || (p_flagOnlyLow && font == bytes))
        return -1;
    if (!folder.isEmpty()) {
        if (keep(kept, keptForm(font, source)))
            return QFontDatabase::addApplicationFont(kept);
        noteNotKept(folder, "cannot be written");
    }
    return QFontDatabase::addApplicationFontFromData(font);
}

} // namespace

int addApplicationFont(const QString &p_path)
{
    return addMended(p_path, false);
}

void addInstalledFonts(const QString &p_family, const QStringList &p_fileNames)
{
    // Every window sets the font: a name is tried once.
    static QSet<QString> tried;
    QSet<QString> wanted;
    for (const QString &name : p_fileNames)
        if (!tried.contains(name))
            wanted.insert(name);
    if (wanted.isEmpty())
        return;
    tried += wanted;
    bool flagAdded = false;
    for (const QString &path : installedFiles(wanted))
        flagAdded = addMended(path, true) >= 0 || flagAdded;
    // A face the font database had already taken keeps standing for its
    // family, the mend beside it unused.
    if (flagAdded && stopIsLow(p_family))
        qCWarning(lcFont).noquote() << QStringLiteral("the mended faces do not stand in for %1: the font database "
                                                      "was filled before they were added").arg(p_family);
}

} // namespace FontFullStop
