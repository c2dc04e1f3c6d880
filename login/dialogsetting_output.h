#pragma once
// The DV468's analog (pre-amp and amp) output settings.
#include "login/abstractoutputsettingdialog.h"

namespace Dialog {

class dialogsetting_output : public AbstractOutputSettingDialog
{
    Q_OBJECT
public:
    explicit dialogsetting_output(QWidget *parent = nullptr);
};

} // namespace Dialog
