#include "handrunservices.h"

#include "fakecloudmember.h"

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

} // namespace HandrunServices
