#pragma once
// Every conversion of the TIDAL records: from TIDAL web-API objects, to and
// from the program's own JSON form (what list rows, navigation messages and
// popups carry), to the item menu header and the edit row, and the device's
// session form. All functions are pure; the class is never instantiated.
// The own-form conversions hand on to widget/tidalrowjson.h, which the
// shared row delegates read their rows with.
#include "service/records/tidal/albumitemdata.h"
#include "service/records/tidal/artistitemdata.h"
#include "tidal/lirksessioninfo_fortidal.h"
#include "service/records/tidal/playlistitemdata.h"
#include "service/records/tidal/trackitemdata.h"
#include "service/records/tidal/videoitemdata.h"
#include "widget/delegate/abstracteditlistdelegate.h"
#include "widget/optmoretypes.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace tidal {

class ConvertData : public QObject {
    Q_OBJECT
public:
    enum ImageSize_Square {
        Size_160x160 = 0,
        Size_320x320 = 1,
        Size_480x480 = 2,
        Size_640x640 = 3,
        Size_750x750 = 4,
        Size_1080x1080 = 5,
    };
    Q_ENUM(ImageSize_Square)

    enum ImageSize_Ractangle {
        Size_160x90 = 0,
        Size_320x180 = 1,
        Size_480x270 = 2,
        Size_640x360 = 3,
        Size_800x450 = 4,
        Size_1280x720 = 5,
    };
    Q_ENUM(ImageSize_Ractangle)

    ConvertData() = delete;

    // From the own JSON form.
    static TrackItemData convertData_trackData(const QJsonObject &p_json);
    static AlbumItemData convertData_albumData(const QJsonObject &p_json);
    static ArtistItemData convertData_artistData(const QJsonObject &p_json);
    static PlaylistItemData convertData_playlistData(const QJsonObject &p_json);
    // The device's session object.
    static LirkSessionInfo_forTidal convertData_lirkSessionInfo(const QJsonObject &p_json);
    // The member's session as the application holds it, for the device.
    static LirkSessionInfo_forTidal lirkSessionInfo_ofUser();

    // To the own JSON form. A track's audioQuality is not part of it.
    static QJsonObject getObjectJson_trackData(const TrackItemData &p_data);
    static QJsonObject getObjectJson_albumData(const AlbumItemData &p_data);
    static QJsonObject getObjectJson_artistData(const ArtistItemData &p_data);
    static QJsonObject getObjectJson_playlistData(const PlaylistItemData &p_data);
    // The device's form: the three integers as decimal text.
    static QJsonObject getObjectJson_lirkSessionInfo(const LirkSessionInfo_forTidal &p_data);

    // From TIDAL web-API objects.
    static TrackItemData make_trackData_fromTidalJsonObj(const QJsonObject &p_json);
    static AlbumItemData make_albumData_fromTidalJsonObj(const QJsonObject &p_json);
    static ArtistItemData make_artistData_fromTidalJsonObj(const QJsonObject &p_json);
    static PlaylistItemData make_playlistData_fromTidalJsonObj(const QJsonObject &p_json);
    static VideoItemData make_videoData_fromTidalJsonObj(const QJsonObject &p_json);

    // Headers of the item menu.
    static OptMoreTypes::HeaderData get_optHeaderData_ofTrack(const TrackItemData &p_data);
    static OptMoreTypes::HeaderData get_optHeaderData_ofAlbum(const AlbumItemData &p_data);
    static OptMoreTypes::HeaderData get_optHeaderData_ofArtist(const ArtistItemData &p_data);
    static OptMoreTypes::HeaderData get_optHeaderData_ofPlaylist(const PlaylistItemData &p_data);
    static OptMoreTypes::HeaderData get_optHeaderData_ofVideo(const VideoItemData &p_data);

    // The row of the own-playlist edit list.
    static AbstractEditListDelegate::ItemEditData convertData_itemEditData(const TrackItemData &p_data);

    // The image server's address of a TIDAL image id; empty for an empty id.
    static QString make_imageUrl(const QString &p_imageId, ImageSize_Square p_size);
    static QString make_imageUrl(const QString &p_imageId, ImageSize_Ractangle p_size);
};

} // namespace tidal
