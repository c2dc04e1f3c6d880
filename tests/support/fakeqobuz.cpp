#include "fakeqobuz.h"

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
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        return false;
    global.qobuz_api = baseUrl();
    m_server.route(path("/user/login"), [this](const FakeHttpServer::Request &p_request) {
        const QUrlQuery form = p_request.form();
        if (m_email.isEmpty() || form.queryItemValue("username") != m_email
            || form.queryItemValue("password") != m_digest)
            return FakeHttpServer::Reply::withStatus(401);
        return FakeHttpServer::Reply::json(
            QJsonObject{{"user_auth_token", m_token}, {"user", QJsonObject{{"email", m_email}, {"id", m_userId}}}});
    });
    setGenres(0);
    return true;
}

QString FakeQobuz::baseUrl() const
{
    return m_server.baseUrl() + kFakeQobuzPrefix;
}

QString FakeQobuz::path(const QString &p_path)
{
    return kFakeQobuzPrefix + p_path;
}

void FakeQobuz::setAccount(const QString &p_email, const QString &p_password, int p_userId, const QString &p_token)
{
    m_email = p_email;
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

QList<FakeHttpServer::Request> FakeQobuz::requests(const QString &p_path) const
{
    return m_server.requests(path(p_path));
}

bool FakeQobuz::waitFor(const QString &p_path, int p_count, int p_timeoutMs)
{
    return m_server.waitFor(path(p_path), p_count, p_timeoutMs);
}
