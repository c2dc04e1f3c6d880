#pragma once
// An artist's releases after the latest one.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzLastReleaseList : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzLastReleaseList(QWidget *parent = nullptr);
};

} // namespace qobuz
