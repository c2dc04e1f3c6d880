#pragma once
// A fake of the maker's REST catalogue (radio and podcast) on loopback,
// built on FakeHttpServer. Its base is "<server>/rest"; every request is an
// "IF_..." name below it ("<base>/IF_LIRKPODCAST_007"), and the server
// records each one.
//
// Replies are the catalogue's form: {"status": {"resultCd": ...}, "data": ...}
// with "resultCd" spelled as the test likes ("SUCCESS", "success", "Success")
// or a failing code ("FAIL", "E1001"); transport failures (HTTP status,
// delays, dropped connections) come from FakeHttpServer::Reply.
//
// Growing it: each area's routes go into a file of its own (for example
// fakerestpodcast.h/.cpp) as free functions that take a FakeRest&, read and
// write state(), and install their answers with route(). Keys of the state
// belong to the file that writes them.
#include "fakehttpserver.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

class FakeRest : public QObject {
    Q_OBJECT
public:
    explicit FakeRest(QObject *parent = nullptr);

    // Listens on 127.0.0.1 (any free port) and points `global.api_rest` at itself.
    bool start();
    // Listens on p_address:p_port without touching `global` (the hand-run program).
    bool listen(const QHostAddress &p_address, quint16 p_port);
    // Writes the base address into `global.api_rest` (again).
    void pointGlobal() const;

    FakeHttpServer &server() { return m_server; }
    QJsonObject &state() { return m_state; }

    // "http://127.0.0.1:PORT/rest", as `global` holds it.
    QString baseUrl() const;
    // The server path of an interface name: "/rest/IF_LIRKPODCAST_001".
    static QString path(const QString &p_name);

    // The catalogue's reply body with p_data under "data".
    static QJsonObject body(const QJsonValue &p_data, const QString &p_resultCd = QStringLiteral("SUCCESS"));
    // HTTP 200 with body(p_data, p_resultCd).
    static FakeHttpServer::Reply answer(const QJsonValue &p_data,
                                        const QString &p_resultCd = QStringLiteral("SUCCESS"));
    // HTTP 200 whose "resultCd" is a failing code, with an empty "data" array.
    static FakeHttpServer::Reply failing(const QString &p_resultCd = QStringLiteral("FAIL"));
    // p_reply held back p_ms milliseconds.
    static FakeHttpServer::Reply delayed(FakeHttpServer::Reply p_reply, int p_ms);

    void route(const QString &p_name, FakeHttpServer::Handler p_handler);
    void route(const QString &p_name, const FakeHttpServer::Reply &p_reply);

    QList<FakeHttpServer::Request> requests(const QString &p_name) const;
    int count(const QString &p_name) const;
    FakeHttpServer::Request last(const QString &p_name) const;
    bool waitFor(const QString &p_name, int p_count = 1, int p_timeoutMs = FakeHttpServer::waitMs);

private:
    FakeHttpServer m_server;
    QJsonObject m_state;
};
