#pragma once
// What the pages that show one kind of the user's own Qobuz collection in
// full share: the title, the sort bar ("Date added" or "A-Z") with its
// popup, and the paging, 30 items a page, one page at a time, the next on
// each downward wheel step. Every activation starts again with "Date added",
// and every activation and new sort option starts a new load, so pages of
// an earlier one are dropped.
#include "qobuz/abstractqobuzsubwidget.h"
#include "qobuz/proccommon.h"

class FlowLayout;
class MyListSortBar;

namespace qobuz {

class AbstractQobuzMyListAll : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    void setActivePage() override;

    // The order and direction asked for: the date newest first, or the name.
    ProcCommon::DataOrderOption selectedOrder() const;
    ProcCommon::DataOrderDirection selectedDirection() const;

protected:
    enum ContainerKind { Tiles, Rows };

    // Rows: the page adds its own list under the sort bar.
    AbstractQobuzMyListAll(const QString &p_title, const QString &p_sortTitle, ContainerKind p_kind,
                           QWidget *parent);

    void proc_wheelEvent_down() override;

    // Empties what the page holds and shows, both flags cleared.
    void initAll();
    void request_more();

    // The request on p_proc, its completion connected to the page's result slot.
    virtual void requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                             ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset) = 0;
    virtual int countHeld() const = 0;
    // The records and their rows; the tiles go with initAll.
    virtual void clearHeld() = 0;

    // A page has arrived: the next one may be asked for unless it was the
    // last. False, and nothing noted, for a page of an earlier load.
    bool notePageArrived(bool p_lastPage);
    FlowLayout *flowLayout() const { return flowLayout_items; }

    static const int PAGE_SIZE = 30;

    bool flagReqMore = false;
    bool flag_lastPage = false;

private:
    // A new load from the first page with the option selected now.
    void restart();

    MyListSortBar *sortBar = nullptr;
    FlowLayout *flowLayout_items = nullptr;
};

} // namespace qobuz
