#pragma once
// The DV237's digital (optical, coaxial) and I2S output settings: MQA type,
// resampling, DSD mode, the I2S (DVI) mode A or B and the MQA replay gain,
// read and written with output mode 1.
#include "login/abstractoutputsettingdialog.h"

class BtnLabel;

namespace Dialog {

class dialogsetting_interoutput_237 : public AbstractOutputSettingDialog
{
    Q_OBJECT
public:
    explicit dialogsetting_interoutput_237(QWidget *parent = nullptr);

    static const int BTN_MODE_A = 77;
    static const int BTN_MODE_B = 78;

private slots:
    void slot_clickedDVIAB();

private:
    void setUIControl();
    void addI2sBlock();
    QWidget *createModeFrame(BtnLabel *p_button, const QString &p_objectName);
    void showOwnControls() override;
    // Draws A or B as the chosen mode.
    void markMode(bool p_flagB);

    QLabel *lb_dviMode = nullptr;
    BtnLabel *btn_modeA = nullptr;
    BtnLabel *btn_modeB = nullptr;
    QWidget *widget_modeA = nullptr;
    QWidget *widget_modeB = nullptr;
};

} // namespace Dialog
