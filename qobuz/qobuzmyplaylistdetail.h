#pragma once
// One of the user's own Qobuz playlists.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzMyPlaylistDetail : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzMyPlaylistDetail(QWidget *parent = nullptr);
};

} // namespace qobuz
