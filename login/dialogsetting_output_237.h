#pragma once
// The DV237's analog (XLR) output settings: the pre-out level, the
// resampling frequency and CodecTrim, read and written with output mode 1.
// DRC, the volume range and the MQA gain go back to the device as read.
#include "login/abstractanalogoutputdialog.h"

namespace Dialog {

class dialogsetting_output_237 : public AbstractAnalogOutputDialog
{
    Q_OBJECT
public:
    explicit dialogsetting_output_237(QWidget *parent = nullptr);

private:
    void setUIControl();
};

} // namespace Dialog
