#pragma once
// The Qobuz my-collection tab.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzMycollection : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzMycollection(QWidget *parent = nullptr);
};

} // namespace qobuz
