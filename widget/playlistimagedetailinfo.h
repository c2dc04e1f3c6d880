#pragma once
// Header of the TIDAL playlist pages: playlist detail, own playlist and its editor.
#include "widget/abstractimagedetailinfo.h"

namespace tidal { struct PlaylistItemData; }

class PlaylistImageDetailInfo : public AbstractImageDetailInfo
{
    Q_OBJECT
public:
    explicit PlaylistImageDetailInfo(QWidget *parent = nullptr);

    void initView() override { initPlaylistView(); }
    // Own playlists show no description, no add button and no favourite.
    void setMyData(bool p_flagMine) override { applyPlaylistOwnership(p_flagMine); }
    void setMyFavoriteIds_fromTidal(const QList<QVariant> &p_ids) override { storeFavoriteIds(p_ids, !flagMyData); }

    void setData_fromTidalData(const tidal::PlaylistItemData &p_data);
};
