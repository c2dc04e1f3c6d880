#pragma once
// The program's own JSON form of the TIDAL records: what list rows,
// navigation messages and popups carry. It lives beneath the sections
// because the shared row delegates read their rows with it; the service's
// ConvertData hands its own-form conversions on to it.
#include "service/records/tidal/albumitemdata.h"
#include "service/records/tidal/artistitemdata.h"
#include "service/records/tidal/playlistitemdata.h"
#include "service/records/tidal/trackitemdata.h"

#include <QJsonObject>

namespace tidal {
namespace RowJson {

// From the own form; a missing or mistyped key reads as empty or 0.
TrackItemData trackData(const QJsonObject &p_json);
AlbumItemData albumData(const QJsonObject &p_json);
ArtistItemData artistData(const QJsonObject &p_json);
PlaylistItemData playlistData(const QJsonObject &p_json);

// To the own form. A track's audioQuality is not part of it.
QJsonObject trackJson(const TrackItemData &p_data);
QJsonObject albumJson(const AlbumItemData &p_data);
QJsonObject artistJson(const ArtistItemData &p_data);
QJsonObject playlistJson(const PlaylistItemData &p_data);

} // namespace RowJson
} // namespace tidal
