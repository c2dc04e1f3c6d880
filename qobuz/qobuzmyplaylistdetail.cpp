/*
 * Specialises the playlist page for a playlist the user owns, and reacts to the result of deleting
 * it.
 */
#include "qobuz/qobuzmyplaylistdetail.h"

#include "core/constants.h"
#include "core/jsonutil.h"

namespace qobuz {

QobuzMyPlaylistDetail::QobuzMyPlaylistDetail(QWidget *parent)
    : QobuzPlaylistDetail(OwnPlaylist, parent)
{
}

void QobuzMyPlaylistDetail::proc_deleteDone(QJsonObject p_info, bool p_flagOk)
{
    // The page may show another playlist by now.
    if (JsonUtil::getInt(p_info, "section") != Section_Playlist
        || JsonUtil::getString(p_info, "id") != playlist().id)
        return;
    // A failure leaves the page open, since the playlist still exists; after a success the user is
    // taken to the list of own playlists.
    if (!p_flagOk) {
        showToastMsg(tr("The playlist could not be deleted."));
        return;
    }
    showToastMsg(tr("The playlist has been deleted."));
    emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_Q_MY_COLLECTION_PLAYLIST_ALL_LIST}});
}

} // namespace qobuz
