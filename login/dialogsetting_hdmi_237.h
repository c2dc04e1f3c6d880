#pragma once
// The DV237's HDMI output settings: those of the DV468 without the Roon
// volume control, whose value goes back as the device sent it.
#include "login/dialogsetting_hdmi.h"

namespace Dialog {

class dialogsetting_hdmi_237 : public dialogsetting_hdmi
{
    Q_OBJECT
public:
    explicit dialogsetting_hdmi_237(QWidget *parent = nullptr);
};

} // namespace Dialog
