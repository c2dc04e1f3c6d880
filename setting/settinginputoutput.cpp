/*
 * Draws the inputs and outputs of a DV237 or DV468 and switches them by commands to the device. A
 * layout object owns the numbered buttons, and the mode state holds what the device last reported.
 * A click slot reads its button's number, turns it into a mode and sends it through sendRequest;
 * the reply updates the state first, and the drawing follows from the state. USB output takes a
 * longer way: the device is asked for its DAC, then the user is asked, and only then is the
 * command sent. For other models no layout is made and the page stays empty.
 */
#include "setting/settinginputoutput.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "login/dialogselect_usbdac.h"
#include "login/dialogsetting_hdmi.h"
#include "login/dialogsetting_hdmi_237.h"
#include "login/dialogsetting_interoutput_237.h"
#include "login/dialogsetting_opt.h"
#include "login/dialogsetting_output.h"
#include "login/dialogsetting_output_237.h"
#include "setting/inputoutputlayout237.h"
#include "setting/inputoutputlayout468.h"
#include "widget/btnlabel.h"
#include "widget/dialogconfirm.h"
#include "widget/flowlayout.h"
#include "widget/toastmsg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Requests to the get endpoints go out with HTTP_MODE_GET and those to the set endpoints with
// HTTP_MODE_SET; the reply slots rely on that id to tell a read from a command.
const QString kModeGet = QStringLiteral("in.out.mode.get");
const QString kInputSet = QStringLiteral("input.mode.set");
const QString kOutputSet = QStringLiteral("output.mode.set");
const QString kInternalSet = QStringLiteral("internal.set");
const QString kUsbDacGet = QStringLiteral("usb.dac.get");
const QString kUsbDacSet = QStringLiteral("usb.dac.set");
// These two are compared with what the DAC dialog returns from getSelectType, so they must match
// its strings exactly.
const QString kUnused = QStringLiteral("Unused");
const QString kEmptyUsb = QStringLiteral("EmptyUsb");

QLabel *legendDot(const QString &p_colour)
{
    auto *dot = new QLabel;
    dot->setFixedSize(20, 20);
    dot->setStyleSheet(QStringLiteral("background-color:%1;border-radius:10px;").arg(p_colour));
    return dot;
}

QLabel *legendText(const QString &p_text)
{
    auto *label = new QLabel(p_text);
    label->setStyleSheet(QStringLiteral("color:#CCCCCC;font-size:18px;"));
    return label;
}

// The DV468's pre-amp (or amp) button: what "internal.set" gets for the
// flags (optical, pre-amp, amp) it finds.
QString internalModeFor468(bool p_flagPreamp, int p_optical, int p_preamp, int p_amp)
{
    // The mode with just the pressed output on. It is also the answer for flags that are neither 0
    // nor 1.
    const QString alone = p_flagPreamp ? QStringLiteral("0,1,0") : QStringLiteral("0,0,1");
    if (p_optical != 0)
        return alone;
    // From here on the optical flag is 0, so only the pressed output and its neighbour decide.
    const int pressed = p_flagPreamp ? p_preamp : p_amp;
    const int other = p_flagPreamp ? p_amp : p_preamp;
    if ((pressed != 0 && pressed != 1) || (other != 0 && other != 1))
        return alone;
    if (pressed == 1)
        return QStringLiteral("1,0,0"); // an output that is on falls back to the optical one
    // The neighbour stays on beside the pressed output: pre-amp pressed at 0,0,1 gives 0,1,1,
    // while at 0,0,0 it gives 0,1,0.
    return other == 1 ? QStringLiteral("0,1,1") : alone;
}

} // namespace

SettingInputOutput::SettingInputOutput(QWidget *parent)
    : QWidget(parent)
{
    setUIControl();
}

// Defined here, where the layout classes are complete types, because the smart pointer that holds
// the layout has to delete it.
SettingInputOutput::~SettingInputOutput() = default;

// ---- layout -----------------------------------------------------------------

void SettingInputOutput::setUIControl()
{
    // Read once and kept: isModelPage later compares it with the current device, so replies for
    // another model are not drawn into this layout.
    deviceType = global.device.getDeviceType();
    if (deviceType == QLatin1String("DV237")) {
        setUIControl237(deviceType);
    } else if (deviceType == QLatin1String("DV468")) {
        setUIControl468(deviceType);
    } else {
        ToastMsg::showWithDuration(this, QString(),
                                   tr("Currently, only LIRK468 and DE237 are in service for setting function."), 4000);
    }
}

void SettingInputOutput::setUIControl237(QString p_deviceType)
{
    // The order matters: the state gets the model's flag count, the layout builds its boxes and
    // buttons, setUIFrame places those boxes, and connectButtons looks the buttons up by number.
    state = InputOutputModeState(InputOutputModeState::flagCountOf(p_deviceType));
    layoutModel = std::make_unique<InputOutputLayout237>();
    layoutModel->build(p_deviceType);
    setUIFrame(QMargins(0, 10, 0, 0), 30);
    connectButtons({0, 1, 2, 3, 4, 5, 6, 7}, &SettingInputOutput::slot_setInput237);
    connectButtons({21, 22}, &SettingInputOutput::slot_setOutput237);
    connectButtons({11, 12, 13, 14, 15, 16, 17, 18, 19}, &SettingInputOutput::slot_setInternal237);
    connectButtons({31, 32, 33, 34}, &SettingInputOutput::slot_setOutputSetting237);
}

void SettingInputOutput::setUIControl468(QString p_deviceType)
{
    state = InputOutputModeState(InputOutputModeState::flagCountOf(p_deviceType));
    layoutModel = std::make_unique<InputOutputLayout468>();
    layoutModel->build(p_deviceType);
    setUIFrame(QMargins(), 0);
    // The same number can mean different things on the two models: 31 opens the USB path on the
    // DV237 but is a pre-amp button here. Each model therefore has its own slots.
    connectButtons({0, 1, 2, 3}, &SettingInputOutput::slot_setInput468);
    connectButtons({21, 41, 42, 43, 44}, &SettingInputOutput::slot_setOutputSetting468);
    connectButtons({22}, &SettingInputOutput::slot_setHdmiOutput468);
    connectButtons({23}, &SettingInputOutput::slot_setOptOutput468);
    connectButtons({31, 32}, &SettingInputOutput::slot_setInternalOutput_468_1);
    connectButtons({33, 34}, &SettingInputOutput::slot_setInternalOutput_468_2);
}

// Places the boxes of a layout that is already built, so layoutModel must be set before the call.
// It also installs the page's own layout, which a widget can have only once.
void SettingInputOutput::setUIFrame(const QMargins &p_margins, int p_spacing)
{
    flow_input = new FlowLayout(-1, -1, -1);
    flow_input->setContentsMargins(0, 0, 0, 0);
    flow_input->setSpacing(AbstractInputOutputLayout::inputSpacing, 10);
    flow_input->addWidget(layoutModel->localBox());
    flow_input->addWidget(layoutModel->lineBox());
    widget_flow = new QWidget;
    widget_flow->setObjectName(QStringLiteral("widget_flow"));
    widget_flow->setContentsMargins(0, 0, 0, 0);
    widget_flow->setStyleSheet(QStringLiteral("#widget_flow { border-left:1px solid #303030; }"));
    widget_flow->setLayout(flow_input);

    vl_total = new QVBoxLayout;
    vl_total->setAlignment(Qt::AlignTop);
    vl_total->setContentsMargins(p_margins);
    vl_total->setSpacing(p_spacing);
    // The titles span the cards' grid, centred as it is.
    sectionTitles = {createSectionTitle(tr("INPUT")), createSectionTitle(tr("OUTPUT"))};
    vl_total->addWidget(sectionTitles.first(), 0, Qt::AlignHCenter);
    vl_total->addSpacing(25);
    vl_total->addWidget(widget_flow);
    vl_total->addSpacing(25);
    vl_total->addWidget(sectionTitles.last(), 0, Qt::AlignHCenter);
    vl_total->addSpacing(25);
    vl_total->addWidget(layoutModel->outputArea());

    auto *widget_scrollArea = new QWidget;
    widget_scrollArea->setObjectName(QStringLiteral("widget_scrollArea"));
    widget_scrollArea->setContentsMargins(0, 0, 0, 0);
    widget_scrollArea->setStyleSheet(QStringLiteral("#widget_scrollArea { border-left:1px solid #303030; }"));
    widget_scrollArea->setLayout(vl_total);

    auto *scrollArea = new QScrollArea;
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidget(widget_scrollArea);
    scrollArea->setWidgetResizable(true);
    // Hiding the bar does not stop vertical scrolling; the wheel still moves the content.
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Boxes of a fixed size may be wider than a narrow window: let it scroll sideways.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setStyleSheet(QStringLiteral("#scrollArea { border:0px; }"));

    auto *vl_page = new QVBoxLayout(this);
    vl_page->setContentsMargins(0, 0, 0, 0);
    vl_page->setSpacing(0);
    vl_page->addWidget(scrollArea);
}

// Numbers for which the layout has no button are skipped. The slots take no argument and find the
// clicked button through sender(), so one slot can serve a whole group.
void SettingInputOutput::connectButtons(const QList<int> &p_btnNos, void (SettingInputOutput::*p_slot)())
{
    for (int btnNo : p_btnNos)
        if (QPushButton *btn = layoutModel->button(btnNo))
            connect(btn, &QPushButton::clicked, this, p_slot);
}

QWidget *SettingInputOutput::createSectionTitle(QString title)
{
    auto *widget_title = new QWidget;
    widget_title->setObjectName(QStringLiteral("widget_title"));
    widget_title->setContentsMargins(0, 0, 0, 0);
    widget_title->setStyleSheet(
        QStringLiteral("#widget_title { background-color:#333333; } QLabel { background-color:transparent; }"));
    auto *label = new QLabel(title);
    label->setStyleSheet(QStringLiteral("color:#E5E5E4;font-size:18px;font:bold;"));

    auto *row = new QHBoxLayout(widget_title);
    row->setContentsMargins(33, 15, 33, 15);
    row->setSpacing(0);
    // The stretch gives the title the spare width and pushes the three legend entries to the right
    // edge.
    row->addWidget(label, 5);
    row->addWidget(legendDot(QStringLiteral("#B18658")));
    row->addSpacing(5);
    row->addWidget(legendText(tr("Selected")));
    row->addSpacing(20);
    row->addWidget(legendDot(QStringLiteral("#FFFFFF")));
    row->addSpacing(5);
    row->addWidget(legendText(tr("Connected")));
    row->addSpacing(20);
    row->addWidget(legendDot(QStringLiteral("#707070")));
    row->addSpacing(5);
    row->addWidget(legendText(tr("Unconnected")));
    return widget_title;
}

void SettingInputOutput::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Without a layout setUIFrame has not run either, so vl_total and flow_input are still null.
    if (!layoutModel)
        return;
    const QMargins frame = vl_total->contentsMargins();
    // The page's width stands for the room in the scroll area, as the vertical bar is off and the
    // outer layout has no margins. Only the frame's own margins are taken off.
    const int width = event->size().width() - frame.left() - frame.right();
    const bool flagWide = width >= AbstractInputOutputLayout::wideInputWidth;
    const int boxWidth = flagWide ? AbstractInputOutputLayout::inputBoxWidth : AbstractInputOutputLayout::stackedWidth;
    layoutModel->localBox()->setMinimumWidth(boxWidth);
    layoutModel->lineBox()->setMinimumWidth(boxWidth);
    // fitWidth arranges the output cards and reports where their grid starts and how wide it is.
    // The inputs and both titles are then aligned to that result, so it has to come first.
    const AbstractInputOutputLayout::Grid grid = layoutModel->fitWidth(width);
    // The inputs start where the output cards do.
    flow_input->setContentsMargins(grid.left, 0, 0, 0);
    for (QWidget *title : sectionTitles)
        title->setFixedWidth(grid.width);
}

// ---- state ------------------------------------------------------------------

QPushButton *SettingInputOutput::button(int p_btnNo) const
{
    // Null on a page without a layout, so callers have to check the result.
    return layoutModel ? layoutModel->button(p_btnNo) : nullptr;
}

BtnLabel *SettingInputOutput::labelButton(int p_btnNo) const
{
    return layoutModel ? layoutModel->labelButton(p_btnNo) : nullptr;
}

QWidget *SettingInputOutput::box(const QString &p_name) const
{
    return layoutModel ? layoutModel->box(p_name) : nullptr;
}

// Empty unless the state keeps its internal mode as text; the flag form is read through the
// overload with an array.
QString SettingInputOutput::get_data() const
{
    return state.flagTextMode ? state.internalMode : QString();
}

int SettingInputOutput::get_data(int count, int *flags) const
{
    // Entries beyond the flags held are set to 0, so the caller's array is filled up to count. A
    // null array is allowed when only the output mode is wanted.
    for (int k = 0; flags && k < count; ++k)
        flags[k] = k < state.internalFlags.size() ? state.internalFlags.at(k) : 0;
    return state.outputMode;
}

// Parses the given text, not the stored mode. No length is passed, so the array must have room for
// every flag parsed with the model's flag count.
void SettingInputOutput::get_internalData(QString internalMode, int *flags) const
{
    const QVector<int> parsed = InputOutputModeState::parseFlags(internalMode, state.flagCount());
    for (int k = 0; flags && k < parsed.size(); ++k)
        flags[k] = parsed.at(k);
}

void SettingInputOutput::set_data(int outputMode, int count, int *flags)
{
    state.outputMode = outputMode;
    // Copies no more flags than the state already holds, so the model's flag count stays fixed and
    // surplus values are ignored.
    for (int k = 0; flags && k < qMin(count, state.internalFlags.size()); ++k)
        state.internalFlags[k] = flags[k];
}

void SettingInputOutput::set_data(QString internalMode)
{
    if (state.flagTextMode)
        state.internalMode = internalMode;
}

// The DAC kept here is the one requestUsbDacSet sends back to the device and whose name the
// selection dialog shows.
void SettingInputOutput::setUsbDacItem(int mProductId, QString mProductName, int mVendorId)
{
    state.mProductId = mProductId;
    state.mProductName = mProductName;
    state.mVendorId = mVendorId;
}

void SettingInputOutput::setUsbDacProductName(QString mProductName)
{
    state.mProductName = mProductName;
}

int SettingInputOutput::internalModeToMask(const QString &p_internalMode)
{
    return InputOutputModeState::internalModeToMask(p_internalMode);
}

int SettingInputOutput::toggleInternalMask(int p_patternMask, int p_currentMask)
{
    return InputOutputModeState::toggleInternalMask(p_patternMask, p_currentMask);
}

QString SettingInputOutput::internalMaskToMode(int p_mask)
{
    return InputOutputModeState::internalMaskToMode(p_mask);
}

// ---- drawing ----------------------------------------------------------------

void SettingInputOutput::setInputData(int funcMode)
{
    if (layoutModel)
        layoutModel->drawInput(funcMode);
}

void SettingInputOutput::setOutputData(int outputMode)
{
    if (layoutModel)
        layoutModel->drawOutput(outputMode);
}

void SettingInputOutput::setInternalData()
{
    if (layoutModel)
        layoutModel->drawInternal(state);
}

void SettingInputOutput::drawInternalFlags237(QString internalMode)
{
    // The cast gives null for the DV468 layout and for no layout at all, so the call does nothing
    // there.
    if (auto *layout237 = dynamic_cast<InputOutputLayout237 *>(layoutModel.get()))
        layout237->drawInternalFlags(internalMode);
}

// ---- requests and replies ---------------------------------------------------

bool SettingInputOutput::isModelPage() const
{
    // A reply acts only while the device is still the model this page drew.
    return layoutModel && global.device.getDeviceType() == deviceType;
}

void SettingInputOutput::requestInputOutputMode()
{
    if (!layoutModel)
        return;
    BtnLabel *model = layoutModel->modelButton();
    model->setFixedSize(330, 150);
    model->setText(deviceType);
    sendRequest(kModeGet, QJsonObject(), HTTP_MODE_GET, Reply::Modes);
}

// p_id tells the reply slots whether a read or a command was answered, and p_reply picks the path
// the answer takes. Every request of this page goes through here.
void SettingInputOutput::sendRequest(const QString &p_endpoint, const QJsonObject &p_body, int p_id, Reply p_reply)
{
    // The requests are the page's: a reply after the page is gone is dropped.
    NetworkHttp *http = nullptr;
    if (p_reply == Reply::UsbStatus) {
        // Taken before the request goes out: each new status request makes the earlier ones stale,
        // so several quick clicks on USB lead to one question.
        const StaleReplyGuard::Token token = usbStatusGuard.begin();
        http = NetworkHttp::create(this, [this, token](const HttpResult &p_result) {
            if (!usbStatusGuard.isCurrent(token))
                return;
            slot_responseHttp_usb_status(p_result.id, p_result.json);
            // The question opens from the event loop, not inside the reply.
            QTimer::singleShot(0, this, [this, token] {
                // Tested a second time because another status request can begin before the timer
                // fires; the question then belongs to that request's reply.
                if (usbStatusGuard.isCurrent(token))
                    continueUsbOutput();
            });
        });
    } else {
        http = NetworkHttp::create(this, [this, p_reply](const HttpResult &p_result) {
            if (p_reply == Reply::Modes) {
                slot_responseHttp(p_result.id, p_result.json);
                return;
            }
            // Going through QVariant accepts the mode both as the number 3 and as the text "3";
            // QJsonValue's own toInt would give 0 for the text.
            if (p_reply == Reply::UsbDacSet && p_result.ok
                && p_result.json.value(QStringLiteral("outputMode")).toVariant().toInt() == 3)
                toastText(tr("You have choosen USB."));
            slot_responseHttp_usb(p_result.id, p_result.json);
            // Has to follow slot_responseHttp_usb, which puts the reply into the state. A request
            // can succeed and still leave the device in another output mode, and that is what is
            // tested here.
            if (p_reply == Reply::UsbDacSet && p_result.ok && state.outputMode != 3)
                toastText(tr("The device did not take the USB DAC."));
        });
    }
    http->request(p_id, DeviceApi::controlUrl(p_endpoint).toString(), p_body, true, false);
}

void SettingInputOutput::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (!isModelPage())
        return;
    // A failed request keeps what was drawn; a failed command reads the
    // modes once more, so the page shows what the device holds.
    if (!p_jsonObject.value(QStringLiteral("flagOk")).toBool()) {
        if (p_id == HTTP_MODE_SET)
            requestModesAfterFailure();
        return;
    }
    if (p_id == HTTP_MODE_GET) {
        // The input is redrawn only when applyReply reports one in the reply; the outputs are
        // redrawn from the state either way.
        if (state.applyReply(p_jsonObject, true))
            setInputData(state.funcMode);
        setOutputData(state.outputMode);
        setInternalData();
    } else if (p_id == HTTP_MODE_SET) {
        applyCommandReply(p_jsonObject);
    }
}

void SettingInputOutput::applyCommandReply(const QJsonObject &p_reply)
{
    // The input drawn is the one the reply names, the device's own source
    // when it names none; the selected input kept stays as it was.
    const bool flagFunc = state.applyReply(p_reply, false);
    // Without an input in the reply 0 is drawn, although state.funcMode may still hold another
    // value, and setInput237 compares the next click with that value.
    setInputData(flagFunc ? state.funcMode : 0);
    setOutputData(state.outputMode);
    setInternalData();
}

void SettingInputOutput::slot_responseHttp_usb(int p_id, QJsonObject p_jsonObject)
{
    if (p_id != HTTP_MODE_SET || !isModelPage())
        return;
    if (!p_jsonObject.value(QStringLiteral("flagOk")).toBool()) {
        toastText(tr("The USB output could not be changed."));
        requestModesAfterFailure();
        return;
    }
    // Only the name is replaced; the product and vendor ids stay those of the last status reply.
    if (p_jsonObject.contains(QStringLiteral("usbDacItem")))
        setUsbDacProductName(
            p_jsonObject.value(QStringLiteral("usbDacItem")).toObject().value(QStringLiteral("mProductName")).toString());
    // Updates state.outputMode, which the test after it reads.
    applyCommandReply(p_jsonObject);
    if (state.outputMode == 3)
        toastText(tr("usb Output is selected."));
}

void SettingInputOutput::slot_responseHttp_usb_status(int p_id, QJsonObject p_jsonObject)
{
    if (p_id != HTTP_MODE_GET || !isModelPage())
        return;
    // A reply without the list, such as a failed one, keeps the DAC already stored.
    if (!p_jsonObject.contains(QStringLiteral("arr")))
        return;
    // Only the first DAC is used. On an empty list at(0) gives an undefined value, so the ids
    // become 0 and the name empty, which continueUsbOutput treats as no DAC found.
    const QJsonObject dac = p_jsonObject.value(QStringLiteral("arr")).toArray().at(0).toObject();
    setUsbDacItem(dac.value(QStringLiteral("mProductId")).toInt(), dac.value(QStringLiteral("mProductName")).toString(),
                  dac.value(QStringLiteral("mVendorId")).toInt());
}

// Sent with the read id: should this request fail as well, slot_responseHttp just returns, so a
// device that does not answer is not asked in a loop.
void SettingInputOutput::requestModesAfterFailure()
{
    sendRequest(kModeGet, QJsonObject(), HTTP_MODE_GET, Reply::Modes);
}

// ---- mode commands ----------------------------------------------------------

void SettingInputOutput::setInput237(int inputNo)
{
    // Clicking the selected input again switches back to 0: with funcMode 4, a click for 4 sends 0
    // and a click for 2 sends 2.
    const int value = inputNo == state.funcMode ? 0 : inputNo;
    sendRequest(kInputSet, QJsonObject{{"funcMode", value}}, HTTP_MODE_SET, Reply::Modes);
}

void SettingInputOutput::setInput468(int inputNo)
{
    setInput237(inputNo);
}

void SettingInputOutput::setOutput237(int outputNo)
{
    // Mode 3 is the USB output and needs a DAC first, so it takes the way with the questions
    // instead of a plain command.
    if (outputNo == 3) {
        setUsbOutput237();
        return;
    }
    sendRequest(kOutputSet, QJsonObject{{"outputMode", outputNo}}, HTTP_MODE_SET, Reply::Modes);
}

// Sends the value as JSON text, so the modes passed in are strings such as "1" or "0,1,0", unlike
// the numbers sent by setInput237 and setOutput237.
void SettingInputOutput::requestModeSet(QString key, QString value, QString endpoint)
{
    sendRequest(endpoint, QJsonObject{{key, value}}, HTTP_MODE_SET, Reply::Modes);
}

void SettingInputOutput::setUsbOutputUnused()
{
    // Leaves the USB output by choosing mode 1. Reply::Usb sends the answer through
    // slot_responseHttp_usb, so a failure is also told to the user.
    sendRequest(kOutputSet, QJsonObject{{"outputMode", "1"}}, HTTP_MODE_SET, Reply::Usb);
}

// Sends the DAC held in the state, so a status reply must have stored one before.
void SettingInputOutput::requestUsbDacSet()
{
    const QJsonObject item{{"mProductId", state.mProductId},
                           {"mProductName", state.mProductName},
                           {"mVendorId", state.mVendorId}};
    sendRequest(kUsbDacSet, QJsonObject{{"usbDacItem", item}}, HTTP_MODE_SET, Reply::UsbDacSet);
}

void SettingInputOutput::setInternalOutput_237(QString togglePattern)
{
    // While output 2 or 3 is active the click does not touch the internal flags; it only offers to
    // go back to mode 1. Toggling takes another click once the device has switched.
    if (state.outputMode == 2 || state.outputMode == 3) {
        if (askConfirm(tr("Internal Mode"), tr("Would you like to set it to COAX_OUT mode?")))
            requestModeSet(QStringLiteral("outputMode"), QStringLiteral("1"), kOutputSet);
        return;
    }
    // The new mode is worked out from the last one the device reported and sent whole; the stored
    // mode changes only when the reply arrives.
    const int newMask = toggleInternalMask(internalModeToMask(togglePattern), internalModeToMask(state.internalMode));
    requestModeSet(QStringLiteral("internalMode"), internalMaskToMode(newMask), kInternalSet);
}

void SettingInputOutput::setInternalOutput_468(bool p_flagPreamp)
{
    // In the order optical, pre-amp, amp, as internalModeFor468 expects them.
    int flags[3] = {0, 0, 0};
    const int outputMode = get_data(3, flags);
    if (outputMode == 2 || outputMode == 3) {
        const QString text = p_flagPreamp ? tr("Would you like to set it to Internal mode?")
                                          : tr("Would you like to set it to amp mode?");
        if (askConfirm(tr("Internal Mode"), text))
            requestModeSet(QStringLiteral("outputMode"), QStringLiteral("1"), kOutputSet);
        return;
    }
    requestModeSet(QStringLiteral("internalMode"), internalModeFor468(p_flagPreamp, flags[0], flags[1], flags[2]),
                   kInternalSet);
}

void SettingInputOutput::setUsbOutput237()
{
    setUsbOutput();
}

void SettingInputOutput::setUsbOutput468()
{
    setUsbOutput();
}

void SettingInputOutput::setUsbOutput()
{
    // With USB already on, the button turns it off: after a yes the output goes back to mode 1,
    // and no DAC is asked for.
    if (state.outputMode == 3) {
        if (askConfirm(tr("Internal Mode"), tr("Are you sure you want to disable current usb output mode?")))
            requestModeSet(QStringLiteral("outputMode"), QStringLiteral("1"), kOutputSet);
        return;
    }
    // The question comes once the device has said which DAC it holds.
    sendRequest(kUsbDacGet, QJsonObject(), HTTP_MODE_GET, Reply::UsbStatus);
}

// Runs after the DAC status reply. A no ends it, an empty product name ends it with a message, and
// otherwise the selection dialog decides what is sent.
void SettingInputOutput::continueUsbOutput()
{
    if (!askConfirm(tr("Internal Mode"), tr("Are you sure you want to enable usb dac output mode?")))
        return;
    if (getUsbDacProductName().isEmpty()) {
        // Used only as a message here, so its answer is ignored.
        askConfirm(tr("USB DAC"), tr("You didn't find the USB DAC."));
        return;
    }
    selectUsbDac();
}

bool SettingInputOutput::askConfirm(QString title, QString text)
{
    // The dialog is a child of the page and exec runs its own event loop. If the page is destroyed
    // meanwhile, the dialog goes with it, the QPointer turns null and the delete does nothing.
    QPointer<DialogConfirm> dialog = new DialogConfirm(this, 0);
    dialog->setTitle(title);
    dialog->setText(text);
    const bool flagConfirmed = dialog->exec() == QDialog::Accepted;
    delete dialog;
    return flagConfirmed;
}

void SettingInputOutput::selectUsbDac()
{
    QPointer<Dialog::DialogSelect_Usbdac> dialog = new Dialog::DialogSelect_Usbdac(this);
    dialog->setSelectType(state.mProductName);
    dialog->setUsbDacText(state.mProductName);
    dialog->setUsbDacReadableName(state.mProductName);
    const int result = dialog->exec();
    // The choice is read before the delete, and only if the dialog outlived exec.
    const QString selected = dialog ? dialog->getSelectType() : QString();
    delete dialog;
    if (result != QDialog::Accepted)
        return;
    // "Unused" switches to output mode 1 and "EmptyUsb" sends nothing. Any other choice sends the
    // DAC stored in the state, not the text returned by the dialog.
    if (selected == kUnused)
        setUsbOutputUnused();
    else if (selected != kEmptyUsb)
        requestUsbDacSet();
}

// Takes over the dialog and deletes it after it closes. Its result is not used, so whatever the
// dialog changes it has to send itself.
void SettingInputOutput::openOutputDialog(QDialog *p_dialog)
{
    QPointer<QDialog> dialog = p_dialog;
    dialog->exec();
    delete dialog;
}

int SettingInputOutput::clickedBtnNo() const
{
    // sender() is set only while a signal is calling the slot; a direct call gives -1, which the
    // slots ignore. A button without the property would read as 0, itself an input button, so the
    // layouts must number every button.
    return sender() ? sender()->property(AbstractInputOutputLayout::propertyBtnNo).toInt() : -1;
}

void SettingInputOutput::toastText(const QString &p_text)
{
    ToastMsg::show(this, QString(), p_text);
}

// ---- click slots ------------------------------------------------------------

void SettingInputOutput::slot_setInput237()
{
    // Maps button numbers to input modes. Buttons 3 and 4 share mode 1, so with that input
    // selected a click on either of them sends 0.
    static const QHash<int, int> inputOf{{0, 0}, {1, 5}, {2, 4}, {3, 1}, {4, 1}, {5, 3}, {6, 130}, {7, 2}};
    const int btnNo = clickedBtnNo();
    if (!inputOf.contains(btnNo))
        return;
    toastText(QStringLiteral("click %1-setInput237.").arg(btnNo));
    setInput237(inputOf.value(btnNo));
}

void SettingInputOutput::slot_setInput468()
{
    // Buttons 1 and 2 share mode 1 here, and button 3 stands for mode 2.
    static const QHash<int, int> inputOf{{0, 0}, {1, 1}, {2, 1}, {3, 2}};
    const int btnNo = clickedBtnNo();
    if (!inputOf.contains(btnNo))
        return;
    toastText(QStringLiteral("click %1-setInput468.").arg(btnNo));
    setInput468(inputOf.value(btnNo));
}

void SettingInputOutput::slot_setOutput237()
{
    toastText(QStringLiteral("3-setOutput237."));
    const int btnNo = clickedBtnNo();
    if (btnNo != 21 && btnNo != 22)
        return;
    toastText(QStringLiteral("click %1-setOutput237.").arg(btnNo));
    // Button 21 becomes mode 3 and so enters the USB questions; button 22 sends mode 2 at once.
    setOutput237(btnNo == 21 ? 3 : 2);
}

// Each pattern marks the flag to toggle with a 0 between the first and last entries, which are 0
// in all of them. Counting from 0, button 11 marks flag 1, button 12 flag 5 and button 15 flag 2.
void SettingInputOutput::slot_setInternal237()
{
    // Flag 6 lights all four analog buttons, so each of them toggles it.
    static const QHash<int, QString> patternOf{
        {11, "0,0,1,1,1,1,1,0"}, {12, "0,1,1,1,1,0,1,0"}, {13, "0,1,1,1,0,1,1,0"},
        {14, "0,1,1,0,1,1,1,0"}, {15, "0,1,0,1,1,1,1,0"}, {16, "0,1,1,1,1,1,0,0"},
        {17, "0,1,1,1,1,1,0,0"}, {18, "0,1,1,1,1,1,0,0"}, {19, "0,1,1,1,1,1,0,0"},
    };
    toastText(QStringLiteral("2-setInternal237."));
    const int btnNo = clickedBtnNo();
    if (!patternOf.contains(btnNo))
        return;
    toastText(QStringLiteral("click %1-setInternalOutput237.").arg(btnNo));
    setInternalOutput_237(patternOf.value(btnNo));
}

void SettingInputOutput::slot_setHdmiOutput468()
{
    // Switches between mode 2 and mode 1 without a question; coming from USB, mode 3, it goes
    // straight to 2.
    requestModeSet(QStringLiteral("outputMode"), state.outputMode == 2 ? QStringLiteral("1") : QStringLiteral("2"),
                   kOutputSet);
}

void SettingInputOutput::slot_setOptOutput468()
{
    if (state.outputMode == 2 || state.outputMode == 3) {
        if (askConfirm(tr("Internal Mode"), tr("Would you like to set it to opt output mode?")))
            requestModeSet(QStringLiteral("outputMode"), QStringLiteral("1"), kOutputSet);
        return;
    }
    // Sent whatever the flags are, so a second click asks for the same mode again instead of
    // switching the optical output off.
    requestModeSet(QStringLiteral("internalMode"), QStringLiteral("1,0,0"), kInternalSet);
}

void SettingInputOutput::slot_setInternalOutput_468_1()
{
    setInternalOutput_468(true);
}

void SettingInputOutput::slot_setInternalOutput_468_2()
{
    setInternalOutput_468(false);
}

void SettingInputOutput::slot_setOutputSetting468()
{
    // 21 and 41 both lead to the USB output; the other three open a settings dialog that
    // openOutputDialog deletes.
    switch (clickedBtnNo()) {
    case 21:
    case 41: setUsbOutput468(); break;
    case 42: openOutputDialog(new Dialog::dialogsetting_hdmi(this)); break;
    case 43: openOutputDialog(new Dialog::dialogsetting_opt(this)); break;
    case 44: openOutputDialog(new Dialog::dialogsetting_output(this)); break;
    default: break;
    }
}

void SettingInputOutput::slot_setOutputSetting237()
{
    const int btnNo = clickedBtnNo();
    // Checked ahead of the toast, so a number outside 31 to 34 shows no message.
    if (btnNo < 31 || btnNo > 34)
        return;
    toastText(QStringLiteral("click %1-slot_setOutputSetting237.").arg(btnNo));
    switch (btnNo) {
    case 31: setUsbOutput237(); break;
    case 32: openOutputDialog(new Dialog::dialogsetting_hdmi_237(this)); break;
    case 33: openOutputDialog(new Dialog::dialogsetting_interoutput_237(this)); break;
    case 34: openOutputDialog(new Dialog::dialogsetting_output_237(this)); break;
    default: break;
    }
}
