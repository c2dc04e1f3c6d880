#pragma once
// Every artist of a Qobuz list, paged.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzArtistListAll : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzArtistListAll(QWidget *parent = nullptr);
};

} // namespace qobuz
