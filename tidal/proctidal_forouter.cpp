/*
 * Turns the TIDAL API track a device reports into ids, page targets and favourite or playlist
 * requests for views outside the TIDAL section. The static getters convert the given JSON and
 * answer at once, keeping nothing. The other calls create a ProcCommon client, connect its
 * completion signal and then send the request, so their answers arrive later through this object's
 * own signals. The favourite lookup alone keeps state between request and reply, in data_track.
 */
#include "tidal/proctidal_forouter.h"

#include "core/constants.h"
#include "core/jsonutil.h"
#include "tidal/convertdata.h"
#include "tidal/proccommon.h"

namespace tidal {

ProcTidal_forOuter::ProcTidal_forOuter(QObject *parent)
    : QObject(parent)
{
}

int ProcTidal_forOuter::get_trackId(const QJsonObject &p_jsonObject)
{
    return ConvertData::make_trackData_fromTidalJsonObj(p_jsonObject).id;
}

int ProcTidal_forOuter::get_videoId(const QJsonObject &p_jsonObject)
{
    return ConvertData::make_videoData_fromTidalJsonObj(p_jsonObject).id;
}

void ProcTidal_forOuter::request_flagFav_onTrack(const QJsonObject &p_track)
{
    // The reply lists favourite ids without naming the track asked about, so the track is held
    // here for the slot to compare against.
    data_track = ConvertData::make_trackData_fromTidalJsonObj(p_track);
    auto *proc = new ProcCommon(parent());
    connect(proc, &ProcCommon::completeReq_listAll_myFavoritesIds, this,
            &ProcTidal_forOuter::slot_tidal_completeReq_listAll_myFavoritesIds___forTrack);
    proc->request_listAll_myFavoritesIds();
}

void ProcTidal_forOuter::slot_tidal_completeReq_listAll_myFavoritesIds___forTrack(QJsonObject p_jsonObj)
{
    // toInt reads an id whether TIDAL wrote it as a number or as numeric text, so 42 and "42" both
    // match track 42.
    const QVariantList ids = JsonUtil::getJsonArray(p_jsonObj, "TRACK").toVariantList();
    bool flagFav = false;
    for (const QVariant &id : ids)
        flagFav = flagFav || id.toInt() == data_track.id;
    emit completeReq_flagFav_onTrack(data_track.id, flagFav);
}

void ProcTidal_forOuter::clickedFavorite_track(bool p_flagFavOn, const QJsonObject &p_track)
{
    const int trackId = ConvertData::make_trackData_fromTidalJsonObj(p_track).id;
    auto *proc = new ProcCommon(parent());
    // The track id and the old state are captured by value, so the answer does not depend on
    // data_track. With p_flagFavOn true, an accepted delete reports false and a refused one
    // reports true again.
    connect(proc, &ProcCommon::completeReq_changeFavorite, this, [this, trackId, p_flagFavOn](int, bool p_ok) {
        emit completeReq_flagFav_onTrack(trackId, p_ok ? !p_flagFavOn : p_flagFavOn);
    });
    if (p_flagFavOn)
        proc->request_delete_favoriteTrack(trackId);
    else
        proc->request_add_favoriteTrack(trackId);
}

void ProcTidal_forOuter::request_add_track_inMyPlaylist(const QString &p_playlistUuid, int p_trackId)
{
    auto *proc = new ProcCommon(parent());
    connect(proc, &ProcCommon::completeReq_add_items_in_myPlaylist, this, &ProcTidal_forOuter::slot_done_addPlaylist);
    proc->request_add_track_in_myPlaylist(p_playlistUuid, p_trackId);
}

void ProcTidal_forOuter::slot_done_addPlaylist(bool p_flagSuccess)
{
    emit completeReq_add_track_in_myPlaylist(p_flagSuccess);
}

OptMoreTypes::HeaderData ProcTidal_forOuter::get_optHeaderData_ofTrack(const QJsonObject &p_track)
{
    return ConvertData::get_optHeaderData_ofTrack(ConvertData::make_trackData_fromTidalJsonObj(p_track));
}

QJsonObject ProcTidal_forOuter::get_pageJson_albumDetail_ofTrack(const QJsonObject &p_track)
{
    const TrackItemData track = ConvertData::make_trackData_fromTidalJsonObj(p_track);
    // An id of 0 or less means no album to open. Otherwise the record carries the id alone; its
    // title stays empty, which makes the album page fetch the album itself.
    if (track.album_id <= 0)
        return QJsonObject();
    AlbumItemData album;
    album.id = track.album_id;
    return QJsonObject{{KEY_PAGE_CODE, PAGECODE_T_ALBUM_DETAIL}, {KEY_DATA, ConvertData::getObjectJson_albumData(album)}};
}

QJsonObject ProcTidal_forOuter::get_pageJson_artistDetail_ofTrack(const QJsonObject &p_track)
{
    const TrackItemData track = ConvertData::make_trackData_fromTidalJsonObj(p_track);
    // The emptiness test must come first, because first() may not be called on an empty list.
    if (track.list_artist_id.isEmpty() || track.list_artist_id.first() <= 0)
        return QJsonObject();
    ArtistItemData artist;
    artist.id = track.list_artist_id.first();
    return QJsonObject{{KEY_PAGE_CODE, PAGECODE_T_ARTIST_DETAIL},
                       {KEY_DATA, ConvertData::getObjectJson_artistData(artist)}};
}

} // namespace tidal
