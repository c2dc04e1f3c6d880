#include "login/dialogsetting_output.h"

namespace Dialog {

dialogsetting_output::dialogsetting_output(QWidget *parent)
    : AbstractOutputSettingDialog(parent, 910)
{
}

} // namespace Dialog
