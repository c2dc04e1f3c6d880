#include "bugs/bugsmain.h"

namespace bugs {
BugsMain::BugsMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = 10;
}

void BugsMain::movePageOnly(QString pageCode, QJsonObject data)
{
    AbstractMainContent::movePageOnly(pageCode, data);
}
} // namespace bugs
