#pragma once
// Every playlist found by a Qobuz search.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzSearchPlaylistAll : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzSearchPlaylistAll(QWidget *parent = nullptr);
};

} // namespace qobuz
