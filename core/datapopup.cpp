/*
 * Fills one item record from a JSON object and writes it out again in two separate forms.
 * setJsonData takes the keys of all item kinds and passes the same object on to the favourite and
 * folder readers. getJsonData leaves out the folder fields and getJsonData_forNetworkFolder gives
 * only those, so neither result carries the whole record. The album id sits in a number and a text
 * field, and a filled text means the number is 0.
 */
#include "core/datapopup.h"

#include "core/recordjson.h"

using RecordJson::readBool;
using RecordJson::readId;
using RecordJson::readInt;
using RecordJson::readString;

DataPopup::DataPopup(QObject *parent)
    : QObject(parent)
{
}

// Drops any text id, since getJsonData prefers the text and would otherwise send the old one
// instead of this number.
void DataPopup::setAlbum_id(int p_albumId)
{
    album_id = p_albumId;
    album_id_text.clear();
}

void DataPopup::setJsonData(const QJsonObject &p_json)
{
    // Order matters: later keys overwrite earlier ones that fill the same field.
    readString(p_json, "album", album);
    const QJsonValue albumId = p_json.value(QLatin1String("album_id"));
    // Text stays text even when it holds digits: "42" gives album_id 0 and album_id_text "42".
    // Empty text falls to the branch below, where toInt gives 0; without the key both fields stay
    // as they were.
    if (albumId.isString() && !albumId.toString().isEmpty()) {
        album_id = 0;
        album_id_text = albumId.toString();
    } else if (!albumId.isUndefined()) {
        setAlbum_id(albumId.toInt(0));
    }
    readId(p_json, "id", id);
    readString(p_json, "data", data);
    readString(p_json, "album_key", album_key);
    readString(p_json, "artist_key", artist_key);
    readId(p_json, "artist_id", artist_id);
    readString(p_json, "title", title);
    readString(p_json, "artist", artist);
    readString(p_json, "album_art", album_art);
    readInt(p_json, "duration", duration);
    readString(p_json, "filePath", filePath);
    // A channel's name and address share the fields of "title" and "data", so they are read after
    // those two to win over them.
    readString(p_json, "radio_nm", title);
    readString(p_json, "radio_url", data);
    readString(p_json, "country", country);
    readFavorite(p_json);
    readBool(p_json, "isSelect", isSelect);
    readString(p_json, "radio_thumbnail_url", radio_thumbnail_url);
    readString(p_json, "channelId", channelId);
    readString(p_json, "channelName", channelName);
    readString(p_json, "thumbnailUrl", thumbnailUrl);
    setNetworkFolderData(p_json);
    readInt(p_json, "favorite_id", favorite_id);
}

void DataPopup::readFavorite(const QJsonObject &p_json)
{
    // The channel records and this record's own JSON write the flag as a number;
    // reading only booleans would drop it on every round trip.
    const QJsonValue value = p_json.value(QLatin1String("favorite"));
    // A number above 0 sets the flag: 1 gives true, 0 and -1 give false. Other types go through
    // toBool, where even the text "1" gives false; a missing key changes nothing.
    if (value.isDouble())
        favorite = value.toDouble() > 0;
    else if (!value.isUndefined())
        favorite = value.toBool(false);
}

void DataPopup::setNetworkFolderData(const QJsonObject &p_json)
{
    readString(p_json, "ext", folder_ext);
    readString(p_json, "pw", folder_pw);
    readString(p_json, "smbParamPath", folder_smbParamPath);
    readString(p_json, "ip", folder_ip);
    readBool(p_json, "isFile", folder_isFile);
    readBool(p_json, "isServer", folder_isServer);
    readString(p_json, "name", folder_name);
    readString(p_json, "path", folder_path);
    readString(p_json, "thumbnail", folder_thumbnail);
    // A storage entry carries the share's login id under "id", the key of the
    // item id; without this the network play body would always send it empty.
    if (p_json.contains(QLatin1String("smbParamPath")))
        readString(p_json, "id", folder_id);
}

QJsonObject DataPopup::getJsonData() const
{
    QJsonObject json;
    json.insert("id", id);
    json.insert("title", title);
    json.insert("album_art", album_art);
    json.insert("album", album);
    json.insert("data", data);
    json.insert("artist", artist);
    json.insert("album_key", album_key);
    json.insert("artist_key", artist_key);
    json.insert("artist_id", artist_id);
    json.insert("filePath", filePath);
    json.insert("country", country);
    json.insert("radio_thumbnail_url", radio_thumbnail_url);
    json.insert("channelId", channelId);
    json.insert("channelName", channelName);
    json.insert("thumbnailUrl", thumbnailUrl);
    json.insert("album_id", album_id_text.isEmpty() ? QJsonValue(album_id) : QJsonValue(album_id_text));
    json.insert("duration", duration);
    json.insert("favorite_id", favorite_id);
    // The title and data go out a second time under the channel keys, which setJsonData reads back
    // into the same two fields.
    json.insert("radio_nm", title);
    json.insert("radio_url", data);
    json.insert("favorite", favorite ? 1 : 0);
    json.insert("isSelect", isSelect);
    return json;
}

QJsonObject DataPopup::getJsonData_forNetworkFolder() const
{
    QJsonObject json;
    json.insert("ext", folder_ext);
    // This is the share's login id, while getJsonData writes the item id under the same key.
    json.insert("id", folder_id);
    json.insert("pw", folder_pw);
    json.insert("smbParamPath", folder_smbParamPath);
    json.insert("ip", folder_ip);
    json.insert("name", folder_name);
    json.insert("path", folder_path);
    json.insert("thumbnail", folder_thumbnail);
    json.insert("isFile", folder_isFile);
    json.insert("isServer", folder_isServer);
    json.insert("isCloud", false);
    json.insert("isDir", false);
    json.insert("isNetworkAdd", false);
    json.insert("isShare", false);
    json.insert("isThumbNailGetting", false);
    json.insert("isUp", false);
    json.insert("rcloneServe", QString());
    return json;
}
