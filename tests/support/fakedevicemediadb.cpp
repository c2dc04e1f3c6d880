/*
 * Generates a database file, loads it into memory and serves the bytes over HTTP at one fixed
 * path. start() opens the port and publishes it to the application; the serving methods set or
 * replace the reply.
 */
#include "fakedevicemediadb.h"

#include "core/global.h"

#include <QFile>

FakeDeviceMediaDb::FakeDeviceMediaDb(QObject *parent)
    : QObject(parent)
{
}

bool FakeDeviceMediaDb::start(const QHostAddress &p_address, quint16 p_port)
{
    if (!m_server.listen(p_address, p_port))
        return false;
    // Set after listening succeeded, so a failed start leaves the application's port as it was.
    global.port_db = QString::number(m_server.port());
    return true;
}

qint64 FakeDeviceMediaDb::serveGenerated(int p_tracks)
{
    MediaDbSpec spec;
    spec.tracks = p_tracks;
    return serveGenerated(spec);
}

qint64 FakeDeviceMediaDb::serveGenerated(const MediaDbSpec &p_spec, QString *p_error)
{
    const QString file = m_dir.filePath(QStringLiteral("media_%1.db").arg(p_spec.tracks));
    // A failure here or in reading returns before serve(), so the earlier reply and servedBytes()
    // stay in place.
    if (!MediaDbGenerator::write(file, p_spec, p_error))
        return -1;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        if (p_error)
            *p_error = in.errorString();
        return -1;
    }
    m_bytes = in.readAll();
    serve(FakeHttpServer::Reply::bytes(m_bytes));
    return m_bytes.size();
}

void FakeDeviceMediaDb::serve(const FakeHttpServer::Reply &p_reply)
{
    // The reply is captured by value, so the caller's object may go away. Calling serve() directly
    // leaves servedBytes() unchanged.
    m_server.route(QByteArray("GET"), path(), [p_reply](const FakeHttpServer::Request &) { return p_reply; });
}
