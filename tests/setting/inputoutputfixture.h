#pragma once
// What the input/output page tests stand on: a fake device of a chosen
// model that keeps its modes, made the connected device, and a page built
// for it whose first mode reply has been drawn.
#include "fakedevice.h"
#include "fakedeviceinputoutput.h"
#include "setting/settinginputoutput.h"
#include "testkit.h"
#include "toastprobe.h"
#include "widget/btnlabel.h"

#include "core/global.h"
#include "core/networkhttp.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

namespace IoFixture {

using Io = FakeDeviceInputOutput::Mode;

inline bool startModel(FakeDevice &p_device, const QString &p_type)
{
    FakeDeviceInputOutput::install(p_device);
    FakeDeviceInputOutput::setModel(p_device, p_type);
    if (!p_device.start())
        return false;
    p_device.pointGlobal();
    return true;
}

// Every request of the page has been answered and handled (each request
// object is the page's child until its reply has gone through).
inline bool settle(SettingInputOutput &p_page, int p_timeoutMs = 5000)
{
    QDeadlineTimer deadline(p_timeoutMs);
    while (!p_page.findChildren<NetworkHttp *>().isEmpty() && !deadline.hasExpired()) {
        QTest::qWait(10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return p_page.findChildren<NetworkHttp *>().isEmpty();
}

// A page as the router makes it: built, then asked for the modes; returns
// once the fake's answer has been drawn (p_flagWait).
inline std::unique_ptr<SettingInputOutput> openPage(FakeDevice &p_device, bool p_flagWait = true)
{
    auto page = std::make_unique<SettingInputOutput>();
    const int before = p_device.requests("in.out.mode.get").size();
    page->requestInputOutputMode();
    if (p_flagWait && p_device.waitFor("in.out.mode.get", before + 1))
        settle(*page);
    return page;
}

// The buttons of the page drawn selected, in "btnNo" order.
inline QList<int> selectedButtons(const SettingInputOutput &p_page)
{
    QList<int> selected;
    for (int btnNo = 0; btnNo < 50; ++btnNo)
        if (BtnLabel *button = p_page.labelButton(btnNo))
            if (button->isSelected())
                selected << btnNo;
    return selected;
}

inline bool isFramedGold(const SettingInputOutput &p_page, const QString &p_box)
{
    QWidget *box = p_page.box(p_box);
    return box && box->styleSheet() == QStringLiteral("#%1 { border:3px solid #B18658; }").arg(p_box);
}

inline bool isFramedPlain(const SettingInputOutput &p_page, const QString &p_box)
{
    QWidget *box = p_page.box(p_box);
    return box && box->styleSheet() == QStringLiteral("#%1 { border:1px solid #707070; }").arg(p_box);
}

inline void press(SettingInputOutput &p_page, int p_btnNo)
{
    QPushButton *button = p_page.button(p_btnNo);
    QVERIFY2(button, qPrintable(QString("no button %1").arg(p_btnNo)));
    button->click();
}

} // namespace IoFixture
