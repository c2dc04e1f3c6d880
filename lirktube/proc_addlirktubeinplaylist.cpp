/*
 * Sends the cloud requests that add a video to a playlist or create a playlist holding it, and
 * reports the outcome. The public methods build a Request through LirkTubeRequests and hand it to
 * the private send(), and the results come back to slot_responseHttp(). A success is announced
 * through linker, a refusal shows a toast.
 */
#include "lirktube/proc_addlirktubeinplaylist.h"

#include "core/cloudapi.h"
#include "core/httpresult.h"
#include "core/linker.h"
#include "lirktube/lirktuberequests.h"
#include "widget/dialog_playlist.h"
#include "widget/toastmsg.h"

Proc_AddLirktubeInPlayList::Proc_AddLirktubeInPlayList(QWidget *parent)
    : AbstractProc_AddInPlayList(Dialog::Dialog_Playlist::LirkTube, parent)
{
}

void Proc_AddLirktubeInPlayList::requestAddPlaylistTrack(int p_playlistno, QString p_playurl)
{
    send(LirkTubeRequests::addToPlaylist(HTTP_INSERT_TRACK, p_playlistno, p_playurl));
}

void Proc_AddLirktubeInPlayList::requestNewPlaylistTrack(QString p_name)
{
    requestNewPlaylist(p_name, playUrl);
}

void Proc_AddLirktubeInPlayList::requestNewPlaylist(QString p_title, QString p_playurl)
{
    send(LirkTubeRequests::newPlaylist(HTTP_NEW_PLAYLIST, p_title, p_playurl));
}

void Proc_AddLirktubeInPlayList::send(const LirkTubeRequests::Request &p_request)
{
    // A request that cannot leave (no cloud address) fails like a refused one.
    if (!LirkTubeRequests::send(this, p_request,
                                [this](const HttpResult &p_result) { slot_responseHttp(p_result.id, p_result.json); }))
        slot_responseHttp(p_request.id, QJsonObject{{"flagOk", false}});
}

// Takes the result of both requests, and also of one that never left: send() then calls this
// before it returns, with an object holding only a false flagOk.
void Proc_AddLirktubeInPlayList::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id != HTTP_NEW_PLAYLIST && p_id != HTTP_INSERT_TRACK)
        return;
    if (CloudApi::isResultSuccess(p_jsonObject))
        emit linker->signal_myPlaylistChanged();
    else
        ToastMsg::show(this, QString(), CloudApi::refusalMessage(p_jsonObject, tr("Unable to add to Playlist.")));
}
