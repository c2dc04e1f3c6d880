#pragma once
// Every track an artist appears on, paged.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzAppearsonListAll : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzAppearsonListAll(QWidget *parent = nullptr);
};

} // namespace qobuz
