/*
 * Lists the tracks of one artist, with a filter and a sort given as text in the page's JSON.
 * setJsonObject_forData stores them and raises flagNeedReload, activation reloads the list once
 * the login gate is passed, and sendPage turns the texts into the API's enums for each page.
 */
#include "bugs/bugstracklistall_ofartist.h"

#include "bugs/procbugsapi.h"
#include "core/jsonutil.h"
#include "widget/outsidetext.h"

#include <QLabel>

namespace bugs {

BugsTrackListAll_ofArtist::BugsTrackListAll_ofArtist(QWidget *parent)
    : AbstractBugsTrackListAll("noname title", 2, parent)
{
}

void BugsTrackListAll_ofArtist::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    artist_id = JsonUtil::getInt(p_jsonObj, "artist_id");
    filterOpt = JsonUtil::getString(p_jsonObj, "filterOpt");
    sortOpt = JsonUtil::getString(p_jsonObj, "sortOpt");
    mainTitle = JsonUtil::getString(p_jsonObj, "mainTitle");
    flagNeedReload = true;
    OutsideText::setLabel(label_mainTitle, mainTitle);
}

void BugsTrackListAll_ofArtist::setActivePage_bugs()
{
    if (passLoginGate() && flagNeedReload)
        reloadList(mainTitle);
}

void BugsTrackListAll_ofArtist::sendPage(ProcBugsAPI *p_client, int p_page)
{
    using Filter = ProcBugsAPI::BugsArtist_TrackFilter;
    using Sort = ProcBugsAPI::BugsAritst_TrackSort;
    // Text other than All or Join, an empty one included, means Release; the match is
    // case-sensitive, so a lower-case all gives Release too.
    const Filter filter = filterOpt == QLatin1String("All")    ? Filter::All
                          : filterOpt == QLatin1String("Join") ? Filter::Join
                                                               : Filter::Release;
    // Popular is the fallback here: Recent and Word are matched, and other text sorts by Popular.
    const Sort sort = sortOpt == QLatin1String("Recent") ? Sort::Recent
                      : sortOpt == QLatin1String("Word") ? Sort::Word
                                                         : Sort::Popular;
    connect(p_client, &ProcBugsAPI::completeReq_list_tracks, this,
            &BugsTrackListAll_ofArtist::slot_applyResult_tracks);
    p_client->request_getList_tracks_ofArtist(artist_id, PAGE_SIZE, p_page, filter, sort);
}

} // namespace bugs
