#include "tidal/tidalmain.h"

namespace tidal {
TidalMain::TidalMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = 9;
}

void TidalMain::movePageOnly(QString pageCode, QJsonObject data)
{
    AbstractMainContent::movePageOnly(pageCode, data);
}
} // namespace tidal
