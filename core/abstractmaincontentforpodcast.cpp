#include "core/abstractmaincontentforpodcast.h"

#include "core/linker.h"

#include <QGraphicsBlurEffect>
#include <QLabel>

namespace {

const int BAND_HEIGHT = 480;
const int PICTURE_HEIGHT = 1000;

} // namespace

AbstractMainContentForPodcast::AbstractMainContentForPodcast(QWidget *parent)
    : AbstractMainContent(parent)
{
    connect(linker, &Linker::signal_showPodcastBG, this, &AbstractMainContentForPodcast::slot_showBG);

    lb_podcastBG = new QLabel(sectionContent);
    lb_podcastBG->setObjectName("lb_podcastBG");
    auto *blur = new QGraphicsBlurEffect(lb_podcastBG);
    blur->setBlurRadius(50);
    lb_podcastBG->setGraphicsEffect(blur);
    lb_podcastBG->setFixedHeight(BAND_HEIGHT);
    lb_podcastBG->lower();
    lb_podcastBG->hide();

    lb_podcastBGShade = new QLabel(lb_podcastBG);
    lb_podcastBGShade->setObjectName("lb_podcastBGShade");
    lb_podcastBGShade->setFixedHeight(BAND_HEIGHT);
    lb_podcastBGShade->setStyleSheet("background-color: rgba(0,0,0,180);");
}

void AbstractMainContentForPodcast::slot_showBG(QPixmap pixmap)
{
    if (!pixmap.isNull())
        lb_podcastBG->setPixmap(
            pixmap.scaled(width(), PICTURE_HEIGHT, Qt::KeepAspectRatioByExpanding, Qt::FastTransformation));
    lb_podcastBG->show();
    lb_podcastBGShade->show();
    setTopAreaTransparent(true);
}

void AbstractMainContentForPodcast::hidePodcastBackground()
{
    lb_podcastBG->hide();
    lb_podcastBGShade->hide();
    setTopAreaTransparent(false);
}

void AbstractMainContentForPodcast::resizeEvent(QResizeEvent *event)
{
    AbstractMainContent::resizeEvent(event);
    lb_podcastBG->resize(width(), BAND_HEIGHT);
    lb_podcastBGShade->resize(width(), BAND_HEIGHT);
}
