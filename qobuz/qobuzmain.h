#pragma once
// Section of main-menu code 11: Qobuz.
#include "core/abstractmaincontent.h"

namespace qobuz {
class QobuzMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit QobuzMain(QWidget *parent = nullptr);

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;
};
} // namespace qobuz
