#include "lirktube/proc_addlirktubeinplaylist.h"

#include "core/cloudapi.h"
#include "core/httpresult.h"
#include "core/linker.h"
#include "lirktube/lirktuberequests.h"
#include "widget/dialog_newplaylist.h"
#include "widget/dialog_playlist.h"
#include "widget/toastmsg.h"

Proc_AddLirktubeInPlayList::Proc_AddLirktubeInPlayList(QWidget *parent)
    : QWidget(parent)
    , linker(Linker::getInstance())
{
    // Only its dialogs are ever shown, never the holder itself.
    hide();
    dlg_playlist = new Dialog::Dialog_Playlist(Dialog::Dialog_Playlist::LirkTube, this);
    connect(dlg_playlist, &Dialog::Dialog_Playlist::signal_clickedPlaylist, this,
            &Proc_AddLirktubeInPlayList::signal_playlistClicked);
}

void Proc_AddLirktubeInPlayList::showDlgOfPlaylist()
{
    dlg_playlist->requestPlaylist();
    dlg_playlist->show();
}

void Proc_AddLirktubeInPlayList::showDlgOfNewPlaylist()
{
    QString name;
    if (Dialog::Dialog_NewPlaylist::askName(this, name))
        emit signal_newPlaylistNameEdited(name);
}

void Proc_AddLirktubeInPlayList::requestAddPlaylistTrack(int p_playlistno, QString p_playurl)
{
    LirkTubeRequests::send(this, LirkTubeRequests::addToPlaylist(HTTP_INSERT_TRACK, p_playlistno, p_playurl),
                           [this](const HttpResult &p_result) { slot_responseHttp(p_result.id, p_result.json); });
}

void Proc_AddLirktubeInPlayList::requestNewPlaylistTrack(QString p_name)
{
    requestNewPlaylist(p_name, playUrl);
}

void Proc_AddLirktubeInPlayList::requestNewPlaylist(QString p_title, QString p_playurl)
{
    LirkTubeRequests::send(this, LirkTubeRequests::newPlaylist(HTTP_NEW_PLAYLIST, p_title, p_playurl),
                           [this](const HttpResult &p_result) { slot_responseHttp(p_result.id, p_result.json); });
}

void Proc_AddLirktubeInPlayList::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id != HTTP_NEW_PLAYLIST && p_id != HTTP_INSERT_TRACK)
        return;
    if (CloudApi::isResultSuccess(p_jsonObject))
        emit linker->signal_myPlaylistChanged();
    else
        ToastMsg::show(this, QString(), CloudApi::refusalMessage(p_jsonObject, tr("Unable to add to Playlist.")));
}
