#pragma once
// The channels a radio page shows: the records, owned here, and their tiles
// in a wrapping grid. Record i belongs to the tile whose "index" is i. The
// stale-reply guard goes with the grid: clearing it makes every list reply
// still under way stale.
#include "core/stalereplyguard.h"
#include "radio/radiorequests.h"

#include <QJsonObject>
#include <QList>
#include <QObject>

class DataRadio;
class FlowLayout;
class ImageLabelRadio;
class QWidget;

class RadioChannelGrid : public QObject
{
    Q_OBJECT
public:
    // p_cellMargin above 0 puts each tile in a cell widget of that margin.
    RadioChannelGrid(int p_spacing, int p_cellMargin, QObject *parent);

    FlowLayout *layout() const { return flowLayout; }
    StaleReplyGuard &guard() { return replyGuard; }

    int count() const { return records.size(); }
    bool isEmpty() const { return records.isEmpty(); }
    // Null outside the list.
    DataRadio *record(int p_index) const;
    ImageLabelRadio *tile(int p_index) const;
    // The tile, or its cell.
    QWidget *item(int p_index) const;
    // The "index" of a tile that sent a signal; -1 for anything else.
    static int indexOf(const QObject *p_tile);

    // A new record for a channel object, in the device's form or the
    // catalogue's, with p_favorite when it is 0 or 1 (-1: as the object says).
    DataRadio *makeRecord(const QJsonObject &p_channel, bool p_flagCatalogue, int p_favorite = -1);
    // Adds the record (taken over) and a new tile of kind Tile with hover
    // mode p_hoverMode, whose hover buttons reach p_page's
    // slot_clickedHoverItem: the stock picture by the number of records,
    // the name with "_" as blanks, hover on; with p_flagHeartOfRecord the
    // heart shows the record's favourite, else it keeps the tile's own start
    // (on). The tile, and its cell, are built under the widget that shows
    // them: one moved there afterwards would have its whole tree styled
    // again under the page's style sheet.
    template <class Tile, class Page>
    Tile *append(DataRadio *p_record, int p_hoverMode, bool p_flagHeartOfRecord, Page *p_page)
    {
        QWidget *cell = newCell();
        auto *tile = new Tile(cell ? cell : gridWidget(), p_hoverMode);
        connect(tile, qOverload<QString>(&Tile::clickedHoverItem), p_page, &Page::slot_clickedHoverItem);
        place(p_record, tile, cell, p_flagHeartOfRecord);
        return tile;
    }
    // Drops records and tiles, and every reply still under way.
    void clear();
    // Asks the device for its own channels, the reply reaching p_page's
    // slot_responseHttp with p_id. Unless p_flagForce, a grid that holds
    // channels keeps them; without the device's token nothing goes out.
    template <class Page>
    void requestUserChannels(Page *p_page, int p_id, bool p_flagForce)
    {
        if (beginReload(p_flagForce))
            RadioRequests::send(p_page, p_id, RadioRequests::userChannels(RadioRequests::filterUserChannels),
                                &replyGuard);
    }

    // The hover data of a button p_code pressed on tile p_tile; false for
    // a tile outside the list. After a heart the record holds its new state:
    // not a favourite any more on the favourites page, whose tile goes away
    // at once; the other state elsewhere.
    bool takeHoverData(const QObject *p_tile, const QString &p_code, RadioRequests::HoverPage p_page,
                       QJsonObject &p_data);

    // After a favourite change the device did not take: every record that
    // holds the state asked for (same URL) gets its old state back, with its
    // heart, and its tile shows again. True when some record was restored.
    bool restoreFavorite(const QJsonObject &p_fav);

private:
    QWidget *gridWidget() const;
    // An empty cell in the grid's widget, or null without cells.
    QWidget *newCell() const;
    void place(DataRadio *p_record, ImageLabelRadio *p_tile, QWidget *p_cell, bool p_flagHeartOfRecord);
    bool beginReload(bool p_flagForce);
    FlowLayout *flowLayout = nullptr;
    int cellMargin = 0;
    QList<DataRadio *> records;
    QList<ImageLabelRadio *> tiles;
    QList<QWidget *> items;
    StaleReplyGuard replyGuard;
};
