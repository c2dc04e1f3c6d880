/*
 * Runs an OAuth authorization-code login inside one fake server. A GET of the authorize path
 * returns a form that carries the request's OAuth items as hidden fields; the POST of that form
 * checks the account, stores a new code with its PKCE challenge and redirects to the callback
 * path, which prints the code as JSON. `redeem` later takes the code out of the same table, so it
 * has to be called on the object that handled the sign-in.
 */
#include "fakeweblogin.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

// The OAuth items of the authorize request that the form carries on.
const char *const kWebLoginCarriedItems[] = {"redirect_uri", "state", "code_challenge", "client_id"};

// Escapes the value alone, because it comes from the request; the names come from the fixed list
// above.
QString webLoginHidden(const QString &p_name, const QString &p_value)
{
    return QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">")
        .arg(p_name, p_value.toHtmlEscaped());
}

// The PKCE "S256" transform: SHA-256 of the verifier's bytes in URL-safe base64. The 32-byte
// digest gives 43 characters once the padding is dropped, and a padded text would not equal the
// challenge a client sends.
QString webLoginS256(const QString &p_verifier)
{
    const QByteArray digest = QCryptographicHash::hash(p_verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

FakeHttpServer::Reply webLoginCallbackText(const QJsonObject &p_outcome)
{
    return FakeHttpServer::Reply::bytes(QJsonDocument(p_outcome).toJson(QJsonDocument::Compact), "text/plain");
}

FakeHttpServer::Reply webLoginCallbackPage(const FakeHttpServer::Request &p_request)
{
    const QUrlQuery &query = p_request.query;
    // An error wins over a code when the address holds both.
    if (query.hasQueryItem("error"))
        return webLoginCallbackText({{"error", query.queryItemValue("error", QUrl::FullyDecoded)},
                             {"error_description", query.queryItemValue("error_description", QUrl::FullyDecoded)}});
    const QString code = query.queryItemValue("code", QUrl::FullyDecoded);
    if (code.isEmpty())
        return webLoginCallbackText({{"error", "invalid_request"}, {"error_description", "No authorization code was given."}});
    return webLoginCallbackText({{"code", code}});
}

} // namespace

FakeWebLogin::Account FakeWebLogin::demoAccount()
{
    return {QStringLiteral("demo@lirk.test"), QStringLiteral("lirk-demo")};
}

FakeWebLogin::FakeWebLogin(const QString &p_serviceName, const QString &p_authorizePath,
                           const QString &p_callbackPath, const Account &p_account)
    : m_serviceName(p_serviceName)
    , m_authorizePath(p_authorizePath)
    , m_callbackPath(p_callbackPath)
    , m_account(p_account)
{
}

// Each route's lambda or function gets by without the caller: the authorize route holds its own
// shared pointer, and the callback page needs no state.
void FakeWebLogin::install(FakeHttpServer &p_server, const std::shared_ptr<FakeWebLogin> &p_login)
{
    // Routes for any method, so they take the place of earlier ones.
    p_server.route(p_login->m_authorizePath, [p_login](const FakeHttpServer::Request &p_request) {
        return p_request.method == "POST" ? p_login->signIn(p_request) : p_login->formPage(p_request.query, QString());
    });
    p_server.route(p_login->m_callbackPath, &webLoginCallbackPage);
}

// Overwrites the values the form already holds, so a test can also pass a wrong account and get
// the refusal message.
QString FakeWebLogin::signInScript(const Account &p_account)
{
    return QStringLiteral("document.querySelector('input[name=username]').value = '%1';"
                          "document.querySelector('input[name=password]').value = '%2';"
                          "document.getElementById('login').click();")
        .arg(p_account.user, p_account.password);
}

bool FakeWebLogin::redeem(const QString &p_code, const QString &p_verifier)
{
    const auto found = m_challenges.constFind(p_code);
    // An empty stored challenge means the login sent none, and then any verifier passes. A wrong
    // verifier leaves the code open, so a later call with the right one still succeeds.
    if (found == m_challenges.constEnd() || (!found.value().isEmpty() && webLoginS256(p_verifier) != found.value()))
        return false;
    m_challenges.remove(p_code);
    return true;
}

FakeHttpServer::Reply FakeWebLogin::formPage(const QUrlQuery &p_login, const QString &p_message) const
{
    // An item the request lacks becomes an empty field. A login without "code_challenge" thus ends
    // as an empty challenge in `m_challenges`. After a failed sign-in `p_login` is the posted
    // form, whose fields have the same names, so nothing is lost on a retry.
    QString carried;
    for (const char *name : kWebLoginCarriedItems)
        carried += webLoginHidden(QString::fromLatin1(name), p_login.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded));
    const QString message = p_message.isEmpty() ? QString()
                                                : QStringLiteral("<p id=\"message\" style=\"color:#e06060\">%1</p>")
                                                      .arg(p_message.toHtmlEscaped());
    const QString page = QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1 sign in</title></head>"
        "<body style=\"background:#1b1b1b;color:#eeeeee;font-family:sans-serif;text-align:center;padding-top:40px\">"
        "<h2>Sign in to %1</h2>%2"
        "<form method=\"post\" action=\"%3\">%4"
        "<p><input name=\"username\" value=\"%5\" style=\"width:320px;font-size:18px\"></p>"
        "<p><input name=\"password\" type=\"password\" value=\"%6\" style=\"width:320px;font-size:18px\"></p>"
        "<p><button id=\"login\" type=\"submit\" style=\"width:200px;height:44px;font-size:18px\">Log in</button></p>"
        "</form><p style=\"color:#999999\">Test account: %5 / %6</p></body></html>")
                             .arg(m_serviceName.toHtmlEscaped(), message, m_authorizePath, carried,
                                  m_account.user.toHtmlEscaped(), m_account.password.toHtmlEscaped());
    return FakeHttpServer::Reply::bytes(page.toUtf8(), "text/html; charset=utf-8");
}

FakeHttpServer::Reply FakeWebLogin::signIn(const FakeHttpServer::Request &p_request)
{
    // A browser form sends blanks as "+".
    const QUrlQuery form(QString::fromUtf8(QByteArray(p_request.body).replace('+', ' ')));
    const QUrl redirect(form.queryItemValue("redirect_uri", QUrl::FullyDecoded));
    // Checked before the password, since without a usable callback there is nowhere to send the
    // browser. A missing address counts as invalid too.
    if (!redirect.isValid() || redirect.path() != m_callbackPath)
        return FakeHttpServer::Reply::bytes("<html><body><h2>Unknown redirect address</h2></body></html>",
                                            "text/html", 400);
    if (form.queryItemValue("username", QUrl::FullyDecoded) != m_account.user
        || form.queryItemValue("password", QUrl::FullyDecoded) != m_account.password)
        return formPage(form, QStringLiteral("Wrong user name or password."));
    // The counter keeps codes distinct: a service named "Demo" hands out "demo-code-1", then
    // "demo-code-2".
    const QString code = QStringLiteral("%1-code-%2").arg(m_serviceName.toLower()).arg(++m_issued);
    m_challenges.insert(code, form.queryItemValue("code_challenge", QUrl::FullyDecoded));
    QUrl target = redirect;
    // Starts from the query the callback address already has, so its own items survive next to the
    // two added here.
    QUrlQuery query(redirect);
    query.addQueryItem("code", QString::fromLatin1(QUrl::toPercentEncoding(code)));
    // QUrlQuery expects encoded text. Encoding first turns a state of "a+b&c" into "a%2Bb%26c",
    // which the client decodes back unchanged instead of reading a second item.
    query.addQueryItem("state", QString::fromLatin1(QUrl::toPercentEncoding(form.queryItemValue("state", QUrl::FullyDecoded))));
    target.setQuery(query);
    FakeHttpServer::Reply reply = FakeHttpServer::Reply::bytes("", "text/html", 302);
    reply.headers.append({"Location", target.toEncoded()});
    return reply;
}
