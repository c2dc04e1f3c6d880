/*
 * Shows the user's own Qobuz items in a sortable, paged list. Activation and a change of sort
 * option both lead to restart, which outdates running requests, empties the page, scrolls to the
 * top and asks for the first page. Wheel steps ask for the next one while no request is running
 * and the last page has not come. The subclass sends the request and keeps the records.
 */
#include "qobuz/abstractqobuzmylistall.h"

#include "widget/flowlayout.h"
#include "widget/mylistsortbar.h"
#include "widget/uiutil.h"
#include "widget/verticalscrollarea.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace qobuz {

namespace {
const int QOBUZ_MYLIST_FLOW_HSPACING = 0;
const int QOBUZ_MYLIST_FLOW_VSPACING = 20;
} // namespace

AbstractQobuzMyListAll::AbstractQobuzMyListAll(const QString &p_title, const QString &p_sortTitle,
                                               ContainerKind p_kind, QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
    addMainTitle(p_title);
    sortBar = new MyListSortBar(this, box_mainTitle, p_sortTitle, getFilterOptions_myList());
    connect(sortBar, &MyListSortBar::signal_sortChanged, this, &AbstractQobuzMyListAll::restart);
    addTitleUnderline();
    if (p_kind == Tiles)
        flowLayout_items = addFlowLayout(QOBUZ_MYLIST_FLOW_HSPACING, QOBUZ_MYLIST_FLOW_VSPACING);
    fillViewportByWheelPaging();
}

void AbstractQobuzMyListAll::setActivePage()
{
    AbstractQobuzSubWidget::setActivePage();
    // Reset before restart, which reads the order from the sort bar.
    sortBar->reset();
    restart();
}

void AbstractQobuzMyListAll::restart()
{
    // The new load must begin before request_more, because a client belongs to the load in which
    // it was made.
    beginNewLoad();
    initAll();
    if (scrollArea)
        scrollArea->verticalScrollBar()->setValue(0);
    request_more();
}

void AbstractQobuzMyListAll::initAll()
{
    clearHeld();
    flagReqMore = false;
    flag_lastPage = false;
    if (flowLayout_items)
        UiUtil::clearLayout(flowLayout_items);
}

void AbstractQobuzMyListAll::proc_wheelEvent_down()
{
    request_more();
}

void AbstractQobuzMyListAll::request_more()
{
    if (flagReqMore || flag_lastPage)
        return;
    flagReqMore = true;
    // The held records give the offset: after one full page of 30 the next request starts at 30.
    requestPage(newLoadClient(), selectedOrder(), selectedDirection(), PAGE_SIZE, countHeld());
}

bool AbstractQobuzMyListAll::notePageArrived(bool p_lastPage)
{
    if (!isReplyOfCurrentLoad(sender()))
        return false;
    // A failed page comes as an empty last page: paging stops there.
    flag_lastPage = p_lastPage;
    flagReqMore = false;
    return true;
}

ProcCommon::DataOrderOption AbstractQobuzMyListAll::selectedOrder() const
{
    // Depends on getFilterOptions_myList listing the date option first.
    return sortBar->isFirstSelected() ? ProcCommon::DATE : ProcCommon::NAME;
}

ProcCommon::DataOrderDirection AbstractQobuzMyListAll::selectedDirection() const
{
    return selectedOrder() == ProcCommon::DATE ? ProcCommon::DESC : ProcCommon::ASC;
}

} // namespace qobuz
