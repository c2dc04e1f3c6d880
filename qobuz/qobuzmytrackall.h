#pragma once
// Every favourite Qobuz track of the user.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzMyTrackAll : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzMyTrackAll(QWidget *parent = nullptr);
};

} // namespace qobuz
