#pragma once
// The Qobuz explore tab: genres and the featured album rows.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzExplore : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzExplore(QWidget *parent = nullptr);
};

} // namespace qobuz
