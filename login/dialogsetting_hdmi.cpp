#include "login/dialogsetting_hdmi.h"

namespace Dialog {

dialogsetting_hdmi::dialogsetting_hdmi(QWidget *parent)
    : AbstractOutputSettingDialog(parent, 660)
{
}

} // namespace Dialog
