#pragma once
// The member's TIDAL favourite artists in full, as tiles, sorted by date added
// or by name.
#include "tidal/abstracttidalmylistall.h"

namespace tidal {

class TidalMyArtistAll : public AbstractTidalMyListAll {
    Q_OBJECT
public:
    explicit TidalMyArtistAll(QWidget *parent = nullptr);

public slots:
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;
    void slot_applyResult_myFavoriteArtists(QList<tidal::ArtistItemData> list, bool flag_lastPage) override;
    void slot_clickedItemArtist(tidal::AbstractItem::ClickMode clickMode) override;

private:
    void requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                     ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset) override;
    int countHeld() const override { return list_artist.size(); }
    void clearHeld() override { list_artist.clear(); }

    QList<ArtistItemData> list_artist;
};

} // namespace tidal
