/*
 * Answers video searches page by page from lists held in memory. Both routes lead to answer(),
 * which picks a failure or a page and then adds the delay set for the path, while page() builds
 * the body and the tokens for the page after it. Pages, failures and delays are looked up on each
 * request, so a test can change them while the server runs.
 */
#include "fakenewpipe.h"

#include "core/global.h"

FakeNewpipe::FakeNewpipe(QObject *parent)
    : QObject(parent)
{
    // The path is captured by value because the handler runs long after the loop variable is gone.
    for (const QString &path : {QStringLiteral("/search"), QStringLiteral("/more")})
        m_server.route(QByteArray("GET"), path,
                       [this, path](const FakeHttpServer::Request &p_request) { return answer(path, p_request); });
}

bool FakeNewpipe::start()
{
    if (!m_server.listen())
        return false;
    global.api_newpipe = m_server.baseUrl();
    return true;
}

bool FakeNewpipe::listen(const QHostAddress &p_address, quint16 p_port)
{
    return m_server.listen(p_address, p_port);
}

void FakeNewpipe::setPages(const QString &p_query, const QList<QJsonArray> &p_pages)
{
    m_pages.insert(p_query, p_pages);
}

void FakeNewpipe::setFailing(const QString &p_path, bool p_flagFailing)
{
    if (p_flagFailing)
        m_failing.insert(p_path);
    else
        m_failing.remove(p_path);
}

void FakeNewpipe::setDelay(const QString &p_path, int p_ms)
{
    m_delays.insert(p_path, p_ms);
}

// "/search" ignores any "nextPageId" and gives page 0. "/more" gives page 0 too when the id is
// missing or not a number, since toInt() then returns 0.
FakeHttpServer::Reply FakeNewpipe::answer(const QString &p_path, const FakeHttpServer::Request &p_request) const
{
    FakeHttpServer::Reply reply;
    const QString query = p_request.query.queryItemValue("query", QUrl::FullyDecoded);
    if (m_failing.contains(p_path))
        reply = FakeHttpServer::Reply::withStatus(500);
    else if (p_path == QLatin1String("/search"))
        reply = page(query, 0);
    else
        reply = page(query, p_request.query.queryItemValue("nextPageId", QUrl::FullyDecoded).toInt());
    // Set after the reply is chosen, so a failing path is delayed as well; a path without an entry
    // gets 0.
    reply.delayMs = m_delays.value(p_path);
    return reply;
}

FakeHttpServer::Reply FakeNewpipe::page(const QString &p_query, int p_index) const
{
    // The "*" pages are used only when the query has no entry at all; a query set to an empty list
    // keeps that empty list.
    const QList<QJsonArray> pages = m_pages.value(p_query, m_pages.value(QStringLiteral("*")));
    QJsonObject reply{{"info", pages.value(p_index)}};
    // With three pages, page 0 carries the token "1" and page 1 the token "2"; page 2 carries
    // none, as 3 < 3 is false. An index past the end gives an empty "info" and no tokens.
    if (p_index + 1 < pages.size()) {
        reply.insert("nextPageUrl", m_server.baseUrl() + "/page?n=" + QString::number(p_index + 1));
        reply.insert("nextPageId", QString::number(p_index + 1));
    }
    return FakeHttpServer::Reply::json(reply);
}

QJsonArray FakeNewpipe::results(int p_count, int p_first, const QString &p_thumbnail)
{
    QJsonArray all;
    // The values follow n, so a test can work them out: song 2 lasts 125 seconds and has 2000
    // views.
    for (int n = p_first; n < p_first + p_count; ++n)
        all.append(QJsonObject{{"name", QStringLiteral("Song %1").arg(n)},
                               {"url", QStringLiteral("https://www.youtube.com/watch?v=s%1").arg(n)},
                               {"duration", 60 * n + 5},
                               {"viewCount", 1000 * n},
                               {"thumbnailUrl", p_thumbnail},
                               {"uploaderName", QStringLiteral("Uploader %1").arg(n)},
                               {"uploaderUrl", QStringLiteral("https://www.youtube.com/channel/UC%1").arg(n)}});
    return all;
}
