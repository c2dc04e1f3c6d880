#pragma once
// The state of the item on the full-screen page that the device and the
// cloud hold: its stars, favourite mark, channel subscription, HDMI switch
// and whether the device plays it in its VLC player. Each new item starts
// from off and asks again; a reply for an item shown before is dropped, and
// a change shows once it was accepted.
#include "core/stalereplyguard.h"
#include "playback/fullscreenitem.h"

#include <QObject>

class FullScreenItemState : public QObject
{
    Q_OBJECT
public:
    explicit FullScreenItemState(QObject *parent = nullptr);

    // A new item: the state goes back to off (HDMI as the device reports it).
    void setItem(const FullScreenItem &p_item);
    // The four state requests, in this order: video setting, stars,
    // favourite, subscription.
    void requestState();

    int starCount() const { return m_starCount; }
    bool isFavorite() const { return m_flagFavorite; }
    bool isSubscribed() const { return m_flagSubscribed; }
    bool isHdmiOn() const { return m_flagHdmiOn; }

    void changeStars(int p_count);
    void toggleFavorite();
    void toggleSubscription();
    void toggleHdmi();
    // A streaming service's answer about a track's favourite mark; dropped
    // when that track no longer plays.
    void applyServiceFavorite(int p_trackId, bool p_flagFavOn);

signals:
    void signal_starsChanged(int p_count);
    void signal_favoriteChanged(bool p_flagFavorite);
    void signal_subscribedChanged(bool p_flagSubscribed);
    void signal_hdmiChanged(bool p_flagHdmiOn);
    void signal_videoPlayerChanged(bool p_flagVlc);
    // A change the cloud refused; the mark shown stays as it was.
    void signal_changeRefused(const QString &p_message);

private:
    using Apply = std::function<void(const QJsonObject &p_reply)>;
    // p_apply runs only when the reply answers for the item still shown.
    void postJson(int p_id, const QString &p_url, const QJsonObject &p_body, bool p_flagAuth, Apply p_apply);
    void postForm(int p_id, const QString &p_url, const QList<QPair<QString, QString>> &p_fields, Apply p_apply);
    FullScreenServices::FavoriteHandler serviceFavoriteHandler();
    void toggleMusicFavorite();
    void toggleTubeFavorite();
    void toggleServiceFavorite();
    bool hasMusicFavoriteKey() const;
    static QString favoriteFailure();

    void setStars(int p_count);
    void setFavorite(bool p_flagFavorite);
    void setSubscribed(bool p_flagSubscribed);
    QJsonObject musicFavoriteBody(bool p_flagNewState) const;

    FullScreenItem m_item;
    StaleReplyGuard m_guard; // one token per item shown
    int m_starCount = 0;
    bool m_flagFavorite = false;
    bool m_flagSubscribed = false;
    bool m_flagHdmiOn = false;
};
