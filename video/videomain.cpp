#include "video/videomain.h"

#include "core/linker.h"

VideoMain::VideoMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = 4;
    connect(linker, &Linker::signal_search, this, &VideoMain::slot_search);
}

void VideoMain::movePageOnly(QString pageCode, QJsonObject data)
{
    AbstractMainContent::movePageOnly(pageCode, data);
}

void VideoMain::slot_search(QString p_text)
{
    Q_UNUSED(p_text)
}
