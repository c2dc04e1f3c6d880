/*
 * Serves channel searches from an in-memory list over a local HTTP server. The constructor routes
 * the search path to search(), which filters m_channels anew for each request, so channels may be
 * set before or after start(). setReply() swaps that route for a fixed answer, and lastTerm()
 * reads the term back from the request the server recorded.
 */
#include "fakeitunes.h"

#include "core/global.h"

namespace {

// The search service sends the channel id as a number.
QJsonObject asSearchResult(QJsonObject p_channel)
{
    bool flagNumber = false;
    // An id that is already a number gives an empty toString(), so the conversion fails and the
    // value stays as it was; the text "123" becomes the number 123.
    const qlonglong id = p_channel.value("collectionId").toString().toLongLong(&flagNumber);
    if (flagNumber)
        p_channel["collectionId"] = static_cast<double>(id);
    // The channel was passed by value, so these keys vanish from the reply only and stay in
    // m_channels.
    p_channel.remove("isInit");
    p_channel.remove("isSubScribe");
    return p_channel;
}

} // namespace

FakeItunes::FakeItunes(QObject *parent)
    : QObject(parent)
{
    m_server.route(path(), [this](const FakeHttpServer::Request &p_request) { return search(p_request); });
}

bool FakeItunes::start()
{
    // Port 0 lets the system pick a free port, so the address can go into `global` only after
    // listening succeeds.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        return false;
    pointGlobal();
    return true;
}

bool FakeItunes::listen(const QHostAddress &p_address, quint16 p_port)
{
    return m_server.listen(p_address, p_port);
}

void FakeItunes::pointGlobal() const
{
    global.api_itunesSearch = baseUrl();
}

QString FakeItunes::baseUrl() const
{
    return m_server.baseUrl() + path();
}

void FakeItunes::setReply(const FakeHttpServer::Reply &p_reply)
{
    m_server.route(path(), p_reply);
}

QString FakeItunes::lastTerm() const
{
    return QUrlQuery(last().rawQuery).queryItemValue(QStringLiteral("term"), QUrl::FullyDecoded);
}

FakeHttpServer::Reply FakeItunes::search(const FakeHttpServer::Request &p_request) const
{
    const QString term =
        QUrlQuery(p_request.rawQuery).queryItemValue(QStringLiteral("term"), QUrl::FullyDecoded);
    QJsonArray results;
    for (const QJsonValue &value : m_channels) {
        const QJsonObject channel = value.toObject();
        // contains() is true for an empty needle, so without this check an empty term would return
        // the whole list.
        if (!term.isEmpty()
            && (channel.value("collectionName").toString().contains(term, Qt::CaseInsensitive)
                || channel.value("artistName").toString().contains(term, Qt::CaseInsensitive)))
            results.append(asSearchResult(channel));
    }
    return FakeHttpServer::Reply::json(QJsonObject{{"resultCount", results.size()}, {"results", results}});
}
