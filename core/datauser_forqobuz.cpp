/*
 * Keeps the Qobuz login as one set of values, replaced or emptied together, with the logged-in
 * flag following the token.
 */
#include "core/datauser_forqobuz.h"

DataUser_forQOBUZ::DataUser_forQOBUZ(QObject *parent)
    : QObject(parent)
{
}

void DataUser_forQOBUZ::setLoginInfo(const QString &p_userAuthToken, const QString &p_email, const QString &p_userId,
                                     bool p_flagSaveLogin)
{
    // Without a user token no Qobuz request can succeed.
    logined = !p_userAuthToken.isEmpty();
    userAuthToken = p_userAuthToken;
    email = p_email;
    userId = p_userId;
    flagSaveLogin = p_flagSaveLogin;
}

// flagLoginInProgress is not reset here; the code that sets it must also end it.
void DataUser_forQOBUZ::clearLoginInfo()
{
    logined = false;
    userAuthToken.clear();
    email.clear();
    userId.clear();
    flagSaveLogin = false;
}
