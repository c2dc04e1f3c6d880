/*
 * Supplies the artist side of a paged list: the base class reaches the request and the held
 * entries through the protected overrides, and the slots handle answers and tile actions.
 */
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
    void slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    void requestPage(ProcCommon *p_proc, const QString &p_path, int p_limit, int p_offset) override;
    int countHeld() const override { return list_artist.size(); }
    void clearHeld() override { list_artist.clear(); }

private:
    // Tile indexes point into this list, so entries are appended in arrival order and cleared only
    // as a whole.
    QList<ArtistItemData> list_artist;
};

} // namespace tidal
