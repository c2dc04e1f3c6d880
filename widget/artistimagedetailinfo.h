#pragma once
// Header of the artist detail pages of TIDAL, Qobuz and Bugs: a round
// portrait, the name and, for TIDAL and Qobuz, the biography.
#include "widget/abstractimagedetailinfo.h"

namespace bugs { struct ArtistItemData; }
namespace qobuz { struct ArtistItemData; }
namespace tidal { struct ArtistItemData; }

class ArtistImageDetailInfo : public AbstractImageDetailInfo
{
    Q_OBJECT
public:
    explicit ArtistImageDetailInfo(QWidget *parent = nullptr);

    void initView() override;
    void initView_forBugs();
    void setMyFavoriteIds_fromTidal(const QList<QVariant> &p_ids) override { storeFavoriteIds(p_ids, true); }
    void setMyFavoriteIds_fromQobuz(const QList<QVariant> &p_ids) override { storeFavoriteIds(p_ids, true); }

    void setData_fromBugsData(const bugs::ArtistItemData &p_data);
    void setData_fromQobuzData(const qobuz::ArtistItemData &p_data);
    void setData_fromTidalData(const tidal::ArtistItemData &p_data);
    // Shown without its markup; an empty biography hides the row.
    void setBioText(const QString &p_text);
    QString getBioText() const { return bioText; }

private:
    void showArtist(const QString &p_image, const QString &p_name, const QVariant &p_id);
    // TIDAL and Qobuz: the biography comes later, the favourite ids too.
    void showServiceArtist(const QString &p_image, const QString &p_name, int p_id);

    QString bioText;
};
