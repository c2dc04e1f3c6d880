#pragma once
// The frame of the member dialogs (login, sign-up): a frameless, modal,
// translucent window (700 by 630 unless given) holding one rounded dark panel whose top
// is a title bar with a close button that rejects.
#include <QSize>
#include <QString>

class QDialog;
class QVBoxLayout;

namespace MemberDialogFrame {

// Sets up p_dialog and returns the panel's column, which already holds the
// title bar with p_title.
QVBoxLayout *create(QDialog *p_dialog, const QString &p_title, const QSize &p_size = QSize(700, 630));

} // namespace MemberDialogFrame
