/*
 * Loads an artist's albums page by page into list_album and a flow of tiles. A visit empties both
 * and requests the first page; each wheel step down then asks for the next one, unless a request
 * is still running or the last page has come. The number of albums held serves both to work out
 * the next page and to index the new tiles, so records and tiles must be cleared and extended
 * together.
 */
#include "bugs/bugsalbumlistall_ofartist.h"

#include "bugs/convertdata.h"
#include "bugs/procbugsapi.h"
#include "widget/flowlayout.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QLabel>

namespace bugs {

namespace {
const int ALBUMLIST_SECTION = 1;
const int ALBUMLIST_PAGE_SIZE = 30;
} // namespace

BugsAlbumListAll_ofArtist::BugsAlbumListAll_ofArtist(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
    // Built in the constructor because setJsonObject_forData writes to this label, possibly before
    // setUIControl has run.
    lb_title = addMainTitleLabel("noname title");
}

void BugsAlbumListAll_ofArtist::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    pageInfo = ConvertData::convertData_pageInfo_ofArtist(p_jsonObj);
    flagNeedReload = true;
    OutsideText::setLabel(lb_title, pageInfo.mainTitle);
}

void BugsAlbumListAll_ofArtist::setUIControl()
{
    flow_albums = addFlowLayout(0, 20);
    flagNeedReload = true;
}

void BugsAlbumListAll_ofArtist::setActivePage_bugs()
{
    // The reload flag is cleared only after the login gate, so a visit stopped there still loads
    // the next time.
    if (!passLoginGate() || !flagNeedReload)
        return;
    flagNeedReload = false;
    // Must come before request_more, which tags the new visit's client as the current one.
    loadGuard.dropAll();
    OutsideText::setLabel(lb_title, pageInfo.mainTitle);
    list_album.clear();
    UiUtil::clearLayout(flow_albums);
    // request_more returns at once while either flag is set, so one left over from an earlier
    // visit would keep the page empty.
    flagReqMore = false;
    flagLastPage = false;
    request_more();
}

void BugsAlbumListAll_ofArtist::request_more()
{
    if (!flagUiBuilt || flagReqMore || flagLastPage)
        return;
    flagReqMore = true;
    // Integer division: 0 albums held give page 1, 30 give page 2, 60 give page 3. This relies on
    // every page but the last being full, as 45 would give page 2 again.
    const int page = list_album.size() / ALBUMLIST_PAGE_SIZE + 1;
    // Join and Compil alone are never asked for.
    const auto filter = pageInfo.filterOpt == "JoinCompil" ? ProcBugsAPI::BugsArtist_Albumfilter::JoinCompil
                                                           : ProcBugsAPI::BugsArtist_Albumfilter::Release;
    ProcBugsAPI *proc = newBugsClient(ALBUMLIST_SECTION);
    loadGuard.tag(proc);
    connect(proc, &ProcBugsAPI::completeReq_list_albums, this, &BugsAlbumListAll_ofArtist::slot_applyResult_albums);
    proc->request_getList_albums_ofArtist(pageInfo.artist_id, ALBUMLIST_PAGE_SIZE, page, filter);
}

void BugsAlbumListAll_ofArtist::proc_wheelEvent_down()
{
    request_more();
}

void BugsAlbumListAll_ofArtist::slot_applyResult_albums(QList<bugs::AlbumItemData> p_list, bool flag_lastPage)
{
    // Checked before flagReqMore is cleared; a stale reply would otherwise let a second request
    // for the same page start.
    if (!isReplyForBody(sender()) || !loadGuard.isCurrent(sender()))
        return;
    flagReqMore = false;
    flagLastPage = flag_lastPage;
    // With 30 albums held, the next page's first tile gets index 30, its place in list_album.
    const int start = list_album.size();
    list_album.append(p_list);
    fillTiles_albums(p_list, tidal::AbstractItem::Square_186x186, flow_albums, start, ALBUMLIST_SECTION);
}

void BugsAlbumListAll_ofArtist::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clickedItemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void BugsAlbumListAll_ofArtist::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                              int p_section)
{
    if (p_section == ALBUMLIST_SECTION)
        proc_optMorePopup_album(list_album, p_index, p_clickMode);
}

void BugsAlbumListAll_ofArtist::updateFavorite_album(const ItemPositionData &p_position)
{
    applyLike_album(list_album, p_position);
}

} // namespace bugs
