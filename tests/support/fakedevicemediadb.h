#pragma once
// The fake device's media database port: GET "/media.provider.get" answers
// a generated device-like database, or whatever reply a test sets. start()
// points `global.port_db` at it.
#include "fakehttpserver.h"
#include "mediadbgenerator.h"

#include <QTemporaryDir>

class FakeDeviceMediaDb : public QObject {
    Q_OBJECT
public:
    explicit FakeDeviceMediaDb(QObject *parent = nullptr);
    // p_port 0: any free one.
    bool start(const QHostAddress &p_address = QHostAddress::LocalHost, quint16 p_port = 0);
    FakeHttpServer &server() { return m_server; }
    // Serves a freshly generated database of p_tracks tracks; its size in
    // bytes, -1 (and the reason in p_error) when it could not be made.
    qint64 serveGenerated(int p_tracks = 40);
    qint64 serveGenerated(const MediaDbSpec &p_spec, QString *p_error = nullptr);
    QByteArray servedBytes() const { return m_bytes; }
    void serve(const FakeHttpServer::Reply &p_reply);
    int count() const { return m_server.count(path()); }
    static QString path() { return QStringLiteral("/media.provider.get"); }

private:
    FakeHttpServer m_server;
    QTemporaryDir m_dir;
    QByteArray m_bytes;
};
