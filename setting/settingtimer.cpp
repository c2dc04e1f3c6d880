#include "setting/settingtimer.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "setting/settingui.h"
#include "widget/toastmsg.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const int HTTP_TIMER_GET = 103;
const int HTTP_TIMER_SET = 104;
const QString TIMER_CURRENT_PREFIX = QStringLiteral("       Current Timer :       ");

} // namespace

SettingTimer::SettingTimer(QWidget *parent)
    : QWidget(parent)
{
    setUIControl();
}

void SettingTimer::setUIControl()
{
    comboBox_timer = SettingUi::createComboBox(QStringLiteral("comboBox_timer"));
    // The device takes the position, not the minutes; "90" comes first.
    const QStringList minutes{"90", "0", "10", "20", "30", "40", "50", "60", "70", "80"};
    for (int i = 0; i < minutes.size(); i++)
        comboBox_timer->addItem(minutes.at(i), i);

    lb_currentTimer = new QLabel();
    lb_currentTimer->setStyleSheet(QStringLiteral("font-size:17px;color:#666666;font:bold;"));
    lb_currentTimer->setContentsMargins(0, 20, 0, 0);

    QVBoxLayout *vl_column = SettingUi::createTitledPage(this, tr("Timer Option"));
    vl_column->addWidget(
        SettingUi::createOptionRow(SettingUi::createRowLabel(tr("Timer Setting(min)")), comboBox_timer));
    vl_column->addWidget(lb_currentTimer);
    connect(comboBox_timer, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SettingTimer::slot_changedIndexTimer);
}

QString SettingTimer::currentText() const
{
    return lb_currentTimer->text();
}

void SettingTimer::requestSleepTime()
{
    if (global.device.getDeviceIP().isEmpty()) {
        ToastMsg::show(this, QString(), tr("Failed to get LIRK device IP"));
        return;
    }
    auto *http = NetworkHttp::create(this, &SettingTimer::slot_responseHttp);
    http->request(HTTP_TIMER_GET, DeviceApi::controlUrl(DeviceApi::sleep_time_get).toString(), QJsonObject(), true,
                  false);
}

void SettingTimer::slot_changedIndexTimer(int index)
{
    if (global.device.getDeviceIP().isEmpty()) {
        ToastMsg::show(this, QString(), tr("Failed to Set LIRK device IP"));
        return;
    }
    auto *http = NetworkHttp::create(this, &SettingTimer::slot_responseHttp);
    http->request(HTTP_TIMER_SET, DeviceApi::controlUrl(DeviceApi::remote_bar_order).toString(),
                  QJsonObject{{"barControl", "remote_bar_order.timer"},
                              {"value", index},
                              {"lirkToken", global.device.getDeviceLirkToken()}},
                  true, false);
}

void SettingTimer::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id != HTTP_TIMER_GET || !p_jsonObject.contains("timer"))
        return;
    const int minutes = p_jsonObject.value("timer").toInt();
    lb_currentTimer->setText(TIMER_CURRENT_PREFIX + (minutes == 0 ? tr("Cancel:0") : QString::number(minutes)));
    // The combo shows what the device runs, without sending it back.
    const int index = comboBox_timer->findText(QString::number(minutes));
    if (index >= 0) {
        const QSignalBlocker blocker(comboBox_timer);
        comboBox_timer->setCurrentIndex(index);
    }
}
