#pragma once
// The DV237's digital (optical, coaxial) and I2S output settings.
#include "login/abstractoutputsettingdialog.h"

namespace Dialog {

class dialogsetting_interoutput_237 : public AbstractOutputSettingDialog
{
    Q_OBJECT
public:
    explicit dialogsetting_interoutput_237(QWidget *parent = nullptr);
};

} // namespace Dialog
