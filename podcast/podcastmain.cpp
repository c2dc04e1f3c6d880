#include "podcast/podcastmain.h"

#include "core/linker.h"

PodCastMain::PodCastMain(QWidget *parent)
    : AbstractMainContentForPodcast(parent)
{
    mainMenuCode = 8;
    connect(linker, &Linker::signal_search, this, &PodCastMain::slot_search);
}

void PodCastMain::movePageOnly(QString pageCode, QJsonObject data)
{
    // A page shows the band only once it hands over a channel picture.
    hidePodcastBackground();
    AbstractMainContent::movePageOnly(pageCode, data);
}

void PodCastMain::slot_search(QString p_text)
{
    Q_UNUSED(p_text)
}
