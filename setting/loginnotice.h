#pragma once
// What the member's pages show to nobody logged in: an invitation and the
// "Login" button, which opens the login dialog.
#include <QWidget>

class LoginNotice : public QWidget
{
    Q_OBJECT
public:
    explicit LoginNotice(QWidget *parent = nullptr);

private slots:
    void slot_showLoginPage();
};
