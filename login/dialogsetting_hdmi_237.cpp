#include "login/dialogsetting_hdmi_237.h"

namespace Dialog {

dialogsetting_hdmi_237::dialogsetting_hdmi_237(QWidget *parent)
    : AbstractOutputSettingDialog(parent, 560)
{
}

} // namespace Dialog
