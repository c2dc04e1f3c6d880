#include "tidal/tidalsearchtrackall.h"

#include "tidal/proccommon.h"
#include "tidal/tidalsearchtext.h"
#include "widget/delegate/tidaltrackdelegate.h"
#include "widget/flowlayout.h"

#include <QListWidget>

namespace tidal {

namespace {
const int SEARCH_TRACK_SECTION = 1;
const int SEARCH_TRACK_OPTIONS = 5;
const int SEARCH_TRACK_LIST_HEIGHT = 350;
} // namespace

TidalSearchTrackAll::TidalSearchTrackAll(QWidget *parent)
    : AbstractTidalListAll(" ", parent)
{
    // Rows instead of tiles: the flow of the view-all base stays empty.
    flowLayout()->parentWidget()->hide();
    auto *delegate = new TidalTrackDelegate(SEARCH_TRACK_SECTION, SEARCH_TRACK_OPTIONS, this);
    connect(delegate, &AbstractTidalTrackDelegate::clicked, this, &TidalSearchTrackAll::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    listWidget_track->setFixedHeight(SEARCH_TRACK_LIST_HEIGHT);
}

void TidalSearchTrackAll::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    AbstractTidalListAll::setJsonObject_forData(searchListAllData(p_jsonObj, tr("Search Result"), " - Tracks"));
}

void TidalSearchTrackAll::clearHeld()
{
    list_track.clear();
    jsonArr_tracks = QJsonArray();
    listWidget_track->clear();
    listWidget_track->setFixedHeight(SEARCH_TRACK_LIST_HEIGHT);
}

void TidalSearchTrackAll::requestPage(ProcCommon *p_proc, const QString &p_text, int p_limit, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_tracks, this, &TidalSearchTrackAll::slot_applyResult_tracks);
    p_proc->request_search(p_text, p_limit, p_offset, ProcCommon::Tracks);
}

void TidalSearchTrackAll::slot_applyResult_tracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr,
                                                  bool p_lastPage)
{
    const int start = list_track.size();
    if (!notePageArrived(p_lastPage))
        return;
    for (const QJsonValue &track : p_jsonArr)
        jsonArr_tracks.append(track);
    list_track.append(p_list);
    fillTrackListWidget(p_list, listWidget_track, start, SEARCH_TRACK_SECTION, true);
}

void TidalSearchTrackAll::slot_clickedItemTrack_inList(int p_index,
                                                       tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    if (auto *delegate = qobject_cast<AbstractTidalTrackDelegate *>(sender()))
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, delegate->getSection());
}

void TidalSearchTrackAll::slot_thumbnailDownloaded_fotListWidget_track()
{
    applyThumbnail_forTrackList(sender(), listWidget_track, list_track);
}

void TidalSearchTrackAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int)
{
    // The page opens menus of its rows only.
    proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
}

} // namespace tidal
