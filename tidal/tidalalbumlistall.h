#pragma once
// The whole list of albums behind a TIDAL "View All".
#include "tidal/abstracttidallistall.h"

namespace tidal {

class TidalAlbumListAll : public AbstractTidalListAll {
    Q_OBJECT
public:
    explicit TidalAlbumListAll(QWidget *parent = nullptr);

public slots:
    void slot_applyResult_albums(QList<tidal::AlbumItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    // For a list that shows another first title.
    TidalAlbumListAll(const QString &p_firstTitle, QWidget *parent);

    void requestPage(ProcCommon *p_proc, const QString &p_path, int p_limit, int p_offset) override;
    int countHeld() const override { return list_album.size(); }
    void clearHeld() override { list_album.clear(); }

private:
    QList<AlbumItemData> list_album;
};

} // namespace tidal
