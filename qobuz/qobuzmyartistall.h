#pragma once
// Every favourite Qobuz artist of the user.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzMyArtistAll : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzMyArtistAll(QWidget *parent = nullptr);
};

} // namespace qobuz
