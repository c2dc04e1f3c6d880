#pragma once
// The editor of one of the user's own Qobuz playlists.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzMyPlaylistEdit : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzMyPlaylistEdit(QWidget *parent = nullptr);
};

} // namespace qobuz
