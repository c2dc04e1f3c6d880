/*
 * Runs one local HTTP server in place of four cloud bases, which differ by path prefix. Routing,
 * request lookup and waiting all build the server path with path(), so a handler and the requests
 * recorded for it meet under the same string. pointGlobal hands the resulting base addresses to
 * the application.
 */
#include "fakecloud.h"

#include "core/global.h"

namespace {

QString prefix(FakeCloud::Base p_base)
{
    switch (p_base) {
    case FakeCloud::LegacyV3:
        return QStringLiteral("/legacy/v3");
    case FakeCloud::LegacyV3Beta:
        return QStringLiteral("/beta/legacy/v3");
    case FakeCloud::LegacyMod:
        return QStringLiteral("/legacy/mod");
    case FakeCloud::LegacyModBeta:
        return QStringLiteral("/beta/legacy/mod");
    }
    return QString();
}

} // namespace

FakeCloud::FakeCloud(QObject *parent)
    : QObject(parent)
{
}

bool FakeCloud::start()
{
    // Port 0 lets the system choose a free port, so the addresses are known after listening and
    // pointGlobal must follow. If listening fails, `global` is left untouched.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        return false;
    pointGlobal();
    return true;
}

bool FakeCloud::listen(const QHostAddress &p_address, quint16 p_port)
{
    return m_server.listen(p_address, p_port);
}

void FakeCloud::pointGlobal() const
{
    global.api_legacyV3 = baseUrl(LegacyV3);
    global.api_legacyV3_beta = baseUrl(LegacyV3Beta);
    global.api_legacyMod = baseUrl(LegacyMod);
    global.api_legacyMod_beta = baseUrl(LegacyModBeta);
}

QString FakeCloud::path(Base p_base, const QString &p_path)
{
    // The leading slash is optional: "playlist/star" and "/playlist/star" both become
    // "/legacy/v3/playlist/star" for LegacyV3.
    return prefix(p_base) + (p_path.startsWith('/') ? p_path : '/' + p_path);
}

QString FakeCloud::baseUrl(Base p_base) const
{
    return m_server.baseUrl() + prefix(p_base);
}

FakeHttpServer::Reply FakeCloud::refused()
{
    return FakeHttpServer::Reply::json(QJsonObject{{"message", "unauthorized"}}, 401);
}

FakeHttpServer::Handler FakeCloud::bearerOnly(const QString &p_token, FakeHttpServer::Handler p_answer)
{
    return [p_token, p_answer](const FakeHttpServer::Request &p_request) {
        // The whole header value must equal "Bearer " plus the token in UTF-8. A mismatch returns
        // before p_answer runs, so a refused request cannot change what p_answer stores.
        if (p_request.header("Authorization") != "Bearer " + p_token.toUtf8())
            return refused();
        return p_answer(p_request);
    };
}

void FakeCloud::route(Base p_base, const QString &p_path, FakeHttpServer::Handler p_handler)
{
    m_server.route(path(p_base, p_path), std::move(p_handler));
}

void FakeCloud::route(Base p_base, const QString &p_path, const FakeHttpServer::Reply &p_reply)
{
    m_server.route(path(p_base, p_path), p_reply);
}

QList<FakeHttpServer::Request> FakeCloud::requests(Base p_base, const QString &p_path) const
{
    return m_server.requests(path(p_base, p_path));
}

FakeHttpServer::Request FakeCloud::last(Base p_base, const QString &p_path) const
{
    return m_server.last(path(p_base, p_path));
}

bool FakeCloud::waitFor(Base p_base, const QString &p_path, int p_count, int p_timeoutMs)
{
    return m_server.waitFor(path(p_base, p_path), p_count, p_timeoutMs);
}
