/*
 * Serves fake TIDAL addresses from one HTTP server by giving each base its own path prefix. The
 * routing and the request lookups both build their paths through path(), so a route and a later
 * check of its requests agree on the same text. The same prefixes go into the addresses that
 * pointGlobal() writes to `global`, which sends the program's own requests to these routes. The
 * JSON makers hold no state and give the same object for the same arguments.
 */
#include "faketidal.h"

#include "fakepng.h"
#include "core/global.h"

namespace {

QString tidalBasePrefix(FakeTidal::Base p_base)
{
    switch (p_base) {
    case FakeTidal::Api:
        return QStringLiteral("/api1/v1");
    case FakeTidal::Api2:
        return QStringLiteral("/api2/v1");
    case FakeTidal::Auth:
        return QStringLiteral("/auth/v1");
    case FakeTidal::Login:
        return QStringLiteral("/login");
    case FakeTidal::Image:
        return QStringLiteral("/images");
    // The redirect page has no prefix, so its paths start at the root of the server.
    case FakeTidal::Redirect:
        return QString();
    }
    return QString();
}

} // namespace

FakeTidal::FakeTidal(QObject *parent)
    : QObject(parent)
{
}

bool FakeTidal::start()
{
    // Port 0 asks for any free port, so the addresses can go into `global` only once listening has
    // succeeded. On failure `global` is left as it was.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        return false;
    pointGlobal();
    logIn();
    return true;
}

void FakeTidal::pointGlobal() const
{
    global.tidal_api = baseUrl(Api);
    global.tidal_api2 = baseUrl(Api2);
    global.tidal_authUrl = baseUrl(Auth);
    global.tidal_loginUrl = baseUrl(Login);
    global.tidal_imageUrl = baseUrl(Image) + '/';
    global.redirectUrl = baseUrl(Redirect) + QStringLiteral("/service/application/login");
}

void FakeTidal::logIn(const QString &p_accessToken, const QString &p_refreshToken)
{
    global.user_forTidal.setLoginInfo(p_accessToken, p_refreshToken, "US", "tidal-session", 7, "t@example.invalid");
}

QString FakeTidal::path(Base p_base, const QString &p_path)
{
    // Callers may leave out the leading slash: "genres" and "/genres" on Api2 both become
    // "/api2/v1/genres".
    return tidalBasePrefix(p_base) + (p_path.startsWith('/') ? p_path : '/' + p_path);
}

QString FakeTidal::baseUrl(Base p_base) const
{
    return m_server.baseUrl() + tidalBasePrefix(p_base);
}

void FakeTidal::route(Base p_base, const QString &p_path, FakeHttpServer::Handler p_handler)
{
    m_server.route(path(p_base, p_path), std::move(p_handler));
}

void FakeTidal::route(Base p_base, const QString &p_path, const FakeHttpServer::Reply &p_reply)
{
    m_server.route(path(p_base, p_path), p_reply);
}

QList<FakeHttpServer::Request> FakeTidal::requests(Base p_base, const QString &p_path) const
{
    return m_server.requests(path(p_base, p_path));
}

FakeHttpServer::Request FakeTidal::last(Base p_base, const QString &p_path) const
{
    return m_server.last(path(p_base, p_path));
}

bool FakeTidal::waitFor(Base p_base, const QString &p_path, int p_count, int p_timeoutMs)
{
    return m_server.waitFor(path(p_base, p_path), p_count, p_timeoutMs);
}

QJsonObject FakeTidal::listReply(const QJsonArray &p_items, int p_offset, int p_limit, int p_total)
{
    return QJsonObject{{"items", p_items}, {"offset", p_offset}, {"limit", p_limit}, {"totalNumberOfItems", p_total}};
}

// Values follow from the id: track 5 lasts 150 + 185 % 150 = 185 seconds and sits on album 1005.
// An empty title becomes "Track 5".
QJsonObject FakeTidal::track(int p_id, const QString &p_title)
{
    return QJsonObject{
        {"id", p_id},
        {"title", p_title.isEmpty() ? QStringLiteral("Track %1").arg(p_id) : p_title},
        // A few minutes, the same for one id every time.
        {"duration", 150 + (p_id * 37) % 150},
        {"audioQuality", "LOSSLESS"},
        {"album", QJsonObject{{"id", 1000 + p_id}, {"title", QStringLiteral("Album %1").arg(1000 + p_id)}, {"cover", "ab-cd"}}},
        {"artists", QJsonArray{artistRef()}},
    };
}

QJsonObject FakeTidal::artistRef(int p_id)
{
    return QJsonObject{{"id", p_id}, {"name", QStringLiteral("Artist %1").arg(p_id)}};
}

QByteArray FakeTidal::coverPng(const QColor &p_colour, int p_edge)
{
    return FakePng::filled(QSize(p_edge, p_edge), p_colour);
}
