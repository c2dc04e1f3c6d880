#pragma once
// The Bugs login: authorisation code, OAuth tokens and member facts.
#include <QObject>
#include <QString>

class DataUser_forBugs : public QObject {
    Q_OBJECT
public:
    explicit DataUser_forBugs(QObject *parent = nullptr);

    void setAuthCode(QString p_code);
    void setLoginInfo(QString p_accessToken, QString p_refreshToken);
    void clearLoginInfo();
    bool isLogined() const { return logined; }

private:
    bool logined = false;

public:
    // Read and written in place by the Bugs request code and pages.
    QString authCode;
    QString accessToken;
    QString refreshToken;
    QString nickname;
    QString productName;
};
