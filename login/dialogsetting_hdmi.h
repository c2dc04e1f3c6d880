#pragma once
// The DV468's HDMI output settings.
#include "login/abstractoutputsettingdialog.h"

namespace Dialog {

class dialogsetting_hdmi : public AbstractOutputSettingDialog
{
    Q_OBJECT
public:
    explicit dialogsetting_hdmi(QWidget *parent = nullptr);
};

} // namespace Dialog
