#pragma once
// The fake device's media database port: GET "/media.provider.get" answers
// a generated device-like database, or whatever reply a test sets. start()
// points `global.port_db` at it.
#include "fakehttpserver.h"

#include <QTemporaryDir>

class FakeDeviceMediaDb : public QObject {
    Q_OBJECT
public:
    explicit FakeDeviceMediaDb(QObject *parent = nullptr);
    bool start(const QHostAddress &p_address = QHostAddress::LocalHost);
    FakeHttpServer &server() { return m_server; }
    // Serves a freshly generated database of p_tracks tracks; its size in bytes.
    qint64 serveGenerated(int p_tracks = 40);
    QByteArray servedBytes() const { return m_bytes; }
    void serve(const FakeHttpServer::Reply &p_reply);
    int count() const { return m_server.count(path()); }
    static QString path() { return QStringLiteral("/media.provider.get"); }

private:
    FakeHttpServer m_server;
    QTemporaryDir m_dir;
    QByteArray m_bytes;
};
