#pragma once
// What the playback tests share: a fake device (with its play commands) and
// a fake cloud that `global` points at, a logged-in member, and popups
// loaded with an item once their own rating requests have been answered.
#include "core/global.h"
#include "core/networkhttp.h"
#include "fakecloud.h"
#include "fakedevice.h"
#include "fakedeviceplay.h"
#include "memberfakes.h"
#include "playback/optionpopup.h"
#include "requestidspy.h"

#include <QtTest>

// True while the object has request objects waiting for their reply.
inline bool hasRequests(QObject *p_owner)
{
    return RequestIdSpy::pendingOf(p_owner) > 0;
}

class PopupFixture : public QObject {
    Q_OBJECT
protected:
    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;

    void startFakes()
    {
        QVERIFY(MemberFakes::start(cloud, device, MemberFakes::DeviceFiles));
        installPlayCommands(*device);
        global.user.setData(QJsonObject{{"flagOk", true}, {"userName", "member1"}, {"access_token", "member-token"}});
    }

    void stopFakes()
    {
        delete device;
        device = nullptr;
        delete cloud;
        cloud = nullptr;
    }

    // A popup loaded with the item; its own rating requests have been answered.
    OptionPopup *load(const QJsonObject &p_item)
    {
        auto *popup = new OptionPopup;
        popup->setDataPopup(p_item);
        if (!QTest::qWaitFor([popup] { return !hasRequests(popup); }, 3000))
            qWarning("rating requests still open");
        return popup;
    }
};

