#include "setting/settingvideo.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "setting/settingui.h"
#include "widget/dialogconfirm.h"
#include "widget/onoffwidget.h"
#include "widget/toastmsg.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int HTTP_VIDEO_GET = 98;
const int HTTP_VIDEO_SET = 99;

} // namespace

SettingVideo::SettingVideo(QWidget *parent)
    : QWidget(parent)
{
    setUIControl();
}

void SettingVideo::setUIControl()
{
    onOff_vlc = new OnOffWidget();
    onOff_vlc->setCursor(Qt::PointingHandCursor);
    // Over the switch and its child: it takes the clicks, and goes disabled with it.
    btn_onOff = new QPushButton(onOff_vlc);
    btn_onOff->setFixedSize(80, 40);
    btn_onOff->setCursor(Qt::PointingHandCursor);
    btn_onOff->setStyleSheet(QStringLiteral("background-color:transparent;border:0px;"));
    connect(btn_onOff, &QPushButton::clicked, this, &SettingVideo::slot_modeOnOff);

    QVBoxLayout *vl_column = SettingUi::createTitledPage(this, tr("Video Option"));
    vl_column->addWidget(SettingUi::createOptionRow(SettingUi::createRowLabel(tr("VLC Player Use")), onOff_vlc));
}

void SettingVideo::sendVideo(int p_id, const QString &p_endpoint, const QJsonObject &p_json)
{
    auto *http = NetworkHttp::create(this, &SettingVideo::slot_responseHttp);
    http->request(p_id, DeviceApi::controlUrl(p_endpoint).toString(), p_json, true, false);
}

void SettingVideo::requestVideoSetting()
{
    // Without a device nothing is asked, and there is nothing to switch.
    if (global.device.getDeviceIP().isEmpty()) {
        onOff_vlc->setValue(false);
        onOff_vlc->setEnabledAll(false);
        return;
    }
    sendVideo(HTTP_VIDEO_GET, QStringLiteral("get_video_setting_value"), QJsonObject());
}

void SettingVideo::slot_modeOnOff()
{
    DialogConfirm dialog(this, 0);
    dialog.setTitle(tr("Video Player Change"));
    dialog.setText(tr("When changing the video player, the currently playing video will be terminated.\n"
                      "Do you want to change it?"));
    if (dialog.exec() != QDialog::Accepted || global.device.getDeviceIP().isEmpty())
        return;
    const bool flagVLC = !onOff_vlc->getCurrentValue();
    onOff_vlc->setValue(flagVLC);
    sendVideo(HTTP_VIDEO_SET, QStringLiteral("set_video_setting_value"),
              QJsonObject{{"settingType", "VIDEO_VLC_USE"}, {"isVLC", flagVLC}});
}

void SettingVideo::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id != HTTP_VIDEO_GET)
        return;
    if (p_jsonObject.value("isInstallVlc").toBool()) {
        onOff_vlc->setEnabledAll(true);
        if (p_jsonObject.contains("isVLC"))
            onOff_vlc->setValue(p_jsonObject.value("isVLC").toBool());
        return;
    }
    ToastMsg::show(this, QString(), tr("VLC app is not installed. You can use it after installing it in the market"));
    onOff_vlc->setValue(false);
    onOff_vlc->setEnabledAll(false);
}
