#pragma once
// The user's Qobuz favourites.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzMyFavorites : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzMyFavorites(QWidget *parent = nullptr);
};

} // namespace qobuz
