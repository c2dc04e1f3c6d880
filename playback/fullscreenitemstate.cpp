/*
 * Asks the device, the cloud or a streaming service for the marks of the item shown, and sends the
 * user's changes to them. setItem has to run before requestState, because it stores the item and
 * starts the guard token under which replies count. Replies to postJson and postForm are checked
 * against that token, while a service's favourite answers are matched by track id. Accepted values
 * end in a small setter that stores the value and then emits its signal.
 */
#include "playback/fullscreenitemstate.h"

#include "core/cloudapi.h"
#include "core/datapopup.h"
#include "core/deviceapi.h"
#include "core/jsonutil.h"
#include "playback/fullscreenrequest.h"

#include <QCoreApplication>

namespace {

// Request ids, as the debug log names them.
enum ItemStateHttpId {
    Http_VideoSetting = 1,
    Http_SubscribeState = 3,
    Http_Subscribe = 4,
    Http_StarGet = 12,
    Http_StarSet = 13,
    Http_TubeStarGet = 71,
    Http_TubeStarSet = 72,
    Http_TubeFavoriteGet = 73,
    Http_TubeFavoriteSet = 74,
    Http_FavoriteGet = 80,
    Http_FavoriteAdd = 81,
    Http_FavoriteDelete = 82,
    Http_Hdmi = 89,
};

bool hasDevice()
{
    return !global.device.getDeviceIP().isEmpty();
}

// The device answered a change with a status of its own.
bool isDeviceAccepted(const QJsonObject &p_reply)
{
    // Both parts are needed: an ok reply without "status" counts as a refusal, and changeStars
    // then leaves the stars as they were.
    return JsonUtil::isFlagOk(p_reply) && p_reply.contains("status");
}

bool hasMemberSession()
{
    return !global.user.getAccessToken().isEmpty();
}

// Covers TIDAL and Qobuz but not Bugs, so a Bugs item neither asks for nor changes a heart here.
// It also proves that FullScreenServices::get() is not null, which lets callers use it without a
// test of their own.
bool isTrackService(FullScreenServices::Service p_service)
{
    return (p_service == FullScreenServices::Service::Tidal || p_service == FullScreenServices::Service::Qobuz)
           && FullScreenServices::get();
}

} // namespace

FullScreenItemState::FullScreenItemState(QObject *parent)
    : QObject(parent)
{
}

// No signal goes out for the reset, so whoever shows these marks has to read the getters after
// this call.
void FullScreenItemState::setItem(const FullScreenItem &p_item)
{
    m_item = p_item;
    m_guard.begin(); // replies for the item shown before are dropped from now on
    m_starCount = 0;
    m_flagFavorite = false;
    m_flagSubscribed = false;
    m_flagHdmiOn = p_item.flagHdmiOn;
}

void FullScreenItemState::postJson(int p_id, const QString &p_url, const QJsonObject &p_body, bool p_flagAuth,
                                   Apply p_apply)
{
    // The token is copied when the request leaves and compared when the reply arrives. If item A
    // asks and setItem then brings B, the reply for A carries the old token and p_apply does not
    // run. The JSON is passed on without a look at the outcome, so each p_apply has to check for
    // the key or flag it needs.
    const StaleReplyGuard::Token token = m_guard.current();
    FullScreenRequest::postJson(this, p_id, p_url, p_body, p_flagAuth, [this, token, p_apply](const HttpResult &r) {
        if (m_guard.isCurrent(token))
            p_apply(r.json);
    });
}

void FullScreenItemState::postForm(int p_id, const QString &p_url, const QList<QPair<QString, QString>> &p_fields,
                                   Apply p_apply)
{
    const StaleReplyGuard::Token token = m_guard.current();
    FullScreenRequest::postForm(this, p_id, p_url, p_fields, [this, token, p_apply](const HttpResult &r) {
        if (m_guard.isCurrent(token))
            p_apply(r.json);
    });
}

// Carries no token; applyServiceFavorite compares the track id with the current item instead.
FullScreenServices::FavoriteHandler FullScreenItemState::serviceFavoriteHandler()
{
    return [this](int p_trackId, bool p_flagFavOn) { applyServiceFavorite(p_trackId, p_flagFavOn); };
}

void FullScreenItemState::requestState()
{
    const QString member = FullScreenItem::memberName();
    // The LirkTube queries look a video up by watch address and user name, so they are sent only
    // when both can be filled in.
    const bool tubeMember = m_item.isYoutube() && !member.isEmpty() && !m_item.videoId.isEmpty();
    // Stars and heart of a video come from this one address in two requests, and each reply is
    // read for its own key only.
    const QString trackGetUrl = CloudApi::url(global.api_legacyMod, CloudApi::path_playlistTrackGet).toString();

    if (m_item.playType == QLatin1String("VIDEO") && hasDevice())
        postJson(Http_VideoSetting, DeviceApi::controlUrl("get_video_setting_value").toString(), QJsonObject(), false,
                 [this](const QJsonObject &p_reply) { emit signal_videoPlayerChanged(JsonUtil::getBool(p_reply, "isVLC")); });

    // Needs a positive library id: an audioId of "12" asks for stars, while "" or "0" converts to
    // 0 and asks nothing.
    if (m_item.isMusicWithStars()) {
        postJson(Http_StarGet, DeviceApi::controlUrl(global.cloudPaths.music_rateGet).toString(),
                 QJsonObject{{"id", m_item.audioId.toInt()}, {"isAlbum", false}}, false, [this](const QJsonObject &p_reply) {
                     // A reply without the key leaves the count at the 0 set by setItem and emits
                     // nothing.
                     if (p_reply.contains("starRate"))
                         setStars(JsonUtil::getInt(p_reply, "starRate"));
                 });
    } else if (tubeMember) {
        postForm(Http_TubeStarGet, trackGetUrl, {{"playurl", m_item.watchUrl()}, {"username", member}},
                 [this](const QJsonObject &p_reply) {
                     if (p_reply.contains("star"))
                         setStars(JsonUtil::getInt(p_reply, "star"));
                 });
    }

    if (m_item.isMusic()) {
        // The heart goes by path and not by library id, so a track without an id can have a heart
        // even though it has no stars.
        if (hasMusicFavoriteKey())
            postJson(Http_FavoriteGet, global.api_legacyV3 + global.cloudPaths.track_isFavorite,
                     QJsonObject{{"local_ip", global.device.getDeviceIP()},
                                 {"mac_address", global.device.getDeviceID()},
                                 {"url", m_item.path}},
                     true, [this](const QJsonObject &p_reply) {
                         if (p_reply.contains("favorite"))
                             setFavorite(JsonUtil::getBool(p_reply, "favorite"));
                     });
    } else if (tubeMember) {
        postForm(Http_TubeFavoriteGet, trackGetUrl, {{"playurl", m_item.watchUrl()}, {"username", member}},
                 [this](const QJsonObject &p_reply) {
                     // Going through a string accepts the number 1 and the text "1" alike; other
                     // values read as off.
                     if (p_reply.contains("favorites"))
                         setFavorite(p_reply.value("favorites").toVariant().toString() == QLatin1String("1"));
                 });
    } else if (isTrackService(m_item.service())) {
        FullScreenServices::get()->requestFavorite(m_item.service(), this, m_item.serviceRecord,
                                                   serviceFavoriteHandler());
    }

    if (m_item.isYoutube() && !m_item.channelId.isEmpty() && !member.isEmpty())
        postForm(Http_SubscribeState, CloudApi::url(global.api_legacyMod, "/user/subscribe/get").toString(),
                 {{"channel_id", m_item.channelId}, {"username", member}}, [this](const QJsonObject &p_reply) {
                     // The subscription is a list of matches: one entry or more means subscribed.
                     // An empty list needs no action, since setItem already put the flag to off.
                     if (!JsonUtil::getJsonArray(p_reply, "array").isEmpty())
                         setSubscribed(true);
                 });
}

void FullScreenItemState::changeStars(int p_count)
{
    // The stars light up once the change is accepted; refused, they stay and say so.
    const auto apply = [this, p_count](bool p_flagAccepted) {
        if (p_flagAccepted)
            setStars(p_count);
        else
            emit signal_changeRefused(tr("You cannot change the star rating."));
    };
    // A library track is rated on the device under its integer id, a video in the cloud under its
    // watch address, and each side has its own test for acceptance. Other items send nothing and
    // emit nothing.
    if (m_item.isMusicWithStars())
        postJson(Http_StarSet, DeviceApi::controlUrl(global.cloudPaths.music_rateSet).toString(),
                 QJsonObject{{"starRate", p_count}, {"id", m_item.audioId.toInt()}, {"isAlbum", false}}, false,
                 [apply](const QJsonObject &p_reply) { apply(isDeviceAccepted(p_reply)); });
    else if (m_item.isYoutube() && !m_item.videoId.isEmpty())
        postForm(Http_TubeStarSet, CloudApi::url(global.api_legacyMod, "/playlist/track/star").toString(),
                 {{"star", QString::number(p_count)}, {"playurl", m_item.watchUrl()}},
                 [apply](const QJsonObject &p_reply) { apply(CloudApi::isResultSuccess(p_reply)); });
}

// Each kind of item has its own way to change the heart; an item that fits none of them is left
// alone without a message.
void FullScreenItemState::toggleFavorite()
{
    if (m_item.isMusic())
        toggleMusicFavorite();
    else if (m_item.isYoutube())
        toggleTubeFavorite();
    else if (isTrackService(m_item.service()))
        toggleServiceFavorite();
}

void FullScreenItemState::toggleMusicFavorite()
{
    if (!hasDevice())
        return;
    // The cloud keeps no hearts for a guest, nor for a track without a path.
    if (!hasMusicFavoriteKey()) {
        emit signal_changeRefused(favoriteFailure());
        return;
    }
    // The wanted state is fixed when the request leaves. Two quick clicks on an unset heart both
    // ask for "add", because m_flagFavorite changes only with a reply, and both replies set it to
    // on.
    const bool newState = !m_flagFavorite;
    const QString path = newState ? global.cloudPaths.track_favoriteAdd : global.cloudPaths.track_favoriteDelete;
    postJson(newState ? Http_FavoriteAdd : Http_FavoriteDelete, global.api_legacyV3_beta + path,
             musicFavoriteBody(newState), true, [this, newState](const QJsonObject &p_reply) {
                 if (CloudApi::isFavoriteChangeAccepted(p_reply))
                     setFavorite(newState);
                 else
                     emit signal_changeRefused(favoriteFailure());
             });
}

void FullScreenItemState::toggleTubeFavorite()
{
    if (m_item.videoId.isEmpty())
        return;
    // The cloud turns the mark over; shown once it says so.
    postForm(Http_TubeFavoriteSet, CloudApi::url(global.api_legacyMod, CloudApi::path_playlistTrackFavorites).toString(),
             {{"playurl", m_item.watchUrl()}}, [this](const QJsonObject &p_reply) {
                 // The request names no wanted state, so the flag is turned over when the reply
                 // arrives: two accepted clicks take it from off to on and back to off, in step
                 // with the cloud.
                 if (CloudApi::isResultSuccess(p_reply))
                     setFavorite(!m_flagFavorite);
                 else
                     emit signal_changeRefused(favoriteFailure());
             });
}

void FullScreenItemState::toggleServiceFavorite()
{
    // The service answers with the mark it keeps: unchanged, it refused.
    const bool before = m_flagFavorite;
    // toggleFavorite has passed isTrackService before coming here, so get() is known to be
    // non-null.
    const FullScreenServices::Service service = m_item.service();
    const int trackId = FullScreenServices::get()->trackId(service, m_item.serviceRecord);
    const StaleReplyGuard::Token token = m_guard.current();
    // The mark from before is captured for comparison. With the heart off, an answer of on lights
    // it, while an answer of off means refused and brings the message. Token and track id must
    // both still match, so the message does not appear over another item.
    FullScreenServices::get()->changeFavorite(service, this, before, m_item.serviceRecord,
                                              [this, before, trackId, token](int p_trackId, bool p_flagFavOn) {
                                                  applyServiceFavorite(p_trackId, p_flagFavOn);
                                                  if (m_guard.isCurrent(token) && p_trackId == trackId
                                                      && p_flagFavOn == before)
                                                      emit signal_changeRefused(favoriteFailure());
                                              });
}

bool FullScreenItemState::hasMusicFavoriteKey() const
{
    // The cloud knows a library track's heart by the member and the path
    // the device reports for it.
    return hasMemberSession() && !m_item.path.isEmpty();
}

QString FullScreenItemState::favoriteFailure()
{
    return tr("Unable to change the Favorites setting.");
}

void FullScreenItemState::toggleSubscription()
{
    const QString member = FullScreenItem::memberName();
    if (!m_item.isYoutube() || m_item.channelId.isEmpty() || member.isEmpty())
        return;
    // The action has no leading slash because the pattern below puts one between base address and
    // action.
    const QString action = m_flagSubscribed ? QStringLiteral("user/subscribe/cancel") : QStringLiteral("user/subscribe/new");
    postForm(Http_Subscribe, QStringLiteral("%1/%2").arg(global.api_legacyMod, action),
             {{"channel_id", m_item.channelId}, {"username", member}}, [this](const QJsonObject &p_reply) {
                 // A 200 that does not say "success" or "ok" is a refusal too.
                 if (CloudApi::isFavoriteChangeAccepted(p_reply))
                     setSubscribed(!m_flagSubscribed);
                 else
                     // The channel page's own text for this refusal, with its Korean.
                     emit signal_changeRefused(
                         QCoreApplication::translate("LirkTube_Channel", "Unable to change subscription information."));
             });
}

void FullScreenItemState::toggleHdmi()
{
    // The switch turns once the device took the command; the next poll shows its real state.
    if (!hasDevice())
        return;
    postJson(Http_Hdmi, DeviceApi::controlUrl("hdmi_on_off").toString(),
             QJsonObject{{"lirkToken", global.device.getDeviceLirkToken()}}, false, [this](const QJsonObject &p_reply) {
                 // A refusal is silent here: the flag stays and no message is emitted.
                 if (!JsonUtil::isFlagOk(p_reply))
                     return;
                 m_flagHdmiOn = !m_flagHdmiOn;
                 emit signal_hdmiChanged(m_flagHdmiOn);
             });
}

void FullScreenItemState::applyServiceFavorite(int p_trackId, bool p_flagFavOn)
{
    const FullScreenServices::Service service = m_item.service();
    // Checked against the item shown now, not the one that asked, so an answer still counts if the
    // same track was set again in between.
    if (!isTrackService(service) || p_trackId != FullScreenServices::get()->trackId(service, m_item.serviceRecord))
        return; // an answer for a track that no longer plays
    setFavorite(p_flagFavOn);
}

void FullScreenItemState::setStars(int p_count)
{
    // Stored before the signal, here and in the two setters below, so a slot that calls the getter
    // already sees the new value. The signal also goes out when the value is the same as before.
    m_starCount = p_count;
    emit signal_starsChanged(m_starCount);
}

void FullScreenItemState::setFavorite(bool p_flagFavorite)
{
    m_flagFavorite = p_flagFavorite;
    emit signal_favoriteChanged(m_flagFavorite);
}

void FullScreenItemState::setSubscribed(bool p_flagSubscribed)
{
    m_flagSubscribed = p_flagSubscribed;
    emit signal_subscribedChanged(m_flagSubscribed);
}

// Describes the track for both directions, adding and deleting; p_flagNewState tells the shared
// body builder which one is meant.
QJsonObject FullScreenItemState::musicFavoriteBody(bool p_flagNewState) const
{
    DataPopup track;
    track.setAlbum(m_item.album);
    track.setArtist(m_item.artist);
    track.setId(m_item.audioId);
    track.setTitle(m_item.title);
    track.setData(m_item.path);
    return FullScreenRequest::trackFavoriteBody(track, m_item.cover, p_flagNewState);
}
