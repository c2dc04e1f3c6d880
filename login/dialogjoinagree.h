#pragma once
// The first step of the member sign-up: the consent to the collection of
// the member's personal information, run modally with exec(). Only with
// the box ticked does the button go on to the sign-up form.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace Dialog {

class DialogJoinAgree : public QDialog
{
    Q_OBJECT
public:
    explicit DialogJoinAgree(QWidget *parent = nullptr);

protected:
    // The consent text is read again at every show.
    void showEvent(QShowEvent *event) override;

private slots:
    void slot_clickedJoin();
    void slot_clickedCheckBox(int state);

private:
    void setUIControl();
    QLayout *createLowerBlock();

    QLabel *lb_text = nullptr;
    QCheckBox *checkBox_agree = nullptr;
    QPushButton *btn_join = nullptr;
};

} // namespace Dialog
