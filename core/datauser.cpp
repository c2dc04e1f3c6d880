#include "core/datauser.h"

#include "core/jsonutil.h"
#include "core/recordjson.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringList>
#include <QVariant>

namespace {

// A playlist number may come as text or as a whole number; both give its
// decimal text, anything else the empty text.
QString claimText(const QJsonValue &p_value)
{
    if (p_value.isString())
        return p_value.toString();
    const QVariant whole = p_value.toVariant();
    if (p_value.isDouble() && whole.type() == QVariant::LongLong)
        return QString::number(whole.toLongLong());
    return QString();
}

} // namespace

DataUser::DataUser(QObject *parent)
    : QObject(parent)
{
}

void DataUser::setData(const QJsonObject &p_json)
{
    email.clear();
    userName.clear();
    accessToken.clear();
    tokenType = "Bearer";
    if (!JsonUtil::isFlagOk(p_json))
        return;

    email = JsonUtil::getString(p_json, "email");
    // When both forms of a key come, the one read last (accesskey, userName) wins.
    RecordJson::readString(p_json, "access_token", accessToken);
    RecordJson::readString(p_json, "accesskey", accessToken);
    RecordJson::readString(p_json, "username", userName);
    RecordJson::readString(p_json, "userName", userName);
    RecordJson::readString(p_json, "token_type", tokenType);

    if (!accessToken.isEmpty())
        readTokenClaims();
}

// The claims of the token's payload; no signature or expiry check is made,
// the cloud service judges the token.
void DataUser::readTokenClaims()
{
    const QStringList parts = accessToken.split('.');
    if (parts.size() < 2)
        return;
    const QByteArray payload = QByteArray::fromBase64(
        parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QJsonObject claims = QJsonDocument::fromJson(payload).object();
    RecordJson::readString(claims, "sub", sub);
    RecordJson::readString(claims, "friend", friend_);
    RecordJson::readInt(claims, "iat", iat);
    RecordJson::readInt(claims, "exp", exp);
    if (claims.contains("lirktubeRecentPlaylist"))
        lirktubeRecentPlaylist = claimText(claims.value("lirktubeRecentPlaylist"));
}

void DataUser::setProfileData(const QJsonObject &p_json)
{
    if (!JsonUtil::isFlagOk(p_json))
        return;
    bio = JsonUtil::getString(p_json, "bio");
    no = JsonUtil::getInt(p_json, "no", 0);
    rank = JsonUtil::getInt(p_json, "rank", 0);
    privacy = JsonUtil::getInt(p_json, "privacy", 0);
}

bool DataUser::isLogined() const
{
    return !accessToken.isEmpty() && !email.isEmpty() && !userName.isEmpty();
}
