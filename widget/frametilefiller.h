#pragma once
// Cover-and-caption tiles (FrameWidget) of a grid: one per record, with its
// hover buttons, built under the layout's widget. One moved there
// afterwards would have its whole tree styled again under the page's style
// sheet. The services' tiles of tidal::AbstractItem have TileFiller.
#include <QJsonArray>
#include <QJsonObject>
#include <QLayout>

namespace FrameTileFiller {

// Tile: a FrameWidget built from its parent and filled by setData.
template <typename Tile>
void fill(QLayout *p_layout, const QJsonArray &p_records)
{
    for (const QJsonValue &record : p_records) {
        auto *tile = new Tile(p_layout->parentWidget());
        tile->setData(record.toObject());
        tile->setHover();
        p_layout->addWidget(tile);
    }
}

} // namespace FrameTileFiller
