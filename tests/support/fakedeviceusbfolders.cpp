/*
 * Answers "external_usb" from a table of folders kept in the device's state. A request goes from
 * the route to answer(), which passes play commands on to answerPlay(), or checks the token and
 * has listing() filter the stored entries. setFolder() writes the state key that listing() reads
 * anew at each request, so folders can be set before or after install(). addSampleTree() fills the
 * table through it.
 */
#include "fakedeviceusbfolders.h"

#include "fakedeviceplay.h"

#include "fakedevicefavoritefolders.h"
#include "mediadbgenerator.h"

#include <QStringList>

namespace FakeDeviceUsbFolders {

namespace {

const QString STATE_KEY = QStringLiteral("usbFolders");

// The name is the last part of the path and "ext" is what follows the name's last dot:
// "/storage/video/video_3.mkv" gives "video_3.mkv" and "mkv". A file name without a dot becomes
// its own extension.
QJsonObject entry(const QString &p_path, bool p_flagDir)
{
    const QString name = p_path.section(QLatin1Char('/'), -1);
    return QJsonObject{{"ext", p_flagDir ? QString() : name.section(QLatin1Char('.'), -1)},
                       {"id", ""},
                       {"ip", ""},
                       {"isCloud", false},
                       {"isDir", p_flagDir},
                       {"isFile", !p_flagDir},
                       {"isServer", false},
                       {"isShare", false},
                       {"isUp", false},
                       {"name", name},
                       {"path", p_path},
                       {"pw", ""},
                       {"rcloneServe", ""},
                       {"smbParamPath", ""},
                       {"thumbnail", ""}};
}

QJsonArray listing(FakeDevice *p_device, const QJsonObject &p_body)
{
    // A missing or empty "music" array ends as an empty path through Qt's undefined JSON values,
    // so it needs no check of its own.
    const QString path = p_body.value("music").toArray().first().toObject().value("path").toString();
    QStringList types;
    for (const QJsonValue &type : p_body.value("mediaSrcType").toArray())
        types << type.toString().toLower();
    QJsonArray entries;
    for (const QJsonValue &value : p_device->state().value(STATE_KEY).toObject().value(path).toArray()) {
        const QJsonObject item = value.toObject();
        // Folders pass whatever types were asked for, so a client can still descend into them.
        // Both sides are lower-cased, so "FLAC" matches "flac".
        if (item.value("isDir").toBool() || types.contains(item.value("ext").toString().toLower()))
            entries.append(item);
    }
    return entries;
}

} // namespace

void install(FakeDevice &p_device)
{
    // The handler keeps this pointer, so the device must outlive its use.
    FakeDevice *device = &p_device;
    p_device.route("external_usb",
                   [device](const FakeHttpServer::Request &p_request) { return answer(*device, p_request); });
}

FakeHttpServer::Reply answer(FakeDevice &p_device, const FakeHttpServer::Request &p_request)
{
    const QJsonObject body = p_request.json();
    // The presence of the key decides, not its content: an empty "mediaSrcType" is still a
    // listing, one of sub-folders alone.
    if (!body.contains("mediaSrcType"))
        return answerPlay(p_device, QStringLiteral("external_usb"), p_request);
    // This refusal is a JSON code sent with status 200, so a client has to read the body to notice
    // it.
    if (!p_device.hasToken(p_request))
        return FakeHttpServer::Reply::json(QJsonObject{{"code", "E0401"}});
    return FakeHttpServer::Reply::json(
        QJsonObject{{"externalArr", listing(&p_device, body)}, {"status", QJsonObject{{"outs", "OK"}}}});
}

QJsonObject folderEntry(const QString &p_path)
{
    return entry(p_path, true);
}

QJsonObject fileEntry(const QString &p_path)
{
    return entry(p_path, false);
}

void setFolder(FakeDevice &p_device, const QString &p_path, const QJsonArray &p_entries)
{
    // The nested object comes out as a copy, so it has to be inserted again for the change to
    // reach the state.
    QJsonObject folders = p_device.state().value(STATE_KEY).toObject();
    folders.insert(p_path, p_entries);
    p_device.state().insert(STATE_KEY, folders);
}

void addSampleTree(FakeDevice &p_device)
{
    // This one string serves as folder entry, table key and favourite path. The three must be
    // equal, as listing() looks folders up by the exact path.
    const QString albumFolder = "/storage/music/" + MediaDbGenerator::albumName(1);
    setFolder(p_device, "/storage", QJsonArray{folderEntry("/storage/music"), folderEntry("/storage/video")});
    setFolder(p_device, "/storage/music", QJsonArray{folderEntry(albumFolder)});
    // The generated library's first videos, for the video section's folders.
    setFolder(p_device, "/storage/video",
              QJsonArray{fileEntry("/storage/video/video_1.mp4"), fileEntry("/storage/video/video_2.mp4"),
                         fileEntry("/storage/video/video_3.mkv")});
    setFolder(p_device, albumFolder,
              QJsonArray{fileEntry(albumFolder + "/" + MediaDbGenerator::trackTitle(1) + ".flac")});
    FakeDeviceFavoriteFolders::setFolders(
        p_device, QJsonArray{QJsonObject{{"albumFavName", MediaDbGenerator::albumName(1)},
                                         {"albumFavPath", albumFolder},
                                         {"albumFavPathKey", "fav-0"}}});
}

} // namespace FakeDeviceUsbFolders
