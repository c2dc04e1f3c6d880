#pragma once
// The member sign-up form (e-mail, nickname with its duplicate check,
// password), run modally with exec() after the consent. The new member is
// posted to the cloud's member API; the server confirms the address by
// e-mail, so nobody is logged in here.
#include <QDialog>
#include <QJsonObject>

class QLineEdit;
class QPushButton;
struct HttpResult;

namespace Dialog {

class DialogJoin : public QDialog
{
    Q_OBJECT
public:
    explicit DialogJoin(QWidget *parent = nullptr);

private slots:
    void slot_responseHttp(const HttpResult &p_result);
    void slot_clickedJoin();
    void slot_duplicateNickName();

private:
    void setUIControl();
    QLayout *createForm();
    void responseNicknameCheck(const QJsonObject &p_reply, const QString &p_nickname);
    void responseJoin(const QJsonObject &p_reply);

    int HTTP_NICKNAME_CHECK = 99;
    int HTTP_JOIN = 98;
    QLineEdit *le_email = nullptr;
    QLineEdit *le_nickname = nullptr;
    QLineEdit *le_password = nullptr;
    QPushButton *btn_join = nullptr;
    // A check answered "OK" for the nickname the field still holds.
    bool flagCheckedNickname = false;
};

} // namespace Dialog
