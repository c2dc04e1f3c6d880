#pragma once
// The frame the web-page logins share: a frameless modal dialog of a fixed
// size with a title bar (back button "btn_back", the title, close button
// "btn_close", which rejects, as Escape does wherever the focus is) above
// the room for the web view.
#include <QSize>
#include <QString>

class QDialog;
class QPushButton;
class QVBoxLayout;

namespace WebLoginFrame {

// The layout the web view goes into; p_btnBack is the bar's back button.
QVBoxLayout *build(QDialog *p_dialog, const QSize &p_size, const QString &p_title, QPushButton *&p_btnBack);

} // namespace WebLoginFrame
