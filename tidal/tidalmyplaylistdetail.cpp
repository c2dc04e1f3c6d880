/*
 * Reacts to the deletion of the shown playlist by leaving its page; all other behaviour comes from
 * TidalPlaylistDetail in its OwnPlaylist form.
 */
#include "tidal/tidalmyplaylistdetail.h"

#include "core/constants.h"

namespace tidal {

TidalMyPlaylistDetail::TidalMyPlaylistDetail(QWidget *parent)
    : TidalPlaylistDetail(OwnPlaylist, parent)
{
}

void TidalMyPlaylistDetail::proc_deleteDone(PreDeleteInfo p_info, bool p_flagSuccess)
{
    // The page may show another playlist by now.
    if (p_info.section != Section_Playlist || p_info.id != playlist().uuid)
        return;
    // After a failure the page stays open on the playlist.
    if (!p_flagSuccess) {
        showToastMsg(tr("The playlist could not be deleted."));
        return;
    }
    showToastMsg(tr("The playlist has been deleted."));
    emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_T_MY_COLLECTION_PLAYLIST_ALL_LIST}});
}

} // namespace tidal
