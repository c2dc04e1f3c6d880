/*
 * Builds the addresses and bodies of the podcast requests and judges their replies.
 * postCatalogue() joins the pieces: catalogueUrl() gives the address, withDeviceToken() the body,
 * and the caller's handler runs only if its token is still current. Failed replies are handed over
 * too, so callers apply the success check themselves, choosing the one for the catalogue or the
 * one for the device.
 */
#include "podcast/podcastapi.h"

#include "core/appsettings.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "core/urlutil.h"

#include <QJsonArray>
#include <QSettings>
#include <QUrlQuery>

namespace PodcastApi {

QString catalogueUrl(const QString &p_name)
{
    return global.api_rest + QLatin1Char('/') + p_name;
}

QJsonObject withDeviceToken(QJsonObject p_body)
{
    // p_body is the function's own copy, so the caller's object stays without the token.
    p_body.insert(QStringLiteral("lirkToken"), global.device.getDeviceLirkToken());
    return p_body;
}

int countryID()
{
    QSettings settings(AppSettings::organizationName, AppSettings::applicationName);
    return settings.value(AppSettings::key_podCountryId, 2).toInt();
}

bool isCatalogueSuccess(const QJsonObject &p_reply)
{
    if (!p_reply.value(QLatin1String("flagOk")).toBool())
        return false;
    const QJsonValue status = p_reply.value(QLatin1String("status"));
    if (!status.isObject())
        return false;
    // A missing or non-text "resultCd" reads as an empty string and fails. "SUCCESS" with an empty
    // "data" array passes, so success does not mean there are entries.
    const QJsonValue resultCd = status.toObject().value(QLatin1String("resultCd"));
    return resultCd.toString().compare(QLatin1String("success"), Qt::CaseInsensitive) == 0
           && p_reply.value(QLatin1String("data")).isArray();
}

bool isDeviceSuccess(const QJsonObject &p_reply)
{
    // The value of "status" is not looked at, so a caller that needs more has to check for its own
    // key, as the subscription list does.
    return p_reply.value(QLatin1String("flagOk")).toBool() && p_reply.contains(QLatin1String("status"));
}

void postCatalogue(QObject *p_context, const StaleReplyGuard &p_guard, StaleReplyGuard::Token p_token, int p_id,
                   const QString &p_name, const QJsonObject &p_body, ReplyHandler p_onReply)
{
    // The callback keeps only the guard's address, so the guard must still exist when the reply
    // arrives; a member of p_context does.
    const StaleReplyGuard *guard = &p_guard;
    NetworkHttp::create(p_context, [guard, p_token, p_onReply](const HttpResult &p_result) {
                           if (guard->isCurrent(p_token))
                               p_onReply(p_result.id, p_result.json);
                       })
        ->request(p_id, catalogueUrl(p_name), withDeviceToken(p_body), true, false);
}

QUrl searchUrl(const QString &p_term)
{
    QUrlQuery query;
    UrlUtil::addValue(query, QStringLiteral("term"), p_term);
    UrlUtil::addValue(query, QStringLiteral("limit"), QStringLiteral("20"));
    UrlUtil::addValue(query, QStringLiteral("entry"), QStringLiteral("podcasts"));
    UrlUtil::addValue(query, QStringLiteral("media"), QStringLiteral("podcast"));
    UrlUtil::addValue(query, QStringLiteral("country"), QStringLiteral("kr"));
    return UrlUtil::withQuery(QUrl(global.api_itunesSearch), query);
}

} // namespace PodcastApi
