/*
 * Builds the JSON that describes tracks to a device and to the cloud. fullForm() starts from
 * shortForm(), which cuts a url into name and folder, and adds the track's details; playBody()
 * wraps an array of items into one request. The current device's identifier is read from the
 * global device at each call.
 */
#include "music/networktrackitem.h"

#include "core/datapopup.h"
#include "core/global.h"

#include <QStringList>

namespace NetworkTrackItem {

QString fileName(const QString &p_url)
{
    // split() gives at least one part even for an empty url, so last() has something to return.
    return p_url.split(QLatin1Char('/')).last();
}

QString folderOf(const QString &p_url)
{
    // "/x/a/a" splits into "", "x", "a" and "a"; the empty first part is what brings back the
    // leading slash.
    QStringList parts = p_url.split(QLatin1Char('/'));
    parts.removeLast();
    QString folder;
    for (const QString &part : parts)
        folder += part + QLatin1Char('/');
    return folder;
}

QJsonObject shortForm(const QString &p_url, const QString &p_macAddress, const QString &p_thumbnail)
{
    // The folder is cut as the full form cuts it: removing every copy of
    // the file name would also cut a folder of the same name.
    return QJsonObject{{"ip", QStringLiteral("?") + p_macAddress},
                       {"isFile", true},
                       {"isServer", true},
                       {"name", fileName(p_url)},
                       {"path", loopbackFileService + folderOf(p_url)},
                       {"thumbnail", p_thumbnail}};
}

// Two ids go out: "id" takes client_id, "favorite_id" takes the track item's own id.
QJsonObject fullForm(const Data_M_PlayList::TrackItem &p_track)
{
    QJsonObject item = shortForm(p_track.url, p_track.mac_address, p_track.thumbnail);
    item.insert("id", p_track.client_id);
    item.insert("data", p_track.url);
    item.insert("album", p_track.album);
    item.insert("title", p_track.title);
    item.insert("artist", p_track.artist);
    item.insert("favorite_id", p_track.id);
    item.insert("isShare", p_track.mac_address != global.device.getDeviceID());
    return item;
}

// Artist and cover each become an array of one object, the shape
// Proc_MusicTrackActions::getJsonObject_trackData() builds too; keep the two alike.
QJsonObject libraryCloudTrack(const DataPopup &p_record)
{
    return QJsonObject{{"album", p_record.getAlbum()},
                       {"artists", QJsonArray{QJsonObject{{"name", p_record.getArtist()}}}},
                       {"client_id", p_record.getId()},
                       {"thumbnails", QJsonArray{QJsonObject{{"url", p_record.getAlbum_art()}}}},
                       {"title", p_record.getTitle()},
                       {"url", p_record.getData()},
                       {"isFavorite", false},
                       {"isSelected", false},
                       {"mac_address", global.device.getDeviceID()},
                       {"type", "music"}};
}

// Shuffle is sent as 1 or 0, not as a boolean.
QJsonObject playBody(const QJsonArray &p_items, bool p_flagShuffle)
{
    return QJsonObject{{"music", p_items},
                       {"musicPlayType", 15},
                       {"playType", 20},
                       {"shuffle", p_flagShuffle ? 1 : 0},
                       {"lirkToken", global.device.getDeviceLirkToken()}};
}

} // namespace NetworkTrackItem
