#include "widget/delegate/musiccollectiontrackdelegate.h"

#include "widget/delegate/musicdelegate.h"

#include <QPainter>

using namespace DelegateUtil;

MusicCollectionTrackDelegate::MusicCollectionTrackDelegate(QObject *parent)
    : AbstractRowDelegate(BtnRow, parent),
      pixmap_menu(":images/icon_menu.png"),
      pixmap_addPlayList(":images/play_list_add_icon.png"),
      pixmap_play(":images/album_play_icon.png")
{
}

QVector<ButtonArea> MusicCollectionTrackDelegate::buttonAreas(const QRect &p_row) const
{
    // The add button answers on the 60x60 square it is drawn in.
    return {{BtnAddPlayList, columnFromRight(p_row, 120, 60).adjusted(0, 5, 0, -5)},
            {BtnMenu, columnFromRight(p_row, 60, 60)}};
}

void MusicCollectionTrackDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    const QRect row = option.rect;
    painter->save();
    paintRowBase(painter, option);

    const MusicDelegate::TrackColumns columns = MusicDelegate::trackColumns(row.width());
    MusicDelegate::paintTrackBody(painter, option, index, columns, pixmap_play);
    drawText(painter, row.adjusted(columns.title + columns.album + 120, 0, 0, 0), qMax(columns.duration, 70),
             rowData(index).value("duration").toString(), COLOR_TEXT_MAIN, Qt::AlignLeft | Qt::AlignVCenter,
             false);

    const QVector<ButtonArea> areas = buttonAreas(row);
    painter->drawPixmap(areas.at(0).rect, pixmap_addPlayList);
    painter->drawPixmap(areas.at(1).rect, pixmap_menu);
    painter->restore();
}
