#pragma once
// The frame of the device's output setting dialogs: modal, frameless, 800
// wide, the height of each dialog. Return and Enter do nothing; Escape
// closes with 0.
#include <QDialog>

class QKeyEvent;

namespace Dialog {

class AbstractOutputSettingDialog : public QDialog
{
    Q_OBJECT
public:
    static const int DIALOG_WIDTH = 800;
    static const int BASE_HEIGHT = 560;

protected:
    AbstractOutputSettingDialog(QWidget *parent, int p_height);
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace Dialog
