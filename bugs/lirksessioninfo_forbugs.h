#pragma once
// The Bugs session the device keeps and streams with: the tokens and the
// product's rights. Its JSON form is the body of "bugs_set_session_info"
// and the text the device gives back; it holds the tokens, so it is never
// logged and goes only to the chosen device.
#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace bugs {

struct LirkSessionInfo_forBugs
{
    QString BUGS_ProductDisplayEndDt;
    bool BUGS_StreamingYn = false;
    QString BUGS_ExpiresIn;   // seconds, as decimal text
    QString BUGS_ProductName;
    QString BUGS_Nickname;
    QString BUGS_RefreshToken;
    QString BUGS_TokenType;
    QString BUGS_AccessToken;
    bool BUGS_FlacPremiumYn = false;
    bool BUGS_AdultYn = false;
    QString BUGS_Scope;

    // Every key once; texts as strings, flags as booleans.
    QJsonObject toJson() const;
    // A key missing or of another type keeps its default.
    static LirkSessionInfo_forBugs fromJson(const QJsonObject &p_json);

    bool operator==(const LirkSessionInfo_forBugs &o) const { return toJson() == o.toJson(); }
};

} // namespace bugs

Q_DECLARE_METATYPE(bugs::LirkSessionInfo_forBugs)
