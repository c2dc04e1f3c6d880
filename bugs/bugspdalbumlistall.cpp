/*
 * Lists PD albums for the sort, tags and title in the page data. Each new page data marks the list
 * for reload, activation carries it out once the login gate is passed, and sendPage asks for each
 * page with the stored values.
 */
#include "bugs/bugspdalbumlistall.h"

#include "bugs/convertdata.h"
#include "bugs/procbugsapi.h"
#include "widget/outsidetext.h"

#include <QLabel>

namespace bugs {

BugsPDAlbumListAll::BugsPDAlbumListAll(QWidget *parent)
    : AbstractBugsPDAlbumListAll("noname title", parent)
{
}

void BugsPDAlbumListAll::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const PageInfo_PDAlbumAllView info = ConvertData::convertData_pageInfo_pdAlbumAllView(p_jsonObj);
    sortOpt = info.sortOpt;
    tag_ids = info.tag_ids;
    mainTitle = info.mainTitle;
    flagNeedReload = true;
    OutsideText::setLabel(label_mainTitle, mainTitle);
}

void BugsPDAlbumListAll::setActivePage_bugs()
{
    if (passLoginGate() && flagNeedReload)
        reloadList(mainTitle);
}

void BugsPDAlbumListAll::sendPage(ProcBugsAPI *p_client, int p_page)
{
    using Sort = ProcBugsAPI::BugsPDAlbum_Sort;
    connect(p_client, &ProcBugsAPI::completeReq_list_pd_albums, this, &BugsPDAlbumListAll::slot_applyResult_pd_albums);
    // Only the exact text "Popular" selects that order; an empty or other text gives Recent.
    const Sort sort = sortOpt == QLatin1String("Popular") ? Sort::Popular : Sort::Recent;
    p_client->request_getList_pdAlbums(PAGE_SIZE, p_page, sort, tag_ids);
}

} // namespace bugs
