#pragma once
// A stand-in for YouTube's channel pages on loopback, for the channel-page
// crawler. It serves, all from itself (no outside resource):
// - "/channel/<id>/videos": a page whose `window.ytInitialData` header
//   (c4TabbedHeaderRenderer) holds the channel's title, subscriber text,
//   two avatar thumbnails and its banner thumbnails, and whose grid of
//   "ytd-grid-video-renderer" items (link, duration, title, views, age)
//   shows `step` items at first and `step` more each time the page is
//   scrolled to its bottom, up to `videos`;
// - "/vi/<video id>/hqdefault.jpg", "/avatar/<id>/<size>.png" and
//   "/banner/<id>/<n>.png": PNG pictures (a broken banner on request).
// Channels not set answer as sampleChannel(). Video ids are
// "<channel id>-<n>", n from 1.
#include "fakehttpserver.h"

#include <QHash>
#include <QObject>
#include <QString>

class FakeYoutubeSite : public QObject {
    Q_OBJECT
public:
    struct Channel {
        QString title;
        QString subscribers = QStringLiteral("12.3K subscribers");
        int videos = 45;
        int step = 20;
        int bannerThumbnails = 4;
        // The third banner entry's "url" as the page gives it; empty: a
        // picture of the site's own.
        QString bannerUrl;
        bool flagBrokenBanner = false; // the banner pictures do not decode
        bool flagData = true;          // false: no ytInitialData and no grid at all
        int delayMs = 0;               // the page answers that much later
        int scrollMs = 0;              // each scroll of the page takes that long
    };

    explicit FakeYoutubeSite(QObject *parent = nullptr);

    // Listens on 127.0.0.1 (any free port) and points `global`'s YouTube
    // site and thumbnail addresses at itself.
    bool start();
    // Listens on p_address:p_port without touching `global` (the hand-run program).
    bool listen(const QHostAddress &p_address, quint16 p_port);

    FakeHttpServer &server() { return m_server; }
    QString baseUrl() const { return m_server.baseUrl(); }

    void setChannel(const QString &p_channelId, const Channel &p_channel);
    static Channel sampleChannel(const QString &p_channelId);
    static QString videoId(const QString &p_channelId, int p_number);
    // Requests of that channel's page so far.
    int pageRequests(const QString &p_channelId) const;

private:
    FakeHttpServer::Reply answer(const FakeHttpServer::Request &p_request);
    FakeHttpServer::Reply page(const QString &p_base, const QString &p_channelId) const;
    Channel channelOf(const QString &p_channelId) const;

    FakeHttpServer m_server;
    QHash<QString, Channel> m_channels;
};
