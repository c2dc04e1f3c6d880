#pragma once
// Every track of a Qobuz list, paged.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzTracksListAll : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzTracksListAll(QWidget *parent = nullptr);
};

} // namespace qobuz
