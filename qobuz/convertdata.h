#pragma once
// Conversions of the Qobuz records: from the objects of the Qobuz web API
// (and of the device's Qobuz queue, which holds those same objects), to and
// from the program's own flat JSON form of each record (what navigation
// messages and list rows carry), and into the menu header and edit row.
#include "service/records/qobuz/albumitemdata.h"
#include "service/records/qobuz/artistitemdata.h"
#include "qobuz/lirksessioninfo_forqobuz.h"
#include "qobuz/pageinfo_albumallview.h"
#include "qobuz/pageinfo_artistallview.h"
#include "qobuz/pageinfo_playlistallview.h"
#include "qobuz/pageinfo_trackallview.h"
#include "service/records/qobuz/playlistitemdata.h"
#include "service/records/qobuz/trackitemdata.h"
#include "service/records/qobuz/videoitemdata.h"
#include "widget/delegate/abstracteditlistdelegate.h"
#include "widget/optmoretypes.h"

#include <QJsonObject>
#include <QObject>

namespace qobuz {

class ConvertData : public QObject
{
    Q_OBJECT
public:
    // API objects. Nothing is validated: a missing key gives its default.
    static TrackItemData make_trackData_fromQobuzJsonObj(const QJsonObject &p_jsonObj);
    // Without "image"."large": "qobuz_album" in large and small, no thumbnail.
    static AlbumItemData make_albumData_fromQobuzJsonObj(const QJsonObject &p_jsonObj);
    // Without "image"."large": "qobuz_artist" in image_medium only.
    static ArtistItemData make_artistData_fromQobuzJsonObj(const QJsonObject &p_jsonObj);
    static PlaylistItemData make_playlistData_fromQobuzJsonObj(const QJsonObject &p_jsonObj);
    // Video objects come in TIDAL's form; the picture is on TIDAL's image base.
    static VideoItemData make_videoData_fromQobuzJsonObj(const QJsonObject &p_jsonObj);

    // An album's own part (id, title, pictures, composer, qobuz_id, and its
    // artist when the track has none) put into one of its tracks.
    static void take_albumOfTrack(TrackItemData &p_track, const QJsonObject &p_album);
    // A track in the form of an API track, rebuilt from its record: what the
    // device queues for album and playlist track lists.
    static QJsonObject make_trackPlayObject(const TrackItemData &p_track);

    // Own forms. A track loses appearson_total and album_streamable, an
    // artist its biography and albums count.
    static QJsonObject getObjectJson_trackData(const TrackItemData &p_data);
    static TrackItemData convertData_trackData(const QJsonObject &p_jsonObj);
    static QJsonObject getObjectJson_albumData(const AlbumItemData &p_data);
    static AlbumItemData convertData_albumData(const QJsonObject &p_jsonObj);
    static QJsonObject getObjectJson_artistData(const ArtistItemData &p_data);
    static ArtistItemData convertData_artistData(const QJsonObject &p_jsonObj);
    static QJsonObject getObjectJson_playlistData(const PlaylistItemData &p_data);
    static PlaylistItemData convertData_playlistData(const QJsonObject &p_jsonObj);
    static QJsonObject getObjectJson_pageInfo_albumAllView(const PageInfo_AlbumAllView &p_data);
    static PageInfo_AlbumAllView convertData_pageInfo_albumAllView(const QJsonObject &p_jsonObj);
    static QJsonObject getObjectJson_pageInfo_artistAllView(const PageInfo_ArtistAllView &p_data);
    static PageInfo_ArtistAllView convertData_pageInfo_artistAllView(const QJsonObject &p_jsonObj);
    static QJsonObject getObjectJson_pageInfo_playlistAllView(const PageInfo_PlaylistAllView &p_data);
    static PageInfo_PlaylistAllView convertData_pageInfo_playlistAllView(const QJsonObject &p_jsonObj);
    static QJsonObject getObjectJson_pageInfo_trackAllView(const PageInfo_TrackAllView &p_data);
    static PageInfo_TrackAllView convertData_pageInfo_trackAllView(const QJsonObject &p_jsonObj);

    // Headers of the item "more" menu; the star row is never asked for.
    static OptMoreTypes::HeaderData get_optHeaderData_ofTrack(const TrackItemData &p_data);
    static OptMoreTypes::HeaderData get_optHeaderData_ofAlbum(const AlbumItemData &p_data);
    static OptMoreTypes::HeaderData get_optHeaderData_ofArtist(const ArtistItemData &p_data);
    static OptMoreTypes::HeaderData get_optHeaderData_ofPlaylist(const PlaylistItemData &p_data);
    static OptMoreTypes::HeaderData get_optHeaderData_ofVideo(const VideoItemData &p_data);
    static AbstractEditListDelegate::ItemEditData get_itemEditData_ofTrack(const TrackItemData &p_data);

    // A session object ("user_auth_token" and "user" with "device" and
    // "credential") as the device or a login reply gives it. Ids given as
    // numbers become decimal text; absent keys give empty texts and false.
    static LirkSessionInfo_forQobuz convertData_sessionInfo(const QJsonObject &p_jsonObj);
    // {"QOBUZ_LoginUserItem": the session object}, or an empty text there
    // when the record holds no session.
    static QJsonObject getObjectJson_sessionInfo(const LirkSessionInfo_forQobuz &p_data);

private:
    ConvertData() = default;
};

} // namespace qobuz
