#include "handrunservices.h"

#include "fakecloudmember.h"
#include "fakedevicepodcast.h"
#include "fakerestpodcast.h"
#include "fakerestradio.h"

namespace HandrunServices {

QString memberEmail()
{
    return QStringLiteral("member@example.invalid");
}

QString memberPassword()
{
    return QStringLiteral("handrun-pass");
}

void installCloud(FakeCloud &p_cloud)
{
    FakeCloudMember::install(p_cloud);
    FakeCloudMember::setLogin(p_cloud, memberEmail(), memberPassword(), QStringLiteral("HandrunMember"),
                              QStringLiteral("handrun-access-key"));
    FakeCloudMember::setMember(p_cloud, QStringLiteral("HandrunMember"));
}

void installRest(FakeRest &p_rest)
{
    FakeRestPodcast::installSample(p_rest);
    FakeRestRadio::install(p_rest);
    FakeRestRadio::addSampleCatalogue(p_rest);
}

void subscribePodcasts(FakeDevice &p_device, FakeRest &p_rest)
{
    QJsonArray kept;
    const QJsonArray popular = FakeRestPodcast::popularOf(p_rest);
    for (int i = 1; i < popular.size() && i <= 3; ++i) {
        QJsonObject channel = popular.at(i).toObject();
        channel["isInit"] = true;
        channel["isSubScribe"] = true;
        kept.append(channel);
    }
    FakeDevicePodcast::setSubscriptions(p_device, kept);
}

void installItunes(FakeItunes &p_itunes, const QString &p_artBase)
{
    p_itunes.setChannels(FakeRestPodcast::searchSample(p_artBase));
}

} // namespace HandrunServices
