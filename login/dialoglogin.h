#pragma once
// The member login of the maker's cloud service, run modally with exec().
// A good login fills the member record, keeps or forgets the login for the
// next start ("Stay signed in"), tells the connected device the member and
// ends in Linker::signal_logined.
#include <QDialog>
#include <QJsonObject>

class Linker;
class OnOffWidget;
class QLineEdit;
class QPushButton;
struct HttpResult;

namespace Dialog {

class DialogLogin : public QDialog
{
    Q_OBJECT
public:
    explicit DialogLogin(QWidget *parent = nullptr);

    // For an action that needs a member: nobody logged in, the login opens
    // over p_parent. True when a member session is there afterwards.
    static bool askMember(QWidget *p_parent);

public slots:
    void reject() override;

private slots:
    void slot_clickedLogin();
    void slot_clickedJoin();
    void slot_clickedFindId();
    void slot_responseHttp(const HttpResult &p_result);

private:
    void setUIControl();
    QLayout *createForm();
    QLayout *createLowerBlock();
    void responseAuthLogin(const QJsonObject &p_reply);
    void saveAutoLoginInfo();
    void requestSetLirkUserInfo();

    int HTTP_AUTH_LOGIN = 99;
    Linker *linker = nullptr;
    QLineEdit *le_email = nullptr;
    QLineEdit *le_password = nullptr;
    OnOffWidget *onOff_stay = nullptr;
    QPushButton *btn_login = nullptr;
    bool flagClosed = false; // closed by the user: a late reply changes nothing
};

} // namespace Dialog
