/*
 * Holds one TIDAL login that can be entered by two ways: a session id through setSessionInfo, or
 * an access token through setLoginInfo. Both store the session values through storeSession, but
 * each has its own test for being logged in and its own clearing method.
 */
#include "core/datauser_fortidal.h"

DataUser_forTIDAL::DataUser_forTIDAL(QObject *parent)
    : QObject(parent)
{
}

void DataUser_forTIDAL::setSessionInfo(const QString &p_sessionId, const QString &p_countryCode, const int &p_userId,
                                       const QString &p_email, bool p_flagSaveLogin)
{
    // An empty session is no login.
    logined = !p_sessionId.isEmpty();
    storeSession(p_sessionId, p_countryCode, p_userId, p_email);
    flagSaveLogin = p_flagSaveLogin;
}

void DataUser_forTIDAL::storeSession(const QString &p_sessionId, const QString &p_countryCode, int p_userId,
                                     const QString &p_email)
{
    sessionId = p_sessionId;
    countryCode = p_countryCode;
    userId = p_userId;
    email = p_email;
}

// The e-mail and both OAuth tokens survive this call; clearLoginInfo is the one that empties them.
void DataUser_forTIDAL::clearSessionInfo()
{
    logined = false;
    sessionId.clear();
    countryCode = "US";
    userId = 0;
    flagLoginInProgress = false;
    flagSaveLogin = false;
    enteredMain = false;
}

void DataUser_forTIDAL::setLoginInfo(QString p_accessToken, QString p_refreshToken, QString p_countryCode,
                                     QString p_sessionId, int p_userId, QString p_email)
{
    // Without an access token only the flag drops: the earlier tokens and session values stay
    // readable, so isLogined must be asked first.
    if (p_accessToken.isEmpty()) {
        logined = false;
        return;
    }
    logined = true;
    accessToken = p_accessToken;
    refreshToken = p_refreshToken;
    storeSession(p_sessionId, p_countryCode, p_userId, p_email);
}

void DataUser_forTIDAL::clearLoginInfo()
{
    logined = false;
    accessToken.clear();
    refreshToken.clear();
    sessionId.clear();
    email.clear();
    // The country falls back to "US" rather than to empty text, as in clearSessionInfo.
    countryCode = "US";
    flagLoginInProgress = false;
}

void DataUser_forTIDAL::setSubscription(int p_highestSoundQuality, int p_subscriptionType)
{
    highestSoundQuality = p_highestSoundQuality;
    subscriptionType = p_subscriptionType;
}
