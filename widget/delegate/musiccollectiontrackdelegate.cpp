/*
 * Adds a duration column and an add-to-playlist button to the track row that MusicDelegate lays
 * out. paintBody uses MusicDelegate's static column and paint helpers, so a change there moves
 * this row too.
 */
#include "widget/delegate/musiccollectiontrackdelegate.h"

#include "widget/delegate/musicdelegate.h"

#include <QPainter>

using namespace DelegateUtil;

MusicCollectionTrackDelegate::MusicCollectionTrackDelegate(QObject *parent)
    : AbstractTrackMenuDelegate(parent),
      pixmap_addPlayList(":images/play_list_add_icon.png"),
      pixmap_play(":images/album_play_icon.png")
{
}

QRect MusicCollectionTrackDelegate::sideButtonRect(const QRect &p_row) const
{
    // The add button answers on the 60x60 square it is drawn in.
    return AbstractTrackMenuDelegate::sideButtonRect(p_row).adjusted(0, 5, 0, -5);
}

const QPixmap &MusicCollectionTrackDelegate::sideButtonPixmap(const QModelIndex &) const
{
    // The caller gets a reference to a member, valid only as long as this delegate lives.
    return pixmap_addPlayList;
}

void MusicCollectionTrackDelegate::paintBody(QPainter *p_painter, const QStyleOptionViewItem &p_option,
                                             const QModelIndex &p_index) const
{
    const QRect row = p_option.rect;
    const MusicDelegate::TrackColumns columns = MusicDelegate::trackColumns(row.width());
    MusicDelegate::paintTrackBody(p_painter, p_option, p_index, columns, pixmap_play);
    // The album starts at title + 100, so title + album + 120 puts the duration 20 pixels after
    // its end.
    drawText(p_painter, row.adjusted(columns.title + columns.album + 120, 0, 0, 0), durationWidth(columns.duration),
             rowData(p_index).value("duration").toString(), COLOR_TEXT_MAIN, Qt::AlignLeft | Qt::AlignVCenter,
             false);
}
