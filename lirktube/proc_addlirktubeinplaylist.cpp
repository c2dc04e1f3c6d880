#include "lirktube/proc_addlirktubeinplaylist.h"

Proc_AddLirktubeInPlayList::Proc_AddLirktubeInPlayList(QWidget *parent)
    : QWidget(parent)
{
    // Only its dialogs are ever shown, never the holder itself.
    hide();
}

void Proc_AddLirktubeInPlayList::showDlgOfPlaylist()
{
}

void Proc_AddLirktubeInPlayList::showDlgOfNewPlaylist()
{
}

void Proc_AddLirktubeInPlayList::requestAddPlaylistTrack(int p_playlistno, QString p_playUrl)
{
    Q_UNUSED(p_playlistno)
    Q_UNUSED(p_playUrl)
}

void Proc_AddLirktubeInPlayList::requestNewPlaylistTrack(QString p_name)
{
    Q_UNUSED(p_name)
}
