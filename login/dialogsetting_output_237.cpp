#include "login/dialogsetting_output_237.h"

namespace Dialog {

namespace {

// Three rows under the title bar, so that Apply fits the dialog's 360 px.
const int kRowHeight237 = 60;

QHash<QString, AbstractOutputSettingDialog::SetBranch> output237Branches()
{
    // Both models read the modes again after a good answer and close; a
    // refusal is told only on a DV468.
    return {{"DV237", {true, true, true, true, false}}, {"DV468", {true, true, true, true, true}}};
}

} // namespace

dialogsetting_output_237::dialogsetting_output_237(QWidget *parent)
    : AbstractAnalogOutputDialog(parent, BASE_HEIGHT - 200, tr("OUTPUT Setting 2"), output237Branches())
{
    setUIControl();
    finishFrame();
}

void dialogsetting_output_237::setUIControl()
{
    addPreoutRow(tr("Preout(XLR) Level Setting"), kRowHeight237);
    addPcmRow(kRowHeight237);
    addCodecTrimRow(kRowHeight237);
}

} // namespace Dialog
