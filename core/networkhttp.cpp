#include "core/networkhttp.h"

#include "core/cloudapi.h"
#include "core/deviceapi.h"
#include "core/devicecommandgate.h"
#include "core/global.h"
#include "core/lirklog.h"
#include "core/networkaccess.h"
#include "core/networkpollhttp.h"
#include "core/networkreplyreader.h"
#include "core/urlutil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QStringList>
#include <QHostAddress>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <cstring>
#include <memory>

namespace {

const QByteArray kTypeForm = "application/x-www-form-urlencoded; charset=utf-8;";

// TIDAL answers some refusals with an error body whose "subStatus" is one
// of its own codes (never an HTTP status); that body is handed on although
// the request failed.
bool isTidalFailureWithBody(const QJsonObject &p_reply)
{
    switch (p_reply.value(QLatin1String("subStatus")).toInt()) {
    case 6001:
    case 11001:
    case 11002:
    case 11003:
    case 11101:
        return true;
    default:
        return false;
    }
}

QNetworkRequest makeRequest(const QUrl &p_url, const QByteArray &p_contentType, bool p_withUserAgent)
{
    QNetworkRequest request(p_url);
    if (p_withUserAgent)
        request.setRawHeader("User-Agent", NetworkHttp::userAgent);
    request.setHeader(QNetworkRequest::ContentTypeHeader, p_contentType);
    return request;
}

void addTidalHeaders(QNetworkRequest &p_request, NetworkHttp::HeaderOption p_option)
{
    switch (p_option) {
    case NetworkHttp::Tidal_X_Token:
        p_request.setRawHeader("X-Tidal-Token", global.tidal_token.toUtf8());
        break;
    case NetworkHttp::Tidal_X_Session:
    case NetworkHttp::Tidal_X_Session_with_IF_None_Match:
        p_request.setRawHeader("X-Tidal-SessionId", global.user_forTidal.getSessionId().toUtf8());
        break;
    case NetworkHttp::Tidal_AccessToken:
    case NetworkHttp::Tidal_AccessToken_with_IF_None_Match:
        p_request.setRawHeader("Authorization", "Bearer " + global.user_forTidal.accessToken.toUtf8());
        break;
    case NetworkHttp::Tidal_RefreshToken:
    case NetworkHttp::Tidal_ReqAccessToken:
        break;
    }
    if (p_option == NetworkHttp::Tidal_X_Session_with_IF_None_Match
        || p_option == NetworkHttp::Tidal_AccessToken_with_IF_None_Match)
        p_request.setRawHeader("If-None-Match", "*");
}

void addQobuzHeaders(QNetworkRequest &p_request, NetworkHttp::HeaderOption_forQobuz p_option)
{
    if (p_option == NetworkHttp::X_App_Id || p_option == NetworkHttp::Qobuz_X_Session)
        p_request.setRawHeader("X-App-Id", global.qobuz_appId.toUtf8());
    if (p_option == NetworkHttp::Qobuz_X_Session || p_option == NetworkHttp::Qobuz_X_Session_with_IF_None_Match)
        p_request.setRawHeader("X-User-Auth-Token", global.user_forQobuz.getUserAuthToken().toUtf8());
    if (p_option == NetworkHttp::Qobuz_X_Session_with_IF_None_Match)
        p_request.setRawHeader("If-None-Match", "*");
}

// Until the Bugs section registers its own, the text is made here from the
// same facts, so core needs nothing of that section.
QString defaultBugsClientInfo()
{
    const QStringList fields{global.bugs_clientInfo.kind,     global.bugs_clientInfo.name,
                             global.bugs_clientInfo.version,  global.device.getDeviceLirkToken(),
                             global.device.getDeviceVersion(), QStringLiteral("PC"),
                             QStringLiteral("COMPANY")};
    return fields.join(QLatin1Char('|'));
}

NetworkHttp::TextSource bugsClientInfoSource = &defaultBugsClientInfo;

void addBugsHeaders(QNetworkRequest &p_request, NetworkHttp::HeaderOption_forBugs p_option)
{
    if (p_option != NetworkHttp::Bugs_AccessToken)
        return;
    p_request.setRawHeader("Authorization", "Bearer " + global.user_forBugs.accessToken.toUtf8());
    p_request.setRawHeader("User-Agent", bugsClientInfoSource().toUtf8());
}

// The port of a plain-http URL as the device routing reads it: one
// reading for the time-out and the route, so the two always agree.
QString httpPort(const QUrl &p_url)
{
    return QString::number(p_url.port(80));
}

bool isPlainHttp(const QUrl &p_url)
{
    return p_url.scheme() == QLatin1String("http") && !p_url.host().isEmpty();
}

// Device control answers within a few seconds; the services may take longer.
int timeoutFor(const QUrl &p_url)
{
    const bool flagDevice = isPlainHttp(p_url) && httpPort(p_url) == global.port;
    return flagDevice ? global.http_timeoutMs_device : global.http_timeoutMs;
}

// Plain http to a device port (control or media database), of the chosen
// device or of a search's probe: sent on a socket of our own, so that a
// request given up on is dropped, never delivered later.
bool isDeviceRequest(const QUrl &p_url)
{
    if (!isPlainHttp(p_url))
        return false;
    const QString port = httpPort(p_url);
    return port == global.port || port == global.port_db;
}

bool isLoopbackHost(const QUrl &p_url)
{
    if (p_url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(p_url.host());
    return !address.isNull() && address.isLoopback();
}

// The member's token travels encrypted; plain http only to this machine.
bool isSafeForMemberToken(const QUrl &p_url)
{
    return p_url.scheme() == QLatin1String("https") || (p_url.scheme() == QLatin1String("http") && isLoopbackHost(p_url));
}

const char *operationName(QNetworkAccessManager::Operation p_operation)
{
    switch (p_operation) {
    case QNetworkAccessManager::GetOperation:
        return "GET";
    case QNetworkAccessManager::PostOperation:
        return "POST";
    case QNetworkAccessManager::PutOperation:
        return "PUT";
    case QNetworkAccessManager::DeleteOperation:
        return "DELETE";
    default:
        return "OTHER";
    }
}

HttpResult::Failure failureOf(const QNetworkReply *p_reply, bool p_flagOk, int p_status, bool p_flagJson)
{
    if (NetworkAccess::exceededBounds(p_reply))
        return NetworkAccess::exceededSize(p_reply) ? HttpResult::Failure::TooLarge : HttpResult::Failure::TimedOut;
    if (p_status == 0)
        return HttpResult::Failure::Network;
    if (p_status != 200)
        return HttpResult::Failure::Status;
    if (!p_flagJson)
        return HttpResult::Failure::NotJson;
    return p_flagOk ? HttpResult::Failure::None : HttpResult::Failure::Network;
}

// The length of the valid UTF-8 sequence that begins at p_at, as the JSON
// parser takes it (no overlong form, no surrogate, nothing past U+10FFFF,
// none cut short by p_end); 0 where none begins.
int sequenceAt(const uchar *p_at, const uchar *p_end)
{
    const uchar lead = *p_at;
    if (lead < 0x80)
        return 1;
    int length = 0;
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    }
    if (length == 0 || p_end - p_at < length || p_at[1] < low || p_at[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if ((p_at[i] & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// Whether the eight bytes at p_at are all ASCII: a valid answer is mostly
// such runs, and costs little beside its parse.
bool isAsciiRun(const uchar *p_at, const uchar *p_end)
{
    if (p_end - p_at < 8)
        return false;
    quint64 eight = 0;
    memcpy(&eight, p_at, sizeof eight);
    return (eight & 0x8080808080808080ULL) == 0;
}

bool isValidUtf8(const QByteArray &p_bytes)
{
    const auto *at = reinterpret_cast<const uchar *>(p_bytes.constData());
    const uchar *const end = at + p_bytes.size();
    while (at < end) {
        const int length = isAsciiRun(at, end) ? 8 : sequenceAt(at, end);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// p_bytes with each byte that begins no valid sequence replaced by U+FFFD,
// as QString::fromUtf8 takes it, without a copy in UTF-16.
QByteArray withReplacements(const QByteArray &p_bytes)
{
    const auto *const begin = reinterpret_cast<const uchar *>(p_bytes.constData());
    const uchar *const end = begin + p_bytes.size();
    QByteArray out;
    out.reserve(p_bytes.size() + 64);
    const uchar *run = begin;
    for (const uchar *at = begin; at < end;) {
        const int length = sequenceAt(at, end);
        if (length > 0) {
            at += length;
            continue;
        }
        out.append(reinterpret_cast<const char *>(run), int(at - run));
        out.append("\xEF\xBF\xBD");
        run = ++at;
    }
    out.append(reinterpret_cast<const char *>(run), int(end - run));
    return out;
}

quint64 answersParsedSoFar = 0;

// The one parse of an answer. A device passes its files' tags on as they
// are: a title in Latin-1 or EUC-KR is no valid UTF-8, which the parser
// would refuse whole. Only such an answer is made over, each byte of no
// valid UTF-8 taken as U+FFFD and the rest as it came.
QJsonDocument parseAnswer(const QByteArray &p_body)
{
    ++answersParsedSoFar;
    return QJsonDocument::fromJson(isValidUtf8(p_body) ? p_body : withReplacements(p_body));
}

QJsonObject failedReply()
{
    return QJsonObject{{QStringLiteral("flagOk"), false}};
}

} // namespace

NetworkHttp::NetworkHttp(QObject *parent)
    : QObject(parent)
{
}

QJsonObject NetworkHttp::replyObject(bool p_flagOk, const QByteArray &p_body, bool *p_flagJson)
{
    QJsonDocument doc = parseAnswer(p_body);
    if (p_flagJson)
        *p_flagJson = doc.isObject() || doc.isArray();
    if (doc.isObject()) {
        // The document let go first: the object is then the parse's only
        // holder, and the key goes in without a copy of the whole reply.
        QJsonObject obj = doc.object();
        doc = QJsonDocument();
        obj.insert(QStringLiteral("flagOk"), p_flagOk);
        return obj;
    }
    if (doc.isArray())
        return QJsonObject{{QStringLiteral("array"), doc.array()}, {QStringLiteral("flagOk"), p_flagOk}};
    return failedReply();
}

void NetworkHttp::whenRequestsOver(QObject *p_owner, QObject *p_context, std::function<void()> p_then)
{
    const QList<NetworkHttp *> requests = p_owner ? p_owner->findChildren<NetworkHttp *>() : QList<NetworkHttp *>();
    if (requests.isEmpty()) {
        p_then();
        return;
    }
    auto left = std::make_shared<int>(requests.size());
    for (NetworkHttp *http : requests)
        connect(http, &QObject::destroyed, p_context, [left, p_then] {
            if (--*left == 0)
                p_then();
        });
}

quint64 NetworkHttp::answersParsed()
{
    return answersParsedSoFar;
}

QByteArray NetworkHttp::jsonBody(const QJsonObject &p_json)
{
    return QJsonDocument(p_json).toJson(QJsonDocument::Indented);
}

// ---- request operations -------------------------------------------------

void NetworkHttp::request(const int &p_id, QString url, QJsonObject json, bool flagPost, bool flagAuth)
{
    id = p_id;
    slotRequestHttp(url, json, flagPost, flagAuth);
}

void NetworkHttp::request(const int &p_id, QString url, QUrlQuery param, bool flagPost, bool flagAuth)
{
    id = p_id;
    slotRequestHttp(url, param, flagPost, flagAuth);
}

void NetworkHttp::requestPut(const int &p_id, QString url, QJsonObject json, bool flagAuth)
{
    id = p_id;
    slotRequestHttpPut(url, json, flagAuth);
}

void NetworkHttp::request_forTidal(const int &p_id, QString url, HeaderOption p_option, QUrlQuery p_urlQuery,
                                   QUrlQuery p_body, bool flag)
{
    id = p_id;
    this->flag = flag;
    slotRequestHttp_forTidal(url, p_option, p_urlQuery, p_body);
}

void NetworkHttp::request_forTidal(const int &p_id, QString url, HeaderOption p_option, QUrlQuery p_query,
                                   RequestMethod p_method, bool flag, QJsonObject passData)
{
    id = p_id;
    this->flag = flag;
    this->passData = passData;
    slotRequestHttp_forTidal(url, p_option, p_query, p_method);
}

void NetworkHttp::request_forQobuz(const int &p_id, QString url, HeaderOption_forQobuz p_option,
                                   QUrlQuery p_urlQuery, QUrlQuery p_body, bool flag)
{
    id = p_id;
    this->flag = flag;
    slotRequestHttp_forQobuz(url, p_option, p_urlQuery, p_body);
}

void NetworkHttp::request_forQobuz(const int &p_id, QString url, HeaderOption_forQobuz p_option, QUrlQuery p_query,
                                   RequestMethod p_method, bool flag, QJsonObject passData)
{
    id = p_id;
    this->flag = flag;
    this->passData = passData;
    slotRequestHttp_forQobuz(url, p_option, p_query, p_method);
}

void NetworkHttp::request_forBugs(const int &p_id, QString url, HeaderOption_forBugs p_option, QUrlQuery p_query,
                                  RequestMethod p_method, bool flag, QJsonObject passData)
{
    id = p_id;
    this->flag = flag;
    this->passData = passData;
    slotRequestHttp_forBugs(url, p_option, p_query, p_method);
}

// ---- request slots ------------------------------------------------------

void NetworkHttp::slotRequestHttp(QString url, QJsonObject param, bool flagPost, bool flagAuth)
{
    if (flagPost)
        sendJson(url, "POST", param, flagAuth);
    else
        sendJson(url, "GET", QJsonObject(), flagAuth);
}

void NetworkHttp::slotRequestHttp(QString url, QUrlQuery param, bool flagPost, bool flagAuth)
{
    if (flagPost) {
        QNetworkRequest request = makeRequest(QUrl(url), kTypeForm, true);
        addMemberAuthorization(request, flagAuth);
        send(request, "POST", UrlUtil::encodeQuery(param));
    } else {
        QNetworkRequest request = makeRequest(UrlUtil::withQuery(QUrl(url), param), kTypeForm, true);
        addMemberAuthorization(request, flagAuth);
        send(request, "GET", QByteArray());
    }
}

void NetworkHttp::slotRequestHttpPut(QString url, QJsonObject param, bool flagAuth)
{
    sendJson(url, "PUT", param, flagAuth);
}

void NetworkHttp::slotRequestHttp_forTidal(QString url, NetworkHttp::HeaderOption p_option, QUrlQuery p_urlQuery,
                                           QUrlQuery p_body)
{
    QNetworkRequest request = makeRequest(QUrl(url), kTypeForm, true);
    addTidalHeaders(request, p_option);
    flagReadFailureBody = true;
    sendFormTwoQueries(request, p_urlQuery, p_body);
}

void NetworkHttp::slotRequestHttp_forTidal(QString url, NetworkHttp::HeaderOption p_option, QUrlQuery p_query,
                                           NetworkHttp::RequestMethod p_method)
{
    QNetworkRequest request = makeRequest(QUrl(url), kTypeForm, true);
    addTidalHeaders(request, p_option);
    flagReadFailureBody = true;
    sendFormByMethod(request, p_query, p_method, false);
}

void NetworkHttp::slotRequestHttp_forQobuz(QString url, NetworkHttp::HeaderOption_forQobuz p_option,
                                           QUrlQuery p_urlQuery, QUrlQuery p_body)
{
    QNetworkRequest request = makeRequest(QUrl(url), kTypeForm, true);
    addQobuzHeaders(request, p_option);
    sendFormTwoQueries(request, p_urlQuery, p_body);
}

void NetworkHttp::slotRequestHttp_forQobuz(QString url, NetworkHttp::HeaderOption_forQobuz p_option,
                                           QUrlQuery p_query, NetworkHttp::RequestMethod p_method)
{
    QNetworkRequest request = makeRequest(QUrl(url), kTypeForm, true);
    addQobuzHeaders(request, p_option);
    sendFormByMethod(request, p_query, p_method, false);
}

void NetworkHttp::slotRequestHttp_forBugs(QString url, NetworkHttp::HeaderOption_forBugs p_option,
                                          QUrlQuery p_query, NetworkHttp::RequestMethod p_method)
{
    QNetworkRequest request = makeRequest(QUrl(url), kTypeForm, false);
    addBugsHeaders(request, p_option);
    sendFormByMethod(request, p_query, p_method, true);
}

void NetworkHttp::slotRequestHttp(QString url, QUrlQuery param, bool flagPost)
{
    slotRequestHttp(url, param, flagPost, false);
}

void NetworkHttp::slotRequestHttp(QString url, QJsonObject param, bool flagPost)
{
    slotRequestHttp(url, param, flagPost, false);
}

void NetworkHttp::slotRequestHttpPut(QString url, QJsonObject param)
{
    slotRequestHttpPut(url, param, false);
}

// ---- sending ------------------------------------------------------------

void NetworkHttp::sendJson(const QString &p_url, const QByteArray &p_verb, const QJsonObject &p_json, bool p_flagAuth)
{
    QNetworkRequest request = makeRequest(QUrl(p_url), NetworkHttp::jsonContentType, true);
    addMemberAuthorization(request, p_flagAuth);
    QByteArray body;
    if (p_verb != "GET") {
        body = jsonBody(p_json);
        request.setHeader(QNetworkRequest::ContentLengthHeader, QByteArray::number(body.size()));
    }
    send(request, p_verb, body);
}

void NetworkHttp::sendFormByMethod(QNetworkRequest &p_request, const QUrlQuery &p_query, RequestMethod p_method,
                                   bool p_deleteWithQuery)
{
    switch (p_method) {
    case Get:
        p_request.setUrl(UrlUtil::withQuery(p_request.url(), p_query));
        send(p_request, "GET", QByteArray());
        break;
    case Post:
        send(p_request, "POST", UrlUtil::encodeQuery(p_query, formLiterals));
        break;
    case Delete:
        if (p_deleteWithQuery)
            p_request.setUrl(UrlUtil::withQuery(p_request.url(), p_query));
        send(p_request, "DELETE", QByteArray());
        break;
    }
}

void NetworkHttp::sendFormTwoQueries(QNetworkRequest &p_request, const QUrlQuery &p_urlQuery,
                                     const QUrlQuery &p_body)
{
    p_request.setUrl(UrlUtil::withQuery(p_request.url(), p_urlQuery));
    send(p_request, "POST", UrlUtil::encodeQuery(p_body));
}

void NetworkHttp::setBugsClientInfoSource(TextSource p_source)
{
    bugsClientInfoSource = p_source ? p_source : &defaultBugsClientInfo;
}

void NetworkHttp::addMemberAuthorization(QNetworkRequest &p_request, bool p_flagAuth)
{
    if (!p_flagAuth)
        return;
    // The member's token goes to the cloud service, never in clear over the
    // network, and to one device address: the member notice of the device
    // the user chose. That device speaks plain http on the LAN, and the
    // notice's body hands it the same key anyway. Never to any other host.
    const QUrl url = p_request.url();
    const bool flagCloud = CloudApi::isCloudUrl(url) && isSafeForMemberToken(url);
    if (!flagCloud && !DeviceApi::isMemberNoticeUrl(url)) {
        qCWarning(LirkLog::http).noquote() << "member authorisation withheld from"
                                  << url.host() + QLatin1Char(':') + QString::number(url.port(url.scheme() == QLatin1String("https") ? 443 : 80));
        return;
    }
    p_request.setRawHeader("Authorization",
                           (global.user.getTokenType() + QLatin1Char(' ') + global.user.getAccessToken()).toUtf8());
}

void NetworkHttp::send(QNetworkRequest &p_request, const QByteArray &p_verb, const QByteArray &p_body)
{
    if (DeviceCommandGate::isWithheld(p_request.url())) {
        // Failed at once, from the event loop, as any reply comes.
        const QUrl url = p_request.url();
        QTimer::singleShot(0, this,
                           [this, p_verb, url] { report(p_verb, url, HttpResult::Failure::Withheld, failedReply()); });
        // Told here, whatever sent it: not every page tells of a failed command.
        DeviceCommandGate::getInstance()->noteWithheld();
        return;
    }
    if (isDeviceRequest(p_request.url())) {
        sendToDevice(p_request, p_verb, p_body);
        return;
    }
    QNetworkAccessManager *manager = NetworkAccess::manager();
    if (p_verb == "GET")
        reply = manager->get(p_request);
    else if (p_verb == "POST")
        reply = manager->post(p_request, p_body);
    else if (p_verb == "PUT")
        reply = manager->put(p_request, p_body);
    else
        reply = manager->deleteResource(p_request);
    QNetworkReply *sent = reply;
    buffer.clear();
    // The body is kept as it comes, never past the cap; whether it is used
    // is known at the end. The reader goes with this object, and a request
    // dropped by its owner ends with it: its connection closes.
    const NetworkReplyReader::Bounds bounds{timeoutFor(p_request.url()), global.http_maxReplyBytes};
    const auto keep = [this](const QByteArray &p_piece) {
        buffer += p_piece;
        return true;
    };
    auto *reader = new NetworkReplyReader(sent, bounds, keep, this);
    connect(reader, &NetworkReplyReader::signal_finished, this, [this, reader] { replyFinished(reader); });
    connect(sent, &QNetworkReply::readyRead, this, &NetworkHttp::slotReadyRead);
    connect(sent, &QNetworkReply::errorOccurred, this, &NetworkHttp::slotError);
    connect(sent, &QNetworkReply::sslErrors, this, &NetworkHttp::slotSslErrors);
}

void NetworkHttp::sendToDevice(const QNetworkRequest &p_request, const QByteArray &p_verb, const QByteArray &p_body)
{
    const QUrl url = p_request.url();
    NetworkPollHttp::Headers headers;
    const QList<QByteArray> names = p_request.rawHeaderList();
    for (const QByteArray &name : names) {
        if (qstricmp(name.constData(), "Content-Length") != 0)
            headers.append({name, p_request.rawHeader(name)});
    }
    // One request per object; the client goes with it, and with it any
    // connection it still holds or attempts.
    auto *client = new NetworkPollHttp(this);
    client->setLogged(false);
    const int timeoutMs = timeoutFor(url);
    client->setTimeoutMs(timeoutMs, timeoutMs);
    connect(client, &NetworkPollHttp::replyBody, this,
            [this, client, p_verb, url](int, bool p_flagOk, const QByteArray &p_replied) {
                flagOk = p_flagOk;
                httpStatus = client->status();
                bool flagJson = false;
                const QJsonObject answer = replyObject(flagOk, p_replied, &flagJson);
                HttpResult::Failure failure = client->failure();
                if (failure == HttpResult::Failure::None && !flagJson)
                    failure = HttpResult::Failure::NotJson;
                report(p_verb, url, failure, answer);
            });
    client->post(id, url, NetworkPollHttp::request(p_verb, url, headers, p_body));
}

// ---- reply --------------------------------------------------------------

void NetworkHttp::slotReadyRead()
{
    auto *current = qobject_cast<QNetworkReply *>(sender());
    if (!current)
        current = reply;
    if (!current)
        return;
    const int status = current->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 200) {
        flagOk = true;
        flagReadBody = true;
    } else if (flagReadFailureBody) {
        flagReadBody = true;
        flagTidalFailure = true;
    }
}

void NetworkHttp::slotError(QNetworkReply::NetworkError)
{
    flagOk = false;
}

// No SSL error is ignored: a certificate problem fails the request.
void NetworkHttp::slotSslErrors(QList<QSslError>)
{
    flagOk = false;
}

void NetworkHttp::replyFinished(NetworkReplyReader *p_reader)
{
    QNetworkReply *reply = p_reader->reply();
    if (p_reader->hasFailed())
        flagOk = false;
    if (!flagReadBody)
        buffer.clear();
    bool flagJson = false;
    QJsonObject answer = replyObject(flagOk, buffer, &flagJson);
    buffer.clear();
    if (flagTidalFailure && !flagOk && !isTidalFailureWithBody(answer))
        answer = failedReply();
    httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const HttpResult::Failure failure = failureOf(reply, flagOk, httpStatus, flagJson);
    const QByteArray verb = operationName(reply->operation());
    const QUrl url = reply->url();
    reply->close();
    p_reader->deleteLater();
    if (this->reply == reply)
        this->reply = nullptr;
    report(verb, url, failure, answer);
}

void NetworkHttp::report(const QByteArray &p_verb, const QUrl &p_url, HttpResult::Failure p_failure,
                         const QJsonObject &p_reply)
{
    // Never the body, the query or a header: they may carry tokens.
    qCDebug(LirkLog::http).noquote() << p_verb << UrlUtil::forLog(p_url) << httpStatus;

    HttpResult result;
    result.id = id;
    result.ok = flagOk;
    result.status = httpStatus;
    result.json = p_reply;
    result.failure = p_failure;
    // A reply that is no JSON is a failure, whatever its status said.
    if (result.failure == HttpResult::Failure::NotJson)
        result.ok = false;

    const QPointer<NetworkHttp> self(this);
    emit signal_finished(result);
    if (self)
        emit response(id, p_reply);
}
