#include "core/datauser_forbugs.h"

DataUser_forBugs::DataUser_forBugs(QObject *parent)
    : QObject(parent)
{
}

// A code alone is no session: only the token pair logs the user in.
void DataUser_forBugs::setAuthCode(QString p_code)
{
    authCode = p_code;
    if (p_code.isEmpty())
        logined = false;
}

void DataUser_forBugs::setLoginInfo(QString p_accessToken, QString p_refreshToken)
{
    if (p_accessToken.isEmpty() || p_refreshToken.isEmpty()) {
        logined = false;
        return;
    }
    logined = true;
    accessToken = p_accessToken;
    refreshToken = p_refreshToken;
}

void DataUser_forBugs::clearLoginInfo()
{
    logined = false;
    accessToken.clear();
    refreshToken.clear();
    nickname.clear();
    productName.clear();
}
