#pragma once
// The web login of a streaming service as a person meets it, on a fake's
// own server: an OAuth authorize page with a sign-in form (its fields
// already hold the one account, so a click on "Log in" is enough), which
// sends the browser on to the callback address the request named, with a
// new code and the request's "state"; the callback page of the maker's web
// host, whose text is the code (or the error) as JSON; and the check of a
// code the token endpoint makes: issued here, not used before, and, where
// the login sent a PKCE challenge, matched by the verifier.
#include "fakehttpserver.h"

#include <QHash>
#include <QString>

#include <memory>

class FakeWebLogin {
public:
    struct Account {
        QString user;
        QString password;
    };

    // The account of every fake service's login: "demo@lirk.test" / "lirk-demo".
    static Account demoAccount();

    // p_authorizePath: the form (GET) and its sign-in (POST);
    // p_callbackPath: the only path a callback address may have.
    FakeWebLogin(const QString &p_serviceName, const QString &p_authorizePath, const QString &p_callbackPath,
                 const Account &p_account);

    // The routes keep p_login alive: they stay valid after the caller's copy is gone.
    static void install(FakeHttpServer &p_server, const std::shared_ptr<FakeWebLogin> &p_login);

    // True once for each code the form handed out; p_verifier must match
    // the login's challenge when it sent one.
    bool redeem(const QString &p_code, const QString &p_verifier = QString());
    const Account &account() const { return m_account; }
    // The script a test runs in the form page: types p_account and clicks "Log in".
    static QString signInScript(const Account &p_account);

private:
    FakeHttpServer::Reply formPage(const QUrlQuery &p_login, const QString &p_message) const;
    FakeHttpServer::Reply signIn(const FakeHttpServer::Request &p_request);

    QString m_serviceName;
    QString m_authorizePath;
    QString m_callbackPath;
    Account m_account;
    int m_issued = 0;
    QHash<QString, QString> m_challenges; // open codes and their PKCE challenge
};
