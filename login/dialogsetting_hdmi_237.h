#pragma once
// The DV237's HDMI output settings.
#include "login/abstractoutputsettingdialog.h"

namespace Dialog {

class dialogsetting_hdmi_237 : public AbstractOutputSettingDialog
{
    Q_OBJECT
public:
    explicit dialogsetting_hdmi_237(QWidget *parent = nullptr);
};

} // namespace Dialog
