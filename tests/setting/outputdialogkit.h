#pragma once
// What the analog and I2S output dialog tests stand on: a fake device of a
// model holding the output records, waiting for a dialog's reading, and
// the dialog's own parts found by their numbers, names and places.
#include "dialoghook.h"
#include "fakedeviceoutputsetting.h"
#include "inputoutputfixture.h"

#include "login/abstractoutputsettingdialog.h"
#include "widget/remotebtnitem.h"

#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace OutputDialogKit {

// A fake device of the model, its analog and HDMI records the sample ones
// with p_analog laid over the analog one (output mode 1).
inline std::unique_ptr<FakeDevice> startDevice(const QString &p_type, const QJsonObject &p_analog = QJsonObject(),
                                               const QString &p_passThroughKey = QStringLiteral("isOptPassThrough"))
{
    auto device = std::make_unique<FakeDevice>();
    FakeDeviceOutputSetting::install(*device);
    QJsonObject analog = FakeDeviceOutputSetting::sampleRecord(p_passThroughKey);
    for (auto it = p_analog.begin(); it != p_analog.end(); ++it)
        analog.insert(it.key(), it.value());
    FakeDeviceOutputSetting::setRecord(*device, 1, analog);
    FakeDeviceOutputSetting::setRecord(*device, 2, FakeDeviceOutputSetting::sampleRecord("isHdmiPassThrough"));
    if (!IoFixture::startModel(*device, p_type))
        return nullptr;
    return device;
}

inline bool waitForReading(Dialog::AbstractOutputSettingDialog &p_dialog)
{
    QDeadlineTimer deadline(5000);
    while (!p_dialog.isRecordRead() && !deadline.hasExpired())
        QTest::qWait(10);
    return p_dialog.isRecordRead();
}

inline RemoteBtnItem *stepButton(QWidget *p_dialog, int p_btnNo)
{
    for (RemoteBtnItem *item : p_dialog->findChildren<RemoteBtnItem *>())
        if (item->property("btnNo").toInt() == p_btnNo)
            return item;
    return nullptr;
}

inline bool pressStepButton(QWidget *p_dialog, int p_btnNo)
{
    RemoteBtnItem *item = stepButton(p_dialog, p_btnNo);
    if (item)
        emit item->clicked();
    return item;
}

// The question icons of a shown dialog, top to bottom.
inline QList<QPushButton *> noticeIcons(QWidget *p_dialog)
{
    QList<QPushButton *> icons = p_dialog->findChildren<QPushButton *>(QStringLiteral("question"));
    std::sort(icons.begin(), icons.end(), [p_dialog](QPushButton *p_a, QPushButton *p_b) {
        return p_a->mapTo(p_dialog, QPoint()).y() < p_b->mapTo(p_dialog, QPoint()).y();
    });
    return icons;
}

template<typename T>
T *childWithProperty(QWidget *p_parent, const char *p_name, int p_value)
{
    for (T *child : p_parent->findChildren<T *>())
        if (child->property(p_name).toInt() == p_value)
            return child;
    return nullptr;
}

} // namespace OutputDialogKit
