#include "login/dialogsetting_hdmi_237.h"

namespace Dialog {

namespace {

QHash<QString, AbstractOutputSettingDialog::SetBranch> hdmi237Branches()
{
    // Its own model stays open after a good answer and closes silently
    // after a refusal; the DV468 closes with either, telling the user.
    return {{"DV237", {true, true, true, false, false}}, {"DV468", {true, true, true, true, true}}};
}

} // namespace

dialogsetting_hdmi_237::dialogsetting_hdmi_237(QWidget *parent)
    : dialogsetting_hdmi(parent, BASE_HEIGHT, false, hdmi237Branches())
{
}

} // namespace Dialog
