#pragma once
// The fakes most music page tests stand on: the fake device serving cover
// files as the device the application talks to (control and file ports), a
// 1000×800 window for popups to open in, and the fake cloud with a member
// logged in under p_memberToken. The dialog hook starts empty.
#include <QString>

class FakeCloud;
class FakeDevice;

namespace MusicFakes {

// Makes both; false (both null) when either could not start.
bool start(FakeDevice *&p_device, FakeCloud *&p_cloud, const QString &p_memberToken);

} // namespace MusicFakes
