#pragma once
// Every album of a Qobuz list, paged. Each album view-all code has a page of its own.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzAlbumListAll : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzAlbumListAll(QWidget *parent = nullptr);
};

} // namespace qobuz
