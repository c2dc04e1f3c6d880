#pragma once
// The DV468's optical output settings.
#include "login/abstractoutputsettingdialog.h"

namespace Dialog {

class dialogsetting_opt : public AbstractOutputSettingDialog
{
    Q_OBJECT
public:
    explicit dialogsetting_opt(QWidget *parent = nullptr);
};

} // namespace Dialog
