#pragma once
// The DV468's optical output settings: the sample width ("MSB") and the
// sampling rate ("LSB"), read and written with output mode 1.
#include "login/abstractoutputsettingdialog.h"

namespace Dialog {

class dialogsetting_opt : public AbstractOutputSettingDialog
{
    Q_OBJECT
public:
    explicit dialogsetting_opt(QWidget *parent = nullptr);

private:
    void setUIControl();
};

} // namespace Dialog
