#pragma once
// The Qobuz search results of a word.
// Its content is not built yet: the page stays empty.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzSearchMain : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzSearchMain(QWidget *parent = nullptr);
};

} // namespace qobuz
