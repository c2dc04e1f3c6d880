#pragma once
// Grid tiles of the service pages (TIDAL, Bugs): one tile per record, its
// index counted on from p_start, its clicks to the page's slot of its kind.
// A first page that brought nothing shows the kind's "no data" line
// instead; a later empty page adds nothing to the tiles shown.
#include "service/abstractitem.h"
#include "widget/nodata_widget.h"

#include <QLayout>
#include <QList>
#include <QObject>

namespace tidal {
namespace TileFiller {

const int NODATA_HEIGHT = 60;

// The kind's message, 60 pixels high, in p_layout.
inline void addNoData(QLayout *p_layout, NoData_Widget::NoData_Message p_kind)
{
    auto *noData = new NoData_Widget(p_kind, p_layout->parentWidget());
    noData->setFixedHeight(NODATA_HEIGHT);
    p_layout->addWidget(noData);
}

// Item: a tile of tidal::AbstractItem built (index, section, size mode)
// and filled by setData(Record); p_slot a SLOT() signature of p_receiver
// taking tidal::AbstractItem::ClickMode. Tiles are built under the layout's
// widget: one moved there afterwards would have its whole tree styled again
// under the page's style sheet.
template <typename Item, typename Record>
void fill(QObject *p_receiver, const char *p_slot, const QList<Record> &p_list, AbstractItem::ImageSizeMode p_size,
          QLayout *p_layout, int p_start, int p_section, NoData_Widget::NoData_Message p_noDataKind)
{
    for (int i = 0; i < p_list.size(); ++i) {
        auto *tile = new Item(p_start + i, p_section, p_size, p_layout->parentWidget());
        QObject::connect(tile, SIGNAL(signal_clicked(tidal::AbstractItem::ClickMode)), p_receiver, p_slot);
        tile->setData(p_list.at(i));
        p_layout->addWidget(tile);
    }
    if (p_start + p_list.size() == 0)
        addNoData(p_layout, p_noDataKind);
}

} // namespace TileFiller
} // namespace tidal
