#pragma once
// The fakes a member's pages and dialogs stand on: the fake cloud, with
// `global`'s cloud bases pointed at it, and the fake device as the chosen
// device (its record and control port in `global`), answering the member
// notice unless asked not to.
class FakeCloud;
class FakeDevice;

namespace MemberFakes {

enum Option : int {
    Plain = 0,
    // The device answers the member notice.
    MemberNotice = 1,
    // `global`'s file port is the device's too (covers and pictures).
    DeviceFiles = 2,
};

// Makes and starts both; false where either could not start (both are made
// all the same, for the caller's clean-up to delete).
bool start(FakeCloud *&p_cloud, FakeDevice *&p_device, int p_options = MemberNotice);
// Starts both where the caller holds them.
bool start(FakeCloud &p_cloud, FakeDevice &p_device, int p_options = MemberNotice);

} // namespace MemberFakes
