#include "podcast/podcastmain.h"

#include "core/linker.h"

PodCastMain::PodCastMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = 8;
    connect(linker, &Linker::signal_search, this, &PodCastMain::slot_search);
}

void PodCastMain::movePageOnly(QString pageCode, QJsonObject data)
{
    AbstractMainContent::movePageOnly(pageCode, data);
}

void PodCastMain::slot_search(QString p_text)
{
    Q_UNUSED(p_text)
}
