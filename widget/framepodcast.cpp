/*
 * Shows a podcast channel's artwork with its collection and artist names, and asks for the
 * channel's page on a click. setData only stores the record; paintFirstTime reads it, so the
 * record has to be set before the tile is first painted.
 */
#include "widget/framepodcast.h"

#include "core/data_pc_channel.h"
#include "core/linker.h"
#include "widget/imagelabel.h"

#include <QLabel>
#include <QVBoxLayout>

FramePodcast::FramePodcast(QWidget *parent)
    : FrameWidget(14, parent)
{
    setInit();
    setUIControl();
}

void FramePodcast::setInit()
{
    data = new Data_PC_Channel(this);
}

void FramePodcast::setUIControl()
{
    lb_img = createCover(17, false, false, false);
    lb_title = createTextLabel(QStringLiteral("font-size:16px;color:#FFFFFF;margin-top:10px;"), 214);
    lb_artist = createTextLabel(QStringLiteral("font-size:16px;color:#999999;margin-top:5px;"), 214);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(lb_img);
    vl_total->addWidget(lb_title);
    vl_total->addWidget(lb_artist);

    connectCover(lb_img, false);
}

void FramePodcast::setHover()
{
    lb_img->setHover();
}

void FramePodcast::setData(const QJsonObject &p_json)
{
    data->setData(p_json);
}

void FramePodcast::paintFirstTime()
{
    // Without an artwork URL no load is started, but the two names are still shown.
    if (!data->getArtworkUrl600().isEmpty())
        loadWebCover(lb_img, data->getArtworkUrl600());
    setElidedText(lb_title, data->getCollectionName());
    setElidedText(lb_artist, data->getArtistName());
}

// Left empty on purpose of the override: a hover code sends nothing, in keeping with
// getDataForPopup, which returns an empty object.
void FramePodcast::slot_clickedHover(QString)
{
}

void FramePodcast::slot_clickedItem()
{
    emit linker->signal_clickedMovePage(QJsonObject{{"pageCode", pageCode()}, {"data", data->getJsonData()}});
}
