#pragma once
// A fake of the Bugs open API on loopback, built on FakeHttpServer. It
// answers below "/open/5/" from a route table (lists, details, likes,
// genres, themes, tags; any status or a non-JSON body) and records every
// request. It also plays the login and token host ("/oauth/<clientId>/token",
// "/oauth/2/member/login": small pages with no outside resource) and the
// callback page "/service/application/login", whose body each test
// chooses. start() points the Bugs API, login and callback bases of
// `global` at it.
#include "fakehttpserver.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

class FakeBugs : public QObject {
    Q_OBJECT
public:
    using Reply = FakeHttpServer::Reply;
    using Request = FakeHttpServer::Request;

    explicit FakeBugs(QObject *parent = nullptr);

    bool start();
    FakeHttpServer &server() { return m_server; }
    // "http://127.0.0.1:P/open"
    QString apiBase() const;
    // "/open/5/" followed by p_apiPath ("chart/track/realtime/20151").
    static QString path(const QString &p_apiPath);
    // The sample member's nickname, as the member info and the device's session name it.
    static QString sampleNickname();

    void route(const QString &p_apiPath, const Reply &p_reply);
    void route(const QString &p_apiPath, FakeHttpServer::Handler p_handler);
    QList<Request> requests(const QString &p_apiPath) const;
    Request last(const QString &p_apiPath) const;
    bool waitFor(const QString &p_apiPath, int p_count = 1, int p_timeoutMs = FakeHttpServer::waitMs);

    // {"ret_code": 0, "list": p_list} with "pager" {"last_yn": p_lastPage}
    // unless p_withPager is false.
    static QJsonObject listReply(const QJsonArray &p_list, bool p_withPager = true, bool p_lastPage = true);
    // {"ret_code": 0, "result": p_result}
    static QJsonObject resultReply(const QJsonObject &p_result);
    // Service objects as the API sends them.
    static QJsonObject track(int p_id, const QString &p_title, const QStringList &p_artists = {"Artist"},
                             int p_albumId = 0, const QString &p_imageBase = QString());
    // With p_imageBase (imageBase()) the item's image object points at this
    // fake's pictures; without, its path is empty (no picture).
    static QJsonObject album(int p_id, const QString &p_title, const QStringList &p_artists = {"Artist"},
                             const QString &p_imageBase = QString());
    static QJsonObject artist(int p_id, const QString &p_name, const QString &p_imageBase = QString());
    static QJsonObject video(int p_id, const QString &p_title, const QString &p_len = "03:10",
                             const QString &p_imageBase = QString());
    static QJsonObject pdAlbum(int p_id, const QString &p_title, const QString &p_nickname = "PD",
                               const QString &p_imageBase = QString());
    static QJsonObject myAlbum(int p_id, const QString &p_title, int p_trackCount,
                               const QString &p_imageBase = QString());

    // Every path below "/images/" answers a small PNG of one colour, the
    // colour imageColour() gives for the address.
    QString imageBase() const;
    static QColor imageColour(const QString &p_url);
    int imageRequests() const;
    static QJsonArray tracks(int p_count, int p_firstId = 1);

    // "/oauth/<client id>/token" of the configured client.
    static QString tokenPath();
    enum class LoginPage {
        ToCallback,          // sends the browser on to the callback with the login's state
        ToCallbackOtherState, // the same with a state of its own
        OpensPopup,          // opens a pop-up window that closes itself when asked
    };
    void setLoginPage(LoginPage p_page);
    void setCallbackBody(const QByteArray &p_body);

    // A small catalogue for running the program by hand: every list path
    // answers sample items of its kind, genres and themes included; an
    // album's or a PD album's tracks, likes with the item's new state; the
    // web login of the demo account (FakeWebLogin) in place of the test
    // pages above, and a token endpoint that takes only its codes.
    void installSampleCatalogue();

private:
    FakeHttpServer m_server;
    LoginPage m_loginPage = LoginPage::ToCallback;
    QByteArray m_callbackBody = "{}";
};

// Replies as test data.
Q_DECLARE_METATYPE(FakeHttpServer::Reply)
