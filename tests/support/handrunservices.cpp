#include "handrunservices.h"

#include "fakecloudmember.h"

#include "core/usertable.h"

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
    // The login dialog sends the typed password's digest, never the password.
    FakeCloudMember::setLogin(p_cloud, memberEmail(), UserTable::passwordDigest(memberPassword()),
                              QStringLiteral("HandrunMember"),
                              QStringLiteral("handrun-access-key"));
    FakeCloudMember::setMember(p_cloud, QStringLiteral("HandrunMember"));
}

} // namespace HandrunServices
