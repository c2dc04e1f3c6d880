/*
 * Shows a list of artists as tiles that arrive page by page. The page message is turned into a
 * path and an artist id, each request asks for one page of that list, and the reply adds to the
 * held artists and to the tiles together. Clicks and menu choices come back as an index into the
 * held list, so tiles and list must stay in step.
 */
#include "qobuz/qobuzartistlistall.h"

#include "qobuz/convertdata.h"
#include "qobuz/proccommon.h"
#include "widget/flowlayout.h"
#include "widget/uiutil.h"

namespace qobuz {

namespace {
const int ARTIST_LIST_SECTION = 0;
const int ARTIST_LIST_PAGE_SIZE = 35;
} // namespace

QobuzArtistListAll::QobuzArtistListAll(QWidget *parent)
    : QobuzArtistListAll(tidal::AbstractItem::Square_200x200, parent)
{
}

QobuzArtistListAll::QobuzArtistListAll(tidal::AbstractItem::ImageSizeMode p_sizeMode, QWidget *parent)
    : AbstractQobuzListAll(" ", parent), sizeMode(p_sizeMode)
{
    flowLayout();
}

QString QobuzArtistListAll::readData(const QJsonObject &p_data, QString &p_title)
{
    pageInfo = ConvertData::convertData_pageInfo_artistAllView(p_data);
    p_title = pageInfo.pathTitle;
    // The null character keeps the two parts apart: without it, path "x1" with id 2 and path "x"
    // with id 12 would both give "x12".
    return QStringList{pageInfo.api_subPath, QString::number(pageInfo.artist_id)}.join(QChar(0));
}

void QobuzArtistListAll::clearHeld()
{
    list_artist.clear();
    UiUtil::clearLayout(flowLayout());
}

void QobuzArtistListAll::requestPage(ProcCommon *p_proc, int p_offset)
{
    connect(p_proc, &ProcCommon::completeReq_list_artists, this, &QobuzArtistListAll::slot_applyResult_artists);
    p_proc->request_getList_artists(pageInfo.api_subPath, pageInfo.artist_id, ARTIST_LIST_PAGE_SIZE, p_offset);
}

void QobuzArtistListAll::slot_applyResult_artists(QList<qobuz::ArtistItemData> p_list, bool p_lastPage)
{
    // Taken before the append, so it is the list position of the page's first artist: with 35
    // held, the new tiles count from 35.
    const int start = list_artist.size();
    // A page turned down here touches neither the list nor the tiles.
    if (!notePageArrived(p_lastPage))
        return;
    list_artist.append(p_list);
    createItems_artist(p_list, sizeMode, flowLayout(), start, ARTIST_LIST_SECTION);
}

void QobuzArtistListAll::slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clicked_itemArtist(list_artist, p_clickMode, tile->getIndex(), tile->section());
}

void QobuzArtistListAll::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                       int p_section)
{
    if (p_section == ARTIST_LIST_SECTION)
        proc_optMore_artistInList(list_artist, p_index, p_clickMode);
}

} // namespace qobuz
