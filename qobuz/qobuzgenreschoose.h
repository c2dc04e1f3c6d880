#pragma once
// The list of every Qobuz genre to choose from, one full-width row each,
// as the genre list stood when the page was made.
#include "qobuz/abstractqobuzsubwidget.h"

namespace qobuz {

class QobuzGenresChoose : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzGenresChoose(QWidget *parent = nullptr);

public slots:
    void slot_clickGenreBtn();
};

} // namespace qobuz
