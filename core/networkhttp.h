#pragma once
// The HTTP client: one object sends one request (to the device, the cloud
// service or a streaming service) and reports the answer once through
// response(id, reply object). The reply object carries "flagOk", true only
// for HTTP status 200; a JSON array body arrives under "array"; anything
// else that failed is {"flagOk": false}. No retry; every request is
// bounded by the time-out and byte cap of `global` (a request that passes
// either ends as a failure). Requests to the cloud and the services go
// through the thread's one network manager; plain-http requests to a
// device port (the chosen device's or a search probe's) go through the
// device's own socket client (NetworkPollHttp), so that one given up on
// (its time-out, or this object deleted) never reaches the device later;
// beyond six at once to one device they wait their turn there (one whose
// time-out passes while it waits fails as Busy, never sent). The
// receiver deletes the object after its reply (sender()->deleteLater());
// deleting it earlier drops the request.
#include "core/httpresult.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <type_traits>

class NetworkReplyReader;
class QNetworkRequest;

class NetworkHttp : public QObject {
    Q_OBJECT
public:
    enum HeaderOption {
        Tidal_X_Token = 0,
        Tidal_X_Session = 1,
        Tidal_X_Session_with_IF_None_Match = 2,
        Tidal_AccessToken = 3,
        Tidal_AccessToken_with_IF_None_Match = 4,
        Tidal_RefreshToken = 5,
        Tidal_ReqAccessToken = 6,
    };
    Q_ENUM(HeaderOption)

    enum HeaderOption_forQobuz {
        X_App_Id = 0,
        Qobuz_X_Session = 1,
        Qobuz_X_Session_with_IF_None_Match = 2,
    };
    Q_ENUM(HeaderOption_forQobuz)

    enum HeaderOption_forBugs {
        Request_AccessToken = 0,
        Bugs_AccessToken = 1,
        Bugs_RefreshToken = 2,
    };
    Q_ENUM(HeaderOption_forBugs)

    enum RequestMethod {
        Get = 0,
        Post = 1,
        Delete = 2,
    };
    Q_ENUM(RequestMethod)

    explicit NetworkHttp(QObject *parent = nullptr);

    // The reply object of a finished request: the JSON body with "flagOk"
    // added, an array body under "array", anything else {"flagOk": false};
    // *p_flagJson, where given, tells whether the body was a JSON object or
    // array. The one parse of every answer: bytes of no valid UTF-8 in it
    // (a tag the device passed on in Latin-1) are taken as U+FFFD, never a
    // refusal of the whole answer.
    static QJsonObject replyObject(bool p_flagOk, const QByteArray &p_body, bool *p_flagJson = nullptr);
    // How many answers replyObject has parsed so far, for a check that each
    // is parsed once.
    static quint64 answersParsed();
    // A JSON request body as the device and the services receive it.
    static QByteArray jsonBody(const QJsonObject &p_json);
    static constexpr const char *userAgent = "Lirk Desktop";
    static constexpr const char *jsonContentType = "application/json; charset=utf-8;";

    // The one way to make a request: a new object, child of p_context, whose
    // reply goes to p_context's slot (which may read sender()) and which
    // deletes itself after that reply. Call one request operation on it.
    template <class Receiver>
    static NetworkHttp *create(Receiver *p_context, void (Receiver::*p_slot)(int, QJsonObject))
    {
        auto *http = new NetworkHttp(p_context);
        connect(http, &NetworkHttp::response, p_context, p_slot);
        connect(http, &NetworkHttp::response, http, &QObject::deleteLater);
        return http;
    }
    // The same with a handler called while p_context lives. New code takes
    // the typed result: void(const HttpResult &); a handler of (int,
    // QJsonObject) still gets the plain reply object.
    template <class Handler>
    static NetworkHttp *create(QObject *p_context, Handler p_handler)
    {
        auto *http = new NetworkHttp(p_context);
        if constexpr (std::is_invocable_v<Handler, const HttpResult &>)
            connect(http, &NetworkHttp::signal_finished, p_context, p_handler);
        else
            connect(http, &NetworkHttp::response, p_context, p_handler);
        connect(http, &NetworkHttp::response, http, &QObject::deleteLater);
        return http;
    }
    // Calls p_then, while p_context lives, once every request p_owner holds
    // (its NetworkHttp children) is over: at once when it holds none (a
    // service's object that sent nothing, or p_owner null).
    static void whenRequestsOver(QObject *p_owner, QObject *p_context, std::function<void()> p_then);

    // JSON: POST of the object when flagPost, else GET of the URL as given.
    // flagAuth adds the member's Authorization, on cloud URLs only.
    void request(const int &p_id, QString url, QJsonObject json, bool flagPost, bool flagAuth);
    // Form: POST of the fully encoded query to the URL as given, or GET with
    // the query as the URL's query.
    void request(const int &p_id, QString url, QUrlQuery param, bool flagPost, bool flagAuth);
    void requestPut(const int &p_id, QString url, QJsonObject json, bool flagAuth);

    // Always POST: p_urlQuery becomes the URL's query, p_body the form body.
    void request_forTidal(const int &p_id, QString url, HeaderOption p_option, QUrlQuery p_urlQuery,
                          QUrlQuery p_body, bool flag);
    // Get: query on the URL; Post: query as the form body; Delete: URL alone.
    void request_forTidal(const int &p_id, QString url, HeaderOption p_option, QUrlQuery p_query,
                          RequestMethod p_method, bool flag, QJsonObject passData);
    void request_forQobuz(const int &p_id, QString url, HeaderOption_forQobuz p_option, QUrlQuery p_urlQuery,
                          QUrlQuery p_body, bool flag);
    void request_forQobuz(const int &p_id, QString url, HeaderOption_forQobuz p_option, QUrlQuery p_query,
                          RequestMethod p_method, bool flag, QJsonObject passData);
    // As TIDAL, except that Delete carries the query on the URL.
    void request_forBugs(const int &p_id, QString url, HeaderOption_forBugs p_option, QUrlQuery p_query,
                         RequestMethod p_method, bool flag, QJsonObject passData);

    // What the streaming-service requests stored for their receiver, which
    // reads it back from sender() while it handles the reply.
    bool getFlag() const { return flag; }
    QJsonObject getPassData() const { return passData; }
    // The HTTP status of the reply (0 when none arrived), for receivers that
    // tell a refusal (401, 403) from other failures.
    int getHttpStatus() const { return httpStatus; }
    // A form item of the next request that goes on the wire as p_wireValue
    // unencoded (the fixed "+"-joined TIDAL scope).
    void setFormLiteral(const QString &p_key, const QByteArray &p_wireValue) { formLiterals.insert(p_key, p_wireValue); }

    // When p_flagAuth, adds the member's Authorization to a request for a
    // cloud URL over https (or http to this machine), or for the chosen
    // device's member notice over the device's plain http; any other
    // request is left without it.
    static void addMemberAuthorization(QNetworkRequest &p_request, bool p_flagAuth = true);

    // The User-Agent text of Bugs requests comes from the Bugs section,
    // which registers its source here; none is sent until it has.
    using TextSource = QString (*)();
    static void setBugsClientInfoSource(TextSource p_source);

signals:
    void response(int p_id, QJsonObject json);
    // The same reply as a typed result, emitted just before response.
    void signal_finished(const HttpResult &p_result);

private slots:
    void slotReadyRead();
    void slotError(QNetworkReply::NetworkError p_error);
    void slotSslErrors(QList<QSslError> p_errors);
    void replyFinished(NetworkReplyReader *p_reader);

    void slotRequestHttp(QString url, QJsonObject param, bool flagPost, bool flagAuth);
    void slotRequestHttp(QString url, QUrlQuery param, bool flagPost, bool flagAuth);
    void slotRequestHttpPut(QString url, QJsonObject param, bool flagAuth);
    void slotRequestHttp_forTidal(QString url, NetworkHttp::HeaderOption p_option, QUrlQuery p_urlQuery,
                                  QUrlQuery p_body);
    void slotRequestHttp_forTidal(QString url, NetworkHttp::HeaderOption p_option, QUrlQuery p_query,
                                  NetworkHttp::RequestMethod p_method);
    void slotRequestHttp_forQobuz(QString url, NetworkHttp::HeaderOption_forQobuz p_option, QUrlQuery p_urlQuery,
                                  QUrlQuery p_body);
    void slotRequestHttp_forQobuz(QString url, NetworkHttp::HeaderOption_forQobuz p_option, QUrlQuery p_query,
                                  NetworkHttp::RequestMethod p_method);
    void slotRequestHttp_forBugs(QString url, NetworkHttp::HeaderOption_forBugs p_option, QUrlQuery p_query,
                                 NetworkHttp::RequestMethod p_method);
    void slotRequestHttp(QString url, QUrlQuery param, bool flagPost);
    void slotRequestHttp(QString url, QJsonObject param, bool flagPost);
    void slotRequestHttpPut(QString url, QJsonObject param);

private:
    void send(QNetworkRequest &p_request, const QByteArray &p_verb, const QByteArray &p_body);
    void sendToDevice(const QNetworkRequest &p_request, const QByteArray &p_verb, const QByteArray &p_body);
    // Reports the finished request from the state its transport left.
    void report(const QByteArray &p_verb, const QUrl &p_url, HttpResult::Failure p_failure,
                const QJsonObject &p_reply);
    void sendJson(const QString &p_url, const QByteArray &p_verb, const QJsonObject &p_json, bool p_flagAuth);
    void sendFormByMethod(QNetworkRequest &p_request, const QUrlQuery &p_query, RequestMethod p_method,
                          bool p_deleteWithQuery);
    void sendFormTwoQueries(QNetworkRequest &p_request, const QUrlQuery &p_urlQuery, const QUrlQuery &p_body);

    QNetworkReply *reply = nullptr;
    QByteArray buffer;
    int id = 1;
    bool flagOk = false;
    bool flagReadBody = false;
    // TIDAL requests read the body of a refusal too (its error-body rule).
    bool flagReadFailureBody = false;
    bool flagTidalFailure = false;
    int httpStatus = 0;
    QHash<QString, QByteArray> formLiterals;
    bool flag = false;
    QJsonObject passData;
};
