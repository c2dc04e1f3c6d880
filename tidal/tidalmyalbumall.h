#pragma once
// The member's TIDAL favourite albums in full, as tiles, sorted by date added
// or by name.
#include "tidal/abstracttidalmylistall.h"

namespace tidal {

class TidalMyAlbumAll : public AbstractTidalMyListAll {
    Q_OBJECT
public:
    explicit TidalMyAlbumAll(QWidget *parent = nullptr);

public slots:
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;
    void slot_applyResult_myFavoriteAlbums(QList<tidal::AlbumItemData> list, QJsonArray jsonArr_dataToPlay, bool flag_lastPage) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode clickMode) override;

private:
    void requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                     ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset) override;
    int countHeld() const override { return list_album.size(); }
    void clearHeld() override { list_album.clear(); }

    QList<AlbumItemData> list_album;
};

} // namespace tidal
