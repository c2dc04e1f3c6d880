/*
 * Pages through one service path and leaves the request, the records and the tiles to the derived
 * page. setJsonObject_forData() has to come before setActivePage(): the first decides whether a
 * reload is due, the second carries it out. From then on request_nextPage() and notePageArrived()
 * take turns, with flagReqMore closed by the one and opened by the other. The derived result slot
 * calls notePageArrived() and goes on only when it returns true.
 */
#include "tidal/abstracttidallistall.h"

#include "core/jsonutil.h"
#include "widget/flowlayout.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QLabel>

namespace tidal {

namespace {
const int LIST_ALL_PAGE_SIZE = 30;
const int LIST_ALL_FLOW_HSPACING = 0;
const int LIST_ALL_FLOW_VSPACING = 20;
} // namespace

AbstractTidalListAll::AbstractTidalListAll(const QString &p_firstTitle, QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
    label_title = addMainTitleLabel(p_firstTitle);
    flowLayout_items = addFlowLayout(LIST_ALL_FLOW_HSPACING, LIST_ALL_FLOW_VSPACING);
    fillViewportByWheelPaging();
}

void AbstractTidalListAll::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const QString path = JsonUtil::getString(p_jsonObj, "api_subPath", "");
    const QString title = JsonUtil::getString(p_jsonObj, "pathTitle", "");
    // The same path with its last page loaded well keeps its tiles; the same path after an empty
    // page loads from the start.
    flagNeedReload = path != api_subPath || flagFailedPage;
    if (!flagNeedReload)
        return;
    flagFailedPage = false;
    // Pages of the previous path may still be on their way.
    beginNewLoad();
    OutsideText::setLabel(label_title, title);
    api_subPath = path;
}

void AbstractTidalListAll::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    if (!flagNeedReload)
        return;
    flagNeedReload = false;
    clearHeld();
    UiUtil::clearLayout(flowLayout_items);
    // A dropped reply returns from notePageArrived() before it clears this flag, so a restart must
    // clear it here or paging would stay blocked.
    flagReqMore = false;
    flag_lastPage = false;
    request_nextPage();
}

void AbstractTidalListAll::proc_wheelEvent_down()
{
    request_nextPage();
}

void AbstractTidalListAll::request_nextPage()
{
    if (flagReqMore || flag_lastPage || api_subPath.isEmpty())
        return;
    flagReqMore = true;
    // The count held is the offset: with 60 items held, items 60 to 89 are asked for. A derived
    // page must therefore add each page to its records before the next request.
    requestPage(newLoadClient(), api_subPath, LIST_ALL_PAGE_SIZE, countHeld());
}

void AbstractTidalListAll::setTitleText(const QString &p_title)
{
    OutsideText::setLabel(label_title, p_title);
}

bool AbstractTidalListAll::notePageArrived(bool p_lastPage, int p_pageCount)
{
    if (!isReplyOfCurrentLoad(sender()))
        return false;
    // With the default count of -1 a page is not taken for a failed one; a derived page has to
    // pass the real count for that.
    flagFailedPage = p_pageCount == 0;
    // A failed page comes as an empty last page: the tiles shown stay.
    flag_lastPage = p_lastPage;
    flagReqMore = false;
    return true;
}

} // namespace tidal
