#pragma once
// The list of every Qobuz genre to choose from.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzGenresChoose : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzGenresChoose(QWidget *parent = nullptr);
};

} // namespace qobuz
