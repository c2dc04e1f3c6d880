/*
 * Turns SQL on the local library into JSON rows. A public search chooses its statement by whether
 * the text is empty, search() binds the values, and select() opens a connection, runs the
 * statement and converts the rows. The placeholders written by statement() and the values bound by
 * search() depend on that same test of the text, so the two have to change together. No state is
 * kept between calls.
 */
#include "music/musiclibraryquery.h"

#include "core/deviceapi.h"

#include <QJsonValue>
#include <QStringList>
#include <QVariantMap>

namespace MusicLibraryQuery {

namespace {

bool isNumberType(int p_type)
{
    switch (p_type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

QJsonValue toJson(const QVariant &p_value)
{
    // Tested first because a null variant still carries a type: a null Int becomes 0, while a null
    // of a type outside isNumberType() becomes "".
    if (p_value.isNull())
        return isNumberType(p_value.userType()) ? QJsonValue(0) : QJsonValue(QString());
    if (p_value.userType() == QMetaType::QByteArray)
        return QString::fromUtf8(p_value.toByteArray());
    return QJsonValue::fromVariant(p_value);
}

QJsonObject toJsonObject(const QVariantMap &p_row)
{
    QJsonObject json;
    // Keys are column names, so two result columns of one name would leave a single value. The
    // track search therefore returns its two _data columns as "data" and "album_art".
    for (auto it = p_row.constBegin(); it != p_row.constEnd(); ++it)
        json.insert(it.key(), toJson(it.value()));
    return json;
}

// The search condition and the page of a search read.
QJsonArray search(QObject *p_parent, const QString &p_sql, const QString &p_text, int p_likes, int p_limit,
                  int p_offset)
{
    SqliteHelper::Values values;
    const QString pattern = SqliteHelper::likePattern(p_text);
    // A text with p_likes 2, limit 50 and offset 0 binds pattern, pattern, 50, 0; an empty text
    // binds just 50, 0.
    for (int i = 0; !p_text.isEmpty() && i < p_likes; ++i)
        values << pattern;
    // SQLite takes a negative LIMIT as no limit at all, so it is raised to 0, which reads nothing.
    values << qMax(0, p_limit) << qMax(0, p_offset);
    return select(p_parent, p_sql, values);
}

// The select, a search condition over the columns when there is a text, the
// grouping or order, and the page.
QString statement(const QString &p_select, const QStringList &p_likeColumns, const QString &p_tail, bool p_withText)
{
    QString sql = p_select;
    if (p_withText) {
        // One placeholder per column: the p_likes given to search() must equal the length of this
        // list, 2 for tracks and albums, 1 for artists.
        QStringList likes;
        for (const QString &column : p_likeColumns)
            likes << column + QStringLiteral(" LIKE ?") + SqliteHelper::LIKE_ESCAPE;
        sql += QStringLiteral(" WHERE ") + likes.join(QStringLiteral(" OR "));
    }
    return sql + QLatin1Char(' ') + p_tail + QStringLiteral(" LIMIT ? OFFSET ?");
}

} // namespace

QJsonArray select(QObject *p_parent, const QString &p_sql, const SqliteHelper::Values &p_values)
{
    QJsonArray result;
    auto *sqlite = new SqliteHelper(p_parent);
    if (sqlite->addConnectionLirk().type() == QSqlError::NoError) {
        QVariantList rows;
        sqlite->exec(p_sql, rows, p_values);
        for (const QVariant &row : qAsConst(rows))
            result.append(toJsonObject(row.toMap()));
    }
    // Reached after a failed open too. Deleting the helper here keeps repeated reads from piling
    // up children under a long-lived parent.
    sqlite->close();
    delete sqlite;
    return result;
}

QUrl coverUrl(const QString &p_path)
{
    // The prefix is just a first sort: "httpfolder/a.jpg" passes it, has no scheme and so ends as
    // an empty address.
    if (p_path.startsWith(QLatin1String("http"))) {
        const QUrl url(p_path, QUrl::StrictMode);
        const QString scheme = url.scheme();
        return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) ? url : QUrl();
    }
    if (!p_path.startsWith(QLatin1Char('/')))
        return QUrl();
    return DeviceApi::fileUrl(p_path);
}

QString searchTracksSql(bool p_withText)
{
    // The left join keeps tracks whose album has no cover row; their album_art is NULL and arrives
    // as "".
    return statement(QStringLiteral("SELECT A._id AS id, A.title, A.artist, A.album, A.duration, AI._data AS album_art,"
                                    " A.album_id, A._data AS data"
                                    " FROM audio AS A LEFT JOIN album_art AS AI ON A.album_id = AI.album_id"),
                     {QStringLiteral("A.artist"), QStringLiteral("A.title")}, QStringLiteral("ORDER BY A.title"),
                     p_withText);
}

QString searchAlbumsSql(bool p_withText)
{
    return statement(QStringLiteral("SELECT AI._id AS album_id, AI.album, AI.artist, AI.numsongs AS num_of_song,"
                                    " AA._data AS album_art"
                                    " FROM album_info AS AI LEFT OUTER JOIN album_art AS AA ON AI._id = AA.album_id"),
                     {QStringLiteral("AI.album"), QStringLiteral("AI.artist")}, QStringLiteral("ORDER BY AI.album"),
                     p_withText);
}

QString searchArtistsSql(bool p_withText)
{
    // The join gives a row per album and GROUP BY folds them into one per artist. SQLite does not
    // promise which of those rows supplies M.album_id, so the cover may be that of any of the
    // artist's albums.
    return statement(QStringLiteral("SELECT AI._id, AI.artist, AI.number_of_tracks,"
                                    " (SELECT _data FROM album_art WHERE album_id = M.album_id) AS album_art"
                                    " FROM artist_info AS AI INNER JOIN artists_albums_map AS M ON AI._id = M.artist_id"),
                     {QStringLiteral("AI.artist")}, QStringLiteral("GROUP BY AI._id"), p_withText);
}

QJsonArray searchTracks(QObject *p_parent, const QString &p_text, int p_limit, int p_offset)
{
    return search(p_parent, searchTracksSql(!p_text.isEmpty()), p_text, 2, p_limit, p_offset);
}

QJsonArray searchAlbums(QObject *p_parent, const QString &p_text, int p_limit, int p_offset)
{
    return search(p_parent, searchAlbumsSql(!p_text.isEmpty()), p_text, 2, p_limit, p_offset);
}

QJsonArray searchArtists(QObject *p_parent, const QString &p_text, int p_limit, int p_offset)
{
    return search(p_parent, searchArtistsSql(!p_text.isEmpty()), p_text, 1, p_limit, p_offset);
}

} // namespace MusicLibraryQuery
