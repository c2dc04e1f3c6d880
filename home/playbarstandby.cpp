#include "home/playbarstandby.h"

#include "core/global.h"
#include "home/dialogwakeup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>

namespace {

const int WAKE_UP_PAUSE_SECS = 10;

// The bar's texts, marked so that the translation tool finds them.
QString barText(const char *p_text)
{
    return QCoreApplication::translate("SectionBottom", p_text);
}

} // namespace

PlayBarStandby::PlayBarStandby(QWidget *p_bar)
    : QObject(p_bar)
{
    dlg_wakeUp = new DialogWakeUp(p_bar, 0);
    dlg_wakeUp->hideCancelButton();
    dlg_wakeUp->setTitle(barText(QT_TRANSLATE_NOOP("SectionBottom", "Power Standby")));
    dlg_wakeUp->setText(barText(QT_TRANSLATE_NOOP("SectionBottom", "LIRK is standby mode.\nTurn on the device.")));
    dlg_wakeUp->setDeviceTitle(barText(QT_TRANSLATE_NOOP("SectionBottom", "Connected Device")));
}

void PlayBarStandby::run()
{
    if (dlg_wakeUp->isVisible() || QDateTime::currentSecsSinceEpoch() <= lastWakeUpTime + WAKE_UP_PAUSE_SECS)
        return;

    // The name of the device asked now, not of the one known at start.
    const QString deviceName = global.device.getDeviceName();
    dlg_wakeUp->setDeviceName(deviceName.isEmpty() ? QString("NONE") : deviceName);

    const QPointer<PlayBarStandby> self(this);
    dlg_wakeUp->exec();
    if (self)
        lastWakeUpTime = QDateTime::currentSecsSinceEpoch();
}
