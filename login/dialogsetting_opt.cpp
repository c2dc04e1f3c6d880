#include "login/dialogsetting_opt.h"

namespace Dialog {

dialogsetting_opt::dialogsetting_opt(QWidget *parent)
    : AbstractOutputSettingDialog(parent, 260)
{
}

} // namespace Dialog
