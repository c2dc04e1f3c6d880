#pragma once
// The user's own Qobuz playlists.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzMyPlaylistAll : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzMyPlaylistAll(QWidget *parent = nullptr);
};

} // namespace qobuz
