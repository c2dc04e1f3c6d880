/*
 * Paints a track row over what the base delegate draws: like mark, cover, optional row number,
 * title above artists, album and running time. paint converts the row's JSON from Qt::UserRole
 * anew each time, and takes its widths from columns and its left edge from textLeft. Those two
 * must agree on the space the number uses, or the texts no longer fit the widths set aside for
 * them.
 */
#include "bugs/bugstrackdelegate.h"

#include "bugs/convertdata.h"

#include <QPainter>

using namespace DelegateUtil;

namespace bugs {

namespace {

constexpr int NUMBER_WIDTH = 60;
constexpr int NUMBER_LEFT = 65;

} // namespace

BugsTrackDelegate::BugsTrackDelegate(int p_section, int p_flags, QObject *parent)
    : tidal::AbstractTidalTrackDelegate(p_section, p_flags, parent), flagNumbered(p_flags & 8)
{
}

tidal::AbstractTidalTrackDelegate::Columns BugsTrackDelegate::columns(int p_rowWidth) const
{
    const int numberWidth = flagNumbered ? NUMBER_WIDTH : 0;
    return splitColumns(p_rowWidth - 2 * margin - btnAreaWidth - iconWidth - numberWidth);
}

int BugsTrackDelegate::textLeft() const
{
    // Numbered rows start their text at 65 + 60 = 125, the right edge of the number box; the
    // others start at margin + 65.
    return flagNumbered ? NUMBER_LEFT + NUMBER_WIDTH : margin + NUMBER_LEFT;
}

QRect BugsTrackDelegate::numberBox(const QRect &p_row) const
{
    return QRect(p_row.left() + NUMBER_LEFT, p_row.top() + 25, NUMBER_WIDTH, p_row.height() - 50);
}

void BugsTrackDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    tidal::AbstractTidalTrackDelegate::paint(painter, option, index);
    const QRect row = option.rect;
    const Columns col = columns(row.width());
    const TrackItemData track = ConvertData::convertData_trackData(index.data(Qt::UserRole).toJsonObject());

    painter->save();
    painter->setFont(rowFont());
    drawFavorite(painter, row, track.likes_yn);
    drawCover(painter, index, row.adjusted(5, 5, 0, -5));
    if (flagNumbered) {
        // Row 0 shows 1. The number is cut to 50 pixels as measured in the row font, before the
        // 18-pixel font is set.
        const QString number = painter->fontMetrics().elidedText(QString::number(index.row() + 1), Qt::ElideRight,
                                                                 NUMBER_WIDTH - 10);
        QFont font = rowFont();
        font.setPixelSize(18);
        painter->setFont(font);
        painter->setPen(pen(COLOR_TEXT_MAIN));
        painter->drawText(numberBox(row), Qt::AlignCenter, number);
        painter->setFont(rowFont());
    }
    const int x = textLeft();
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    drawText(painter, row.adjusted(x, 16, 0, -5), col.title, track.track_title, COLOR_TEXT_MAIN, flags);
    drawText(painter, row.adjusted(x, 39, 0, -13), col.title, track.list_artist_nm.join(","), COLOR_TEXT_SUB, flags);
    // The album starts one margin past the right edge of the title column.
    drawText(painter, row.adjusted(x + margin + col.title, 26, 0, -26), col.third, track.album_title, COLOR_TEXT_MAIN,
             Qt::AlignLeft);
    drawDuration(painter, row, col.duration, track.len);
    painter->restore();
}

} // namespace bugs
