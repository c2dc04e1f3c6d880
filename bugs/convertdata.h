#pragma once
// Conversions of the Bugs records: from the objects of the Bugs open API
// (and of the device's Bugs queue, which holds those same objects), to and
// from the records' own JSON form (field names as keys, kept in list rows
// and navigation data), and to the header of the item "more" menu.
#include "service/records/bugs/albumitemdata.h"
#include "service/records/bugs/artistitemdata.h"
#include "bugs/convertgenrecode_bugsapi.h"
#include "bugs/favoriteupdatedata.h"
#include "service/records/bugs/myalbumitemdata.h"
#include "bugs/pageinfo_ofartist.h"
#include "bugs/pageinfo_pdalbumallview.h"
#include "bugs/pageinfo_trackallview.h"
#include "service/records/bugs/pd_albumitemdata.h"
#include "service/records/bugs/trackitemdata.h"
#include "service/records/bugs/videoitemdata.h"
#include "widget/filteroptdata.h"
#include "widget/optmoretypes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace bugs {
namespace ConvertData {

// The address of a Bugs image of the given size in pixels, from the "url"
// and "path" of the API's image object; empty without a path.
QString getImageUrl_bugs(const QString &p_url, const QString &p_path, int p_size);

TrackItemData make_trackData_fromBugsJsonObj(const QJsonObject &p_jsonObj);
AlbumItemData make_albumData_fromBugsJsonObj(const QJsonObject &p_jsonObj);
ArtistItemData make_artistData_fromBugsJsonObj(const QJsonObject &p_jsonObj);
VideoItemData make_videoData_fromBugsJsonObj(const QJsonObject &p_jsonObj);
PD_AlbumItemData make_pdAlbumData_fromBugsJsonObj(const QJsonObject &p_jsonObj);
MyAlbumItemData make_myAlbumData_fromBugsJsonObj(const QJsonObject &p_jsonObj);

// Drops every record that holds no track (no track id) and the element of
// the play array at its place, so that rows and the play array stay one to
// one and nothing but tracks goes to the device.
void keepTracksOnly(QList<TrackItemData> &p_list, QJsonArray &p_jsonArr);

QJsonObject getObjectJson_trackData(const TrackItemData &p_data);
QJsonObject getObjectJson_albumData(const AlbumItemData &p_data);
QJsonObject getObjectJson_artistData(const ArtistItemData &p_data);
QJsonObject getObjectJson_pdAlbumData(const PD_AlbumItemData &p_data);
QJsonObject getObjectJson_myAlbumData(const MyAlbumItemData &p_data);
TrackItemData convertData_trackData(const QJsonObject &p_jsonObj);
AlbumItemData convertData_albumData(const QJsonObject &p_jsonObj);
ArtistItemData convertData_artistData(const QJsonObject &p_jsonObj);
PD_AlbumItemData convertData_pdAlbumData(const QJsonObject &p_jsonObj);
MyAlbumItemData convertData_myAlbumData(const QJsonObject &p_jsonObj);

// The code is written as text and read back as text.
QJsonObject getObjectJson_filterOptData(const FilterOptData &p_data);
FilterOptData convertData_filterOptData(const QJsonObject &p_jsonObj);
QJsonObject getObjectJson_favoriteUpdateData(const FavoriteUpdateData &p_data);
FavoriteUpdateData convertData_favoriteUpdateData(const QJsonObject &p_jsonObj);

QJsonObject getObjectJson_pageInfo_trackAllView(const PageInfo_TrackAllView &p_data);
PageInfo_TrackAllView convertData_pageInfo_trackAllView(const QJsonObject &p_jsonObj);
QJsonObject getObjectJson_pageInfo_ofArtist(const PageInfo_ofArtist &p_data);
PageInfo_ofArtist convertData_pageInfo_ofArtist(const QJsonObject &p_jsonObj);
QJsonObject getObjectJson_pageInfo_pdAlbumAllView(const PageInfo_PDAlbumAllView &p_data);
PageInfo_PDAlbumAllView convertData_pageInfo_pdAlbumAllView(const QJsonObject &p_jsonObj);

OptMoreTypes::HeaderData get_optHeaderData_ofTrack(const TrackItemData &p_data);
OptMoreTypes::HeaderData get_optHeaderData_ofAlbum(const AlbumItemData &p_data);
OptMoreTypes::HeaderData get_optHeaderData_ofArtist(const ArtistItemData &p_data);
OptMoreTypes::HeaderData get_optHeaderData_ofVideo(const VideoItemData &p_data);
OptMoreTypes::HeaderData get_optHeaderData_ofPDAlbum(const PD_AlbumItemData &p_data);
OptMoreTypes::HeaderData get_optHeaderData_ofMyAlbum(const MyAlbumItemData &p_data);

// Each text as a decimal integer, 0 for one that is not.
QList<int> convertListString_toListInt(const QStringList &p_list);

// The API sub-paths of the chart and of the genre (new music) lists.
QString makeChartSubPath(ConvertGenreCode_BugsAPI::ContentType p_type, const QVariant &p_filterCode);
QString makeGenreSubPath(ConvertGenreCode_BugsAPI::ContentType p_type, const QVariant &p_filterCode);

} // namespace ConvertData
} // namespace bugs
