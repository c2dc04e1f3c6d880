/*
 * Builds the POSTs of the full-screen page on NetworkHttp. Both senders get their request from one
 * helper, which binds it to the caller's context and wraps the handler; they differ in the body
 * and in who decides about authorisation. The favourite body is only put together here, not sent.
 */
#include "playback/fullscreenrequest.h"

#include "core/datapopup.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "core/urlutil.h"

#include <QJsonArray>
#include <QUrlQuery>

namespace FullScreenRequest {

namespace {

// The handler may be left out, and calling an empty std::function throws, so the wrapper tests it
// before each call.
NetworkHttp *newRequest(QObject *p_context, Handler p_handler)
{
    return NetworkHttp::create(p_context, [p_handler](const HttpResult &p_result) {
        if (p_handler)
            p_handler(p_result);
    });
}

} // namespace

void postJson(QObject *p_context, int p_id, const QString &p_url, const QJsonObject &p_body, bool p_flagAuth, Handler p_handler)
{
    newRequest(p_context, std::move(p_handler))->request(p_id, p_url, p_body, true, p_flagAuth);
}

void postForm(QObject *p_context, int p_id, const QString &p_url, const Fields &p_fields, Handler p_handler)
{
    QUrlQuery form;
    for (const auto &field : p_fields)
        UrlUtil::addValue(form, field.first, field.second);
    // The last argument asks for authorisation, which postJson leaves to its caller.
    newRequest(p_context, std::move(p_handler))->request(p_id, p_url, form, true, true);
}

// The new state goes in twice, as "favorite" for the request and as "isFavorite" on the single
// track in "tracks"; the two must agree, as must the device id, which is also repeated.
QJsonObject trackFavoriteBody(const DataPopup &p_track, const QString &p_cover, bool p_flagNewState)
{
    const QString deviceId = global.device.getDeviceID();
    const QJsonObject track{{"album", p_track.getAlbum()},
                            {"artists", QJsonArray{QJsonObject{{"name", p_track.getArtist()}}}},
                            {"client_id", p_track.getId()},
                            {"thumbnails", QJsonArray{QJsonObject{{"url", p_cover}}}},
                            {"title", p_track.getTitle()},
                            {"url", p_track.getData()},
                            {"isFavorite", p_flagNewState},
                            {"isSelected", false},
                            {"mac_address", deviceId},
                            {"type", "music"}};
    return QJsonObject{{"local_ip", global.device.getDeviceIP()},
                       {"mac_address", deviceId},
                       {"url", p_track.getData()},
                       {"favorite", p_flagNewState},
                       {"tracks", QJsonArray{track}}};
}

} // namespace FullScreenRequest
