#pragma once
// What the podcast pages send: the maker's REST catalogue ("<api_rest>/
// IF_LIRKPODCAST_nnn", a JSON POST that carries the device token and never
// the member's Authorization), the device's subscription and play
// endpoints, and the iTunes search address.
#include "core/stalereplyguard.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

namespace PodcastApi {

const QString popular = QStringLiteral("IF_LIRKPODCAST_007");
const QString genres = QStringLiteral("IF_LIRKPODCAST_001");
const QString genreChannels = QStringLiteral("IF_LIRKPODCAST_002");
const QString episodes = QStringLiteral("IF_LIRKPODCAST_004");

const QString get_pod_subscribe_list = QStringLiteral("get.pod.subscribe.list");
const QString set_pod_subscribe_item = QStringLiteral("set.pod.subscribe.item");
const QString podcastPlay = QStringLiteral("podcastPlay");

// "<api_rest>/<p_name>".
QString catalogueUrl(const QString &p_name);
// p_body with "lirkToken" = the current device's token.
QJsonObject withDeviceToken(QJsonObject p_body);
// "settings/pod_countryID", 2 when not stored; read at each request.
int countryID();

// The catalogue answered: "flagOk", a "status" object whose "resultCd" is
// "success" in any case, and a "data" array.
bool isCatalogueSuccess(const QJsonObject &p_reply);
// The device took the request: "flagOk" and a "status" key.
bool isDeviceSuccess(const QJsonObject &p_reply);

// Posts p_body with the device token to catalogue p_name (request id p_id);
// p_onReply gets the reply object while p_context lives and p_token is still
// p_guard's current one. p_guard must belong to p_context.
using ReplyHandler = std::function<void(int, const QJsonObject &)>;
void postCatalogue(QObject *p_context, const StaleReplyGuard &p_guard, StaleReplyGuard::Token p_token, int p_id,
                   const QString &p_name, const QJsonObject &p_body, ReplyHandler p_onReply);

// "<api_itunesSearch>?term=..&limit=20&entry=podcasts&media=podcast&country=kr",
// the term fully encoded as one value.
QUrl searchUrl(const QString &p_term);

} // namespace PodcastApi
