#pragma once
// The TIDAL home tab: suggested albums, master-quality albums and
// master-quality playlists, each a row with "View All" to its whole list.
// A row is asked for on the first visit, and again on a later visit while
// it failed or came back empty; a filled row is kept for the page's life.
#include "tidal/abstracttidalsubwidget.h"
#include "tidal/sectionloads.h"

class QHBoxLayout;

namespace tidal {

class TidalHome : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalHome(QWidget *parent = nullptr);

    void setActivePage() override;

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_applyResult_albums_suggested(QList<tidal::AlbumItemData> p_list, QJsonArray, bool);
    void slot_applyResult_albums_master(QList<tidal::AlbumItemData> p_list, QJsonArray, bool);
    void slot_applyResult_playlists_master(QList<tidal::PlaylistItemData> p_list, QJsonArray, bool);

private:
    SectionLoads loads;
    QHBoxLayout *hl_suggestedAlbums = nullptr;
    QHBoxLayout *hl_masterAlbums = nullptr;
    QHBoxLayout *hl_masterPlaylists = nullptr;
    QList<AlbumItemData> list_suggestedAlbum;
    QList<AlbumItemData> list_masterAlbum;
    QList<PlaylistItemData> list_masterPlaylist;
};

} // namespace tidal
