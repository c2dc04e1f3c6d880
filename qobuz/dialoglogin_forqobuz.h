#pragma once
// The Qobuz sign-in dialog: e-mail, password and "Stay signed in". It only
// checks the input; the request, the session and the stored login are the
// API client's. "Login" stays disabled while a request runs, so one press
// sends one request.
#include <QDialog>

class OnOffWidget;
class QLineEdit;
class QPushButton;

namespace qobuz {

class DialogLogin_forQobuz : public QDialog {
    Q_OBJECT
public:
    explicit DialogLogin_forQobuz(QWidget *parent = nullptr);

signals:
    void successLogin();

public slots:
    void slot_clickedLogin();
    void slot_failedLogin(QString errorMsg);
    void slot_successLogin();

private:
    QWidget *createTitleBar();
    QLayout *createBody();

    QLineEdit *lineEdit_email = nullptr;
    QLineEdit *lineEdit_password = nullptr;
    OnOffWidget *onOff_keepLogin = nullptr;
    QPushButton *btn_login = nullptr;
};

} // namespace qobuz
