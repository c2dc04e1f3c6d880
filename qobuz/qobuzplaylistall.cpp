/*
 * Lists playlists as tiles in a flowing layout, one page at a time. readData turns the page's JSON
 * into the path, type and genre that requestPage later sends, so it has to come first. Replies add
 * to the records and the tiles in the same order, which lets a tile's index find its record when
 * it is clicked or its menu is used.
 */
#include "qobuz/qobuzplaylistall.h"

#include "qobuz/convertdata.h"
#include "qobuz/proccommon.h"
#include "widget/flowlayout.h"
#include "widget/uiutil.h"

namespace qobuz {

namespace {
const int PLAYLIST_LIST_SECTION = 1;
const int PLAYLIST_LIST_PAGE_SIZE = 30;
} // namespace

QobuzPlaylistAll::QobuzPlaylistAll(QWidget *parent)
    : QobuzPlaylistAll(tidal::AbstractItem::Ractangle_384x186, parent)
{
}

QobuzPlaylistAll::QobuzPlaylistAll(tidal::AbstractItem::ImageSizeMode p_sizeMode, QWidget *parent)
    : AbstractQobuzListAll(" ", parent), sizeMode(p_sizeMode)
{
    // Called for its effect; the layout it returns is fetched again wherever tiles are added or
    // cleared.
    flowLayout();
}

QString QobuzPlaylistAll::readData(const QJsonObject &p_data, QString &p_title)
{
    pageInfo = ConvertData::convertData_pageInfo_playlistAllView(p_data);
    p_title = pageInfo.pathTitle;
    // The key names the list by path, type and genre, leaving out the title. The zero character
    // between the parts keeps "ab" + "c" apart from "a" + "bc".
    return QStringList{pageInfo.api_subPath, pageInfo.type, QString::number(pageInfo.genre_id)}.join(QChar(0));
}

void QobuzPlaylistAll::clearHeld()
{
    list_playlist.clear();
    UiUtil::clearLayout(flowLayout());
}

void QobuzPlaylistAll::requestPage(ProcCommon *p_proc, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_playlists, this, &QobuzPlaylistAll::slot_applyResult_playlists);
    p_proc->request_getList_playlists(pageInfo.api_subPath, pageInfo.type, pageInfo.genre_id,
                                      PLAYLIST_LIST_PAGE_SIZE, p_offset);
}

void QobuzPlaylistAll::slot_applyResult_playlists(QList<qobuz::PlaylistItemData> p_list, QJsonArray,
                                                  bool p_lastPage)
{
    // Taken before the append: with 30 playlists held, the next page's tiles start at index 30.
    const int start = list_playlist.size();
    // A page turned down here adds neither records nor tiles.
    if (!notePageArrived(p_lastPage))
        return;
    list_playlist.append(p_list);
    createItems_playlist(p_list, sizeMode, flowLayout(), start, PLAYLIST_LIST_SECTION);
}

void QobuzPlaylistAll::slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clicked_itemPlaylist(list_playlist, p_clickMode, tile->getIndex(), tile->section());
}

void QobuzPlaylistAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                     int p_section)
{
    if (p_section == PLAYLIST_LIST_SECTION)
        proc_optMore_playlistInList(list_playlist, p_index, p_section, p_clickMode);
}

} // namespace qobuz
