#include "music/musicmain.h"

#include "core/linker.h"

MusicMain::MusicMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = 1;
    connect(linker, &Linker::signal_search, this, &MusicMain::slot_search);
}

void MusicMain::movePageOnly(QString pageCode, QJsonObject data)
{
    AbstractMainContent::movePageOnly(pageCode, data);
}

void MusicMain::slot_search(QString p_text)
{
    Q_UNUSED(p_text)
}
