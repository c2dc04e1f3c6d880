#pragma once
// A fake of the iTunes Search API on loopback, built on FakeHttpServer.
// start() points `global.api_itunesSearch` at "<server>/search". A request
// answers {"resultCount", "results"} with the channels whose
// "collectionName" or "artistName" holds the term (any case); the raw query
// of every request is kept by the server (Request::rawQuery).
#include "fakehttpserver.h"

#include <QJsonArray>
#include <QObject>

class FakeItunes : public QObject {
    Q_OBJECT
public:
    explicit FakeItunes(QObject *parent = nullptr);

    bool start();
    bool listen(const QHostAddress &p_address, quint16 p_port);
    void pointGlobal() const;
    QString baseUrl() const;
    static QString path() { return QStringLiteral("/search"); }

    FakeHttpServer &server() { return m_server; }
    // What a search may find.
    void setChannels(const QJsonArray &p_channels) { m_channels = p_channels; }
    // Answers every search with p_reply instead (failures, delays, odd bodies).
    void setReply(const FakeHttpServer::Reply &p_reply);

    QList<FakeHttpServer::Request> requests() const { return m_server.requests(path()); }
    FakeHttpServer::Request last() const { return m_server.last(path()); }
    // The "term" value of the last request, fully decoded.
    QString lastTerm() const;
    bool waitFor(int p_count = 1, int p_timeoutMs = FakeHttpServer::waitMs) { return m_server.waitFor(path(), p_count, p_timeoutMs); }

private:
    FakeHttpServer::Reply search(const FakeHttpServer::Request &p_request) const;

    FakeHttpServer m_server;
    QJsonArray m_channels;
};
