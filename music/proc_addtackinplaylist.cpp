#include "music/proc_addtackinplaylist.h"

Proc_AddTackInPlayList::Proc_AddTackInPlayList(QWidget *parent)
    : QWidget(parent)
{
    // Only its dialogs are ever shown, never the holder itself.
    hide();
}

void Proc_AddTackInPlayList::showDlgOfPlaylist()
{
}

void Proc_AddTackInPlayList::showDlgOfNewPlaylist()
{
}

void Proc_AddTackInPlayList::requestAddPlaylistTrack(int p_playlistno)
{
    Q_UNUSED(p_playlistno)
}

void Proc_AddTackInPlayList::requestNewPlaylistTrack(QString p_name)
{
    Q_UNUSED(p_name)
}
