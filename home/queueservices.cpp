/*
 * Routes the play-queue panel's requests to the code of the matching streaming service. Each
 * method switches on the service: rowText() converts a raw queue entry into display text, while
 * playAt() and deleteItems() create that service's request object, start the request and return
 * the object. No state is kept between calls.
 */
#include "home/queueservices.h"

#include "bugs/convertdata.h"
#include "bugs/proclirkapi_withbugs.h"
#include "qobuz/convertdata.h"
#include "qobuz/proclirkplay_withqobuz.h"
#include "tidal/convertdata.h"
#include "tidal/proclirkplay_withtidal.h"

void QueueServices::install()
{
    // Ownership of the instance passes to setServices(), so the caller of install() has nothing to
    // keep or delete.
    setServices(std::make_unique<QueueServices>());
}

// The three services name their fields differently; here they are brought into one order: title,
// artists, picture. Several artists are joined by a bare comma, so A and B become "A,B".
AbstractQueueServices::RowText QueueServices::rowText(Service p_service, const QJsonObject &p_entry) const
{
    switch (p_service) {
    case Service_Tidal: {
        const tidal::TrackItemData track = tidal::ConvertData::make_trackData_fromTidalJsonObj(p_entry);
        return {track.title, track.list_artist_name.join(","), track.image};
    }
    case Service_Bugs: {
        const bugs::TrackItemData track = bugs::ConvertData::make_trackData_fromBugsJsonObj(p_entry);
        return {track.track_title, track.list_artist_nm.join(","), track.album_image};
    }
    case Service_Qobuz: {
        const qobuz::TrackItemData track = qobuz::ConvertData::make_trackData_fromQobuzJsonObj(p_entry);
        return {track.title, track.list_artist_name.join(","), track.album_image_thumbnail};
    }
    }
    // Reached for a value outside the three services, which yields a default RowText.
    return {};
}

// The request is already started when the object is returned, so a caller can connect to its
// signals only after that. The caller must also expect nullptr for a service not handled here.
QObject *QueueServices::playAt(Service p_service, int p_position, const QJsonObject &p_item, QWidget *p_parent)
{
    switch (p_service) {
    case Service_Tidal: {
        auto *proc = new tidal::ProcLirkPlay_withTidal(p_parent);
        proc->request_lirk_tidalPlay_current_playlist(p_position, p_item);
        return proc;
    }
    case Service_Bugs: {
        auto *proc = new bugs::ProcLirkAPI_withBugs(p_parent);
        // Bugs needs only the position in the queue; p_item is not used in this case.
        proc->request_lirk_bugsPlay_set_queue_single(p_position);
        return proc;
    }
    case Service_Qobuz: {
        auto *proc = new qobuz::ProcLirkPlay_withQobuz(p_parent);
        proc->request_lirk_qobuzPlay_current_playlist(p_position, p_item);
        return proc;
    }
    }
    return nullptr;
}

// Works like playAt(), with the same nullptr for an unhandled service. All three services receive
// the queue's total count, the positions and the items unchanged, so the caller must prepare them
// in one form for every service.
QObject *QueueServices::deleteItems(Service p_service, int p_totalCnt, const QJsonArray &p_positions,
                                    const QJsonArray &p_items, QWidget *p_parent)
{
    switch (p_service) {
    case Service_Tidal: {
        auto *proc = new tidal::ProcLirkPlay_withTidal(p_parent);
        proc->request_lirk_tidalPlay_current_playlist_delete(p_totalCnt, p_positions, p_items);
        return proc;
    }
    case Service_Bugs: {
        auto *proc = new bugs::ProcLirkAPI_withBugs(p_parent);
        proc->request_lirk_bugsPlay_current_playlist_delete(p_totalCnt, p_positions, p_items);
        return proc;
    }
    case Service_Qobuz: {
        auto *proc = new qobuz::ProcLirkPlay_withQobuz(p_parent);
        proc->request_lirk_qobuzPlay_current_playlist_delete(p_totalCnt, p_positions, p_items);
        return proc;
    }
    }
    return nullptr;
}
