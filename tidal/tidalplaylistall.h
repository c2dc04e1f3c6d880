/*
 * Adds to the shared list page what is particular to playlists: the request, the reply slot and
 * the held records, with clicks and menu choices answered from those records.
 */
#pragma once
// The whole list of playlists behind a TIDAL "View All".
#include "tidal/abstracttidallistall.h"

namespace tidal {

class TidalPlaylistAll : public AbstractTidalListAll {
    Q_OBJECT
public:
    explicit TidalPlaylistAll(QWidget *parent = nullptr);

public slots:
    void slot_applyResult_playlists(QList<tidal::PlaylistItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    void requestPage(ProcCommon *p_proc, const QString &p_path, int p_limit, int p_offset) override;
    // Has to follow list_playlist exactly, as tile indexes are places in that list.
    int countHeld() const override { return list_playlist.size(); }
    void clearHeld() override { list_playlist.clear(); }

private:
    QList<PlaylistItemData> list_playlist;
};

} // namespace tidal
