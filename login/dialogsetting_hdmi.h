#pragma once
// The DV468's HDMI output settings: MQA type, resampling, DSD mode, Roon
// volume control, HDMI pass-through and the two gains, read and written
// with output mode 2.
#include "login/abstractoutputsettingdialog.h"

namespace Dialog {

class dialogsetting_hdmi : public AbstractOutputSettingDialog
{
    Q_OBJECT
public:
    explicit dialogsetting_hdmi(QWidget *parent = nullptr);

protected:
    // The DV237's dialog: its height, whether it has the Roon row, its replies.
    dialogsetting_hdmi(QWidget *parent, int p_height, bool p_flagRoonVolume,
                       const QHash<QString, SetBranch> &p_branches);

private:
    void setUIControl(bool p_flagRoonVolume);
};

} // namespace Dialog
