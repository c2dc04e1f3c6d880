#include "core/sqliteviewtotable.h"

#include "core/global.h"
#include "core/lirklog.h"
#include "core/sqlitehelper.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

namespace {

const QByteArray SQLITE_HEADER("SQLite format 3\0", 16);
const QString CHECK_CONNECTION = QStringLiteral("lirk_check");

// Skips the quoted text or comment that starts at p_at; returns the index of
// its last character (the end of the text when it is not closed).
int skipQuotedOrComment(const QString &p_sql, int p_at)
{
    const int size = p_sql.size();
    const QChar c = p_sql.at(p_at);
    const QChar next = p_at + 1 < size ? p_sql.at(p_at + 1) : QChar();
    if (c == '\'' || c == '"' || c == '`') {
        // A doubled quote inside stands for one.
        for (int i = p_at + 1; i < size; ++i) {
            if (p_sql.at(i) != c)
                continue;
            if (i + 1 < size && p_sql.at(i + 1) == c) {
                ++i;
                continue;
            }
            return i;
        }
        return size - 1;
    }
    if (c == '[') {
        const int end = p_sql.indexOf(']', p_at + 1);
        return end < 0 ? size - 1 : end;
    }
    if (c == '-' && next == '-') {
        const int end = p_sql.indexOf('\n', p_at + 2);
        return end < 0 ? size - 1 : end;
    }
    if (c == '/' && next == '*') {
        const int end = p_sql.indexOf(QLatin1String("*/"), p_at + 2);
        return end < 0 ? size - 1 : end + 1;
    }
    return p_at;
}

// The index of the first ";" outside quotes and comments, or the size.
int statementEnd(const QString &p_sql)
{
    for (int i = 0; i < p_sql.size(); ++i) {
        if (p_sql.at(i) == ';')
            return i;
        i = skipQuotedOrComment(p_sql, i);
    }
    return p_sql.size();
}

bool exists(QSqlDatabase &p_db, const QString &p_sql, const QVariantList &p_values)
{
    QSqlQuery query(p_db);
    query.prepare(p_sql);
    for (const QVariant &value : p_values)
        query.addBindValue(value);
    return query.exec() && query.next();
}

// Our own index statements name their table and columns as "ON t(c, d)".
// An index whose table or one of whose columns the file does not have is
// left out: the file simply lacks that part of the library.
bool indexTargetExists(QSqlDatabase &p_db, const QString &p_indexSql)
{
    static const QRegularExpression target(QStringLiteral("\\bON\\s+(\\w+)\\(([\\w\\s,]+)\\)"));
    const QRegularExpressionMatch match = target.match(p_indexSql);
    if (!match.hasMatch())
        return true;
    const QString table = match.captured(1);
    if (!exists(p_db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?"), {table}))
        return false;
    const QStringList columns = match.captured(2).split(QLatin1Char(','));
    return std::all_of(columns.begin(), columns.end(), [&](const QString &p_column) {
        return exists(p_db, QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name=?"),
                      {table, p_column.trimmed()});
    });
}

// A running statement is looked at every this many steps of SQLite's
// machine: often enough to end it within milliseconds.
constexpr int PROGRESS_STEPS = 4096;

// p_nativeCode, when given, gets SQLite's code of a failure.
bool run(QSqlDatabase &p_db, const QString &p_sql, QString *p_nativeCode = nullptr)
{
    QSqlQuery query(p_db);
    if (query.exec(p_sql))
        return true;
    qCWarning(LirkLog::mediaDb).noquote() << "conversion statement failed:" << query.lastError().text();
    if (p_nativeCode)
        *p_nativeCode = query.lastError().nativeErrorCode();
    return false;
}

// The connection's own SQLite handle, from the system library Qt's driver
// uses as we do; null when the driver is another.
sqlite3 *handleOf(QSqlDatabase &p_db)
{
    const QVariant handle = p_db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

bool passesQuickCheck(const QString &p_path)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), CHECK_CONNECTION);
        db.setDatabaseName(p_path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("PRAGMA quick_check")) && query.next()
                && query.value(0).toString() == QLatin1String("ok");
        }
    }
    SqliteHelper::removeConnection(CHECK_CONNECTION);
    return ok;
}

} // namespace

SqliteViewToTable::SqliteViewToTable(QObject *parent)
    : QObject(nullptr)
    , m_ownerThread(QThread::currentThread())
    , m_boundFactor(global.mediaDb_convertFactor)
    , m_boundMinBytes(global.mediaDb_convertMinBytes)
    , m_boundMaxBytes(global.mediaDb_maxBytes)
{
    Q_UNUSED(parent)
    moveToThread(&m_thread);
    connect(this, &SqliteViewToTable::signal_viewToTable, this, &SqliteViewToTable::viewToTable);
    connect(this, &SqliteViewToTable::signal_finished, &m_thread, &QThread::quit, Qt::DirectConnection);
    m_thread.start();
}

SqliteViewToTable::~SqliteViewToTable()
{
    stopAndWait();
}

void SqliteViewToTable::setSourceData(const QByteArray &p_data)
{
    m_sourceData = p_data;
    m_flagHasSource = true;
    m_flagSourceInFile = false;
}

void SqliteViewToTable::setSourceInFile()
{
    m_sourceData.clear();
    m_flagHasSource = true;
    m_flagSourceInFile = true;
}

void SqliteViewToTable::stopAndWait()
{
    m_flagStop = true;
    m_thread.quit();
    m_thread.wait();
}

QStringList SqliteViewToTable::indexStatements(const QString &p_viewName)
{
    static const QHash<QString, QStringList> statements = {
        {"artist_info",
         {"CREATE INDEX idx_ai_id ON artist_info(_id)", "CREATE INDEX idx_ai_artist ON artist_info(artist)"}},
        {"audio",
         {"CREATE INDEX idx_audio_id ON audio(_id)", "CREATE INDEX idx_audio_album_id ON audio(album_id)",
          "CREATE INDEX idx_audio_artist_id ON audio(artist_id)", "CREATE INDEX idx_audio_data ON audio(_data)",
          "CREATE INDEX idx_audio_title ON audio(title)",
          // The track search reads both columns of every row in title order.
          "CREATE INDEX idx_audio_title_artist ON audio(title, artist)"}},
        {"audio_genres_map_noid", {"CREATE INDEX idx_g_m_n_id ON audio_genres_map_noid(audio_id)"}},
        {"audio_meta", {"CREATE INDEX idx_audio_meta_id ON audio_meta(_id)"}},
        {"composer", {"CREATE INDEX idx_c_a_m_n_composer ON composer_albums_map_noid(composer)"}},
        // The video data index belongs on the video table itself.
        {"video", {"CREATE INDEX idx_video_id ON video(_id)", "CREATE INDEX idx_video_data ON video(_data)"}},
    };
    return statements.value(p_viewName);
}

QString SqliteViewToTable::tableStatementFor(const QString &p_viewSql)
{
    static const QRegularExpression head(QStringLiteral("^\\s*CREATE\\s+VIEW\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = head.match(p_viewSql);
    if (!match.hasMatch())
        return QString();
    const QString body = p_viewSql.mid(match.capturedEnd());
    const int end = statementEnd(body);
    // One statement only: a file must not be able to run more through us.
    QString rest = body.mid(end);
    if (!rest.remove(QLatin1Char(';')).trimmed().isEmpty())
        return QString();
    const QString statement = body.left(end).trimmed();
    return statement.isEmpty() ? QString() : QStringLiteral("CREATE TABLE ") + statement;
}

bool SqliteViewToTable::writeAndCheckSource()
{
    const QString path = SqliteHelper::pathLirk_tmp();
    QFile file(path);
    bool written = false;
    if (m_flagSourceInFile)
        written = file.open(QIODevice::ReadOnly) && file.read(SQLITE_HEADER.size()) == SQLITE_HEADER;
    else
        written = m_sourceData.startsWith(SQLITE_HEADER) && file.open(QIODevice::WriteOnly)
            && file.write(m_sourceData) == m_sourceData.size() && file.flush();
    file.close();
    m_sourceData.clear();
    return written && passesQuickCheck(path);
}

int SqliteViewToTable::progress(void *p_self)
{
    auto *self = static_cast<SqliteViewToTable *>(p_self);
    if (self->m_flagStop)
        return 1;
    // Temporary storage is in memory (see boundWrites): what SQLite holds
    // beyond what it held at the start is what this statement keeps there.
    if (sqlite3_memory_used() - self->m_memoryAtStart > self->m_writeBound) {
        self->m_flagOverBound = true;
        return 1;
    }
    return 0;
}

// The file may not grow past the bound (SQLite answers "full" instead), the
// temporary tables and sorts stay in memory where `progress` measures them
// against it, and `progress` ends a statement when the owner stops.
bool SqliteViewToTable::boundWrites(QSqlDatabase &p_db)
{
    sqlite3 *handle = handleOf(p_db);
    QSqlQuery pageSize(p_db);
    if (!handle || !pageSize.exec(QStringLiteral("PRAGMA page_size")) || !pageSize.next()
        || pageSize.value(0).toLongLong() <= 0)
        return false;
    const qint64 sourceBytes = QFileInfo(SqliteHelper::pathLirk_tmp()).size();
    m_writeBound = std::min(m_boundMaxBytes, std::max(m_boundMinBytes, sourceBytes * m_boundFactor));
    const qint64 maxPages = std::max<qint64>(1, m_writeBound / pageSize.value(0).toLongLong());
    if (!run(p_db, QStringLiteral("PRAGMA temp_store = MEMORY"))
        || !run(p_db, QStringLiteral("PRAGMA max_page_count = %1").arg(maxPages)))
        return false;
    m_memoryAtStart = sqlite3_memory_used();
    sqlite3_progress_handler(handle, PROGRESS_STEPS, &SqliteViewToTable::progress, this);
    return true;
}

// A statement that fails on the file's bound marks the conversion as over
// it, as `progress` does for temporary storage.
bool SqliteViewToTable::runBounded(QSqlDatabase &p_db, const QString &p_sql)
{
    QString code;
    if (run(p_db, p_sql, &code))
        return true;
    if (code == QString::number(SQLITE_FULL))
        m_flagOverBound = true;
    return false;
}

bool SqliteViewToTable::convert()
{
    SqliteHelper sqlite;
    if (sqlite.addConnectionLirk_tmp().type() != QSqlError::NoError)
        return false;
    QSqlDatabase db = QSqlDatabase::database(sqlite.getConnectionName());
    QVariantList views;
    if (!boundWrites(db) || !sqlite.exec(" SELECT * FROM sqlite_master WHERE type='view'", views)
        || !db.transaction())
        return false;

    bool ok = true;
    QStringList indexes;
    for (const QVariant &row : qAsConst(views)) {
        const QVariantMap view = row.toMap();
        if (!view.contains("name") || !view.contains("sql"))
            continue;
        const QString name = view.value("name").toString();
        const QString tableSql = tableStatementFor(view.value("sql").toString());
        ok = !m_flagStop && !tableSql.isEmpty()
            && run(db, "DROP VIEW IF EXISTS " + SqliteHelper::quotedIdentifier(name)) && runBounded(db, tableSql);
        if (!ok)
            break;
        indexes << indexStatements(name);
    }
    // Indexes after every view is a table, so their order in the file does
    // not matter.
    for (int i = 0; ok && i < indexes.size(); ++i)
        ok = !m_flagStop && (!indexTargetExists(db, indexes.at(i)) || runBounded(db, indexes.at(i)));

    ok = ok && db.commit();
    if (!ok)
        db.rollback();
    return ok;
}

void SqliteViewToTable::viewToTable()
{
    m_flagOverBound = false;
    m_succeeded = (!m_flagHasSource || writeAndCheckSource()) && convert();
    SqliteHelper::removeConnection(QStringLiteral("lirk_old"));

    // Hand the object back to its owner's thread so it can be deleted there.
    moveToThread(m_ownerThread);
    emit signal_finished();
}
