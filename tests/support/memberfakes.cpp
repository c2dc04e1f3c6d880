#include "memberfakes.h"

#include "fakecloud.h"
#include "fakedevice.h"
#include "fakedevicemember.h"

namespace MemberFakes {

bool start(FakeCloud *&p_cloud, FakeDevice *&p_device)
{
    p_cloud = new FakeCloud;
    p_device = new FakeDevice;
    if (!p_cloud->start() || !p_device->start())
        return false;
    FakeDeviceMember::install(*p_device);
    p_device->pointGlobal();
    return true;
}

} // namespace MemberFakes
