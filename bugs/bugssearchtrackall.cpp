/*
 * Feeds the inherited track list from the track search, one requested page per sendPage call, and
 * slot_btnClicked_playAll plays whatever tracksToPlay returns.
 */
#include "bugs/bugssearchtrackall.h"

#include "bugs/procbugsapi.h"

#include <QVBoxLayout>

namespace bugs {

BugsSearchTrackAll::BugsSearchTrackAll(QWidget *parent)
    : AbstractBugsTrackListAll(" ", 1, parent)
{
}

void BugsSearchTrackAll::setActivePage_bugs()
{
    activateSearchList(tr("Search Result - Song"));
}

void BugsSearchTrackAll::setUIControl()
{
    // Added before the base builds its controls, so what the base appends to box_contents comes
    // below the bar.
    box_contents->addWidget(createPlayAllShuffleBar(true, false));
    AbstractBugsTrackListAll::setUIControl();
}

void BugsSearchTrackAll::sendPage(ProcBugsAPI *p_client, int p_page)
{
    connect(p_client, &ProcBugsAPI::completeReq_list_tracks, this, &BugsSearchTrackAll::slot_applyResult_tracks);
    p_client->request_search_track(search_word, p_page, PAGE_SIZE, ProcBugsAPI::BugsSearch_Sort::exact);
}

void BugsSearchTrackAll::slot_btnClicked_playAll()
{
    proc_playAll_tracks(tracksToPlay(), false);
}

} // namespace bugs
