#pragma once
// The playlists the user created on Qobuz, as tiles, newest first or by
// name. A playlist deleted from its menu goes at once, and comes back when
// Qobuz refused.
#include "qobuz/abstractqobuzmylistall.h"

namespace qobuz {

class QobuzMyPlaylistAll : public AbstractQobuzMyListAll {
    Q_OBJECT
public:
    explicit QobuzMyPlaylistAll(QWidget *parent = nullptr);

public slots:
    void slot_applyResult_myCreatedPlaylists(QList<qobuz::PlaylistItemData> list_data, QJsonArray jsonArr,
                                             bool flag_lastPage) override;
    void slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;

protected:
    void proc_preDelete(QJsonObject p_info) override;
    void proc_deleteDone(QJsonObject p_info, bool p_flagOk) override;

private:
    void requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                     ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset) override;
    int countHeld() const override { return list_playlist.size(); }
    void clearHeld() override { list_playlist.clear(); }

    QList<PlaylistItemData> list_playlist;
};

} // namespace qobuz
