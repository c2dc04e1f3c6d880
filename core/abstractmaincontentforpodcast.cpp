#include "core/abstractmaincontentforpodcast.h"

#include "core/linker.h"

#include <QImage>
#include <QLabel>

namespace {

const int BAND_HEIGHT = 480;
const int PICTURE_HEIGHT = 1000;
const int BLUR_RADIUS = 50;

// The picture blurred once, as the band shows it. A live blur effect on the
// band repaints it over the page whenever a widget above it repaints alone
// (a button shown or hovered), covering the page with a strip of the band.
QPixmap blurred(const QPixmap &p_picture)
{
    const QImage image = p_picture.toImage();
    const QSize tiny = (image.size() / BLUR_RADIUS).expandedTo(QSize(1, 1));
    return QPixmap::fromImage(image.scaled(tiny, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

AbstractMainContentForPodcast::AbstractMainContentForPodcast(QWidget *parent)
    : AbstractMainContent(parent)
{
    connect(linker, &Linker::signal_showPodcastBG, this, &AbstractMainContentForPodcast::slot_showBG);

    lb_podcastBG = new QLabel(sectionContent);
    lb_podcastBG->setObjectName("lb_podcastBG");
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
            blurred(pixmap.scaled(width(), PICTURE_HEIGHT, Qt::KeepAspectRatioByExpanding, Qt::FastTransformation)));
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
