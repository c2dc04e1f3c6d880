#include "widget/abstractproc_addinplaylist.h"

#include "core/linker.h"
#include "widget/dialog_newplaylist.h"
#include "widget/dialog_playlist.h"

AbstractProc_AddInPlayList::AbstractProc_AddInPlayList(int p_kind, QWidget *parent)
    : QWidget(parent)
    , linker(Linker::getInstance())
{
    // Only its dialogs are ever shown, never the holder itself.
    hide();
    dlg_playlist = new Dialog::Dialog_Playlist(p_kind, this);
    connect(dlg_playlist, &Dialog::Dialog_Playlist::signal_clickedPlaylist, this,
            &AbstractProc_AddInPlayList::signal_playlistClicked);
}

void AbstractProc_AddInPlayList::showDlgOfPlaylist()
{
    dlg_playlist->requestPlaylist();
    dlg_playlist->show();
}

void AbstractProc_AddInPlayList::showDlgOfNewPlaylist()
{
    QString name;
    if (Dialog::Dialog_NewPlaylist::askName(this, name))
        emit signal_newPlaylistNameEdited(name);
}
