/*
 * Puts up a fixed-size, frameless modal notice about the device and sends the device a power
 * command from its button. The constructor has the top and body creators build the widgets and
 * fill the member pointers, and after that it connects the buttons. A click runs slot_power_on,
 * whose request answers to slot_responseHttp; there the linker's signals go out and the dialog
 * hides. The title and texts start empty and are filled through the setters.
 */
#include "home/dialogwakeup.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "widget/outsidetext.h"
#include "widget/translucencyutil.h"
#include "widget/uiutil.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Request id: slot_power_on sends it and slot_responseHttp gets it back as p_id, so both must use
// the same value.
const int HTTP_POWER = 10;

// The label has no parent yet; the widget whose layout it ends up in becomes its owner.
QLabel *createWakeUpLabel(const QString &p_style, const QMargins &p_margins, bool p_flagWrap)
{
    auto *label = new QLabel;
    label->setStyleSheet(p_style);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(p_margins);
    label->setWordWrap(p_flagWrap);
    return label;
}

} // namespace

DialogWakeUp::DialogWakeUp(QWidget *parent, int p_type)
    : QDialog(parent)
    , type(p_type)
    , linker(Linker::getInstance())
{
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    TranslucencyUtil::setGround(this);
    setFixedSize(600, 600);
    setStyleSheet("background-color:transparent;");

    auto *vl_total = new QVBoxLayout;
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->setAlignment(Qt::AlignTop);
    // Both creators must run before the connects below: btn_powerOn is null until createBodyWidget
    // has made it.
    vl_total->addWidget(createTopWidget());
    vl_total->addWidget(createBodyWidget());

    auto *wg_total = new QWidget;
    wg_total->setObjectName("wg_total");
    // The id selector keeps border and background to the frame; a plain rule would pass on to the
    // child widgets and box each label.
    wg_total->setStyleSheet(
        "#wg_total { background-color:#333333;border-radius:4px;border:1px solid #4D4D4D; }");
    wg_total->setLayout(vl_total);

    // The frame takes the whole dialog, the room its content leaves
    // included: one framed box, no ground showing below it.
    auto *vl_dialog = new QVBoxLayout(this);
    vl_dialog->setContentsMargins(0, 0, 0, 0);
    vl_dialog->setSpacing(0);
    vl_dialog->addWidget(wg_total);

    connect(btn_powerOn, &QPushButton::clicked, this, &DialogWakeUp::slot_power_on);
    // btn_close and btn_cancel stay null unless type is 0, hence the tests. Both lead to reject(),
    // which sends nothing to the device.
    if (btn_close)
        connect(btn_close, &QPushButton::clicked, this, &DialogWakeUp::reject);
    if (btn_cancel)
        connect(btn_cancel, &QPushButton::clicked, this, &DialogWakeUp::reject);
}

QWidget *DialogWakeUp::createTopWidget()
{
    lb_title = new QLabel;
    lb_title->setStyleSheet("color:#FFFFFF;font-size:40px;background-color:transparent;");
    lb_title->setAlignment(Qt::AlignCenter);
    lb_title->setFixedHeight(76);

    auto *gl_top = new QGridLayout;
    gl_top->setContentsMargins(0, 0, 0, 0);
    gl_top->setSpacing(0);
    // Title and close button share cell 0,0: the title stays centred over the full width, and the
    // button, added later, lies over its right end.
    gl_top->addWidget(lb_title, 0, 0);
    if (type == 0) {
        btn_close = UiUtil::createImageButton("btn_close", ":images/icon_close_gray.png", nullptr);
        btn_close->setFixedSize(70, 70);
        btn_close->setCursor(Qt::PointingHandCursor);
        gl_top->addWidget(btn_close, 0, 0, Qt::AlignRight);
    }

    auto *wg_top = new QWidget;
    wg_top->setObjectName("wg_top");
    wg_top->setStyleSheet("#wg_top {background-color:transparent;border-bottom:1px solid #404040;}");
    wg_top->setLayout(gl_top);
    return wg_top;
}

QPushButton *DialogWakeUp::createRoundButton(const QString &p_text, const QString &p_colourStyle)
{
    return UiUtil::createRoundButton(p_text, "font-size:18px;color:#FFFFFF;" + p_colourStyle);
}

QWidget *DialogWakeUp::createBodyWidget()
{
    lb_text = createWakeUpLabel(
        "color:#B3B3B3;font-size:24px;background-color:transparent; line-height:66px;", {0, 10, 0, 30}, true);
    lb_image = createWakeUpLabel(QString(), {0, 0, 0, 40}, false);
    lb_image->setPixmap(UiUtil::loadPixmap(":/images/power_image.png"));
    lb_deviceTitle = createWakeUpLabel(
        "color:#B3B3B3;font-size:20px;background-color:transparent; line-height:30px;", {0, 0, 0, 5}, true);
    lb_deviceName = createWakeUpLabel(
        "color:#FFFFFF;font-size:24px;background-color:transparent; line-height:33px;", {0, 0, 0, 70}, true);

    btn_powerOn = createRoundButton(tr("Power On"), "background-color:#B18658;border-radius:20px;");
    auto *hl_btn = new QHBoxLayout;
    hl_btn->setContentsMargins(0, 0, 0, 0);
    hl_btn->setSpacing(30);
    // This stretch and the one after the buttons keep the row centred, whether it holds one button
    // or two.
    hl_btn->addStretch();
    hl_btn->addWidget(btn_powerOn);
    if (type == 0) {
        btn_cancel = createRoundButton(
            tr("Cancel"), "background-color:transparent;border-radius:20px;border:1px solid #4D4D4D;");
        hl_btn->addWidget(btn_cancel);
    }
    hl_btn->addStretch();

    auto *vl_body = new QVBoxLayout;
    vl_body->setContentsMargins(25, 25, 25, 30);
    vl_body->setSpacing(0);
    vl_body->setAlignment(Qt::AlignTop);
    vl_body->addWidget(lb_text);
    vl_body->addWidget(lb_image);
    vl_body->addWidget(lb_deviceTitle);
    vl_body->addWidget(lb_deviceName);
    vl_body->addLayout(hl_btn);

    auto *wg_body = new QWidget;
    wg_body->setLayout(vl_body);
    return wg_body;
}

void DialogWakeUp::setTitle(QString p_title)
{
    OutsideText::setLabel(lb_title, p_title);
}

void DialogWakeUp::setText(QString p_text)
{
    OutsideText::setLabel(lb_text, p_text);
}

void DialogWakeUp::setDeviceTitle(QString p_deviceTitle)
{
    OutsideText::setLabel(lb_deviceTitle, p_deviceTitle);
}

void DialogWakeUp::setDeviceName(QString p_deviceName)
{
    OutsideText::setLabel(lb_deviceName, p_deviceName);
}

// Does nothing for a type other than 0, which has no Cancel button. With type 0 the close button
// stays, so the notice can still be dismissed.
void DialogWakeUp::hideCancelButton()
{
    if (btn_cancel)
        btn_cancel->hide();
}

// The dialog stays open until the reply comes. Each call creates a network object of its own,
// which slot_responseHttp disposes of.
void DialogWakeUp::slot_power_on()
{
    QJsonObject json;
    json.insert("barControl", "remote_bar_order_sleep_on_off");
    json.insert("value", "-1");
    json.insert("lirkToken", global.device.getDeviceLirkToken());

    auto *network = NetworkHttp::create(this, &DialogWakeUp::slot_responseHttp);
    network->request(HTTP_POWER, DeviceApi::controlUrl(DeviceApi::remote_bar_order).toString(), json, true, false);
}

void DialogWakeUp::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    Q_UNUSED(p_jsonObject)
    if (p_id == HTTP_POWER) {
        // HomeMain listens to both signals: the first makes it request the user info again, the
        // second goes on to its service sessions.
        emit linker->signal_devicePowerChanged();
        emit linker->signal_change_device_state();
    }
    // The sender is the network object, still in the middle of its signal, so it is deleted later.
    // On a direct call there is no sender.
    if (sender())
        sender()->deleteLater();
    // Sets no dialog result and destroys nothing, so the same instance can be shown again.
    hide();
}
