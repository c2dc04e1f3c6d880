#include "login/abstractoutputsettingdialog.h"

#include <QKeyEvent>

namespace Dialog {

AbstractOutputSettingDialog::AbstractOutputSettingDialog(QWidget *parent, int p_height)
    : QDialog(parent)
{
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background-color:transparent;"));
    setFixedSize(DIALOG_WIDTH, p_height);
}

void AbstractOutputSettingDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

} // namespace Dialog
