#pragma once
// The Qobuz top albums and tracks.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzTop20Main : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzTop20Main(QWidget *parent = nullptr);
};

} // namespace qobuz
