#pragma once
// The TIDAL master tab: new master-quality albums and playlists, each a
// row with "View All". Loaded as the home tab is: a row that failed or
// came back empty is asked again at the next visit.
#include "tidal/abstracttidalsubwidget.h"
#include "tidal/sectionloads.h"

class QHBoxLayout;

namespace tidal {

class TidalMaster : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalMaster(QWidget *parent = nullptr);

    void setActivePage() override;

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;
    void slot_applyResult_albums(QList<tidal::AlbumItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_applyResult_playlists(QList<tidal::PlaylistItemData> p_list, QJsonArray p_jsonArr,
                                    bool p_lastPage) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode) override;

private:
    SectionLoads loads;
    QHBoxLayout *hl_albums = nullptr;
    QHBoxLayout *hl_playlists = nullptr;
    QList<AlbumItemData> list_album;
    QList<PlaylistItemData> list_playlist;
};

} // namespace tidal
