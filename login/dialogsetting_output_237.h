#pragma once
// The DV237's analog (XLR) output settings.
#include "login/abstractoutputsettingdialog.h"

namespace Dialog {

class dialogsetting_output_237 : public AbstractOutputSettingDialog
{
    Q_OBJECT
public:
    explicit dialogsetting_output_237(QWidget *parent = nullptr);
};

} // namespace Dialog
