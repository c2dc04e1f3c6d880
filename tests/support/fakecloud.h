#pragma once
// A fake of the maker's cloud service on loopback, built on FakeHttpServer.
// start() points the four cloud bases of `global` at it: the release bases
// under "/legacy/v3" and "/legacy/mod", the beta bases under "/beta/...".
// Every request is recorded by the server.
//
// Growing it: routes of other areas go into files of their own (for example
// fakecloudplaylist.h/.cpp) as free functions that take a FakeCloud&, read
// and write state(), and install their answers with route(). Keys of the
// state belong to the file that writes them.
#include "fakehttpserver.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

class FakeCloud : public QObject {
    Q_OBJECT
public:
    enum Base { LegacyV3, LegacyV3Beta, LegacyMod, LegacyModBeta };

    explicit FakeCloud(QObject *parent = nullptr);

    // Listens on 127.0.0.1 (any free port) and points `global` at itself.
    bool start();
    // Listens on p_address:p_port without touching `global` (the hand-run
    // program, whose application reads the bases from its settings).
    bool listen(const QHostAddress &p_address, quint16 p_port);
    // Writes the four base addresses into `global` (again).
    void pointGlobal() const;

    FakeHttpServer &server() { return m_server; }
    QJsonObject &state() { return m_state; }

    // The server path of p_path ("/playlist/star") below a base.
    static QString path(Base p_base, const QString &p_path);
    // The full base address, as `global` holds it.
    QString baseUrl(Base p_base) const;

    // The cloud's refusal: 401 {"message": "unauthorized"}.
    static FakeHttpServer::Reply refused();
    // p_answer for requests that carry "Bearer <p_token>", refused() for others.
    static FakeHttpServer::Handler bearerOnly(const QString &p_token, FakeHttpServer::Handler p_answer);

    void route(Base p_base, const QString &p_path, FakeHttpServer::Handler p_handler);
    void route(Base p_base, const QString &p_path, const FakeHttpServer::Reply &p_reply);
    QList<FakeHttpServer::Request> requests(Base p_base, const QString &p_path) const;
    FakeHttpServer::Request last(Base p_base, const QString &p_path) const;
    bool waitFor(Base p_base, const QString &p_path, int p_count = 1, int p_timeoutMs = FakeHttpServer::waitMs);

private:
    FakeHttpServer m_server;
    QJsonObject m_state;
};
