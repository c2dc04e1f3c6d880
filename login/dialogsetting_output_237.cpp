#include "login/dialogsetting_output_237.h"

namespace Dialog {

dialogsetting_output_237::dialogsetting_output_237(QWidget *parent)
    : AbstractOutputSettingDialog(parent, 360)
{
}

} // namespace Dialog
