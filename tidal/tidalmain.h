#pragma once
// Section of main-menu code 9: TIDAL.
#include "core/abstractmaincontent.h"

namespace tidal {
class TidalMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit TidalMain(QWidget *parent = nullptr);

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;
};
} // namespace tidal
