/*
 * Shows a brightness value as a number and a slider, and exchanges it with the device over HTTP.
 * Readings and changes leave through the same sender, which gives each request a serial, and all
 * answers come back through one handler. That handler lets the shared answers object decide
 * whether the display is to be redrawn, and from which value. A moved slider changes the number at
 * once, before the device has answered, so the answer may still put both back.
 */
#include "setting/settingdisplay.h"

#include "core/deviceapi.h"
#include "core/devicereadback.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "setting/settingui.h"
#include "widget/devicecommandnotice.h"
#include "widget/uiutil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// These ids travel with the request and return in the result, where responseDisplay uses them to
// tell a reading from a change.
const int HTTP_DISPLAY_GET = 11;
const int HTTP_DISPLAY_SET = 12;
const int BRIGHTNESS_MAX = 15;

} // namespace

SettingDisplay::SettingDisplay(QWidget *parent)
    : QWidget(parent)
{
    setUIControl();
    // Until a first reading arrives the slider stands at 0, so the text has to say that this is no
    // known value.
    lb_value->setText(DeviceReadBack::unknownText());
    // A page not shown reads on its next visit.
    readBack = new DeviceReadBack([this] {
        if (isVisible())
            requestDisplayValue();
    }, this);
}

void SettingDisplay::setUIControl()
{
    lb_value = new QLabel();
    lb_value->setStyleSheet(QStringLiteral("font-size:28px;color:#FFFFFF;font:bold;background-color:transparent;"));
    auto *widget_bright = new QWidget();
    widget_bright->setFixedSize(173, 173);
    auto *grid = new QGridLayout(widget_bright);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(UiUtil::createImageLabel(QStringLiteral(":/images/setting/icon_b_bright.png"), nullptr), 0, 0,
                    Qt::AlignCenter);
    // The same grid cell as the image: the number is added later and so lies on top of it.
    grid->addWidget(lb_value, 0, 0, Qt::AlignCenter);

    auto *hl_display = new QHBoxLayout();
    hl_display->setContentsMargins(77, 55, 77, 0);
    hl_display->setSpacing(0);
    hl_display->addWidget(widget_bright);
    hl_display->addSpacing(65);
    hl_display->addWidget(createSliderColumn(), 1);

    QVBoxLayout *vl_column = SettingUi::createTitledPage(this, tr("Screen Brightness"));
    vl_column->addLayout(hl_display);
    // The slider reports while it is dragged, not only on release: a slow drag from 3 to 6 runs
    // the slot for 4, 5 and 6, and each one sends its own request.
    connect(slider_vol, &QSlider::valueChanged, this, &SettingDisplay::setTextVolumn);
}

QWidget *SettingDisplay::createSliderColumn()
{
    slider_vol = new QSlider(Qt::Horizontal);
    slider_vol->setObjectName(QStringLiteral("slider_vol"));
    slider_vol->setRange(0, BRIGHTNESS_MAX);
    slider_vol->setTickInterval(1);
    slider_vol->setCursor(Qt::PointingHandCursor);
    slider_vol->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { background:#666666;height:4px; } "
        "QSlider::sub-page:horizontal { background:#B18658;height:4px; } "
        "QSlider::handle:horizontal { background:#FFFFFF;width:22px;height:22px;margin:-9px 0;border-radius:11px; }"));

    auto *lb_dark = new QLabel(tr("Dark"));
    auto *lb_bright = new QLabel(tr("Bright"));
    lb_dark->setStyleSheet(QStringLiteral("font-size:18px;color:#FFFFFF;"));
    lb_bright->setStyleSheet(QStringLiteral("font-size:18px;color:#FFFFFF;"));
    auto *hl_labels = new QHBoxLayout();
    hl_labels->setContentsMargins(0, 0, 0, 0);
    hl_labels->addWidget(lb_dark);
    hl_labels->addStretch(1);
    hl_labels->addWidget(lb_bright);

    auto *widget_column = new QWidget();
    auto *vl_slider = new QVBoxLayout(widget_column);
    vl_slider->setContentsMargins(0, 0, 0, 0);
    vl_slider->setSpacing(0);
    vl_slider->setAlignment(Qt::AlignVCenter);
    vl_slider->addWidget(slider_vol);
    vl_slider->addLayout(hl_labels);
    return widget_column;
}

QString SettingDisplay::valueText() const
{
    return lb_value->text();
}

void SettingDisplay::sendDisplay(int p_id, const QString &p_endpoint, QJsonObject p_json)
{
    // The serial is taken before the token goes in, so the answers object sees just the value
    // being set, or an empty object for a reading. The callback carries the serial along, which
    // ties a late answer to its own request.
    const quint64 serial = answers.sent(p_json);
    p_json.insert("lirkToken", global.device.getDeviceLirkToken());
    auto *http = NetworkHttp::create(this, [this, serial](const HttpResult &p_result) {
        responseDisplay(p_result, serial);
    });
    http->request(p_id, DeviceApi::controlUrl(p_endpoint).toString(), p_json, true, false);
}

void SettingDisplay::requestDisplayValue()
{
    // Without a device address nothing is sent, so no answer comes and the display stays as it is.
    if (global.device.getDeviceIP().isEmpty())
        return;
    sendDisplay(HTTP_DISPLAY_GET, QStringLiteral("display_value_get"), QJsonObject());
}

void SettingDisplay::setTextVolumn(int p_value)
{
    // Runs before the address check, so the number follows the slider even with no device
    // connected.
    lb_value->setText(QString::number(p_value));
    if (global.device.getDeviceIP().isEmpty())
        return;
    sendDisplay(HTTP_DISPLAY_SET, QStringLiteral("display_value_set"), QJsonObject{{"brightness", p_value}});
}

void SettingDisplay::responseDisplay(const HttpResult &p_result, quint64 p_serial)
{
    const bool flagGet = p_result.id == HTTP_DISPLAY_GET;
    // Only a failed change is announced; a failed reading raises no notice here.
    if (!flagGet && !p_result.ok)
        DeviceCommandNotice::failed(this, p_result);
    // The answers object is told of every result, failed ones too. When it returns false, slider
    // and number stay where the user has put them.
    const bool flagSettled = answers.answered(p_serial, p_result);
    readBack->follow(p_result, !flagGet);
    if (flagSettled)
        showDeviceValue(flagGet);
}

void SettingDisplay::showDeviceValue(bool p_flagSendBack)
{
    // A negative value stands for unknown. position then keeps the last known one, so the slider
    // has a place to return to.
    const int value = answers.value();
    if (value >= 0)
        position = value;
    // Moving the slider to a reading sends the value back, as a change by
    // hand would; a change put back, or an unknown value, is not sent.
    const QSignalBlocker blocker(p_flagSendBack && value >= 0 ? nullptr : slider_vol);
    // A reading of 7 with the slider at 4 moves it with signals on, so setTextVolumn sends 7 back;
    // if it is at 7 already, nothing is sent. An answer to a change moves it with signals blocked,
    // so one change cannot set off another. With an unknown value and position 9, the slider
    // returns to 9 silently.
    slider_vol->setValue(position);
    // Written here as well, because setTextVolumn does not run when the signals are blocked or the
    // slider did not move.
    lb_value->setText(value < 0 ? DeviceReadBack::unknownText() : QString::number(value));
}
