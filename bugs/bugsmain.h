#pragma once
// Section of main-menu code 10: Bugs.
#include "core/abstractmaincontent.h"

namespace bugs {
class BugsMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit BugsMain(QWidget *parent = nullptr);

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;
};
} // namespace bugs
