/*
 * Turns the Bugs session into JSON and back by walking two tables that pair each JSON key with a
 * pointer to the member it fills. Texts and flags have separate tables because a member pointer
 * fixes the member's type. A new field therefore needs one row here, and both directions follow.
 */
#include "bugs/lirksessioninfo_forbugs.h"

#include "core/jsonutil.h"

#include <QList>
#include <QPair>

namespace bugs {

namespace {

using Info = LirkSessionInfo_forBugs;

// One table of the keys serves both directions.
const QList<QPair<const char *, QString Info::*>> &sessionTexts()
{
    static const QList<QPair<const char *, QString Info::*>> texts{
        {"BUGS_ProductDisplayEndDt", &Info::BUGS_ProductDisplayEndDt},
        {"BUGS_ExpiresIn", &Info::BUGS_ExpiresIn},
        {"BUGS_ProductName", &Info::BUGS_ProductName},
        {"BUGS_Nickname", &Info::BUGS_Nickname},
        {"BUGS_RefreshToken", &Info::BUGS_RefreshToken},
        {"BUGS_TokenType", &Info::BUGS_TokenType},
        {"BUGS_AccessToken", &Info::BUGS_AccessToken},
        {"BUGS_Scope", &Info::BUGS_Scope}};
    return texts;
}

const QList<QPair<const char *, bool Info::*>> &sessionFlags()
{
    static const QList<QPair<const char *, bool Info::*>> flags{{"BUGS_StreamingYn", &Info::BUGS_StreamingYn},
                                                                {"BUGS_FlacPremiumYn", &Info::BUGS_FlacPremiumYn},
                                                                {"BUGS_AdultYn", &Info::BUGS_AdultYn}};
    return flags;
}

} // namespace

QJsonObject LirkSessionInfo_forBugs::toJson() const
{
    // Equality compares this JSON, so a member without a table row would also be ignored when two
    // sessions are compared.
    QJsonObject json;
    for (const auto &text : sessionTexts())
        json.insert(text.first, this->*text.second);
    for (const auto &flag : sessionFlags())
        json.insert(flag.first, this->*flag.second);
    return json;
}

LirkSessionInfo_forBugs LirkSessionInfo_forBugs::fromJson(const QJsonObject &p_json)
{
    LirkSessionInfo_forBugs info;
    // Each row is written through its member pointer: the text under "BUGS_Scope" ends up in
    // info.BUGS_Scope.
    for (const auto &text : sessionTexts())
        info.*text.second = JsonUtil::getString(p_json, text.first);
    for (const auto &flag : sessionFlags())
        info.*flag.second = JsonUtil::getBool(p_json, flag.first);
    return info;
}

} // namespace bugs
