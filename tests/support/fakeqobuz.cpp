/*
 * Plays the account side of the service on a local HTTP server and serves plain cover pictures
 * beside it. start() listens, publishes the base address in `global` and adds the login, genre and
 * logout routes; the setters then change the account or replace a route. API paths carry a fixed
 * prefix that path() adds, while covers lie outside it, which lets coverRequests() count them by
 * their path alone.
 */
#include "fakeqobuz.h"

#include "faketidal.h"

#include "core/global.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString kFakeQobuzPrefix = QStringLiteral("/api.json/0.2");

} // namespace

FakeQobuz::FakeQobuz(QObject *parent)
    : QObject(parent)
{
}

bool FakeQobuz::start()
{
    return start(QHostAddress::LocalHost, 0);
}

bool FakeQobuz::start(const QHostAddress &p_address, quint16 p_port)
{
    if (!m_server.listen(p_address, p_port))
        return false;
    global.qobuz_api = baseUrl();
    // The handler reads the account members at the time of each request, so setAccount() works
    // before or after start() and a later call changes the next login.
    m_server.route(path("/user/login"), [this](const FakeHttpServer::Request &p_request) {
        const QUrlQuery form = p_request.form();
        // Until setAccount() has given an e-mail, each login is refused with 401, even one with
        // empty fields. The password field must hold the digest, not the plain password.
        if (m_email.isEmpty() || form.queryItemValue("username", QUrl::FullyDecoded) != m_email
            || form.queryItemValue("password", QUrl::FullyDecoded) != m_digest)
            return FakeHttpServer::Reply::withStatus(401);
        const QJsonObject rights{{"hfp_purchase", false},       {"hires_purchases_streaming", true},
                                 {"hires_streaming", true},     {"lossless_streaming", true},
                                 {"lossy_streaming", true},     {"mobile_streaming", true},
                                 {"offline_streaming", true}};
        const QJsonObject device{{"device_manufacturer_id", form.queryItemValue("device_manufacturer_id")}, {"id", 1}};
        const QJsonObject credential{{"description", "Studio"}, {"id", 2}, {"label", "studio"}, {"parameters", rights}};
        return FakeHttpServer::Reply::json(QJsonObject{
            {"user_auth_token", m_token},
            {"user", QJsonObject{{"email", m_email}, {"id", m_userId}, {"device", device}, {"credential", credential}}}});
    });
    // These give both paths an answer from the start. They also replace genres or a logout reply
    // set before start(), so call those setters afterwards.
    setGenres(0);
    setLogoutReply(200);
    return true;
}

QString FakeQobuz::baseUrl() const
{
    return m_server.baseUrl() + kFakeQobuzPrefix;
}

// Turns "/logout" into "/api.json/0.2/logout", the form in which routes are added and requests
// looked up; callers pass the part below the prefix.
QString FakeQobuz::path(const QString &p_path)
{
    return kFakeQobuzPrefix + p_path;
}

void FakeQobuz::setAccount(const QString &p_email, const QString &p_password, int p_userId, const QString &p_token)
{
    m_email = p_email;
    // toHex() gives lowercase digits and the login compares case-sensitively, so the client must
    // send its digest in lowercase.
    m_digest = QString::fromLatin1(QCryptographicHash::hash(p_password.toUtf8(), QCryptographicHash::Md5).toHex());
    m_userId = p_userId;
    m_token = p_token;
}

void FakeQobuz::setGenres(int p_count)
{
    QJsonArray items;
    for (int i = 1; i <= p_count; ++i)
        items.append(QJsonObject{{"id", i}, {"name", QStringLiteral("Genre %1").arg(i)}, {"slug", "g"}});
    m_server.route(path("/genre/list"),
                   FakeHttpServer::Reply::json(QJsonObject{{"genres", QJsonObject{{"items", items}}}}));
}

void FakeQobuz::setLogoutReply(int p_status, int p_delayMs)
{
    FakeHttpServer::Reply reply = FakeHttpServer::Reply::json(QJsonObject(), p_status);
    reply.delayMs = p_delayMs;
    m_server.route(path("/logout"), reply);
}

// The route is named after p_name, so a second call with the same name changes the picture behind
// the address already given out.
QString FakeQobuz::coverUrl(const QString &p_name, const QColor &p_color)
{
    const QString coverPath = QStringLiteral("/covers/%1.png").arg(p_name);
    m_server.route(coverPath, FakeHttpServer::Reply::bytes(FakeTidal::coverPng(p_color), "image/png"));
    return m_server.baseUrl() + coverPath;
}

int FakeQobuz::coverRequests() const
{
    int count = 0;
    for (const FakeHttpServer::Request &request : m_server.requests())
        count += request.path.startsWith(QLatin1String("/covers/")) ? 1 : 0;
    return count;
}

QList<FakeHttpServer::Request> FakeQobuz::requests(const QString &p_path) const
{
    return m_server.requests(path(p_path));
}

bool FakeQobuz::waitFor(const QString &p_path, int p_count, int p_timeoutMs)
{
    return m_server.waitFor(path(p_path), p_count, p_timeoutMs);
}
