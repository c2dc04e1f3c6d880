/*
 * Hands a TIDAL playlist record to the base class's picture and text setters; the constructor has
 * already set the picture size, 300 by 300.
 */
#include "widget/playlistimagedetailinfo.h"

#include "service/records/tidal/playlistitemdata.h"

PlaylistImageDetailInfo::PlaylistImageDetailInfo(QWidget *parent)
    : AbstractImageDetailInfo(parent)
{
    setImageSizeRadius(300, 300, 4);
}

void PlaylistImageDetailInfo::setData_fromTidalData(const tidal::PlaylistItemData &p_data)
{
    setImage(p_data.image);
    showPlaylist(p_data.title, p_data.description, p_data.creatorName, p_data.uuid, p_data.flagCreatedByUser);
}
