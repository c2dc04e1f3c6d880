#include "lirktube/lirktubemain.h"

#include "core/linker.h"

LirkTubeMain::LirkTubeMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = 6;
    connect(linker, &Linker::signal_search, this, &LirkTubeMain::slot_search);
}

void LirkTubeMain::movePageOnly(QString pageCode, QJsonObject data)
{
    AbstractMainContent::movePageOnly(pageCode, data);
}

void LirkTubeMain::slot_search(QString p_text)
{
    Q_UNUSED(p_text)
}
