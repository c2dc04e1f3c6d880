#pragma once
// What the LirkTube tests stand on: the fake cloud with its LirkTube
// routes, a fake device, and a member whose token names a recently played
// playlist.
#include "core/global.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakecloudtube.h"
#include "fakecloudtubemember.h"
#include "fakedevice.h"
#include "fakedeviceplay.h"
#include "memberfakes.h"
#include "webenginesandbox.h"

#include <QJsonDocument>
#include <QtTest>

namespace LirkTubeFixture {

const QString RECENT_PLAYLIST = QStringLiteral("77");

// A token whose claims carry the recently played playlist, as the cloud's do.
inline QString memberToken()
{
    const QByteArray claims = QJsonDocument(QJsonObject{{"lirktubeRecentPlaylist", RECENT_PLAYLIST.toInt()}})
                                  .toJson(QJsonDocument::Compact)
                                  .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QStringLiteral("head.") + QString::fromLatin1(claims) + QStringLiteral(".sig");
}

inline void logIn()
{
    FakeCloudMember::logIn(QStringLiteral("member"), memberToken());
}

struct Services {
    FakeCloud cloud;
    FakeDevice device;

    bool start()
    {
        // The channel page's crawler reaches no site but a closed loopback
        // port unless a test serves one.
        WebEngineSandbox::prepare();
        global.youtube_siteUrl = QStringLiteral("http://127.0.0.1:9");
        global.youtube_thumbnailUrl = QStringLiteral("http://127.0.0.1:9");
        if (!MemberFakes::start(cloud, device, MemberFakes::Plain))
            return false;
        installPlayCommands(device);
        // The favourite routes of the member; the LirkTube routes replace
        // its track list with one that pages.
        FakeCloudTubeMember::install(cloud, memberToken());
        FakeCloudTube::install(cloud, memberToken());
        FakeCloudTube::installHomeFriends(cloud, memberToken());
        return true;
    }
    QString form(FakeCloud::Base p_base, const QString &p_path, const QString &p_key) const
    {
        return FakeCloudTubeMember::formValue(cloud.last(p_base, p_path), p_key);
    }
};

} // namespace LirkTubeFixture
