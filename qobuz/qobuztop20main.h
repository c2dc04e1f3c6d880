#pragma once
// The Qobuz top page: the new page on the top lists.
#include "qobuz/qobuznewmain.h"

namespace qobuz {

class QobuzTop20Main : public QobuzNewMain {
    Q_OBJECT
public:
    explicit QobuzTop20Main(QWidget *parent = nullptr);
};

} // namespace qobuz
