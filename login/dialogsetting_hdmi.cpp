/*
 * Fills the shared output-settings dialog with the HDMI rows. The public constructor delegates to
 * the protected one with a height, a Roon flag and a table of replies per model, so a derived
 * dialog varies those three and shares the rest. Setup runs in order: buildFrame takes the request
 * numbers and the replies, setUIControl adds the rows, and finishFrame closes the setup.
 */
#include "login/dialogsetting_hdmi.h"

namespace Dialog {

namespace {

QHash<QString, AbstractOutputSettingDialog::SetBranch> hdmi468Branches()
{
    // On a DV237 the DV468's dialog only closes with the device's answer.
    return {{"DV468", {true, true, true, false, true}}, {"DV237", {false, false, false, true, false}}};
}

} // namespace

// The extra 100 of height goes with the Roon row; the derived dialog passes plain BASE_HEIGHT
// together with false.
dialogsetting_hdmi::dialogsetting_hdmi(QWidget *parent)
    : dialogsetting_hdmi(parent, BASE_HEIGHT + 100, true, hdmi468Branches())
{
}

dialogsetting_hdmi::dialogsetting_hdmi(QWidget *parent, int p_height, bool p_flagRoonVolume,
                                       const QHash<QString, SetBranch> &p_branches)
    : AbstractOutputSettingDialog(parent, p_height)
{
    Requests hdmi;
    hdmi.getId = 155;
    hdmi.setId = 156;
    hdmi.outputMode = 2;
    // The same key names the pass-through switch row in setUIControl, so the two spellings have to
    // stay alike.
    hdmi.passThroughKey = QStringLiteral("isHdmiPassThrough");
    hdmi.showToast = tr("The current HDMI setting information is displayed on the screen.");
    buildFrame(tr("HDMI Setting"), hdmi, p_branches);
    setUIControl(p_flagRoonVolume);
    finishFrame();
}

void dialogsetting_hdmi::setUIControl(bool p_flagRoonVolume)
{
    addListRow(rowsLayout(), tr("MQA type"), {tr("Authenticator"), tr("Decoder")}, "mqaType", "comboBox_hdmi");
    addListRow(rowsLayout(), tr("PCM Resampling Frequency"),
               {tr("Original"), tr("44.1 Khz"), tr("48 Khz"), tr("88.2 Khz"), tr("96 Khz"), tr("176.4 Khz"), tr("192 Khz")},
               "samplingRate", "comboBox_hdmi");
    addListRow(rowsLayout(), tr("DSD Mode"), {tr("DOP"), tr("PCM")}, "dsdMode", "comboBox_hdmi");
    // Without the row the device's "roonVolume" goes back as it was read.
    if (p_flagRoonVolume)
        addListRow(rowsLayout(), tr("Roon Volume Control"), {tr("SW"), tr("Fixed")}, "roonVolume", "comboBox_hdmi");
    addSwitchRow(tr("HDMI Passthrough"), "isHdmiPassThrough", tr("HDMI Passthrough Notice!!!"),
                 tr("It bypasses HD audio formats such as surround sound sources to\n the audio receiver through HDMI "
                    "without decoding."));
    // The key is spelled "mqaRelplayGain" in the other dialogs too. It names a field of the
    // record, so it can't be respelled here alone.
    addGainRow(tr("MQA Replay Gain"), "mqaRelplayGain", 5, tr("HDMI MQA Replay Gain Notice!!!"),
               tr("Activates Replay Gaon Control when playing MQA. \nSet the desired leveling value.\nThese values "
                  "apply only to MQA sound sources."));
    addGainRow(tr("Output Gain"), "outputGain", 7, tr("HDMI Output Gain Notice!!!"),
               tr("Adjusts the Digital Output Gain. \nExternal receiver Or, if distortion occurs when connecting to a "
                  "DAC, adjust the Output Gain value appropriately."));
}

} // namespace Dialog
