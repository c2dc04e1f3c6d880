#pragma once
// The home section: its title bar with the one tab "Home" over the feed page.
#include "core/abstractmaincontent.h"

class LirkHomeFeed;

class LirkHomeMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit LirkHomeMain(QWidget *parent = nullptr);

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;

private:
    LirkHomeFeed *lirkHomeFeed = nullptr;
};
