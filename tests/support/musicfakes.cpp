/*
 * Starts a fake device and a fake cloud, and once both run, installs the cover files, sets the
 * addresses and window geometry in `global`, logs the member in and empties the dialog hook.
 */
#include "musicfakes.h"

#include "dialoghook.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedevicefiles.h"

#include "core/global.h"

namespace MusicFakes {

bool start(FakeDevice *&p_device, FakeCloud *&p_cloud, const QString &p_memberToken)
{
    p_device = new FakeDevice;
    p_cloud = new FakeCloud;
    if (!p_device->start() || !p_cloud->start()) {
        delete p_device;
        delete p_cloud;
        // These are the caller's own pointers, so a clean-up that deletes them after a failure
        // does nothing.
        p_device = nullptr;
        p_cloud = nullptr;
        return false;
    }
    installCoverFiles(p_device->server());
    p_device->pointGlobal();
    global.port_img = p_device->portText();
    global.windowGeometry = {1000, 800, 100, 50};
    FakeCloudMember::logIn("member1", p_memberToken);
    DialogHook::reset();
    return true;
}

} // namespace MusicFakes
