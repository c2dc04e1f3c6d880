/*
 * Puts REST names and reply bodies on top of a FakeHttpServer. Routes and lookups turn a name into
 * its "/rest/" path through path(), so both sides agree on the key. Replies are built in layers:
 * failing() uses answer(), which wraps body().
 */
#include "fakerest.h"

#include "core/global.h"

#include <QJsonArray>

FakeRest::FakeRest(QObject *parent)
    : QObject(parent)
{
}

bool FakeRest::start()
{
    // Port 0 lets the system choose a free one. `global` is changed only after listening worked,
    // so a failed start leaves it alone.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        return false;
    pointGlobal();
    return true;
}

bool FakeRest::listen(const QHostAddress &p_address, quint16 p_port)
{
    return m_server.listen(p_address, p_port);
}

// Changes a setting of the whole process and does not put the old value back. The server must be
// listening, or the address has no usable port.
void FakeRest::pointGlobal() const
{
    global.api_rest = baseUrl();
}

QString FakeRest::baseUrl() const
{
    return m_server.baseUrl() + QStringLiteral("/rest");
}

QString FakeRest::path(const QString &p_name)
{
    return QStringLiteral("/rest/") + p_name;
}

// The code serves as the message too.
QJsonObject FakeRest::body(const QJsonValue &p_data, const QString &p_resultCd)
{
    return QJsonObject{{"status", QJsonObject{{"resultCd", p_resultCd}, {"resultMsg", p_resultCd}}},
                       {"data", p_data}};
}

FakeHttpServer::Reply FakeRest::answer(const QJsonValue &p_data, const QString &p_resultCd)
{
    return FakeHttpServer::Reply::json(body(p_data, p_resultCd));
}

FakeHttpServer::Reply FakeRest::failing(const QString &p_resultCd)
{
    return answer(QJsonArray(), p_resultCd);
}

// Works on its own copy, so a reply the caller keeps for other routes is not delayed.
FakeHttpServer::Reply FakeRest::delayed(FakeHttpServer::Reply p_reply, int p_ms)
{
    p_reply.delayMs = p_ms;
    return p_reply;
}

void FakeRest::route(const QString &p_name, FakeHttpServer::Handler p_handler)
{
    m_server.route(path(p_name), std::move(p_handler));
}

void FakeRest::route(const QString &p_name, const FakeHttpServer::Reply &p_reply)
{
    m_server.route(path(p_name), p_reply);
}

QList<FakeHttpServer::Request> FakeRest::requests(const QString &p_name) const
{
    return m_server.requests(path(p_name));
}

int FakeRest::count(const QString &p_name) const
{
    return m_server.count(path(p_name));
}

FakeHttpServer::Request FakeRest::last(const QString &p_name) const
{
    return m_server.last(path(p_name));
}

bool FakeRest::waitFor(const QString &p_name, int p_count, int p_timeoutMs)
{
    return m_server.waitFor(path(p_name), p_count, p_timeoutMs);
}
