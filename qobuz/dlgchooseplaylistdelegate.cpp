/*
 * Supplies the shared chooser delegate with title and track count, decoded from the playlist JSON
 * that each row is expected to hold under Qt::UserRole.
 */
#include "qobuz/dlgchooseplaylistdelegate.h"

#include "qobuz/convertdata.h"

namespace qobuz {

DlgChoosePlaylistDelegate::DlgChoosePlaylistDelegate(QObject *parent)
    : tidal::DlgChoosePlaylistDelegate(parent)
{
}

tidal::DlgChoosePlaylistDelegate::ChooserRow DlgChoosePlaylistDelegate::rowOf(const QModelIndex &p_index) const
{
    const PlaylistItemData data = ConvertData::convertData_playlistData(p_index.data(Qt::UserRole).toJsonObject());
    return {data.title, data.numberOfTracks, true};
}

} // namespace qobuz
