#pragma once
// The whole list of artists behind a TIDAL "View All".
#include "tidal/abstracttidallistall.h"

namespace tidal {

class TidalArtistListAll : public AbstractTidalListAll {
    Q_OBJECT
public:
    explicit TidalArtistListAll(QWidget *parent = nullptr);

public slots:
    void slot_applyResult_artists(QList<tidal::ArtistItemData> p_list, bool p_lastPage) override;

protected:
    void requestPage(ProcCommon *p_proc, const QString &p_path, int p_limit, int p_offset) override;
    int countHeld() const override { return list_artist.size(); }
    void clearHeld() override { list_artist.clear(); }

private:
    QList<ArtistItemData> list_artist;
};

} // namespace tidal
