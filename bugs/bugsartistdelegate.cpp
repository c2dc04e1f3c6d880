/*
 * Paints an artist row on top of what the base class draws: like mark, photo, name and a line of
 * details. The artist is converted from the item's UserRole JSON on every paint, and both text
 * lines share one width limit that keeps them out of the button column.
 */
#include "bugs/bugsartistdelegate.h"

#include "bugs/convertdata.h"

#include <QPainter>

using namespace DelegateUtil;

namespace bugs {

BugsArtistDelegate::BugsArtistDelegate(int p_section, int p_flags, QObject *parent)
    : tidal::AbstractTidalTrackDelegate(p_section, p_flags, parent)
{
}

int BugsArtistDelegate::textWidth(int p_rowWidth) const
{
    return p_rowWidth - btnAreaWidth - (2 * margin + iconWidth);
}

QString BugsArtistDelegate::secondLine(const ArtistItemData &p_artist)
{
    // Kind "Group", gender "Female" and genres "Pop" and "Dance" give "Group(Female)   Pop,Dance";
    // with everything empty the brackets and spaces remain.
    return p_artist.group_cd_nm + "(" + p_artist.gender_cd_nm + ")   " + p_artist.list_genre_nm.join(",");
}

void BugsArtistDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    tidal::AbstractTidalTrackDelegate::paint(painter, option, index);
    const QRect row = option.rect;
    const int width = textWidth(row.width());
    const ArtistItemData artist = ConvertData::convertData_artistData(index.data(Qt::UserRole).toJsonObject());

    // Paired with restore() below, so the font and colours set here do not leak into the next row.
    painter->save();
    painter->setFont(rowFont());
    drawFavorite(painter, row, artist.likes_yn);
    drawCover(painter, index, row.adjusted(5, 5, 0, -5));
    const int x = margin + 65;
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    drawText(painter, row.adjusted(x, 16, 0, -5), width, artist.artist_nm, COLOR_TEXT_MAIN, flags);
    drawText(painter, row.adjusted(x, 39, 0, -13), width, secondLine(artist), COLOR_TEXT_SUB, flags);
    painter->restore();
}

} // namespace bugs
