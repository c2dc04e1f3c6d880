#pragma once
// Every favourite Qobuz album of the user.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzMyAlbumAll : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzMyAlbumAll(QWidget *parent = nullptr);
};

} // namespace qobuz
