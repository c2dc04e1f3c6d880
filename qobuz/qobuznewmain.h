#pragma once
// New Qobuz albums and tracks.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzNewMain : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzNewMain(QWidget *parent = nullptr);
};

} // namespace qobuz
