#pragma once
// The member cloud's friend service: its paths below the legacy "mod" base
// and the one way its requests are sent (a form POST that names the
// signed-in member, with the member's Authorization).
#include <QString>
#include <QUrlQuery>

class NetworkHttp;

namespace FriendApi {

// The lists.
const QString path_fetch = QStringLiteral("/user/friend/fetch");
const QString path_receivedRequests = QStringLiteral("/user/friend/get_received_requests");
const QString path_sentRequests = QStringLiteral("/user/friend/get_sent_requests");
const QString path_suggest = QStringLiteral("/user/friend/suggest");
const QString path_search = QStringLiteral("/user/friend/search");
// The changes of one relation.
const QString path_delete = QStringLiteral("/user/friend/delete");
const QString path_deny = QStringLiteral("/user/friend/deny");
const QString path_accept = QStringLiteral("/user/friend/accept");
const QString path_request = QStringLiteral("/user/friend/request");
// The service spells it this way.
const QString path_requestCancel = QStringLiteral("/user/friend/request/cancle");

// "username" = the signed-in member (empty when nobody is), and p_key =
// p_value when a key is given; values go in as raw text.
QUrlQuery memberForm(const QString &p_key = QString(), const QString &p_value = QString());

// POSTs p_form to p_path below `global.api_legacyMod` on p_http.
void post(NetworkHttp *p_http, int p_id, const QString &p_path, const QUrlQuery &p_form);

} // namespace FriendApi
