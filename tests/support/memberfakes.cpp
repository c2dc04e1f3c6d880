/*
 * Starts the cloud first and then the device, and sets `global`'s device values once both run. The
 * overload taking pointers makes the two objects and leaves the rest to the one taking references.
 */
#include "memberfakes.h"

#include "fakecloud.h"
#include "fakedevice.h"
#include "fakedevicemember.h"

#include "core/global.h"

namespace MemberFakes {

bool start(FakeCloud *&p_cloud, FakeDevice *&p_device, int p_options)
{
    p_cloud = new FakeCloud;
    p_device = new FakeDevice;
    return start(*p_cloud, *p_device, p_options);
}

bool start(FakeCloud &p_cloud, FakeDevice &p_device, int p_options)
{
    if (!p_cloud.start() || !p_device.start())
        return false;
    if (p_options & MemberNotice)
        FakeDeviceMember::install(p_device);
    p_device.pointGlobal();
    if (p_options & DeviceFiles)
        global.port_img = p_device.portText();
    return true;
}

} // namespace MemberFakes
