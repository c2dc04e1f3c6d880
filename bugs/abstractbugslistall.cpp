/*
 * Keeps the paging state of a list page: reloadList starts again at the first page, request_more
 * sends one request at a time, and takeReply admits only the client held in pageClient. A page
 * calls takeReply first in its reply slot and adds items only on true, since the next page number
 * comes from the items held.
 */
#include "bugs/abstractbugslistall.h"

#include "bugs/procbugsapi.h"
#include "service/searchtitletext.h"
#include "widget/flowlayout.h"
#include "widget/outsidetext.h"
#include "widget/searchword.h"

#include <QLabel>

namespace bugs {

AbstractBugsListAll::AbstractBugsListAll(MainUIType p_uiType, const QString &p_title, int p_section, QWidget *parent)
    : AbstractBugsSubWidget(p_uiType, parent), section(p_section)
{
    label_mainTitle = addMainTitleLabel(p_title);
}

void AbstractBugsListAll::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    search_word = common::getSearchWord_fromJson(p_jsonObj);
    flagNeedReload = true;
}

void AbstractBugsListAll::activateSearchList(const QString &p_titleText)
{
    if (!passLoginGate())
        return;
    reloadList(SearchTitleText::title(search_word, p_titleText));
}

void AbstractBugsListAll::reloadList(const QString &p_title)
{
    flagNeedReload = false;
    OutsideText::setLabel(label_mainTitle, p_title);
    clearList();
    flagReqMore = false;
    flagLastPage = false;
    // The abandoned client is let go and forgotten, so a reply it still delivers no longer
    // matches.
    if (pageClient)
        pageClient->deleteLater();
    pageClient = nullptr;
    request_more();
}

void AbstractBugsListAll::request_more()
{
    if (flagReqMore || flagLastPage || !flagUiBuilt)
        return;
    flagReqMore = true;
    pageClient = newBugsClient(section);
    // 60 items held ask for page 3.
    sendPage(pageClient, heldCount() / PAGE_SIZE + 1);
}

bool AbstractBugsListAll::takeReply(QObject *p_sender, bool p_flagLastPage)
{
    if (!p_sender || p_sender != pageClient || !isReplyForBody(p_sender))
        return false;
    pageClient = nullptr;
    p_sender->deleteLater();
    flagReqMore = false;
    flagLastPage = p_flagLastPage;
    return true;
}

void AbstractBugsListAll::proc_wheelEvent_down()
{
    request_more();
}

FlowLayout *AbstractBugsListAll::addTileGrid()
{
    return addFlowLayout(0, 20);
}

} // namespace bugs
