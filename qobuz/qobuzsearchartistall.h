#pragma once
// Every artist found by a Qobuz search.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzSearchArtistAll : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzSearchArtistAll(QWidget *parent = nullptr);
};

} // namespace qobuz
