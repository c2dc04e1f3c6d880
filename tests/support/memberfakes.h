#pragma once
// The fakes a member's pages and dialogs stand on: the fake cloud, with
// `global`'s cloud bases pointed at it, and the fake device, answering the
// member notice, as the chosen device.
class FakeCloud;
class FakeDevice;

namespace MemberFakes {

// Makes and starts both; false where either could not start (both are made
// all the same, for the caller's clean-up to delete).
bool start(FakeCloud *&p_cloud, FakeDevice *&p_device);

} // namespace MemberFakes
