/*
 * Paints a track row with a heart and a menu, and keeps the column layout that other track rows
 * reuse. paint gets the widths from trackColumns, hands them to paintTrackBody and then draws the
 * buttons on the rectangles from buttonAreas. The two helpers are static and take the play mark as
 * a parameter, so they need no MusicDelegate object.
 */
#include "widget/delegate/musicdelegate.h"

#include <QPainter>

using namespace DelegateUtil;

MusicDelegate::MusicDelegate(QObject *parent)
    : AbstractRowDelegate(BtnRow, parent),
      pixmap_menu(":images/icon_menu.png"),
      pixmap_fav(":images/list_fav_icon.png"),
      pixmap_favOn(":images/list_fav_icon_on.png"),
      pixmap_play(":images/album_play_icon.png")
{
}

void MusicDelegate::setFlagOption(bool flagOption)
{
    // Nothing here asks for a repaint, so the heart appears or goes the next time paint runs.
    this->flagOption = flagOption;
}

MusicDelegate::TrackColumns MusicDelegate::trackColumns(int p_width)
{
    const int base = p_width - 260;
    const int duration = durationShare(base, 1360);
    const int shortfall = durationShortfall(duration);
    // Multiplying before dividing keeps the integer shares exact to the pixel. A 1620-pixel row
    // has a base of 1360, which gives 752 for the title and 410 for the album, each less the
    // shortfall of the duration.
    return {base * 752 / 1360 - shortfall, base * 410 / 1360 - shortfall, duration};
}

void MusicDelegate::paintTrackBody(QPainter *p_painter, const QStyleOptionViewItem &p_option,
                                   const QModelIndex &p_index, const TrackColumns &p_columns,
                                   const QPixmap &p_playMark)
{
    const QRect row = p_option.rect;
    const QRect cover = row.adjusted(5, 5, -10, -5);
    // drawCover has to stand first because it does the drawing: with isHovered in front, the cover
    // would appear only under the mouse.
    if (drawCover(p_painter, p_index, cover) && isHovered(p_option))
        drawCoverHover(p_painter, cover, p_playMark, row.topLeft() + QPoint(20, 20));

    const QVariantMap data = rowData(p_index);
    drawText(p_painter, row.adjusted(80, 12, 0, -5), p_columns.title, data.value("title").toString(),
             COLOR_TEXT_MAIN, Qt::AlignLeft | Qt::AlignTop);
    drawText(p_painter, row.adjusted(80, 35, 0, 0), p_columns.title, data.value("artist").toString(),
             COLOR_TEXT_SUB, Qt::AlignLeft | Qt::AlignTop);
    drawText(p_painter, row.adjusted(p_columns.title + 100, 0, 0, 0), p_columns.album,
             data.value("album").toString(), COLOR_TEXT_MAIN, Qt::AlignLeft | Qt::AlignVCenter);
}

QVector<ButtonArea> MusicDelegate::buttonAreas(const QRect &p_row) const
{
    // paint draws nothing in the BtnBlank column, but reads the heart at position 1 and the menu
    // at position 2.
    return {{BtnBlank, columnFromRight(p_row, 180, 60).adjusted(0, 5, 0, -5)},
            {BtnFav, columnFromRight(p_row, 120, 60)},
            {BtnMenu, columnFromRight(p_row, 60, 60)}};
}

void MusicDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect row = option.rect;
    painter->save();
    paintRowBase(painter, option);

    paintTrackBody(painter, option, index, trackColumns(row.width()), pixmap_play);

    const QVector<ButtonArea> areas = buttonAreas(row);
    if (flagOption) {
        const bool flagFavorite = rowData(index).value("isFavorite").toBool();
        painter->drawPixmap(areas.at(1).rect, flagFavorite ? pixmap_favOn : pixmap_fav);
    }
    painter->drawPixmap(areas.at(2).rect, pixmap_menu);
    painter->restore();
}
