/*
 * Lays podcast tiles out in a scroll area that a page embeds through fillPage. The tiles are
 * children of the inner widget and are placed by its flow layout, so addChannels appends behind
 * the tiles already there; a caller that wants a fresh list calls clear first.
 */
#include "podcast/podcasttilegrid.h"

#include "widget/flowlayout.h"
#include "widget/framepodcast.h"
#include "widget/uiutil.h"

#include <QVBoxLayout>

PodcastTileGrid::PodcastTileGrid(QWidget *parent)
    : QScrollArea(parent)
{
    flowLayout = new FlowLayout(0, 20, 20);
    flowLayout->setContentsMargins(0, 0, 0, 10);

    auto *widget_flow = new QWidget();
    widget_flow->setContentsMargins(0, 0, 0, 0);
    widget_flow->setLayout(flowLayout);

    setWidget(widget_flow);
    // The inner widget follows the viewport's width, which is what the flow wraps its tiles to.
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("border:0px;"));
}

PodcastTileGrid *PodcastTileGrid::fillPage(QWidget *p_page)
{
    auto *grid = new PodcastTileGrid();
    auto *vl_total = new QVBoxLayout(p_page);
    vl_total->setContentsMargins(33, 42, 28, 0);
    vl_total->addWidget(grid);
    return grid;
}

void PodcastTileGrid::addChannels(const QJsonArray &p_channels, int p_max)
{
    // With 12 channels, a p_max of 5 adds 5, 20 adds 12, 0 adds none and -1 adds 12.
    const int count = p_max < 0 ? p_channels.size() : qMin(p_max, p_channels.size());
    for (int i = 0; i < count; ++i) {
        auto *tile = new FramePodcast(flowLayout->parentWidget());
        tile->setData(p_channels.at(i).toObject());
        tile->setHover();
        tile->setCursor(Qt::PointingHandCursor);
        flowLayout->addWidget(tile);
    }
}

void PodcastTileGrid::clear()
{
    UiUtil::clearLayout(flowLayout);
}

int PodcastTileGrid::tileCount() const
{
    return flowLayout->count();
}
