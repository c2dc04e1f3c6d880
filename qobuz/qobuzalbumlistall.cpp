/*
 * Fills a flow of album tiles page by page from one of two Qobuz queries. readData takes the
 * query's fields from the page's JSON, requestPage sends the query they call for, and
 * slot_applyResult_albums adds the reply to list_album and makes its tiles. A tile's index is its
 * place in list_album, which clicks and menus rely on to find the album.
 */
#include "qobuz/qobuzalbumlistall.h"

#include "qobuz/convertdata.h"
#include "qobuz/proccommon.h"
#include "widget/flowlayout.h"
#include "widget/uiutil.h"

namespace qobuz {

namespace {
const int ALBUM_LIST_SECTION = 1;
const int ALBUM_LIST_PAGE_SIZE = 30;
const char *const ALBUM_LIST_ARTIST_EXTRA = "albums_with_last_release";
} // namespace

QobuzAlbumListAll::QobuzAlbumListAll(QWidget *parent)
    : QobuzAlbumListAll("noname title", tidal::AbstractItem::Square_200x200, parent)
{
}

QobuzAlbumListAll::QobuzAlbumListAll(const QString &p_firstTitle, tidal::AbstractItem::ImageSizeMode p_sizeMode,
                                     QWidget *parent)
    : AbstractQobuzListAll(p_firstTitle, parent), sizeMode(p_sizeMode)
{
    flowLayout();
}

QString QobuzAlbumListAll::readData(const QJsonObject &p_data, QString &p_title)
{
    pageInfo = ConvertData::convertData_pageInfo_albumAllView(p_data);
    p_title = pageInfo.pathTitle;
    // Joins the fields that select the list. The zero character keeps neighbours apart: genre 1
    // with artist 23 gives another string than genre 12 with artist 3.
    return QStringList{pageInfo.api_subPath, pageInfo.type, QString::number(pageInfo.genre_id),
                       QString::number(pageInfo.artist_id), pageInfo.page}
        .join(QChar(0));
}

void QobuzAlbumListAll::clearHeld()
{
    // Records and tiles go together, since a tile left behind would carry an index into an emptied
    // list.
    list_album.clear();
    UiUtil::clearLayout(flowLayout());
}

void QobuzAlbumListAll::requestPage(ProcCommon *p_proc, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_albums, this, &QobuzAlbumListAll::slot_applyResult_albums);
    if (pageInfo.page.isEmpty())
        p_proc->request_getList_albums(pageInfo.api_subPath, pageInfo.type, pageInfo.genre_id, ALBUM_LIST_PAGE_SIZE,
                                       p_offset);
    else
        // An artist's releases come whole in one reply.
        p_proc->request_getList_lastrelease(pageInfo.api_subPath, ALBUM_LIST_ARTIST_EXTRA, pageInfo.artist_id, 0, 0);
}

void QobuzAlbumListAll::slot_applyResult_albums(QList<qobuz::AlbumItemData> p_list, QJsonArray, bool p_lastPage)
{
    // Taken before the append, as it is the index of the first new tile: with 30 albums held, the
    // next page starts at 30.
    const int start = list_album.size();
    // A single reply is passed on as the last page whatever p_lastPage says, so that no further
    // page is expected.
    if (!notePageArrived(p_lastPage || isSingleReply()))
        return;
    list_album.append(p_list);
    createItems_album(p_list, sizeMode, flowLayout(), start, ALBUM_LIST_SECTION);
}

void QobuzAlbumListAll::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clicked_itemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void QobuzAlbumListAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                      int p_section)
{
    if (p_section == ALBUM_LIST_SECTION)
        proc_optMore_albumInList(list_album, p_index, p_clickMode);
}

} // namespace qobuz
