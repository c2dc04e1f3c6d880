#pragma once
// The fields by which the device describes one storage entry (a USB drive, a
// network share, a cloud drive, or a folder or file inside one). The folder
// record and the media-library record both carry them.
#include <QJsonObject>
#include <QString>

struct StorageEntry
{
    QString ext;
    QString id;
    QString ip;
    bool isCloud = false;
    bool isDir = false;
    bool isFile = false;
    bool isServer = false;
    bool isShare = false;
    bool isUp = false;
    QString name;
    QString path;
    QString pw;
    QString rcloneServe;
    QString smbParamPath;
    QString thumbnail;

    // Takes each key only when present; another JSON type gives "" or false.
    void setData(const QJsonObject &p_json);
    // All fifteen keys: the texts as strings, the flags as booleans.
    QJsonObject getJsonData() const;
    // "smb://id:pw@ip/path" with every part encoded on its own, so that
    // reserved characters in the login cannot move the host. Empty when the
    // host is no valid address.
    QString getSmbPath() const;
    // The same share without any login ("smb://ip/path"), as it may be shown
    // or kept in the page history.
    QString getSmbPathWithoutLogin() const;

    // "smb://host/path", with "id:pw@" after the scheme when p_flagLogin
    // (even when both are empty); each part encoded on its own, so plain
    // values read as typed. Empty when p_host is no valid host.
    static QString smbUrl(const QString &p_host, const QString &p_path, const QString &p_id, const QString &p_pw,
                          bool p_flagLogin);
};
