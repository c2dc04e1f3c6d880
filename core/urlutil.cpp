/*
 * Builds encoded query strings and path segments from raw text, and strips login or query from
 * addresses to be shown. addValue and encodeQuery work as a pair: the first encodes before
 * storing, the second decodes in full and encodes once more, and withQuery puts the result on a
 * URL.
 */
#include "core/urlutil.h"

#include <QList>
#include <QPair>
#include <QRegularExpression>

namespace UrlUtil {

// Value "%41" is stored as "%2541" and decodes back to "%41"; stored raw, it would come back as
// "A".
void addValue(QUrlQuery &p_query, const QString &p_key, const QString &p_value)
{
    // Encoded here, the item comes back whole from queryItems(FullyDecoded).
    p_query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(p_key)),
                         QString::fromLatin1(QUrl::toPercentEncoding(p_value)));
}

QByteArray encodeQuery(const QUrlQuery &p_query)
{
    return encodeQuery(p_query, {});
}

QByteArray encodeQuery(const QUrlQuery &p_query, const QHash<QString, QByteArray> &p_literalValues)
{
    QByteArray out;
    const auto items = p_query.queryItems(QUrl::FullyDecoded);
    for (const auto &item : items) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(item.first);
        out += '=';
        const auto literal = p_literalValues.constFind(item.first);
        out += literal != p_literalValues.constEnd() ? literal.value() : QUrl::toPercentEncoding(item.second);
    }
    return out;
}

QUrl withQuery(const QUrl &p_url, const QUrlQuery &p_query)
{
    QUrl url(p_url);
    const QByteArray encoded = encodeQuery(p_query);
    // TolerantMode keeps the percent sequences made above; DecodedMode would encode their "%"
    // again.
    if (!encoded.isEmpty())
        url.setQuery(QString::fromLatin1(encoded), QUrl::TolerantMode);
    return url;
}

QString pathSegment(const QString &p_value)
{
    // Percent-encoding leaves dots alone, so these two steps are refused by hand; a slash needs no
    // such test, as "a/b" becomes "a%2Fb".
    if (p_value.isEmpty() || p_value == QLatin1String(".") || p_value == QLatin1String(".."))
        return QString();
    return QString::fromLatin1(QUrl::toPercentEncoding(p_value));
}

QString forLog(const QUrl &p_url)
{
    return p_url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

QString withoutUserInfo(const QString &p_path)
{
    // Everything between "scheme://" and the last "@" before the host's end.
    static const QRegularExpression userInfo(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*://)[^/]*@"));
    QString path = p_path;
    return path.replace(userInfo, QStringLiteral("\\1"));
}

} // namespace UrlUtil
