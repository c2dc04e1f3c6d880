/*
 * Feeds the inherited album grid from the music-PD album search: activation hands over the title,
 * and sendPage connects the client's reply to the inherited slot before it requests a page for
 * search_word.
 */
#include "bugs/bugssearchpd_albumall.h"

#include "bugs/procbugsapi.h"

namespace bugs {

BugsSearchPD_AlbumAll::BugsSearchPD_AlbumAll(QWidget *parent)
    : AbstractBugsPDAlbumListAll(" ", parent)
{
}

void BugsSearchPD_AlbumAll::setActivePage_bugs()
{
    activateSearchList(tr("Search Results - Music PD Album"));
}

void BugsSearchPD_AlbumAll::sendPage(ProcBugsAPI *p_client, int p_page)
{
    connect(p_client, &ProcBugsAPI::completeReq_list_pd_albums, this, &BugsSearchPD_AlbumAll::slot_applyResult_pd_albums);
    p_client->request_search_pdAlbum(search_word, p_page, PAGE_SIZE, ProcBugsAPI::BugsSearch_Sort::exact);
}

} // namespace bugs
