#pragma once
// What the pages that show one kind of the member's TIDAL collection in
// full share: the title, the sort bar ("Date added" or "A-Z") with its
// popup, and the paging, 30 items a page, one page at a time, the next on
// each downward wheel step. Every activation and every new sort option
// starts again from the first page with a new load, so pages of an earlier
// one are dropped.
#include "tidal/abstracttidalsubwidget.h"
#include "tidal/proccommon.h"

#include <QVariant>

class FlowLayout;
class MyListSortBar;

namespace tidal {

class AbstractTidalMyListAll : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    void setActivePage() override;

protected:
    enum ContainerKind { Tiles, Rows };

    // Rows: the page adds its own list under the sort bar.
    AbstractTidalMyListAll(const QString &p_title, const QString &p_sortTitle, ContainerKind p_kind,
                           QWidget *parent);

    void proc_wheelEvent_down() override;

    // Empties what the page holds and shows, both flags cleared.
    void initAll();
    virtual void request_nextPage();

    // The member's request on p_proc, its completion connected to its result slot.
    virtual void requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                             ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset) = 0;
    virtual int countHeld() const = 0;
    // The records and their tiles or rows.
    virtual void clearHeld() = 0;

    // A page has arrived: the next one may be asked for unless it was the
    // last. False, and nothing noted, for a page of an earlier load.
    bool notePageArrived(bool p_lastPage);

    ProcCommon::DataOrderOption selectedOrder() const;
    ProcCommon::DataOrderDirection selectedDirection() const;
    FlowLayout *flowLayout() const { return flowLayout_items; }
    // Tiles of that section are playlists the member may delete: a deleted
    // one goes at once, and comes back when TIDAL refused.
    void setSection_ofDeletableTiles(int p_section) { section_deletable = p_section; }
    void proc_preDelete(PreDeleteInfo p_info) override;
    void proc_deleteDone(PreDeleteInfo p_info, bool p_flagSuccess) override;

    static const int PAGE_SIZE = 30;

    bool flagReqMore = false;
    bool flag_lastPage = false;

private:
    // A new load from the first page with the option selected now.
    void restart();

    int section_deletable = -1;
    MyListSortBar *sortBar = nullptr;
    FlowLayout *flowLayout_items = nullptr;
};

} // namespace tidal
