/*
 * Hands a Qobuz playlist record to the base class's setters, taking ownerName as the creator; the
 * picture size, 384 by 186, is set at construction.
 */
#include "widget/playlistimagedetailinfo_forqobuz.h"

#include "service/records/qobuz/playlistitemdata.h"

PlaylistImageDetailInfo_forQobuz::PlaylistImageDetailInfo_forQobuz(QWidget *parent)
    : AbstractImageDetailInfo_forQobuz(parent)
{
    setImageSizeRadius(384, 186, 4);
}

void PlaylistImageDetailInfo_forQobuz::setData_fromQobuzData(const qobuz::PlaylistItemData &p_data)
{
    setPlaylistImage(p_data.image);
    showPlaylist(p_data.title, p_data.description, p_data.ownerName, p_data.id, p_data.flagCreatedByUser);
}
