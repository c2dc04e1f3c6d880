#pragma once
// The Qobuz login: e-mail, user id and the user authentication token.
#include <QObject>
#include <QString>

class DataUser_forQOBUZ : public QObject {
    Q_OBJECT
public:
    explicit DataUser_forQOBUZ(QObject *parent = nullptr);

    void setLoginInfo(const QString &p_userAuthToken, const QString &p_email, const QString &p_userId,
                      bool p_flagSaveLogin);
    void clearLoginInfo();
    bool isLogined() const { return logined; }

    QString getEmail() const { return email; }
    QString getUserId() const { return userId; }
    QString getUserAuthToken() const { return userAuthToken; }

    // Read and written in place by the start-up check and the left menu.
    bool flagLoginInProgress = false;

private:
    bool flagSaveLogin = false;
    QString email;
    QString userId;
    QString userAuthToken;
    bool logined = false;
};
