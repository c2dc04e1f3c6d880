#pragma once
// Base of the Bugs list pages that show their records of one kind (T) as
// a grid of tiles: it holds the records and the grid, empties both on a
// reload, counts the pages from the records, and gives the kind's slots
// what they share (a reply's records appended, the index of a clicked
// tile, a like shown on its tile). Pages say what they request and which
// of the base's tile calls serve their kind.
#include "bugs/abstractbugslistall.h"
#include "widget/flowlayout.h"
#include "widget/uiutil.h"

namespace bugs {

template <typename T>
class AbstractBugsTileListAll : public AbstractBugsListAll {
public:
    using AbstractBugsListAll::AbstractBugsListAll;

    const QList<T> &items() const { return list_item; }

protected:
    void setUIControl() override { flowLayout = addTileGrid(); }
    int heldCount() const override { return list_item.size(); }
    void clearList() override
    {
        list_item.clear();
        if (flowLayout)
            UiUtil::clearLayout(flowLayout);
    }

    // The index the records of the reply start at, once appended; -1 for a
    // reply the page does not wait for (nothing is taken).
    int appendPage(QObject *p_sender, const QList<T> &p_list, bool p_lastPage)
    {
        if (!takeReply(p_sender, p_lastPage))
            return -1;
        const int start = list_item.size();
        list_item.append(p_list);
        return start;
    }

    // The index of the clicked tile of this page's grid; -1 for another.
    int clickedTileIndex(QObject *p_sender) const
    {
        auto *tile = qobject_cast<tidal::AbstractItem *>(p_sender);
        return tile && tile->section() == section ? tile->getIndex() : -1;
    }

    // The like's state on the tile of the record the change was for.
    void showTileFavorite(const bugs::ItemPositionData &p_position)
    {
        tidal::AbstractItem::setFavoriteOf(flowLayout, p_position.index, p_position.section, p_position.likes_yn);
    }

    FlowLayout *flowLayout = nullptr;
    QList<T> list_item;
};

} // namespace bugs
