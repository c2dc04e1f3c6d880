/*
 * Pages through one Qobuz list whose subclass supplies the request, the records and the comparison
 * key. setJsonObject_forData decides whether the data differ and just marks the list for
 * reloading; setActivePage then empties it and asks for the first page. Later pages follow on
 * downward wheel steps, with the number of held records as offset. A subclass's result slot has to
 * call notePageArrived before using a page.
 */
#include "qobuz/abstractqobuzlistall.h"

#include "core/jsonutil.h"
#include "service/searchtitletext.h"
#include "widget/flowlayout.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QLabel>

namespace qobuz {

namespace {
const int QOBUZ_LIST_FLOW_HSPACING = 0;
const int QOBUZ_LIST_FLOW_VSPACING = 20;
} // namespace

AbstractQobuzListAll::AbstractQobuzListAll(const QString &p_firstTitle, QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
    label_title = addMainTitleLabel(p_firstTitle);
}

FlowLayout *AbstractQobuzListAll::flowLayout()
{
    // Made on first use: the row pages have none.
    if (!flowLayout_items)
        flowLayout_items = addFlowLayout(QOBUZ_LIST_FLOW_HSPACING, QOBUZ_LIST_FLOW_VSPACING);
    return flowLayout_items;
}

void AbstractQobuzListAll::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    QString title;
    const QString key = readData(p_jsonObj, title);
    flagNeedReload = !flagHasData || key != dataKey;
    if (!flagNeedReload)
        return;
    flagHasData = true;
    dataKey = key;
    // Outdates the old list's requests at once, though its records stay until the page is
    // activated.
    beginNewLoad();
    OutsideText::setLabel(label_title, title);
}

void AbstractQobuzListAll::setActivePage()
{
    AbstractQobuzSubWidget::setActivePage();
    if (!flagNeedReload)
        return;
    flagNeedReload = false;
    beginNewLoad();
    clearHeld();
    // A request outdated by the new load will not clear this flag, so without the reset no page
    // would be asked for.
    flagReqMore = false;
    flag_lastPage = false;
    request_nextPage();
}

void AbstractQobuzListAll::proc_wheelEvent_down()
{
    request_nextPage();
}

void AbstractQobuzListAll::request_nextPage()
{
    if (flagReqMore || flag_lastPage || !flagHasData)
        return;
    // Stays set until notePageArrived, which prevents two requests for the same offset. With 30
    // records held, the next page starts at 30.
    flagReqMore = true;
    requestPage(newLoadClient(), countHeld());
}

bool AbstractQobuzListAll::notePageArrived(bool p_lastPage)
{
    // An outdated page must leave the flags alone, since they describe the current request.
    if (!isReplyOfCurrentLoad(sender()))
        return false;
    flag_lastPage = p_lastPage;
    flagReqMore = false;
    return true;
}

QString AbstractQobuzListAll::readSearchWord(const QJsonObject &p_data, QString &p_title, const QString &p_titleWord,
                                            const QString &p_kind)
{
    searchWord = JsonUtil::getString(p_data, "search_word", "");
    p_title = SearchTitleText::title(searchWord, p_titleWord, SearchTitleText::kindSuffix(p_kind));
    return searchWord;
}

void AbstractQobuzListAll::setTitleText(const QString &p_title)
{
    OutsideText::setLabel(label_title, p_title);
}

} // namespace qobuz
