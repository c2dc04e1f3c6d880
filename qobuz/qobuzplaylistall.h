#pragma once
// Every playlist of a Qobuz list, paged.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzPlaylistAll : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzPlaylistAll(QWidget *parent = nullptr);
};

} // namespace qobuz
