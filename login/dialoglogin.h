#pragma once
// The member login of the maker's cloud service, run modally with exec().
// A login that succeeds ends in Linker::signal_logined.
#include <QDialog>

namespace Dialog {

class DialogLogin : public QDialog
{
    Q_OBJECT
public:
    explicit DialogLogin(QWidget *parent = nullptr);
};

} // namespace Dialog
