/*
 * Pages through one kind of collection in the order picked in the sort bar, while the derived page
 * supplies the request, the records and their widgets. Activation and a changed sort option both
 * end in restart(), which drops the old load, empties the page and asks for offset 0. Each reply
 * passes notePageArrived(), which opens the way for the next wheel step. Deletable tiles are
 * hidden before the service answers and shown again if it refuses.
 */
#include "tidal/abstracttidalmylistall.h"

#include "widget/flowlayout.h"
#include "widget/mylistsortbar.h"
#include "widget/uiutil.h"
#include "widget/verticalscrollarea.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace tidal {

namespace {
const int MYLIST_FLOW_HSPACING = 0;
const int MYLIST_FLOW_VSPACING = 20;
} // namespace

AbstractTidalMyListAll::AbstractTidalMyListAll(const QString &p_title, const QString &p_sortTitle,
                                               ContainerKind p_kind, QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
    addMainTitle(p_title);
    sortBar = new MyListSortBar(this, box_mainTitle, p_sortTitle, getList_filterOptData());
    connect(sortBar, &MyListSortBar::signal_sortChanged, this, &AbstractTidalMyListAll::restart);
    addTitleUnderline();

    // For Rows the flow layout stays null, which is why initAll() tests it.
    if (p_kind == Tiles)
        flowLayout_items = addFlowLayout(MYLIST_FLOW_HSPACING, MYLIST_FLOW_VSPACING);

    fillViewportByWheelPaging();
}

void AbstractTidalMyListAll::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    // The sort bar goes first, since restart() reads the option selected at that moment.
    sortBar->reset();
    restart();
}

void AbstractTidalMyListAll::restart()
{
    // Replies still on their way must be outdated before the records are emptied, or an old page
    // could land in the new list.
    beginNewLoad();
    initAll();
    // The old scroll position belonged to the list just emptied.
    if (scrollArea)
        scrollArea->verticalScrollBar()->setValue(0);
    request_nextPage();
}

void AbstractTidalMyListAll::initAll()
{
    clearHeld();
    flagReqMore = false;
    flag_lastPage = false;
    if (flowLayout_items)
        UiUtil::clearLayout(flowLayout_items);
}

void AbstractTidalMyListAll::proc_wheelEvent_down()
{
    request_nextPage();
}

void AbstractTidalMyListAll::request_nextPage()
{
    if (flagReqMore || flag_lastPage)
        return;
    flagReqMore = true;
    // The offset is the number of records held: after a first page of 30 the next request starts
    // at 30. Order and direction are read anew for each page, and a changed option restarts the
    // list, so pages of two orders do not mix.
    requestPage(newLoadClient(), selectedOrder(), selectedDirection(), PAGE_SIZE, countHeld());
}

bool AbstractTidalMyListAll::notePageArrived(bool p_lastPage)
{
    if (!isReplyOfCurrentLoad(sender()))
        return false;
    // A failed page comes as an empty last page: paging stops there.
    flag_lastPage = p_lastPage;
    flagReqMore = false;
    return true;
}

ProcCommon::DataOrderOption AbstractTidalMyListAll::selectedOrder() const
{
    // Any number other than DATE counts as NAME.
    return sortBar->selectedCode().toInt() == ProcCommon::DATE ? ProcCommon::DATE : ProcCommon::NAME;
}

ProcCommon::DataOrderDirection AbstractTidalMyListAll::selectedDirection() const
{
    // Dates run from the newest down, names from A up.
    return selectedOrder() == ProcCommon::DATE ? ProcCommon::DESC : ProcCommon::ASC;
}

void AbstractTidalMyListAll::proc_preDelete(PreDeleteInfo p_info)
{
    // The tile is hidden rather than taken out, so the indexes of the tiles after it still match
    // their records and the tile can be brought back.
    if (p_info.section == section_deletable)
        hideItemWidget(flowLayout_items, p_info.index, section_deletable);
}

void AbstractTidalMyListAll::proc_deleteDone(PreDeleteInfo p_info, bool p_flagSuccess)
{
    // After a success nothing is left to do, as proc_preDelete() has already hidden the tile.
    if (p_flagSuccess || p_info.section != section_deletable)
        return;
    showItemWidget(flowLayout_items, p_info.index, section_deletable);
    showToastMsg(tr("The playlist could not be deleted."));
}

} // namespace tidal
