/*
 * Moves one storage record between JSON and the struct's fields, and builds smb addresses from
 * those fields. Both address getters end in the static smbUrl, where QUrl checks and encodes host
 * and path before the login is put in as text. setData and getJsonData list the same keys, so a
 * new field needs a line in both to survive a round trip.
 */
#include "core/storageentry.h"

#include "core/recordjson.h"

#include <QUrl>

using RecordJson::readBool;
using RecordJson::readString;

// Fields whose key is missing keep their earlier value, so a second call on the same object merges
// two records.
void StorageEntry::setData(const QJsonObject &p_json)
{
    readString(p_json, "ext", ext);
    readString(p_json, "id", id);
    readString(p_json, "ip", ip);
    readBool(p_json, "isCloud", isCloud);
    readBool(p_json, "isDir", isDir);
    readBool(p_json, "isFile", isFile);
    readBool(p_json, "isServer", isServer);
    readBool(p_json, "isShare", isShare);
    readBool(p_json, "isUp", isUp);
    readString(p_json, "name", name);
    readString(p_json, "path", path);
    readString(p_json, "pw", pw);
    readString(p_json, "rcloneServe", rcloneServe);
    readString(p_json, "smbParamPath", smbParamPath);
    readString(p_json, "thumbnail", thumbnail);
}

QJsonObject StorageEntry::getJsonData() const
{
    return QJsonObject{
        {"ext", ext},
        {"id", id},
        {"ip", ip},
        {"isCloud", isCloud},
        {"isDir", isDir},
        {"isFile", isFile},
        {"isServer", isServer},
        {"isShare", isShare},
        {"isUp", isUp},
        {"name", name},
        {"path", path},
        {"pw", pw},
        {"rcloneServe", rcloneServe},
        {"smbParamPath", smbParamPath},
        {"thumbnail", thumbnail},
    };
}

QString StorageEntry::getSmbPath() const
{
    return smbUrl(ip, path, id, pw, true);
}

QString StorageEntry::getSmbPathWithoutLogin() const
{
    return smbUrl(ip, path, QString(), QString(), false);
}

QString StorageEntry::smbUrl(const QString &p_host, const QString &p_path, const QString &p_id, const QString &p_pw,
                             bool p_flagLogin)
{
    QUrl url;
    url.setScheme(QStringLiteral("smb"));
    url.setHost(p_host, QUrl::StrictMode);
    // One "/" between host and path: a doubled one would read as an empty
    // share name, and the host's root "/" gives the bare "/".
    QString relative = p_path;
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    // DecodedMode takes the path as raw text: a folder named "a%20b" goes out as "a%2520b" and
    // still names the same folder.
    url.setPath(QLatin1Char('/') + relative, QUrl::DecodedMode);
    // A URL with an empty host still counts as valid, so the host is tested on its own.
    if (!url.isValid() || url.host().isEmpty())
        return QString();
    QString text = url.toString(QUrl::FullyEncoded);
    if (!p_flagLogin)
        return text;

    // The device expects the user part even when both are empty, which QUrl
    // would leave out; each part is encoded on its own.
    const QString userInfo = QString::fromLatin1(QUrl::toPercentEncoding(p_id)) + QLatin1Char(':')
                           + QString::fromLatin1(QUrl::toPercentEncoding(p_pw)) + QLatin1Char('@');
    // Id "a@b" with password "c:d" puts "a%40b:c%3Ad@" after the scheme; two empty parts still put
    // ":@" there.
    text.insert(QStringLiteral("smb://").size(), userInfo);
    return text;
}
