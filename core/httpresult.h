#pragma once
// What one finished request brought, as the handler form of
// NetworkHttp::create receives it: whether it succeeded, the HTTP status,
// why it failed, and the reply object (the JSON body with "flagOk", an
// array body under "array", {"flagOk": false} for anything else).
#include <QJsonObject>

struct HttpResult {
    enum class Failure {
        None,     // status 200 with a JSON body
        Network,  // no answer: refused connection, reset, unknown host, TLS
        TimedOut, // the transfer passed its time-out
        TooLarge, // the reply passed its byte cap
        Status,   // an HTTP status other than 200
        NotJson,  // status 200, but the body is no JSON object or array
        Withheld, // not sent: the device is shown as not answering
        Busy,     // not sent: its time-out passed while it waited for one of the device's connections
    };

    int id = 0;
    bool ok = false;
    int status = 0; // 0 when no status line arrived
    Failure failure = Failure::Network;
    QJsonObject json;

    // An answer came, but not the one asked for: a refusal, not a silence.
    bool isRefusal() const
    {
        return failure == Failure::Status || failure == Failure::NotJson || failure == Failure::TooLarge;
    }
    // The server refused the caller's credentials.
    bool isAuthRefusal() const { return status == 401 || status == 403; }
};

#include <QMetaType>
Q_DECLARE_METATYPE(HttpResult)
