/*
 * Builds the output dialog that has a choice between two I2S modes, drawn as two framed picture
 * buttons. The list and gain rows come from the base class, while the I2S block is made here and
 * keeps pointers to its label, buttons and frames. A mode reaches the screen in two ways, through
 * showOwnControls from the record and through slot_clickedDVIAB from a click, and both draw it
 * with markMode. Only the click writes "javs" back to the record. The block has to exist before
 * markMode runs, because markMode uses its pointers unchecked.
 */
#include "login/dialogsetting_interoutput_237.h"

#include "widget/btnlabel.h"
#include "widget/toastmsg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Dialog {

namespace {

const char *const kModeTextStyleOn = "color:#B18658;font-size:18px;";
const char *const kModeTextStyleOff = "color:#707070;font-size:18px;";

QHash<QString, AbstractOutputSettingDialog::SetBranch> interoutput237Branches()
{
    // Its own model closes after a good answer and silently after a
    // refusal; a DV468 stays open after a good one and tells a refusal.
    return {{"DV237", {true, true, true, true, false}}, {"DV468", {true, true, true, false, true}}};
}

// Gives the border for one mode frame, thick and coloured when chosen, thin and grey otherwise.
// For "widget_dviA" and true the result is "#widget_dviA { border:3px solid #B18658; }".
QString frameStyle(const QString &p_objectName, bool p_flagSelected)
{
    // The arg call with two strings fills both places in one pass, so a percent sign in the first
    // text would not be taken for a place marker.
    return QStringLiteral("#%1 { %2 }")
        .arg(p_objectName, p_flagSelected ? QStringLiteral("border:3px solid #B18658;") : QStringLiteral("border:1px solid #707070;"));
}

} // namespace

dialogsetting_interoutput_237::dialogsetting_interoutput_237(QWidget *parent)
    : AbstractOutputSettingDialog(parent, BASE_HEIGHT + 270)
{
    Requests internal;
    internal.getId = 155;
    internal.setId = 156;
    internal.outputMode = 1;
    internal.passThroughKey = QStringLiteral("isHdmiPassThrough");
    internal.showToast = tr("The current HDMI setting information is displayed on the screen.");
    buildFrame(tr("OUTPUT Setting 1"), internal, interoutput237Branches());
    setUIControl();
    finishFrame();
}

void dialogsetting_interoutput_237::setUIControl()
{
    addListRow(rowsLayout(), tr("MQA type"), {tr("Authenticator"), tr("Decoder")}, "mqaType", "comboBox_opt_coax");
    // Rows appear in the order they are added, which puts the I2S block second, right under the
    // MQA type.
    addI2sBlock();
    addListRow(rowsLayout(), tr("PCM Resampling Frequency"),
               {tr("Original"), tr("44.1 Khz"), tr("48 Khz"), tr("88.2 Khz"), tr("96 Khz"), tr("176.4 Khz"), tr("192 Khz")},
               "samplingRate", "comboBox_opt_coax");
    addListRow(rowsLayout(), tr("DSD Mode"), {tr("DOP"), tr("PCM")}, "dsdMode", "comboBox_opt_coax");
    addGainRow(tr("MQA Replay Gain"), "mqaRelplayGain", 5, tr("HDMI Output Gain Notice!!!"),
               tr("Adjusts the Digital Output Gain. \nExternal receiver Or, if distortion occurs when connecting to a "
                  "DAC, adjust the Output Gain value appropriately."));
}

void dialogsetting_interoutput_237::addI2sBlock()
{
    auto *name = new QLabel(tr("I2S OUT (DVI)"));
    name->setStyleSheet(QStringLiteral("font-size:18px;color:#FFFFFF;"));
    // The mode names are the device's own and stay as they are.
    lb_dviMode = new QLabel(QStringLiteral("A Mode"));
    lb_dviMode->setObjectName(QStringLiteral("lb_dviMode"));
    lb_dviMode->setFixedSize(100, 70);
    lb_dviMode->setStyleSheet(QStringLiteral("font-size:18px;color:#B18658;"));
    auto *header = new QHBoxLayout;
    header->setContentsMargins(33, 0, 30, 0);
    header->setSpacing(20);
    header->addWidget(name, 1);
    header->addWidget(lb_dviMode);
    // A layout has no fixed height of its own, so the header is wrapped in a widget that can hold
    // it at 70.
    auto *headerWidget = new QWidget;
    headerWidget->setFixedHeight(70);
    headerWidget->setLayout(header);

    const QString imageA = QStringLiteral(":images//setting/237/DVI_A_mode.png");
    const QString imageB = QStringLiteral(":images//setting/237/DVI_B_mode.png");
    btn_modeA = new BtnLabel(QStringLiteral("A Mode"), imageA, imageA);
    btn_modeB = new BtnLabel(QStringLiteral("B Mode"), imageB, imageB);
    // Both buttons share one slot, which tells them apart by this property: 77 is A and 78 is B. A
    // button without it would be ignored there.
    btn_modeA->setProperty("btnNo", BTN_MODE_A);
    btn_modeB->setProperty("btnNo", BTN_MODE_B);
    widget_modeA = createModeFrame(btn_modeA, QStringLiteral("widget_dviA"));
    widget_modeB = createModeFrame(btn_modeB, QStringLiteral("widget_dviB"));
    auto *modes = new QHBoxLayout;
    modes->setContentsMargins(33, 0, 60, 0);
    modes->setSpacing(20);
    modes->addWidget(widget_modeA);
    modes->addWidget(widget_modeB);
    modes->addStretch(1);

    auto *block = new QVBoxLayout;
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(20);
    block->addWidget(headerWidget);
    block->addLayout(modes);
    rowsLayout()->addLayout(block);
}

QWidget *dialogsetting_interoutput_237::createModeFrame(BtnLabel *p_button, const QString &p_objectName)
{
    connect(p_button, &BtnLabel::clicked, this, &dialogsetting_interoutput_237::slot_clickedDVIAB);
    p_button->setFixedSize(320, 260);
    auto *frame = new QWidget;
    // The style sheet selects by object name, and markMode later reads the name back to restyle
    // the frame, so it has to be set and stay unique to this frame.
    frame->setObjectName(p_objectName);
    frame->setFixedSize(340, 280);
    // Neither is drawn as chosen before the device has answered.
    frame->setStyleSheet(frameStyle(p_objectName, false));
    auto *inner = new QVBoxLayout(frame);
    // The margins fill the frame exactly: 320 + 2 * 10 = 340 wide and 260 + 2 * 10 = 280 high. A
    // new button size needs a new frame size.
    inner->setContentsMargins(10, 10, 10, 10);
    inner->addWidget(p_button, 0, Qt::AlignCenter);
    return frame;
}

// Label, buttons and frames are all set from the one flag, so they can't disagree. The record
// isn't touched, which lets showOwnControls draw a mode without changing what Apply sends.
void dialogsetting_interoutput_237::markMode(bool p_flagB)
{
    lb_dviMode->setText(p_flagB ? QStringLiteral("B Mode") : QStringLiteral("A Mode"));
    btn_modeA->setSelected(!p_flagB);
    btn_modeB->setSelected(p_flagB);
    btn_modeA->setTextStyle(QLatin1String(p_flagB ? kModeTextStyleOff : kModeTextStyleOn));
    btn_modeB->setTextStyle(QLatin1String(p_flagB ? kModeTextStyleOn : kModeTextStyleOff));
    widget_modeA->setStyleSheet(frameStyle(widget_modeA->objectName(), !p_flagB));
    widget_modeB->setStyleSheet(frameStyle(widget_modeB->objectName(), p_flagB));
}

void dialogsetting_interoutput_237::slot_clickedDVIAB()
{
    // sender() is null when the slot is called directly instead of by a signal. The number is then
    // 0, matches neither button, and nothing changes.
    const int btnNo = sender() ? sender()->property("btnNo").toInt() : 0;
    if (btnNo != BTN_MODE_A && btnNo != BTN_MODE_B)
        return;
    const bool flagB = btnNo == BTN_MODE_B;
    markMode(flagB);
    ToastMsg::show(this, QString(),
                   flagB ? tr("javs Audio output B mode is selected.") : tr("javs Audio output A mode is selected."));
    // Goes out with the next Apply.
    setRecordValue(QStringLiteral("javs"), flagB ? 1 : 0);
}

// Without "javs" in the record the block keeps its present look. Going through toVariant lets a
// number and a numeric string both count, so 1 and "1" each give B; a mode of 2 is drawn as B too
// and stays 2 until a click writes 0 or 1.
void dialogsetting_interoutput_237::showOwnControls()
{
    // Any mode but 0 is drawn as B; the record keeps what was read.
    if (record().contains(QStringLiteral("javs")))
        markMode(record().value(QStringLiteral("javs")).toVariant().toInt() != 0);
}

} // namespace Dialog
