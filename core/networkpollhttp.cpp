#include "core/networkpollhttp.h"

#include "core/global.h"
#include "core/lirklog.h"
#include "core/networkhttp.h"
#include "core/urlutil.h"

#include <QMetaMethod>
#include <QPointer>
#include <QTcpSocket>
#include <QTimerEvent>

#include <limits>
#include <string_view>

namespace {

// Status line and headers of a device reply are short.
const int kMaxHeadBytes = 16 * 1024;

using View = std::string_view;

View trimmed(View p_text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!p_text.empty() && blank(p_text.front()))
        p_text.remove_prefix(1);
    while (!p_text.empty() && blank(p_text.back()))
        p_text.remove_suffix(1);
    return p_text;
}

// p_lower is given in lower case.
bool sameName(View p_text, View p_lower)
{
    return p_text.size() == p_lower.size() && qstrnicmp(p_text.data(), p_lower.data(), uint(p_lower.size())) == 0;
}

bool containsNoCase(View p_text, View p_lower)
{
    for (size_t at = 0; at + p_lower.size() <= p_text.size(); ++at) {
        if (sameName(p_text.substr(at, p_lower.size()), p_lower))
            return true;
    }
    return false;
}

// Digits only; -1 for anything else, and a length past any cap for one
// too long to hold.
qint64 decimal(View p_text)
{
    if (p_text.empty())
        return -1;
    if (p_text.size() > 15)
        return std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const char c : p_text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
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
        // Compared before any sum: a hostile size would overflow one. One
        // past the cap can never come, so it fails now, not at the time-out.
        if (size > global.http_maxReplyBytes)
            return Chunks::Malformed;
        if (size > p_raw.size() - dataStart - 2)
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
    dropRequest();
    ++requestSerial;
    id = p_id;
    url = p_url;
    received.clear();
    body.clear();
    headEnd = -1;
    httpStatus = 0;
    contentLength = -1;
    flagChunked = false;
    flagDone = false;
    if (url.scheme() != QLatin1String("http") || url.host().isEmpty()) {
        // Answered later, as every request is.
        timer_timeout.start(0, this);
        return;
    }
    requestBytes = p_request;
    // A socket whose signal may still run beneath this call would hold
    // back the new connection's signals until it returns: it is set aside
    // for a new one, and goes once its report is over. Any other is used
    // again, so a nested event loop (the wake-up notice's) that polls tick
    // after tick keeps only the sockets beneath it.
    if (socket && socketsUnderWay.contains(socket)) {
        socket->disconnect(this);
        socket = nullptr;
    }
    if (!socket)
        makeSocket();
    timer_timeout.start(timeoutMs, this);
    socket->connectToHost(url.host(), quint16(url.port(80)));
}

void NetworkPollHttp::makeSocket()
{
    socket = new QTcpSocket(this);
    connect(socket, &QTcpSocket::connected, this, &NetworkPollHttp::slot_connected);
    connect(socket, &QTcpSocket::readyRead, this, &NetworkPollHttp::slot_readyRead);
    connect(socket, &QTcpSocket::disconnected, this, &NetworkPollHttp::slot_disconnected);
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError p_error) {
        // The peer closing ends a reply that runs to the close.
        if (p_error != QAbstractSocket::RemoteHostClosedError)
            slot_failed();
    });
}

void NetworkPollHttp::dropRequest()
{
    flagDone = true;
    timer_timeout.stop();
    if (socket)
        socket->abort();
}

void NetworkPollHttp::slot_connected()
{
    if (flagDone)
        return;
    socket->write(requestBytes);
    requestBytes.clear();
}

void NetworkPollHttp::slot_readyRead()
{
    if (flagDone)
        return;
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
    // A fault found here is reported at once, and its answer may post the
    // next request: that one is not this close's to end.
    const quint64 serial = requestSerial;
    const bool flagComplete = (headEnd >= 0 || readHead()) && readBody(true);
    if (!flagDone && serial == requestSerial)
        finish(flagComplete && httpStatus == 200);
}

void NetworkPollHttp::slot_failed()
{
    if (!flagDone)
        finish(false);
}

bool NetworkPollHttp::readHead()
{
    // The head is read in place, in one pass over its lines.
    const View all(received.constData(), size_t(received.size()));
    const size_t end = all.find("\r\n\r\n");
    if (end == View::npos) {
        if (received.size() > kMaxHeadBytes)
            slot_failed();
        return false;
    }
    const View head = all.substr(0, end);
    const size_t statusEnd = qMin(head.find("\r\n"), head.size());
    const View status = head.substr(0, statusEnd);
    const size_t codeStart = status.find(' ');
    if (status.substr(0, 7) != "HTTP/1." || codeStart == View::npos || codeStart + 1 >= status.size()) {
        slot_failed();
        return false;
    }
    const View code = status.substr(codeStart + 1, status.find(' ', codeStart + 1) - codeStart - 1);
    httpStatus = int(qBound<qint64>(0, decimal(code), 999));
    bool flagLengthSeen = false;
    bool flagEncodingSeen = false;
    for (size_t start = statusEnd + 2; start < head.size();) {
        const View line = head.substr(start, head.find('\n', start) - start);
        start += line.size() + 1;
        const size_t colon = line.find(':');
        if (colon == View::npos || colon == 0)
            continue;
        const View name = trimmed(line.substr(0, colon));
        const View value = trimmed(line.substr(colon + 1));
        if (!flagLengthSeen && sameName(name, "content-length")) {
            flagLengthSeen = true;
            contentLength = decimal(value);
        } else if (!flagEncodingSeen && sameName(name, "transfer-encoding")) {
            flagEncodingSeen = true;
            flagChunked = containsNoCase(value, "chunked");
        }
    }
    if (contentLength > global.http_maxReplyBytes) {
        slot_failed();
        return false;
    }
    headEnd = int(end) + 4;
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
    dropRequest();
    qCDebug(LirkLog::httpPoll).noquote() << "POST" << UrlUtil::forLog(url) << httpStatus;
    // A failed request reports no body, as the other client does.
    const QByteArray replied = p_flagOk ? body : QByteArray();
    const QPointer<NetworkPollHttp> self(this);
    QTcpSocket *const underWay = socket;
    socketsUnderWay.append(underWay);
    emit replyBody(id, p_flagOk, replied);
    if (self && isSignalConnected(QMetaMethod::fromSignal(&NetworkPollHttp::response)))
        emit response(id, NetworkHttp::replyObject(p_flagOk, replied));
    if (!self)
        return;
    socketsUnderWay.removeLast();
    // Posted from this depth, the deletion waits until the signal beneath
    // has returned.
    if (underWay && underWay != socket && !socketsUnderWay.contains(underWay))
        underWay->deleteLater();
}
