#include "login/dialoglogin.h"

namespace Dialog {

DialogLogin::DialogLogin(QWidget *parent)
    : QDialog(parent)
{
    setModal(true);
    setWindowTitle(tr("Login"));
}

} // namespace Dialog
