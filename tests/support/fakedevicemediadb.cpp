#include "fakedevicemediadb.h"

#include "core/global.h"
#include "mediadbgenerator.h"

#include <QFile>

FakeDeviceMediaDb::FakeDeviceMediaDb(QObject *parent)
    : QObject(parent)
{
}

bool FakeDeviceMediaDb::start(const QHostAddress &p_address)
{
    if (!m_server.listen(p_address, 0))
        return false;
    global.port_db = QString::number(m_server.port());
    return true;
}

qint64 FakeDeviceMediaDb::serveGenerated(int p_tracks)
{
    const QString file = m_dir.filePath(QStringLiteral("media_%1.db").arg(p_tracks));
    MediaDbSpec spec;
    spec.tracks = p_tracks;
    if (!MediaDbGenerator::write(file, spec))
        return -1;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return -1;
    m_bytes = in.readAll();
    serve(FakeHttpServer::Reply::bytes(m_bytes));
    return m_bytes.size();
}

void FakeDeviceMediaDb::serve(const FakeHttpServer::Reply &p_reply)
{
    m_server.route(QByteArray("GET"), path(), [p_reply](const FakeHttpServer::Request &) { return p_reply; });
}
