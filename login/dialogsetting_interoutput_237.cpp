#include "login/dialogsetting_interoutput_237.h"

namespace Dialog {

dialogsetting_interoutput_237::dialogsetting_interoutput_237(QWidget *parent)
    : AbstractOutputSettingDialog(parent, 830)
{
}

} // namespace Dialog
