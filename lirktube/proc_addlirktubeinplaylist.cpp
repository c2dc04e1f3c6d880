#include "lirktube/proc_addlirktubeinplaylist.h"

#include "core/cloudapi.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "core/urlutil.h"
#include "widget/dialog_newplaylist.h"
#include "widget/dialog_playlist.h"
#include "widget/toastmsg.h"

#include <QUrlQuery>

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
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("playlistno"), QString::number(p_playlistno));
    UrlUtil::addValue(form, QStringLiteral("playurl"), p_playurl);
    UrlUtil::addValue(form, QStringLiteral("username"), global.user.getUserName());
    auto *http = NetworkHttp::create(this, &Proc_AddLirktubeInPlayList::slot_responseHttp);
    http->request(HTTP_INSERT_TRACK,
                  CloudApi::url(global.api_legacyMod_beta, QStringLiteral("/playlist/track/insert"))
                      .toString(QUrl::FullyEncoded),
                  form, true, true);
}

void Proc_AddLirktubeInPlayList::requestNewPlaylistTrack(QString p_name)
{
    requestNewPlaylist(p_name, playUrl);
}

void Proc_AddLirktubeInPlayList::requestNewPlaylist(QString p_title, QString p_playurl)
{
    QUrlQuery form;
    UrlUtil::addValue(form, QStringLiteral("title"), p_title);
    form.addQueryItem(QStringLiteral("type"), QStringLiteral("youtube"));
    UrlUtil::addValue(form, QStringLiteral("username"), global.user.getUserName());
    UrlUtil::addValue(form, QStringLiteral("playurl"), p_playurl);
    auto *http = NetworkHttp::create(this, &Proc_AddLirktubeInPlayList::slot_responseHttp);
    http->request(HTTP_NEW_PLAYLIST,
                  CloudApi::url(global.api_legacyMod_beta, QStringLiteral("/playlist/new")).toString(QUrl::FullyEncoded),
                  form, true, true);
}

void Proc_AddLirktubeInPlayList::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    sender()->deleteLater();
    if (p_id != HTTP_NEW_PLAYLIST && p_id != HTTP_INSERT_TRACK)
        return;
    if (CloudApi::isResultSuccess(p_jsonObject))
        emit linker->signal_myPlaylistChanged();
    else
        ToastMsg::show(this, QString(), CloudApi::refusalMessage(p_jsonObject, tr("Unable to add to Playlist.")));
}
