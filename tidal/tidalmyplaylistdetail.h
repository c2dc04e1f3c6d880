#pragma once
// One TIDAL playlist the member created: the playlist page in its own form
// (rows without buttons, the header's menu with Edit and Delete). Once
// TIDAL has deleted the playlist the page gives way to the member's
// playlists.
#include "tidal/tidalplaylistdetail.h"

namespace tidal {

class TidalMyPlaylistDetail : public TidalPlaylistDetail {
    Q_OBJECT
public:
    explicit TidalMyPlaylistDetail(QWidget *parent = nullptr);

protected:
    void proc_deleteDone(PreDeleteInfo p_info, bool p_flagSuccess) override;
};

} // namespace tidal
