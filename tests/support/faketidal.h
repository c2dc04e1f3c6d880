#pragma once
// A fake of the TIDAL service on loopback, built on FakeHttpServer: its web
// API (the search copy of the base and the copy every other request reads,
// on two prefixes, so a test sees which one a request used), the token
// endpoint, the login page, the image server and the OAuth redirect page.
// start() points the TIDAL bases of `global` at it and logs a user in
// (token "tidal-access", user 7, country "US").
#include "fakehttpserver.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

class FakeTidal : public QObject {
    Q_OBJECT
public:
    enum Base { Api, Api2, Auth, Login, Image, Redirect };
    using Reply = FakeHttpServer::Reply;

    explicit FakeTidal(QObject *parent = nullptr);

    bool start();
    void pointGlobal() const;
    // The TIDAL session of `global`: tokens, user 7, country "US".
    static void logIn(const QString &p_accessToken = QStringLiteral("tidal-access"),
                      const QString &p_refreshToken = QStringLiteral("tidal-refresh"));

    FakeHttpServer &server() { return m_server; }

    static QString path(Base p_base, const QString &p_path);
    QString baseUrl(Base p_base) const;

    void route(Base p_base, const QString &p_path, FakeHttpServer::Handler p_handler);
    void route(Base p_base, const QString &p_path, const FakeHttpServer::Reply &p_reply);
    QList<FakeHttpServer::Request> requests(Base p_base, const QString &p_path) const;
    FakeHttpServer::Request last(Base p_base, const QString &p_path) const;
    bool waitFor(Base p_base, const QString &p_path, int p_count = 1, int p_timeoutMs = FakeHttpServer::waitMs);

    // A list reply {"items", "offset", "limit", "totalNumberOfItems"}.
    static QJsonObject listReply(const QJsonArray &p_items, int p_offset, int p_limit, int p_total);
    // One API track object with its album and one artist.
    static QJsonObject track(int p_id, const QString &p_title = QString());
    // An artist as lists name it ({"id", "name"}), named as its own page names it.
    static QJsonObject artistRef(int p_id = 50);
    // A PNG picture of one colour, as the image server sends covers.
    static QByteArray coverPng(const QColor &p_colour, int p_edge = 40);

private:
    FakeHttpServer m_server;
};
