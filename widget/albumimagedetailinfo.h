#pragma once
// Header of the album detail pages of TIDAL, Qobuz and Bugs.
#include "widget/abstractimagedetailinfo.h"

#include <QStringList>

namespace bugs { struct AlbumItemData; }
namespace qobuz { struct AlbumItemData; }
namespace tidal { struct AlbumItemData; }

class AlbumImageDetailInfo : public AbstractImageDetailInfo
{
    Q_OBJECT
public:
    explicit AlbumImageDetailInfo(QWidget *parent = nullptr);

    void initView() override;
    // Bugs albums cannot be added to the collection.
    void initView_forBugs();
    void setMyData(bool p_flagMine) override;
    void setMyFavoriteIds_fromTidal(const QList<QVariant> &p_ids) override { storeFavoriteIds(p_ids, true); }
    void setMyFavoriteIds_fromQobuz(const QList<QVariant> &p_ids) override { storeFavoriteIds(p_ids, true); }

    void setData_fromBugsData(const bugs::AlbumItemData &p_data);
    void setData_fromQobuzData(const qobuz::AlbumItemData &p_data);
    void setData_fromTidalData(const tidal::AlbumItemData &p_data);
    void setFavorite(bool p_flagFavorite) { AbstractImageDetailInfo::setFavorite(p_flagFavorite); }

private:
    void showAlbum(const QString &p_image, const QString &p_title, const QStringList &p_artists,
                   const QVariant &p_id);
    // TIDAL and Qobuz keep the user's favourites apart from the album.
    void applyStoredFavorites();
};
