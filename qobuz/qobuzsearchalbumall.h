#pragma once
// Every album found by a Qobuz search.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzSearchAlbumAll : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzSearchAlbumAll(QWidget *parent = nullptr);
};

} // namespace qobuz
