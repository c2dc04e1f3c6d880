#pragma once
// One Qobuz genre: its featured album rows. Each genre code has a page of its own.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzGenresMain : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzGenresMain(QWidget *parent = nullptr);
};

} // namespace qobuz
