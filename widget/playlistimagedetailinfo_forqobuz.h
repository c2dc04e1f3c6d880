#pragma once
// Header of the Qobuz playlist pages: playlist detail, own playlist and its editor.
#include "widget/abstractimagedetailinfo_forqobuz.h"

namespace qobuz { struct PlaylistItemData; }

class PlaylistImageDetailInfo_forQobuz : public AbstractImageDetailInfo_forQobuz
{
    Q_OBJECT
public:
    explicit PlaylistImageDetailInfo_forQobuz(QWidget *parent = nullptr);

    void initView() override { initPlaylistView(); }
    // Own playlists show no description, no add button and no favourite.
    void setMyData(bool p_flagMine) override { applyPlaylistOwnership(p_flagMine); }
    void setMyFavoriteIds_fromQobuz(const QList<QVariant> &p_ids) override { storeFavoriteIds(p_ids, !flagMyData); }

    void setData_fromQobuzData(const qobuz::PlaylistItemData &p_data);
    void setFavorite(bool p_flagFavorite) { AbstractImageDetailInfo_forQobuz::setFavorite(p_flagFavorite); }
};
