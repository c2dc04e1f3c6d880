/*
 * Shows the device's HDMI mode and lets the user pick another. requestControlInfo asks the device
 * for its control info, and slot_responseHttp writes the mode found there into the label and the
 * combo box. Choosing an entry sends the mode's text and index to the device; the answer to that
 * changes nothing here, so the label keeps the old mode until the next read.
 */
#include "setting/settinghdmi.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "setting/settingui.h"
#include "widget/outsidetext.h"
#include "widget/toastmsg.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const int HTTP_HDMI_GET = 11;
const int HTTP_HDMI_SET = 12;
const QString HDMI_CURRENT_PREFIX = QStringLiteral("       Current HDMI Resolution  :       ");

} // namespace

SettingHDMI::SettingHDMI(QWidget *parent)
    : QWidget(parent)
{
    setUIControl();
}

void SettingHDMI::setUIControl()
{
    comboBox_hdmi = SettingUi::createComboBox(QStringLiteral("comboBox_hdmi"));
    // Video mode codes: the same in every language.
    const QStringList resolutions{"1280x720p50", "1280x720p60", "1920x1080i50", "1920x1080i60",
                                  "1920x1080p50", "1920x1080p60", "3840x2160p50", "3840x2160p60"};
    // An entry's position is also the value sent to the device, so the order of the list matters:
    // 1920x1080p60 goes out with 5.
    for (int i = 0; i < resolutions.size(); i++)
        comboBox_hdmi->addItem(resolutions.at(i), i);

    lb_currentHDMI = new QLabel();
    lb_currentHDMI->setStyleSheet(QStringLiteral("font-size:17px;color:#666666;font:bold;"));
    lb_currentHDMI->setContentsMargins(0, 20, 0, 0);

    QVBoxLayout *vl_column = SettingUi::createTitledPage(this, tr("HDMI Option"));
    vl_column->addWidget(SettingUi::createOptionRow(SettingUi::createRowLabel(tr("HDMI Resolution")), comboBox_hdmi));
    vl_column->addWidget(lb_currentHDMI);
    // Connected only after the entries are in: the first addItem moves the index from -1 to 0,
    // which would otherwise send a set command while the page is being built.
    connect(comboBox_hdmi, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SettingHDMI::slot_changedIndexHDMI);
}

QString SettingHDMI::currentText() const
{
    return lb_currentHDMI->text();
}

void SettingHDMI::requestControlInfo()
{
    if (global.device.getDeviceIP().isEmpty()) {
        ToastMsg::show(this, QString(), tr("Failed to get LIRK device IP"));
        return;
    }
    auto *http = NetworkHttp::create(this, &SettingHDMI::slot_responseHttp);
    http->request(HTTP_HDMI_GET, DeviceApi::controlUrl(DeviceApi::get_control_info).toString(),
                  QJsonObject{{"lirkToken", global.device.getDeviceLirkToken()}}, true, false);
}

void SettingHDMI::slot_changedIndexHDMI(int index)
{
    if (global.device.getDeviceIP().isEmpty()) {
        ToastMsg::show(this, QString(), tr("Failed to Set LIRK device IP"));
        return;
    }
    auto *http = NetworkHttp::create(this, &SettingHDMI::slot_responseHttp);
    http->request(HTTP_HDMI_SET, DeviceApi::controlUrl(DeviceApi::remote_bar_order).toString(),
                  QJsonObject{{"barControl", "remote_bar_order.hdmi"},
                              {"strValue", comboBox_hdmi->itemText(index)},
                              {"value", index},
                              {"lirkToken", global.device.getDeviceLirkToken()}},
                  true, false);
}

void SettingHDMI::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // Both requests answer here. The reply to a set command is dropped by its id, and a read
    // without displayInfo leaves the page as it was.
    if (p_id != HTTP_HDMI_GET || !p_jsonObject.contains("displayInfo"))
        return;
    const QString resolution = p_jsonObject.value("displayInfo").toString();
    OutsideText::setLabel(lb_currentHDMI, HDMI_CURRENT_PREFIX + resolution);
    // The combo shows what the device uses, without sending it back.
    const int index = comboBox_hdmi->findText(resolution);
    // findText gives -1 for a mode outside the list; the label then shows it while the combo box
    // keeps its earlier entry.
    if (index >= 0) {
        const QSignalBlocker blocker(comboBox_hdmi);
        comboBox_hdmi->setCurrentIndex(index);
    }
}
