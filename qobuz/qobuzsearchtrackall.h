#pragma once
// Every track found by a Qobuz search.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzSearchTrackAll : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzSearchTrackAll(QWidget *parent = nullptr);
};

} // namespace qobuz
