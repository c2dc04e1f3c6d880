/*
 * Keeps a radio page's channels as three parallel lists: records, tiles and the widgets placed in
 * the flow layout. Appending makes a tile and place() enters it in all three at the same position,
 * which the tile carries as its "index" property. A press on a tile is traced back to its record
 * through that number. Favourite changes are made at once and undone by restoreFavorite if the
 * device refuses; clear() empties everything and makes pending replies stale.
 */
#include "radio/radiochannelgrid.h"

#include "core/dataradio.h"
#include "core/global.h"
#include "widget/flowlayout.h"
#include "widget/imagelabelradio.h"

#include <QVBoxLayout>

RadioChannelGrid::RadioChannelGrid(int p_spacing, int p_cellMargin, QObject *parent)
    : QObject(parent)
    , flowLayout(new FlowLayout(0, p_spacing, p_spacing))
    , cellMargin(p_cellMargin)
{
}

DataRadio *RadioChannelGrid::record(int p_index) const
{
    // value() gives null for an index out of range, so the -1 of indexOf can be passed straight
    // in.
    return records.value(p_index, nullptr);
}

ImageLabelRadio *RadioChannelGrid::tile(int p_index) const
{
    return tiles.value(p_index, nullptr);
}

QWidget *RadioChannelGrid::item(int p_index) const
{
    return items.value(p_index, nullptr);
}

int RadioChannelGrid::indexOf(const QObject *p_tile)
{
    if (!p_tile)
        return -1;
    bool flagOk = false;
    // A missing property fails the conversion and gives -1, not a misleading 0.
    const int index = p_tile->property("index").toInt(&flagOk);
    return flagOk ? index : -1;
}

DataRadio *RadioChannelGrid::makeRecord(const QJsonObject &p_channel, bool p_flagCatalogue, int p_favorite)
{
    auto *record = new DataRadio(this);
    if (p_flagCatalogue)
        record->setData_forREST(p_channel);
    else
        record->setData(p_channel);
    if (p_favorite >= 0)
        record->setFavorite(p_favorite);
    return record;
}

QWidget *RadioChannelGrid::gridWidget() const
{
    // Null until the layout is set on a widget, so that has to happen before tiles are appended.
    return flowLayout->parentWidget();
}

QWidget *RadioChannelGrid::newCell() const
{
    if (cellMargin <= 0)
        return nullptr;
    auto *cell = new QWidget(gridWidget());
    auto *box = new QVBoxLayout(cell);
    box->setContentsMargins(cellMargin, cellMargin, cellMargin, cellMargin);
    box->setSpacing(0);
    return cell;
}

void RadioChannelGrid::place(DataRadio *p_record, ImageLabelRadio *p_tile, QWidget *p_cell, bool p_flagHeartOfRecord)
{
    // The grid becomes the parent, whoever created the record.
    p_record->setParent(this);
    records.append(p_record);
    // The record is already counted, so the number runs from 1 to 10: the first gets 2, the ninth
    // 10, the tenth 1.
    p_tile->setDefaultThumbnail(records.size() % 10 + 1);
    p_tile->setOverlayText(p_record->getRadio_nm().replace(QLatin1Char('_'), QLatin1Char(' ')));
    p_tile->setHover();
    if (p_flagHeartOfRecord)
        p_tile->setFavorite(p_record->getFavorite() > 0);
    // Read before the widget is added, so it equals the new position. This holds only while
    // nothing else adds to or removes from the layout.
    p_tile->setProperty("index", flowLayout->count());
    QWidget *widget = p_tile;
    if (p_cell) {
        p_cell->layout()->addWidget(p_tile);
        widget = p_cell;
    }
    flowLayout->addWidget(widget);
    tiles.append(p_tile);
    items.append(widget);
}

bool RadioChannelGrid::beginReload(bool p_flagForce)
{
    if (!isEmpty() && !p_flagForce)
        return false;
    // Runs before the token check: without a token the grid is left empty and no request follows.
    clear();
    if (global.device.getDeviceLirkToken().isEmpty())
        return false;
    replyGuard.begin();
    return true;
}

void RadioChannelGrid::clear()
{
    // Replies are made stale first, so none can fill the grid again after it is emptied.
    replyGuard.dropAll();
    qDeleteAll(records);
    records.clear();
    tiles.clear();
    items.clear();
    while (QLayoutItem *layoutItem = flowLayout->takeAt(0)) {
        // Later: the tile may be the one whose signal is being handled.
        if (QWidget *widget = layoutItem->widget()) {
            // Hidden now, since deletion waits for the event loop and the old tile would stay
            // visible until then.
            widget->hide();
            widget->deleteLater();
        }
        delete layoutItem;
    }
}

bool RadioChannelGrid::takeHoverData(const QObject *p_tile, const QString &p_code, RadioRequests::HoverPage p_page,
                                     QJsonObject &p_data)
{
    const int index = indexOf(p_tile);
    DataRadio *channel = record(index);
    if (!channel)
        return false;
    // Built before the favourite changes below, so it describes the record as it was when pressed.
    p_data = RadioRequests::hoverData(*channel, p_code, p_page);
    if (p_code != QLatin1String("fav"))
        return true;
    if (p_page == RadioRequests::HoverPage::Favorites) {
        channel->setFavorite(0);
        // Hidden, not removed: later indexes stay valid and restoreFavorite can show the tile
        // again.
        items.at(index)->hide();
    } else {
        channel->setFavorite(channel->getFavorite() > 0 ? 0 : 1);
    }
    return true;
}

bool RadioChannelGrid::restoreFavorite(const QJsonObject &p_fav)
{
    const QString url = p_fav.value(QLatin1String("radio_url")).toString();
    const int asked = p_fav.value(QLatin1String("favorite")).toInt();
    bool flagRestored = false;
    for (int i = 0; i < records.size(); ++i) {
        DataRadio *channel = records.at(i);
        // Skips records not in the requested state. With 1 asked, a record at 1 goes back to 0,
        // while one already at 0 is left alone. The loop runs on, as several records may share a
        // URL.
        if (channel->getRadio_url() != url || (channel->getFavorite() > 0) != (asked > 0))
            continue;
        channel->setFavorite(asked > 0 ? 0 : 1);
        tiles.at(i)->setFavorite(channel->getFavorite() > 0);
        items.at(i)->show();
        flagRestored = true;
    }
    return flagRestored;
}
