/*
 * Declares the login state that the TIDAL code shares, with the session values behind getters and
 * the two tokens open to direct writing. The logged-in flag changes only in the set and clear
 * methods for session and login, so callers go through those to log in or out.
 */
#pragma once
// The TIDAL session: session id, country, subscription and OAuth tokens.
#include <QObject>
#include <QString>

class DataUser_forTIDAL : public QObject {
    Q_OBJECT
public:
    explicit DataUser_forTIDAL(QObject *parent = nullptr);

    void setSessionInfo(const QString &p_sessionId, const QString &p_countryCode, const int &p_userId,
                        const QString &p_email, bool p_flagSaveLogin);
    void clearSessionInfo();
    void setLoginInfo(QString p_accessToken, QString p_refreshToken, QString p_countryCode, QString p_sessionId,
                      int p_userId, QString p_email);
    void clearLoginInfo();
    // Independent of the login: neither clearing method resets these two values.
    void setSubscription(int p_highestSoundQuality, int p_subscriptionType);
    void setEnteredMain(bool p_flag) { enteredMain = p_flag; }
    bool isEnteredMain() const { return enteredMain; }
    bool isLogined() const { return logined; }

    QString getEmail() const { return email; }
    QString getSessionId() const { return sessionId; }
    QString getCountryCode() const { return countryCode; }
    int getUserId() const { return userId; }
    int getHighestSoundQuality() const { return highestSoundQuality; }
    int getSubscriptionType() const { return subscriptionType; }

    // Read and written in place by the start-up check and the request code.
    bool flagLoginInProgress = false;

private:
    // Does not touch logined; each caller decides that by its own test.
    void storeSession(const QString &p_sessionId, const QString &p_countryCode, int p_userId, const QString &p_email);

    bool flagSaveLogin = false;
    QString email;
    bool logined = false;
    bool enteredMain = false;
    QString sessionId;
    // Empty in a new object; "US" appears once a clearing method has run or a session brings it.
    QString countryCode;
    int userId = 0;
    int highestSoundQuality = 0;
    int subscriptionType = 0;

public:
    // Assigning a token here leaves logined as it is.
    QString accessToken;
    QString refreshToken;
};
