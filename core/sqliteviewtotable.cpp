#include "core/sqliteviewtotable.h"

#include "core/sqlitehelper.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

SqliteViewToTable::SqliteViewToTable(QObject *parent)
    : QObject(nullptr)
    , m_ownerThread(QThread::currentThread())
{
    Q_UNUSED(parent)
    moveToThread(&m_thread);
    connect(this, &SqliteViewToTable::signal_viewToTable, this, &SqliteViewToTable::viewToTable);
    connect(this, &SqliteViewToTable::signal_finished, &m_thread, &QThread::quit, Qt::DirectConnection);
    m_thread.start();
}

SqliteViewToTable::~SqliteViewToTable()
{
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
    QString body = p_viewSql.mid(match.capturedEnd()).trimmed();
    while (body.endsWith(';'))
        body.chop(1);
    // One statement only: a file must not be able to run more through us.
    if (body.contains(';'))
        return QString();
    return QStringLiteral("CREATE TABLE ") + body;
}

void SqliteViewToTable::viewToTable()
{
    m_succeeded = false;
    SqliteHelper sqlite;
    const QSqlError err = sqlite.addConnectionLirk_tmp();
    if (err.type() == QSqlError::NoError) {
        QSqlDatabase db = QSqlDatabase::database(sqlite.getConnectionName());
        QVariantList views;
        sqlite.exec(" SELECT * FROM sqlite_master WHERE type='view'", views);

        // One transaction: all tables or none, and far fewer syncs.
        db.transaction();
        QStringList indexes;
        for (const QVariant &row : views) {
            const QVariantMap view = row.toMap();
            if (!view.contains("name") || !view.contains("sql"))
                continue;
            const QString name = view.value("name").toString();
            const QString tableSql = tableStatementFor(view.value("sql").toString());
            if (tableSql.isEmpty())
                continue;
            sqlite.exec("DROP VIEW IF EXISTS " + SqliteHelper::quotedIdentifier(name));
            sqlite.exec(tableSql);
            indexes << indexStatements(name);
        }
        // Indexes after every view is a table, so their order in the file
        // does not matter.
        for (const QString &sql : indexes)
            sqlite.exec(sql);
        m_succeeded = db.commit();
    }
    SqliteHelper::removeConnection(sqlite.getConnectionName());

    // Hand the object back to its owner's thread so it can be deleted there.
    moveToThread(m_ownerThread);
    emit signal_finished();
}
