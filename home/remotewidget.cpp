/*
 * Builds a remote control panel and turns clicks on its keys into device requests or signals. The
 * table kKeys drives both ends: createKey makes a button from a row and stores the row's id on it,
 * and clickedRemoteItem finds the row again by that id. Requests leave through requestDevice, and
 * their answers come back through responseDevice to slot_responseHttp, told apart by id. Whenever
 * the panel is shown, or a device connects while it is visible, it asks for the resolution and the
 * sleep timer. The volume takes its own path from the slider through volumeSync.
 */
#include "home/remotewidget.h"

#include "core/deviceapi.h"
#include "core/devicereadback.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "widget/devicecommandnotice.h"
#include "widget/focustrap.h"
#include "widget/remotebtnitem.h"
#include "home/volumebox.h"
#include "home/volumeboxsync.h"
#include "widget/searchdevicewidget.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// These ids must stay equal to the httpId of their rows in kKeys: 10, 12, 22, 23 and 25 are rows
// there. 13 and 99 have no row, since they go to volumeSync as the ids of its requests, so a new
// key should take neither.
const int REMOTE_HTTP_POWER = 10;
const int HTTP_VU = 12;
const int HTTP_VOLUME_SET = 13;
const int HTTP_EXTERNAL_INPUT = 22;
const int HTTP_TIMER = 23;
const int HTTP_RESOLUTION = 25;
const int HTTP_VOLUME_GET = 99;
const int COLUMNS_RIGHT_MARGIN = 20;

enum class Shape { Circle, Rect };

// One remote key: its id (also the request id of what it sends), caption,
// picture, shape, the toast shown before its command, and the command.
struct KeyDef {
    int httpId;
    const char *caption;
    // False for captions shown as they stand, such as Airplay; createKey then skips tr().
    bool flagTranslate;
    const char *image;
    Shape shape;
    int width;
    // Read for Rect only: createKey sizes a Circle by its width alone.
    int height;
    // Null means that a click shows no toast from the table.
    const char *toast;
    // At most one of barControl and playState is set in a row, and clickedRemoteItem tests this
    // one first. With both null, as for 12, 22, 23 and 25, the click is decided by id and leads to
    // a signal or a toast, not to a request.
    const char *barControl; // "remote_bar_order" code
    const char *playState;  // "current_play_state" code
};

// The strings reach tr() as variables, which lupdate cannot extract, so QT_TRANSLATE_NOOP marks
// them in the RemoteWidget context where tr() looks them up. Ids must be unique, as findKey stops
// at the first match, and an id passed to createKey needs a row here.
const KeyDef kKeys[] = {
    {10, QT_TRANSLATE_NOOP("RemoteWidget", "Power"), true, ":/images/remote_pow.png", Shape::Rect, 100, 90,
     QT_TRANSLATE_NOOP("RemoteWidget", "Power On or Power Off"), "remote_bar_order_sleep_on_off", nullptr},
    {11, QT_TRANSLATE_NOOP("RemoteWidget", "Screen"), true, ":/images/remote_lcd.png", Shape::Rect, 100, 90,
     QT_TRANSLATE_NOOP("RemoteWidget", "choose Screen"), "remote_bar_order.screen_onoff", nullptr},
    {12, QT_TRANSLATE_NOOP("RemoteWidget", "VU Mode"), true, ":/images/remote_uv.png", Shape::Rect, 100, 90, nullptr,
     nullptr, nullptr},
    {15, QT_TRANSLATE_NOOP("RemoteWidget", "Previous"), true, ":/images/remote_back.png", Shape::Circle, 96, 96,
     QT_TRANSLATE_NOOP("RemoteWidget", "choose Previous"), "remote_bar_order.back", nullptr},
    {16, QT_TRANSLATE_NOOP("RemoteWidget", "Reboot"), true, ":/images/remote_boot.png", Shape::Circle, 96, 96,
     QT_TRANSLATE_NOOP("RemoteWidget", "choose Reboot"), "remote_bar_order.reboot", nullptr},
    {17, QT_TRANSLATE_NOOP("RemoteWidget", "Home"), true, ":/images/remote_home.png", Shape::Circle, 96, 96,
     QT_TRANSLATE_NOOP("RemoteWidget", "choose LIRK Home"), "remote_bar_order.home", nullptr},
    {18, QT_TRANSLATE_NOOP("RemoteWidget", "Clock"), true, ":/images/remote_clock.png", Shape::Circle, 96, 96,
     QT_TRANSLATE_NOOP("RemoteWidget", "choose Clock"), "remote_bar_order.clock", nullptr},
    {19, "", false, ":/images/remote_prev.png", Shape::Circle, 96, 96,
     QT_TRANSLATE_NOOP("RemoteWidget", "choose previous song"), nullptr, "19"},
    {20, "", false, ":/images/remote_play.png", Shape::Circle, 96, 96,
     QT_TRANSLATE_NOOP("RemoteWidget", "choose Play/Pause"), nullptr, "17"},
    {21, "", false, ":/images/remote_next.png", Shape::Circle, 96, 96,
     QT_TRANSLATE_NOOP("RemoteWidget", "choose Next song"), nullptr, "18"},
    {22, QT_TRANSLATE_NOOP("RemoteWidget", "External Input"), true, ":/images/remote_exte.png", Shape::Rect, 114, 90,
     nullptr, nullptr, nullptr},
    {23, QT_TRANSLATE_NOOP("RemoteWidget", "Timer"), true, ":/images/remote_time.png", Shape::Rect, 114, 90, nullptr,
     nullptr, nullptr},
    {24, QT_TRANSLATE_NOOP("RemoteWidget", "DLNA"), true, ":/images/remote_dlna.png", Shape::Rect, 114, 90,
     QT_TRANSLATE_NOOP("RemoteWidget", "DLNA service is restarting."), "remote_bar_order_dlna_restart", nullptr},
    {25, "Resolution", false, ":/images/remote_hdmi.png", Shape::Rect, 178, 96, nullptr, nullptr, nullptr},
    {26, "Airplay", false, ":/images/remote_airplay.png", Shape::Rect, 178, 96,
     QT_TRANSLATE_NOOP("RemoteWidget", "Airplay service will restart after a while."),
     "remote_bar_order_airplay_restart", nullptr},
    {27, QT_TRANSLATE_NOOP("RemoteWidget", "Mute"), true, ":/images/remote_mute.png", Shape::Rect, 100, 96,
     QT_TRANSLATE_NOOP("RemoteWidget", "You have selelcted mute."), "remote_bar_order.mute", nullptr},
};

// The pointer leads into the static table and stays valid for the whole run; an id without a row,
// such as 13, gives null.
const KeyDef *findKey(int p_httpId)
{
    for (const KeyDef &key : kKeys) {
        if (key.httpId == p_httpId)
            return &key;
    }
    return nullptr;
}

// The requests that only read what the panel shows; every other one is a
// command of the user's (the volume box tells its own).
bool isInformationRequest(int p_id)
{
    return p_id == HTTP_RESOLUTION || p_id == HTTP_TIMER;
}

// An exact, case-sensitive match, used to refuse the VU key during video play. A new video play
// type has to be added here, or the key would open for it.
bool isVideoPlayType(const QString &p_playType)
{
    return p_playType == "VIDEO" || p_playType == "YOUTUBE" || p_playType == "TIDAL_VIDEO"
           || p_playType == "BUGS_MV";
}

// A type not compared here, an empty one included, gets the dv794 picture, so slot_connectedDevice
// has a path to load in every case.
QString devicePicture(const QString &p_type)
{
    if (p_type == "DV468")
        return ":/images/dv468_on.png";
    if (p_type == "DV237")
        return ":/images/dv237_on.png";
    if (p_type == "DV689")
        return ":/images/dv689_on.png";
    return ":/images/dv794_on.png";
}

// The room of a text in the connected device's box: the device column is
// as wide as the device search beneath it.
const int DEVICE_TEXT_WIDTH = 380;

QLabel *createLabel(const QString &p_text, const QString &p_style)
{
    auto *label = new QLabel(p_text);
    label->setStyleSheet(p_style);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QVBoxLayout *createRemoteColumn(int p_spacing)
{
    auto *column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(p_spacing);
    column->setAlignment(Qt::AlignTop);
    return column;
}

// The name serves both as object name and as the selector of the style, so the grey and the round
// corners apply to the box and not to the keys inside it. The margins and spacing of the passed
// layout are reset here, and setLayout hands the layout to the box.
QWidget *createPanelBox(const QString &p_name, int p_width, int p_height, QLayout *p_layout)
{
    auto *box = new QWidget();
    box->setObjectName(p_name);
    box->setFixedSize(p_width, p_height);
    box->setStyleSheet(QString("#%1 { background-color:#4D4D4D;border-radius:10px; }").arg(p_name));
    p_layout->setContentsMargins(0, 0, 0, 0);
    p_layout->setSpacing(0);
    box->setLayout(p_layout);
    return box;
}

} // namespace

// The order counts: createScrollArea takes the filled box_columns and goes on adjusting its
// margins later, and volume.slider is only set once createVolumeColumn has run, so the slider's
// connections come after it.
RemoteWidget::RemoteWidget(QWidget *parent)
    : QWidget(parent)
{
    linker = Linker::getInstance();
    connect(linker, &Linker::signal_connected, this, &RemoteWidget::slot_connectedDevice);

    box_columns = new QHBoxLayout();
    box_columns->setContentsMargins(30, 50, COLUMNS_RIGHT_MARGIN, 50);
    box_columns->setSpacing(15);
    box_columns->addLayout(createDeviceColumn());
    box_columns->addLayout(createKeyColumn());
    box_columns->addLayout(createVolumeColumn());

    auto *remoteWidget = new QWidget();
    remoteWidget->setObjectName("remoteWidget");
    remoteWidget->setStyleSheet(
        "#remoteWidget { background-color:#333333;border-top-left-radius:20px;border-bottom-left-radius:20px; }");
    auto *box_scroll = new QVBoxLayout(remoteWidget);
    box_scroll->setContentsMargins(0, 0, 0, 0);
    box_scroll->addWidget(createScrollArea(box_columns));

    auto *box = new QVBoxLayout();
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(remoteWidget);
    setLayout(box);

    // Two reactions to one change, in the order they are connected: clickedVolumnSlide goes out
    // first, then setTextVolumn hands the value to volumeSync.
    connect(volume.slider, &QSlider::valueChanged, this, &RemoteWidget::clickedVolumnSlide);
    connect(volume.slider, &QSlider::valueChanged, this, &RemoteWidget::setTextVolumn);
    // The page under the panel gets no keys while it is open.
    auto *trap = new FocusTrap(this);
    connect(trap, &FocusTrap::signal_escaped, this, &RemoteWidget::signal_escaped);
    // A child widget appears together with its parent unless it was hidden explicitly; this keeps
    // the panel closed, and its showEvent from asking the device, until it is opened.
    hide();
}

QScrollArea *RemoteWidget::createScrollArea(QLayout *p_columns)
{
    auto *keys = new QWidget();
    // The layout has to be in place before setWidget: QScrollArea would leave the keys invisible
    // if it were added afterwards.
    keys->setLayout(p_columns);
    scrollArea = new QScrollArea();
    scrollArea->setObjectName("scrollArea_remote");
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(keys);
    // The panel's rounded grey shows through.
    scrollArea->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget, which turns autoFillBackground on for the widget it receives.
    keys->setAutoFillBackground(false);
    UiUtil::styleScrollBars(scrollArea);
    // A panel lower than its keys scrolls; the bar then takes its width from
    // the right margin rather than cutting the volume column.
    connect(scrollArea->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int p_max) {
        // A maximum of 0 means that all keys fit, and the full margin of 20 returns. With a bar
        // hint of 8, for example, the margin becomes 12. It is worked out from the constant and
        // not from the current margin, so repeated range changes do not add up.
        const int bar = p_max > 0 ? scrollArea->verticalScrollBar()->sizeHint().width() : 0;
        const QMargins margins = box_columns->contentsMargins();
        box_columns->setContentsMargins(margins.left(), margins.top(), COLUMNS_RIGHT_MARGIN - bar, margins.bottom());
    });
    return scrollArea;
}

// A device picked in the search only leaves as connectNewDevice. The labels of the device box
// change later, in slot_connectedDevice, once linker reports the connection.
QLayout *RemoteWidget::createDeviceColumn()
{
    searchDeviceWidget = new SearchDeviceWidget();
    searchDeviceWidget->setStyleSheet("background-color:#333333");
    connect(searchDeviceWidget, &SearchDeviceWidget::signal_selectedDevice, this, &RemoteWidget::connectNewDevice);

    QVBoxLayout *column = createRemoteColumn(30);
    column->addWidget(createDeviceBox());
    column->addWidget(searchDeviceWidget);
    return column;
}

// The picture and the three text labels are members because slot_connectedDevice fills them. Until
// then the name label holds the no-device text and the type and address are blank.
QWidget *RemoteWidget::createDeviceBox()
{
    auto *lb_heading = new QLabel(tr("Connected device"));
    lb_heading->setStyleSheet("font-size:16px;color:#E6E6E6;padding-left:16px;background-color:#4D4D4D;");
    lb_heading->setFixedHeight(47);

    lb_deviceImg = new QLabel();
    lb_deviceImg->setFixedHeight(115);
    lb_deviceImg->setStyleSheet("margin-top:30px;");
    lb_deviceImg->setAlignment(Qt::AlignCenter);
    lb_deviceName = createLabel(tr("There are no devices connected."), "font-size:20px;color:#FFFFFF;margin-top:5px;");
    lb_deviceType = createLabel(QString(), "font-size:16px;color:#FFFFFF;margin-top:2px;font:bold;");
    lb_deviceIP = createLabel(QString(), "font-size:16px;color:#CCCCCC;margin-top:5px;");

    auto *box_item = new QVBoxLayout();
    box_item->setContentsMargins(0, 0, 0, 0);
    box_item->setSpacing(0);
    // Stretches of 6, 1, 1 and 2 divide the 238 pixels of the box, so the picture's row gets about
    // six tenths as far as the labels' own sizes allow.
    box_item->addWidget(lb_deviceImg, 6, Qt::AlignCenter);
    box_item->addWidget(lb_deviceName, 1, Qt::AlignTop);
    box_item->addWidget(lb_deviceType, 1, Qt::AlignTop);
    box_item->addWidget(lb_deviceIP, 2, Qt::AlignTop);
    auto *widget_curr_item = new QWidget();
    widget_curr_item->setObjectName("widget_curr_item");
    widget_curr_item->setStyleSheet("#widget_curr_item { background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 "
                                    "#000000,stop:1 #444444);border-top-right-radius:0px;border-top-left-radius:0px; }");
    widget_curr_item->setFixedHeight(238);
    widget_curr_item->setLayout(box_item);

    auto *box_total = new QVBoxLayout();
    box_total->setContentsMargins(2, 2, 2, 2);
    box_total->setSpacing(0);
    box_total->addWidget(lb_heading);
    box_total->addWidget(widget_curr_item, 0, Qt::AlignTop);
    auto *widget_curr_total = new QWidget();
    widget_curr_total->setObjectName("widget_curr_total");
    widget_curr_total->setStyleSheet("#widget_curr_total { border-radius:10px;border:2px solid #4D4D4D; }");
    widget_curr_total->setLayout(box_total);
    return widget_curr_total;
}

// The rows are sized to end near the same right edge. Three keys of 114 and two gaps of 15 make
// 372, the width of widget_play; two keys of 178 and one gap make 371; the power keys of 100, a
// gap and widget_control of 252 make 367. Changing a width in kKeys shifts this balance.
QLayout *RemoteWidget::createKeyColumn()
{
    QVBoxLayout *box_power = createRemoteColumn(15);
    for (int httpId : {10, 11, 12})
        box_power->addWidget(createKey(httpId));

    auto *grid_control = new QGridLayout();
    grid_control->addWidget(createKey(15), 0, 0);
    grid_control->addWidget(createKey(17), 0, 1);
    grid_control->addWidget(createKey(16), 1, 0);
    grid_control->addWidget(createKey(18), 1, 1);

    auto *box_top = new QHBoxLayout();
    box_top->setContentsMargins(0, 0, 0, 0);
    box_top->setSpacing(15);
    box_top->addLayout(box_power);
    // Two circles of 96 take 192 of the 252 pixels; with the spacing set to 0, the grid's two
    // columns share the other 60.
    box_top->addWidget(createPanelBox("widget_control", 252, 300, grid_control));

    auto *box_play = new QHBoxLayout();
    for (int httpId : {19, 20, 21})
        box_play->addWidget(createKey(httpId));

    QVBoxLayout *column = createRemoteColumn(15);
    column->addLayout(box_top);
    column->addWidget(createPanelBox("widget_play", 372, 136, box_play));
    column->addLayout(createKeyRow({22, 23, 24}));
    column->addLayout(createKeyRow({25, 26}));
    return column;
}

QLayout *RemoteWidget::createKeyRow(std::initializer_list<int> p_httpIds)
{
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(15);
    for (int httpId : p_httpIds)
        row->addWidget(createKey(httpId));
    return row;
}

QLayout *RemoteWidget::createVolumeColumn()
{
    // Asks again after an outage, once responseDevice has called readAfterOutage. A hidden panel
    // skips it, since showEvent asks anyway at the next opening.
    informationReadBack = new DeviceReadBack([this] {
        if (isVisible())
            requestInformation();
    }, this);
    volume = VolumeBox::create(100, tr("Volume"));
    // Created after volume, because it takes that box's value label. Values from the device arrive
    // in the callback, which shows them on the parts of the same box.
    volumeSync = new VolumeBoxSync(this, volume.lb_value, HTTP_VOLUME_GET, HTTP_VOLUME_SET,
                                   [this](int p_value, int p_position) {
                                       VolumeBox::showDeviceValue(this, volume, p_value, p_position);
                                   });
    connect(volume.btn_plus, &RemoteBtnItem::clicked, this, &RemoteWidget::setValueVolumn);
    connect(volume.btn_minus, &RemoteBtnItem::clicked, this, &RemoteWidget::setValueVolumn);

    QVBoxLayout *column = createRemoteColumn(15);
    column->addWidget(volume.box);
    column->addWidget(createKey(27));
    return column;
}

// p_httpId must have a row in kKeys, as the result of findKey is used directly; the ids passed by
// the column builders all have one. The id is stored as a property because the keys made here
// share the slot clickedRemoteItem, which has only sender() to tell them apart.
RemoteBtnItem *RemoteWidget::createKey(int p_httpId)
{
    const KeyDef *key = findKey(p_httpId);
    auto *btn = new RemoteBtnItem();
    btn->setProperty("httpId", p_httpId);
    btn->setCursor(Qt::PointingHandCursor);
    btn->setData(key->image, key->flagTranslate ? tr(key->caption) : QString(key->caption));
    if (key->shape == Shape::Circle)
        btn->setCircle(key->width);
    else
        btn->setRoundRect(key->width, key->height);
    connect(btn, &RemoteBtnItem::clicked, this, &RemoteWidget::clickedRemoteItem);
    // These two are kept because slot_responseHttp rewrites their captions with what the device
    // reports.
    if (p_httpId == HTTP_TIMER)
        btn_timer = btn;
    else if (p_httpId == HTTP_RESOLUTION)
        btn_resolution = btn;
    return btn;
}

// Works only as a slot, since the id is read from sender(). A barControl code is taken first, then
// a playState code, and rows with neither are decided by id. So 27 becomes a remote_bar_order
// request, 20 a current_play_state request with "17", and 23 hides the panel and emits
// clickedRemoteEXTT.
void RemoteWidget::clickedRemoteItem()
{
    const int httpId = sender()->property("httpId").toInt();
    const KeyDef *key = findKey(httpId);
    if (!key)
        return;
    if (key->toast)
        ToastMsg::show(this, QString(), tr(key->toast));

    if (key->barControl) {
        sendRemoteBarOrder(httpId, key->barControl);
    } else if (key->playState) {
        sendPlayState(httpId, key->playState);
    } else if (httpId == HTTP_VU) {
        // Judged by the play type held at the moment of the click. When refused, the panel stays
        // open and only the toast appears.
        if (isVideoPlayType(global.device.playType))
            ToastMsg::show(this, QString(), tr("Not supported in current mode."));
        else
            hideAndEmit(&RemoteWidget::clickedRemoteVU);
    } else if (httpId == HTTP_EXTERNAL_INPUT) {
        hideAndEmit(&RemoteWidget::clickedRemoteEXTE);
    } else if (httpId == HTTP_TIMER) {
        hideAndEmit(&RemoteWidget::clickedRemoteEXTT);
    } else if (httpId == HTTP_RESOLUTION) {
        hideAndEmit(&RemoteWidget::clickedRemoteEXTH);
    }
}

// The panel is hidden before the signal goes out, so a receiver already finds it invisible, and a
// device that connects from then on starts no query for the timer and resolution.
void RemoteWidget::hideAndEmit(void (RemoteWidget::*p_signal)())
{
    hide();
    emit(this->*p_signal)();
}

// The code goes out with a fixed value of "-1" and the token of the device current at the click.
// The key's id becomes the request id, by which slot_responseHttp recognises the power key.
void RemoteWidget::sendRemoteBarOrder(int p_httpId, const QString &p_code)
{
    const QJsonObject body{{"barControl", p_code},
                           {"value", "-1"},
                           {"lirkToken", global.device.getDeviceLirkToken()}};
    requestDevice(p_httpId, DeviceApi::remote_bar_order, body);
}

void RemoteWidget::sendPlayState(int p_httpId, const QString &p_state)
{
    const QJsonObject body{{"currentPlayState", p_state}, {"lirkToken", global.device.getDeviceLirkToken()}};
    requestDevice(p_httpId, DeviceApi::current_play_state, body);
}

// The key commands and the reads of requestInformation all pass here, so their answers, good or
// failed, end in responseDevice with the id given here.
void RemoteWidget::requestDevice(int p_id, const QString &p_endpoint, const QJsonObject &p_body)
{
    auto *network = NetworkHttp::create(this, [this](const HttpResult &p_result) { responseDevice(p_result); });
    network->request(p_id, DeviceApi::controlUrl(p_endpoint).toString(), p_body, true, false);
}

// A failed command is told to the user, while a failed read of timer or resolution stays silent. A
// read that was Withheld is left to informationReadBack for another try. Failed results still go
// on to slot_responseHttp, where a missing field leaves the caption as it was.
void RemoteWidget::responseDevice(const HttpResult &p_result)
{
    const bool flagInformation = isInformationRequest(p_result.id);
    if (!flagInformation && !p_result.ok)
        DeviceCommandNotice::failed(this, p_result);
    // Asked while the device did not answer: asked again once it does.
    if (flagInformation && p_result.failure == HttpResult::Failure::Withheld)
        informationReadBack->readAfterOutage();
    slot_responseHttp(p_result.id, p_result.json);
}

void RemoteWidget::showEvent(QShowEvent *event)
{
    // A search that already found a device is not repeated at the next opening.
    if (!searchDeviceWidget->hasFoundDevice())
        searchDeviceWidget->searchDevice(QString());
    // It opens at its top, where its keys are when it first opened: a
    // place a Tab walk scrolled to would put another key under a click.
    scrollArea->verticalScrollBar()->setValue(0);
    QWidget::showEvent(event);
    requestInformation();
    volumeSync->read();
}

// Without a device address nothing is sent and the captions stay as they are. The two reads are
// independent: each answer updates its own key, in whatever order they arrive.
void RemoteWidget::requestInformation()
{
    if (global.device.getDeviceIP().isEmpty())
        return;
    requestDevice(HTTP_RESOLUTION, DeviceApi::get_control_info, QJsonObject());
    requestDevice(HTTP_TIMER, DeviceApi::sleep_time_get, QJsonObject());
}

// Does not call QWidget's version, which would ignore the event and let it travel on to the
// parent.
void RemoteWidget::mousePressEvent(QMouseEvent *)
{
    // A click inside the panel stays here and does not close it.
}

// Ids without a branch, such as 27, change nothing on the panel. The contains() tests matter
// because failed requests arrive here too: without the field, the caption stays instead of being
// reset.
void RemoteWidget::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id == REMOTE_HTTP_POWER) {
        emit linker->signal_devicePowerChanged();
    } else if (p_id == HTTP_TIMER && p_jsonObject.contains("timer")) {
        const int minutes = p_jsonObject.value("timer").toInt();
        // Below 1 the plain caption shows; this covers a value that is not a number, for which
        // toInt() gives 0. A value of 30 gives "Timer:30Min" before translation.
        btn_timer->setText(minutes < 1 ? tr("Timer") : tr("Timer") + ":" + QString::number(minutes) + tr("Min"));
    } else if (p_id == HTTP_RESOLUTION && p_jsonObject.contains("displayInfo")) {
        btn_resolution->setText(p_jsonObject.value("displayInfo").toString());
    }
}

// Needs a button's signal behind it, as sender() is null on a direct call. No request is made
// here: a change of the slider's value comes back through valueChanged to setTextVolumn.
void RemoteWidget::setValueVolumn()
{
    VolumeBox::step(volume.slider, sender()->property("httpId").toInt());
}

// Writes no text itself: volumeSync received the value label when it was created and takes the new
// value from here.
void RemoteWidget::setTextVolumn(int p_value)
{
    volumeSync->set(p_value);
}

// Reads the device from global, so the new device's data must be stored there before
// signal_connected is emitted.
void RemoteWidget::slot_connectedDevice()
{
    const QPixmap pixmap = UiUtil::loadPixmap(devicePicture(global.device.getDeviceType()));
    lb_deviceImg->setPixmap(pixmap);
    lb_deviceImg->resize(pixmap.size());
    UiUtil::setElidedLabelWithTip(lb_deviceName, global.device.getDeviceName(), DEVICE_TEXT_WIDTH);
    UiUtil::setElidedLabelWithTip(lb_deviceType, global.device.getDeviceType(), DEVICE_TEXT_WIDTH);
    UiUtil::setElidedLabelWithTip(lb_deviceIP, global.device.getDeviceIP(), DEVICE_TEXT_WIDTH);
    // Chosen from the panel's own list while it is open: what it shows is
    // the new device's (its volume box asks on its own).
    if (isVisible())
        requestInformation();
}
