/*
 * Fills a fake Qobuz with the catalogue, a user's sample data, the demo account and cover
 * pictures, and puts a matching session on a fake device. Account and session are built from the
 * same user number and token, so the two must change together.
 */
#include "fakeqobuzservice.h"

#include "fakedeviceqobuz.h"
#include "fakeqobuzcatalogue.h"
#include "fakeqobuzmine.h"
#include "faketidal.h"
#include "fakeweblogin.h"

#include <QColor>

namespace {

const int QOBUZ_SERVICE_USER = 7;
const char *const QOBUZ_SERVICE_TOKEN = "handrun-qobuz-token";

// p_name's picture in the colour of p_item, so one item's sizes look alike
// and neighbours ("album1", "album2") differ.
void routeQobuzCover(FakeQobuz &p_qobuz, const QString &p_name, const QString &p_item)
{
    // The multiplication spreads nearby hash values before % 360 picks the hue; saturation and
    // brightness stay fixed.
    const QColor color = QColor::fromHsv(int((qHash(p_item) * 2654435761u) % 360), 120, 200);
    p_qobuz.server().route("/covers/" + p_name, FakeHttpServer::Reply::bytes(FakeTidal::coverPng(color, 320), "image/png"));
}

} // namespace

bool startQobuzService(FakeQobuz &p_qobuz, const QHostAddress &p_address, quint16 p_port)
{
    // Listening comes first, because the cover addresses are built from the server's base address.
    if (!p_qobuz.start(p_address, p_port))
        return false;
    installQobuzService(p_qobuz);
    return true;
}

void installQobuzService(FakeQobuz &p_qobuz)
{
    FakeQobuzCatalogue::setImageBase(p_qobuz.server().baseUrl() + "/covers/");
    FakeQobuzCatalogue::install(p_qobuz, QOBUZ_SERVICE_USER, 12);
    // Has to follow FakeQobuzCatalogue::install(), which would put the default favourites and
    // playlists back.
    FakeQobuzMine::installSample();
    const FakeWebLogin::Account account = FakeWebLogin::demoAccount();
    p_qobuz.setAccount(account.user, account.password, QOBUZ_SERVICE_USER, QOBUZ_SERVICE_TOKEN);
    p_qobuz.setGenres(8);
    // The catalogue's lists are at most 40 long; album 99 is an artist's latest release.
    QStringList albums{"own"};
    for (int n = 1; n <= 40; ++n)
        albums << QStringLiteral("album%1").arg(n);
    albums << "album99";
    // 42 albums in three sizes make 126 routes. "album7-small.png" is coloured by "album7", as are
    // its other sizes.
    for (const QString &album : albums)
        for (const QString &size : {"large", "small", "thumb"})
            routeQobuzCover(p_qobuz, album + "-" + size + ".png", album);
    for (int n = 1; n <= 40; ++n)
        routeQobuzCover(p_qobuz, QStringLiteral("playlist%1.png").arg(n), QStringLiteral("playlist%1").arg(n));
    // The three files share one colour key, so they look alike.
    for (const QString &artist : {"al.png", "am.png", "as.png"})
        routeQobuzCover(p_qobuz, artist, QStringLiteral("artist"));
}

void installQobuzServiceSession(FakeDevice &p_device)
{
    const QString user = FakeWebLogin::demoAccount().user;
    setQobuzSession(p_device, qobuzSessionFor(user, QString::number(QOBUZ_SERVICE_USER), QOBUZ_SERVICE_TOKEN));
}
