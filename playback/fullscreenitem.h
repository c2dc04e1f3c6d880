#pragma once
// The item the full-screen page shows, as its parts need it: what the
// device reports it plays, with the LirkTube video and channel ids kept
// from the item before when a reply leaves them out.
#include "core/global.h"
#include "core/urlutil.h"
#include "playback/fullscreenservices.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

struct FullScreenItem {
    QString playType;
    QString album;
    QString title;
    QString artist;
    QString path;
    QString cover;   // a URL, or a path on the device
    QString audioId; // the device library's id of the track
    int albumId = 0;
    bool flagShareFile = false;
    bool flagHdmiOn = false;
    QString channelId; // YOUTUBE: "artistName"
    QString videoId;   // YOUTUBE: "albumName"
    QJsonObject serviceRecord;

    bool isYoutube() const { return playType == QLatin1String("YOUTUBE"); }
    bool isMusic() const { return playType == QLatin1String("MUSIC"); }
    // Only tracks of the device library have a rating, under their own id.
    bool isMusicWithStars() const { return isMusic() && audioId.toInt() > 0; }
    QString watchUrl() const { return watchUrlOf(videoId); }
    // The watch page of p_videoId (an id from a reply): the id is one
    // fully encoded query value, so an "&", "#" or "+" in it stays its own.
    static QString watchUrlOf(const QString &p_videoId)
    {
        const QUrl base(global.youtube_watchUrl);
        QUrlQuery query;
        for (const auto &item : QUrlQuery(base).queryItems(QUrl::FullyDecoded))
            if (item.first != QLatin1String("v"))
                UrlUtil::addValue(query, item.first, item.second);
        UrlUtil::addValue(query, QStringLiteral("v"), p_videoId);
        return UrlUtil::withQuery(base, query).toString(QUrl::FullyEncoded);
    }

    FullScreenServices::Service service() const
    {
        if (playType == QLatin1String("TIDAL"))
            return FullScreenServices::Service::Tidal;
        if (playType == QLatin1String("QOBUZ"))
            return FullScreenServices::Service::Qobuz;
        if (playType == QLatin1String("BUGS"))
            return FullScreenServices::Service::BugsTrack;
        if (playType == QLatin1String("BUGS_MV"))
            return FullScreenServices::Service::BugsVideo;
        return FullScreenServices::Service::None;
    }

    // The last "/" segment of a LirkTube thumbnail address before its first
    // ".jpg" (of the whole address when there is none).
    static QString tubeThumbnailName(const QString &p_thumbnail)
    {
        return p_thumbnail.left(p_thumbnail.indexOf(QLatin1String(".jpg"))).section(QLatin1Char('/'), -1);
    }
    // The same thumbnail in another size: ".../hqdefault.jpg" as ".../<p_file>".
    static QString tubeThumbnail(const QString &p_thumbnail, const QString &p_file)
    {
        if (!p_thumbnail.contains(QLatin1String(".jpg")))
            return p_thumbnail;
        QString result = p_thumbnail;
        return result.replace(tubeThumbnailName(p_thumbnail) + QLatin1String(".jpg"), p_file);
    }

    // The logged-in member's name; empty without one.
    static QString memberName() { return global.user.isLogined() ? global.user.getUserName() : QString(); }
};
