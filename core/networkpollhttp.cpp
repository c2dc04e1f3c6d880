#include "core/networkpollhttp.h"

#include "core/global.h"
#include "core/lirklog.h"
#include "core/networkhttp.h"
#include "core/urlutil.h"

#include <QMetaMethod>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QTimerEvent>

namespace {

// Status line and headers of a device reply are short.
const int kMaxHeadBytes = 16 * 1024;

// The value of header p_name (lower case) in p_head, found in one pass
// over its lines without copying them.
QByteArray headerValue(const QByteArray &p_head, const char *p_name)
{
    const int nameLength = int(qstrlen(p_name));
    const char *data = p_head.constData();
    const int size = p_head.size();
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    for (int start = 0; start < size;) {
        int end = p_head.indexOf('\n', start);
        if (end < 0)
            end = size;
        const int colon = p_head.indexOf(':', start);
        if (colon > start && colon < end) {
            int nameStart = start;
            int nameEnd = colon;
            while (nameStart < nameEnd && blank(data[nameStart]))
                ++nameStart;
            while (nameEnd > nameStart && blank(data[nameEnd - 1]))
                --nameEnd;
            if (nameEnd - nameStart == nameLength && qstrnicmp(data + nameStart, p_name, uint(nameLength)) == 0)
                return p_head.mid(colon + 1, end - colon - 1).trimmed();
        }
        start = end + 1;
    }
    return QByteArray();
}

enum class Chunks { Partial, Complete, Malformed };

// Decodes a chunked body as far as it has arrived.
Chunks decodeChunked(const QByteArray &p_raw, QByteArray &p_out)
{
    p_out.clear();
    int pos = 0;
    for (;;) {
        const int lineEnd = p_raw.indexOf("\r\n", pos);
        if (lineEnd < 0)
            return Chunks::Partial;
        bool ok = false;
        const QByteArray sizeText = p_raw.mid(pos, lineEnd - pos).split(';').first().trimmed();
        const qint64 size = sizeText.toLongLong(&ok, 16);
        if (!ok || size < 0)
            return Chunks::Malformed;
        const qint64 dataStart = lineEnd + 2;
        if (size == 0)
            return Chunks::Complete;
        if (dataStart + size + 2 > p_raw.size())
            return Chunks::Partial;
        p_out.append(p_raw.constData() + dataStart, int(size));
        pos = int(dataStart + size + 2);
    }
}

} // namespace

NetworkPollHttp::NetworkPollHttp(QObject *parent)
    : QObject(parent)
    , timeoutMs(global.http_timeoutMs_device)
{
}

void NetworkPollHttp::setTimeoutMs(int p_ms)
{
    timeoutMs = qMin(p_ms, global.http_timeoutMs_device);
}

void NetworkPollHttp::timerEvent(QTimerEvent *p_event)
{
    if (p_event->timerId() == timer_timeout.timerId())
        slot_failed();
    else
        QObject::timerEvent(p_event);
}

QByteArray NetworkPollHttp::request(const QUrl &p_url, const QJsonObject &p_json)
{
    const QByteArray body = NetworkHttp::jsonBody(p_json);
    QByteArray target = p_url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    QUrl authority;
    authority.setHost(p_url.host());
    authority.setPort(p_url.port(80));
    return "POST " + target + " HTTP/1.1\r\nHost: " + authority.authority(QUrl::FullyEncoded).toUtf8()
        + "\r\nUser-Agent: " + NetworkHttp::userAgent + "\r\nContent-Type: " + NetworkHttp::jsonContentType
        + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

void NetworkPollHttp::post(int p_id, const QUrl &p_url, const QJsonObject &p_json)
{
    post(p_id, p_url, request(p_url, p_json));
}

void NetworkPollHttp::post(int p_id, const QUrl &p_url, const QByteArray &p_request)
{
    id = p_id;
    url = p_url;
    if (url.scheme() != QLatin1String("http") || url.host().isEmpty()) {
        // Answered later, as every request is.
        QTimer::singleShot(0, this, &NetworkPollHttp::slot_failed);
        return;
    }
    requestBytes = p_request;

    socket = new QTcpSocket(this);
    connect(socket, &QTcpSocket::connected, this, &NetworkPollHttp::slot_connected);
    connect(socket, &QTcpSocket::readyRead, this, &NetworkPollHttp::slot_readyRead);
    connect(socket, &QTcpSocket::disconnected, this, &NetworkPollHttp::slot_disconnected);
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError p_error) {
        // The peer closing ends a reply that runs to the close.
        if (p_error != QAbstractSocket::RemoteHostClosedError)
            slot_failed();
    });
    timer_timeout.start(timeoutMs, this);
    socket->connectToHost(url.host(), quint16(url.port(80)));
}

void NetworkPollHttp::slot_connected()
{
    socket->write(requestBytes);
    requestBytes.clear();
}

void NetworkPollHttp::slot_readyRead()
{
    // Read straight into the reply, bounded before it is read.
    const qint64 available = socket->bytesAvailable();
    if (received.size() + available > global.http_maxReplyBytes + kMaxHeadBytes) {
        slot_failed();
        return;
    }
    const int before = received.size();
    received.resize(before + int(available));
    received.resize(before + int(qMax<qint64>(0, socket->read(received.data() + before, available))));
    if (headEnd < 0 && !readHead())
        return;
    // A refusal's body is never handed on: no need to wait for it.
    if (!flagDone && httpStatus != 200) {
        finish(false);
        return;
    }
    if (!flagDone && readBody(false))
        finish(httpStatus == 200);
}

void NetworkPollHttp::slot_disconnected()
{
    if (flagDone)
        return;
    if (socket->bytesAvailable() > 0)
        received += socket->readAll();
    const bool flagComplete = (headEnd >= 0 || readHead()) && readBody(true);
    if (!flagDone)
        finish(flagComplete && httpStatus == 200);
}

void NetworkPollHttp::slot_failed()
{
    if (!flagDone)
        finish(false);
}

bool NetworkPollHttp::readHead()
{
    const int end = received.indexOf("\r\n\r\n");
    if (end < 0) {
        if (received.size() > kMaxHeadBytes)
            slot_failed();
        return false;
    }
    // The head is read in place, the status line without splitting it.
    const QByteArray head = QByteArray::fromRawData(received.constData(), end);
    int statusEnd = head.indexOf("\r\n");
    if (statusEnd < 0)
        statusEnd = end;
    const int codeStart = head.indexOf(' ') + 1;
    int codeEnd = codeStart > 0 ? head.indexOf(' ', codeStart) : -1;
    if (codeEnd < 0 || codeEnd > statusEnd)
        codeEnd = statusEnd;
    if (!head.startsWith("HTTP/1.") || codeStart <= 0 || codeStart >= statusEnd) {
        slot_failed();
        return false;
    }
    httpStatus = QByteArray::fromRawData(received.constData() + codeStart, codeEnd - codeStart).toInt();
    flagChunked = headerValue(head, "transfer-encoding").toLower().contains("chunked");
    bool ok = false;
    const qint64 length = headerValue(head, "content-length").toLongLong(&ok);
    contentLength = ok && length >= 0 ? length : -1;
    if (contentLength > global.http_maxReplyBytes) {
        slot_failed();
        return false;
    }
    headEnd = end + 4;
    return true;
}

bool NetworkPollHttp::readBody(bool p_flagClosed)
{
    // Nothing is copied or decoded before it can be complete: a long reply
    // arrives in many pieces.
    const int rawSize = received.size() - headEnd;
    if (flagChunked) {
        if (!p_flagClosed && !received.endsWith("\r\n\r\n"))
            return false;
        const Chunks state = decodeChunked(received.mid(headEnd), body);
        if (state == Chunks::Malformed)
            slot_failed();
        return state == Chunks::Complete;
    }
    if (contentLength >= 0) {
        if (rawSize < contentLength)
            return false;
        body = received.mid(headEnd, int(contentLength));
        return true;
    }
    // Neither length nor chunks: the body runs to the close.
    if (!p_flagClosed)
        return false;
    body = received.mid(headEnd);
    return true;
}

void NetworkPollHttp::finish(bool p_flagOk)
{
    flagDone = true;
    timer_timeout.stop();
    if (socket) {
        socket->disconnect(this);
        socket->abort();
    }
    qCDebug(LirkLog::httpPoll).noquote() << "POST" << UrlUtil::forLog(url) << httpStatus;
    // A failed request reports no body, as the other client does.
    const QByteArray replied = p_flagOk ? body : QByteArray();
    const QPointer<NetworkPollHttp> self(this);
    emit replyBody(id, p_flagOk, replied);
    if (self && isSignalConnected(QMetaMethod::fromSignal(&NetworkPollHttp::response)))
        emit response(id, NetworkHttp::replyObject(p_flagOk, replied));
}
