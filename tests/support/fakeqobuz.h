#pragma once
// A fake of the Qobuz web API on loopback, built on FakeHttpServer: the
// login ("/user/login", which accepts one e-mail and the MD5 digest of one
// password), the logout ("/logout") and the genre list ("/genre/list").
// start() points the Qobuz base of `global` at it.
#include "fakehttpserver.h"

#include <QColor>
#include <QObject>
#include <QString>

class FakeQobuz : public QObject {
    Q_OBJECT
public:
    explicit FakeQobuz(QObject *parent = nullptr);

    bool start();
    // The same on another address and port (the hand-run program).
    bool start(const QHostAddress &p_address, quint16 p_port);
    FakeHttpServer &server() { return m_server; }
    QString baseUrl() const;
    static QString path(const QString &p_path);

    // The one account the login accepts; its reply gives user p_userId
    // and token p_token.
    void setAccount(const QString &p_email, const QString &p_password, int p_userId, const QString &p_token);
    // Genres {id, name, slug} 1..p_count.
    void setGenres(int p_count);
    // "/logout" answers {} with p_status after p_delayMs (at first 200 at once).
    void setLogoutReply(int p_status, int p_delayMs = 0);

    // The address of a small PNG cover of p_color served under "/covers/"
    // (outside the API base, as the service's picture host is).
    QString coverUrl(const QString &p_name, const QColor &p_color);
    // Requests for covers so far.
    int coverRequests() const;

    QList<FakeHttpServer::Request> requests(const QString &p_path) const;
    bool waitFor(const QString &p_path, int p_count = 1, int p_timeoutMs = FakeHttpServer::waitMs);

private:
    FakeHttpServer m_server;
    QString m_email;
    QString m_digest;
    int m_userId = 0;
    QString m_token;
};
