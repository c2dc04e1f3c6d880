#pragma once
// The member session of the cloud service, filled from a login reply or
// from the user information the device keeps for the member.
#include <QJsonObject>
#include <QObject>
#include <QString>

class DataUser : public QObject {
    Q_OBJECT
public:
    explicit DataUser(QObject *parent = nullptr);

    void setData(const QJsonObject &p_json);
    void setProfileData(const QJsonObject &p_json);
    bool isLogined() const;
    // A profile save the cloud accepted changes these two in place.
    void setUserName(const QString &p_userName) { userName = p_userName; }
    void setBio(const QString &p_bio) { bio = p_bio; }

    QString getEmail() const { return email; }
    QString getUserName() const { return userName; }
    QString getBio() const { return bio; }
    QString getAccessToken() const { return accessToken; }
    QString getTokenType() const { return tokenType; }
    QString getLirktubeRecentPlaylist() const { return lirktubeRecentPlaylist; }
    int getNo() const { return no; }
    int getRank() const { return rank; }
    int getPrivacy() const { return privacy; }
    int getExp() const { return exp; }
    int getIat() const { return iat; }
    QString getFriend() const { return friend_; }
    QString getSub() const { return sub; }

private:
    void readTokenClaims();

    QString email;
    QString userName;
    QString bio;
    QString accessToken;
    QString tokenType;
    int no = 0;
    int rank = 0;
    int privacy = 0;
    int exp = 0;
    int iat = 0;
    QString friend_; // the token's "friend" claim ("friend" is a keyword)
    QString lirktubeRecentPlaylist;
    QString sub;
};
