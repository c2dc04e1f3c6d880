#pragma once
// One Qobuz playlist the user created: the playlist page in its own form
// (rows with only the menu button, no subscription mark). Once Qobuz has
// deleted the playlist the page gives way to the user's playlists.
#include "qobuz/qobuzplaylistdetail.h"

namespace qobuz {

class QobuzMyPlaylistDetail : public QobuzPlaylistDetail {
    Q_OBJECT
public:
    explicit QobuzMyPlaylistDetail(QWidget *parent = nullptr);

protected:
    void proc_deleteDone(QJsonObject p_info, bool p_flagOk) override;
};

} // namespace qobuz
