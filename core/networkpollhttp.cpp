#include "core/networkpollhttp.h"

#include "core/deviceconnections.h"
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

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <sys/socket.h>
#endif

namespace {

// Status line and headers of a device reply are short, and so is a chunk's
// size line. The bytes bound all the heads of an answer together, interim
// ones included; a device sends a few of those at most.
const int kMaxHeadBytes = 16 * 1024;
const int kMaxHeadLines = 100;
const int kMaxInterimHeads = 8;
const int kMaxChunkLineBytes = 1024;
// The most the socket holds unread, and so what one read takes at most:
// a host that floods tiny chunks holds the loop a few ms per turn, not
// for all its kernel buffer at once.
const qint64 kReadStepBytes = 256 * 1024;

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

// The transfer codings of one Transfer-Encoding line, onto those of the
// lines before it: false once one is a coding this client cannot undo,
// which is any but a single chunked, applied last. p_flagChunked tells
// whether the list so far ends in it.
bool addCodings(View p_value, bool &p_flagChunked)
{
    while (!p_value.empty()) {
        const size_t comma = p_value.find(',');
        const View coding = trimmed(p_value.substr(0, comma));
        p_value.remove_prefix(comma == View::npos ? p_value.size() : comma + 1);
        // An empty element of the list is no coding.
        if (coding.empty())
            continue;
        if (p_flagChunked || !sameName(coding, "chunked"))
            return false;
        p_flagChunked = true;
    }
    return true;
}

int digitOf(char p_c, int p_base)
{
    int digit = 99;
    if (p_c >= '0' && p_c <= '9')
        digit = p_c - '0';
    else if (p_c >= 'a' && p_c <= 'f')
        digit = p_c - 'a' + 10;
    else if (p_c >= 'A' && p_c <= 'F')
        digit = p_c - 'A' + 10;
    return digit < p_base ? digit : -1;
}

// Digits of p_base only (no sign, blank or prefix); -1 for anything else,
// and a number past any cap for one too long to hold.
qint64 number(View p_text, int p_base)
{
    if (p_text.empty())
        return -1;
    if (p_text.size() > 15)
        return std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const char c : p_text) {
        const int digit = digitOf(c, p_base);
        if (digit < 0)
            return -1;
        value = value * p_base + digit;
    }
    return value;
}

// The line that begins at p_from, up to its LF (a CR before it is no part
// of it); false while its LF has not come. p_next is where the next begins.
bool lineAt(View p_all, size_t p_from, View &p_line, size_t &p_next)
{
    const size_t end = p_all.find('\n', p_from);
    if (end == View::npos)
        return false;
    p_line = p_all.substr(p_from, end - p_from);
    if (!p_line.empty() && p_line.back() == '\r')
        p_line.remove_suffix(1);
    p_next = end + 1;
    return true;
}

// Walks the lines of a head from p_from on, counting them onto p_lines:
// where the head ends, past its blank line, once it has come; else npos,
// p_from left where the first line not yet whole begins.
size_t headEndFrom(View p_all, size_t &p_from, int &p_lines)
{
    View line;
    for (size_t next = 0; lineAt(p_all, p_from, line, next);) {
        p_from = next;
        if (line.empty())
            return next;
        ++p_lines;
    }
    return View::npos;
}

size_t headEndAt(View p_all, size_t p_from)
{
    int lines = 0;
    return headEndFrom(p_all, p_from, lines);
}

// The code of a status line "HTTP/1.x NNN", a reason after it or not; -1
// for any other line, or a code below 100.
int statusCode(View p_line)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (p_line.size() < 12 || p_line.substr(0, 7) != "HTTP/1." || !digit(p_line[7]) || p_line[8] != ' '
        || (p_line.size() > 12 && p_line[12] != ' '))
        return -1;
    const qint64 code = number(p_line.substr(9, 3), 10);
    return code >= 100 ? int(code) : -1;
}

// Statuses that carry no body, whatever the head says.
bool hasNoBody(int p_status)
{
    return p_status == 204 || p_status == 304;
}

enum class Chunks { Partial, Complete, Malformed, TooLarge };

// Decodes the chunks of p_raw from p_pos on as far as they have arrived,
// onto p_out, and moves p_pos past each whole chunk. Each size line is
// judged as soon as it is in, whatever follows it, and is bounded however
// its bytes arrive. The answer is whole only once the blank line that ends
// the trailer has come.
Chunks decodeChunks(const QByteArray &p_raw, int &p_pos, QByteArray &p_out)
{
    const View all(p_raw.constData(), size_t(p_raw.size()));
    for (;;) {
        View line;
        size_t dataStart = 0;
        if (!lineAt(all, size_t(p_pos), line, dataStart))
            return all.size() - size_t(p_pos) > size_t(kMaxChunkLineBytes) + 1 ? Chunks::Malformed : Chunks::Partial;
        if (line.size() > size_t(kMaxChunkLineBytes))
            return Chunks::Malformed;
        const qint64 size = number(trimmed(line.substr(0, line.find(';'))), 16);
        if (size < 0)
            return Chunks::Malformed;
        if (size == 0) {
            const size_t end = headEndAt(all, dataStart);
            if (end != View::npos)
                return Chunks::Complete;
            return all.size() - dataStart > size_t(kMaxHeadBytes) ? Chunks::Malformed : Chunks::Partial;
        }
        // Compared before any sum: a hostile size would overflow one. More
        // than the cap leaves room for can never come, so it fails now.
        if (size > global.http_maxReplyBytes - p_out.size())
            return Chunks::TooLarge;
        if (size > qint64(all.size() - dataStart) - 2)
            return Chunks::Partial;
        if (all.substr(dataStart + size_t(size), 2) != "\r\n")
            return Chunks::Malformed;
        p_out.append(p_raw.constData() + dataStart, int(size));
        p_pos = int(dataStart + size_t(size) + 2);
    }
}

// Closed from now on without the orderly end: what the kernel still
// queues of the request is dropped, never delivered when the link returns.
void closeAbortively(QTcpSocket *p_socket)
{
    const qintptr fd = p_socket->socketDescriptor();
    if (fd == -1)
        return;
    linger hard{};
    hard.l_onoff = 1;
    hard.l_linger = 0;
#ifdef Q_OS_WIN
    setsockopt(SOCKET(fd), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char *>(&hard), sizeof hard);
#else
    setsockopt(int(fd), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
#endif
}

} // namespace

NetworkPollHttp::NetworkPollHttp(QObject *parent)
    : QObject(parent)
    , timeoutMs(global.http_timeoutMs_device)
{
}

void NetworkPollHttp::setTimeoutMs(int p_ms)
{
    setTimeoutMs(p_ms, global.http_timeoutMs_device);
}

void NetworkPollHttp::setTimeoutMs(int p_ms, int p_limitMs)
{
    timeoutMs = qMin(p_ms, p_limitMs);
}

void NetworkPollHttp::timerEvent(QTimerEvent *p_event)
{
    if (p_event->timerId() == timer_timeout.timerId())
        fail(timedOutAs());
    else
        QObject::timerEvent(p_event);
}

HttpResult::Failure NetworkPollHttp::timedOutAs() const
{
    if (url.scheme() != QLatin1String("http") || url.host().isEmpty())
        return HttpResult::Failure::Network;
    // Never sent: the device's connections stayed taken all that time.
    return flagTurnCome ? HttpResult::Failure::TimedOut : HttpResult::Failure::Busy;
}

QByteArray NetworkPollHttp::request(const QUrl &p_url, const QJsonObject &p_json)
{
    return request("POST", p_url,
                   {{"User-Agent", NetworkHttp::userAgent}, {"Content-Type", NetworkHttp::jsonContentType}},
                   NetworkHttp::jsonBody(p_json));
}

QByteArray NetworkPollHttp::request(const QByteArray &p_verb, const QUrl &p_url, const Headers &p_headers,
                                    const QByteArray &p_body)
{
    QByteArray target = p_url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    QUrl authority;
    authority.setHost(p_url.host());
    authority.setPort(p_url.port(80));
    QByteArray bytes = p_verb + ' ' + target + " HTTP/1.1\r\nHost: " + authority.authority(QUrl::FullyEncoded).toUtf8();
    for (const auto &header : p_headers)
        bytes += "\r\n" + header.first + ": " + header.second;
    if (!p_body.isEmpty() || p_verb == "POST" || p_verb == "PUT")
        bytes += "\r\nContent-Length: " + QByteArray::number(p_body.size());
    return bytes + "\r\nConnection: close\r\n\r\n" + p_body;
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
    headFrom = 0;
    headScan = 0;
    headLines = 0;
    interimHeads = 0;
    chunkPos = 0;
    httpStatus = 0;
    failureKind = HttpResult::Failure::Network;
    contentLength = -1;
    flagChunked = false;
    flagDone = false;
    flagTurnCome = false;
    if (url.scheme() != QLatin1String("http") || url.host().isEmpty()) {
        // Answered later, as every request is.
        timer_timeout.start(0, this);
        return;
    }
    requestBytes = p_request;
    verb = p_request.left(qMax(0, p_request.indexOf(' ')));
    // A socket whose signal may still run beneath this call would hold
    // back the new connection's signals until it returns: it is set aside
    // for a new one, and goes once its report is over. Any other is used
    // again, so a nested event loop (the wake-up notice's) that polls tick
    // after tick keeps only the sockets beneath it.
    if (socket && socketsUnderWay.contains(socket)) {
        socket->disconnect(this);
        socket = nullptr;
    }
    // Bounds the wait for a turn; the request's own time runs from its connect.
    timer_timeout.start(timeoutMs, Qt::PreciseTimer, this);
    const quint64 serial = requestSerial;
    const auto place = flagPoll ? DeviceConnections::Place::Poll : DeviceConnections::Place::Command;
    DeviceConnections::forThisThread().ask(
        this, deviceOf(url),
        [this, serial] {
            if (!flagDone && serial == requestSerial)
                connectNow();
        },
        place);
}

QString NetworkPollHttp::deviceOf(const QUrl &p_url)
{
    return p_url.host() + QLatin1Char(':') + QString::number(p_url.port(80));
}

void NetworkPollHttp::makeSocket()
{
    socket = new QTcpSocket(this);
    socket->setReadBufferSize(kReadStepBytes);
    connect(socket, &QTcpSocket::connected, this, &NetworkPollHttp::slot_connected);
    connect(socket, &QTcpSocket::readyRead, this, &NetworkPollHttp::slot_readyRead);
    connect(socket, &QTcpSocket::disconnected, this, &NetworkPollHttp::slot_disconnected);
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError p_error) {
        // The peer closing ends a reply that runs to the close.
        if (p_error != QAbstractSocket::RemoteHostClosedError)
            slot_failed();
    });
}

NetworkPollHttp::~NetworkPollHttp()
{
    // Its sockets go with it; the abort ends an attempt under way at once.
    dropRequest();
    // Deleted from within an answer (its owner closed on it): a socket
    // whose signal is still under way beneath goes once that has returned.
    for (QTcpSocket *underWay : qAsConst(socketsUnderWay)) {
        if (!underWay || underWay->parent() != this)
            continue;
        underWay->disconnect(this);
        underWay->setParent(nullptr);
        underWay->deleteLater();
    }
}

void NetworkPollHttp::dropRequest()
{
    const bool flagGivenUp = !flagDone;
    flagDone = true;
    timer_timeout.stop();
    if (socket) {
        if (flagGivenUp)
            closeAbortively(socket);
        socket->abort();
    }
    DeviceConnections::forThisThread().release(this);
}

void NetworkPollHttp::endAnswered()
{
    flagDone = true;
    timer_timeout.stop();
    // What came past the answer is read, so the close goes out as an
    // orderly end, not as a reset for unread bytes.
    if (socket) {
        socket->readAll();
        socket->disconnectFromHost();
    }
    DeviceConnections::forThisThread().release(this);
}

void NetworkPollHttp::connectNow()
{
    flagTurnCome = true;
    timer_timeout.start(timeoutMs, Qt::PreciseTimer, this);
    if (!socket)
        makeSocket();
    socket->connectToHost(url.host(), quint16(url.port(80)));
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
        fail(HttpResult::Failure::TooLarge);
        return;
    }
    const int before = received.size();
    received.resize(before + int(available));
    received.resize(before + int(qMax<qint64>(0, socket->read(received.data() + before, available))));
    if (headEnd < 0 && !readHead())
        return;
    // A refusal's body is read too, though never handed on: the answer is
    // taken whole before the connection ends in order.
    if (!flagDone && readBody(false))
        finishAnswered();
}

void NetworkPollHttp::slot_disconnected()
{
    if (flagDone)
        return;
    if (socket->bytesAvailable() > 0)
        received += socket->readAll();
    // A fault found here is reported at once, and its answer may post the
    // next request, which is not this close's to end, or delete this.
    const quint64 serial = requestSerial;
    const QPointer<NetworkPollHttp> self(this);
    const bool flagComplete = (headEnd >= 0 || readHead()) && readBody(true);
    if (self && !flagDone && serial == requestSerial) {
        if (!flagComplete)
            finish(HttpResult::Failure::Network);
        else
            finishAnswered();
    }
}

void NetworkPollHttp::slot_failed()
{
    fail(HttpResult::Failure::Network);
}

void NetworkPollHttp::fail(HttpResult::Failure p_why)
{
    if (!flagDone)
        finish(p_why);
}

bool NetworkPollHttp::readHead()
{
    // Walked in place by position: a line is read once, however its bytes
    // arrive, and an interim head (100 Continue, say) is passed over for
    // the answer after it, never copied out.
    const View all(received.constData(), size_t(received.size()));
    for (;;) {
        size_t scan = size_t(headScan);
        const size_t end = headEndFrom(all, scan, headLines);
        headScan = int(scan);
        if (headLines > kMaxHeadLines || (end == View::npos ? all.size() : end) > size_t(kMaxHeadBytes)) {
            slot_failed();
            return false;
        }
        if (end == View::npos)
            return false;
        if (!readHeadLines(all.substr(size_t(headFrom), end - size_t(headFrom))))
            return false;
        if (httpStatus >= 200) {
            headEnd = int(end);
            break;
        }
        // No protocol but HTTP was asked for, and a host that sends only
        // interim heads sends no answer.
        if (httpStatus == 101 || ++interimHeads > kMaxInterimHeads) {
            slot_failed();
            return false;
        }
        headFrom = headScan = int(end);
        headLines = 0;
        httpStatus = 0;
    }
    if (contentLength > global.http_maxReplyBytes) {
        fail(HttpResult::Failure::TooLarge);
        return false;
    }
    if (hasNoBody(httpStatus)) {
        contentLength = 0;
        flagChunked = false;
    }
    chunkPos = headEnd;
    return true;
}

bool NetworkPollHttp::readHeadLines(View p_head)
{
    View status;
    size_t start = 0;
    lineAt(p_head, 0, status, start);
    const int code = statusCode(status);
    if (code < 0) {
        slot_failed();
        return false;
    }
    httpStatus = code;
    contentLength = -1;
    flagChunked = false;
    bool flagLengthSeen = false;
    for (View line; lineAt(p_head, start, line, start) && !line.empty();) {
        // A folded line would continue the header before it; none of ours
        // folds, so one is taken for a misframed answer, never as a header.
        if (line.front() == ' ' || line.front() == '\t') {
            slot_failed();
            return false;
        }
        const size_t colon = line.find(':');
        if (colon == View::npos || colon == 0)
            continue;
        const View name = trimmed(line.substr(0, colon));
        const View value = trimmed(line.substr(colon + 1));
        if (sameName(name, "content-length")) {
            const qint64 length = number(value, 10);
            // A length that is no count ("-5", "7, 7"), or two that differ, frame nothing.
            if (length < 0 || (flagLengthSeen && length != contentLength)) {
                slot_failed();
                return false;
            }
            flagLengthSeen = true;
            contentLength = length;
        } else if (sameName(name, "transfer-encoding") && !addCodings(value, flagChunked)) {
            // A body in a coding it cannot undo (gzip, say) is no JSON to
            // hand on, and one after chunked is framed by nothing known.
            slot_failed();
            return false;
        }
    }
    return true;
}

bool NetworkPollHttp::readBody(bool p_flagClosed)
{
    // A long reply arrives in many pieces: a body of known length is copied
    // once it is all in, chunks are taken one by one as each is whole.
    const int rawSize = received.size() - headEnd;
    if (flagChunked) {
        const Chunks state = decodeChunks(received, chunkPos, body);
        if (state == Chunks::Malformed || state == Chunks::TooLarge)
            fail(state == Chunks::TooLarge ? HttpResult::Failure::TooLarge : HttpResult::Failure::Network);
        return state == Chunks::Complete;
    }
    if (contentLength >= 0) {
        if (rawSize < contentLength)
            return false;
        body = received.mid(headEnd, int(contentLength));
        return true;
    }
    // Neither length nor chunks: the body runs to the close, and fails
    // the moment it passes the cap.
    if (rawSize > global.http_maxReplyBytes) {
        fail(HttpResult::Failure::TooLarge);
        return false;
    }
    if (!p_flagClosed)
        return false;
    body = received.mid(headEnd);
    return true;
}

void NetworkPollHttp::finishAnswered()
{
    endAnswered();
    report(httpStatus == 200 ? HttpResult::Failure::None : HttpResult::Failure::Status);
}

void NetworkPollHttp::finish(HttpResult::Failure p_failure)
{
    dropRequest();
    report(p_failure);
}

void NetworkPollHttp::report(HttpResult::Failure p_failure)
{
    failureKind = p_failure;
    const bool flagOk = p_failure == HttpResult::Failure::None;
    if (flagLogged)
        qCDebug(LirkLog::httpPoll).noquote() << verb << UrlUtil::forLog(url) << httpStatus;
    // A failed request reports no body, as the other client does.
    const QByteArray replied = flagOk ? body : QByteArray();
    const QPointer<NetworkPollHttp> self(this);
    QTcpSocket *const underWay = socket;
    socketsUnderWay.append(underWay);
    emit replyBody(id, flagOk, replied);
    if (self && isSignalConnected(QMetaMethod::fromSignal(&NetworkPollHttp::response)))
        emit response(id, NetworkHttp::replyObject(flagOk, replied));
    if (!self)
        return;
    socketsUnderWay.removeLast();
    // Posted from this depth, the deletion waits until the signal beneath
    // has returned.
    if (underWay && underWay != socket && !socketsUnderWay.contains(underWay))
        underWay->deleteLater();
}
