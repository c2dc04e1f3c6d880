/*
 * Lays out and paints a video row with three buttons at its right end. buttonAreas gives the
 * rectangles for both clicking and drawing, so the pictures stay where the buttons answer. paint
 * sets the texts and the duration in the width left beside the cover and the buttons.
 */
#include "widget/delegate/lirktubedelegate.h"

#include <QPainter>

using namespace DelegateUtil;

namespace {
const int ROW_HEIGHT_LIRKTUBE = 132;
}

LirktubeDelegate::LirktubeDelegate(QObject *parent)
    : AbstractLirkTubeDelegate(BtnRow, parent, ROW_HEIGHT_LIRKTUBE),
      pixmap_addPlayList(":images/play_list_add_icon.png")
{
}

// paint picks these areas by position, 0 for add, 1 for the heart and 2 for the menu, so the order
// must stay. The 31 pixels cut at top and bottom turn the 132-pixel row into 70.
QVector<ButtonArea> LirktubeDelegate::buttonAreas(const QRect &p_row) const
{
    // The buttons are 70 high, centred: above and below them the row answers.
    return {{BtnAddPlayList, columnFromRight(p_row, 180, 60).adjusted(0, 31, 0, -31)},
            {BtnFav, columnFromRight(p_row, 120, 60).adjusted(0, 31, 0, -31)},
            {BtnMenu, columnFromRight(p_row, 60, 60).adjusted(0, 31, 0, -31)}};
}

void LirktubeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect row = option.rect;
    const QVariantMap data = rowData(index);
    const TextColumns columns = textAndDuration(row.width() - 465, 1034, 1155);

    painter->save();
    paintRowBase(painter, option);
    drawVideoCover(painter, option, index,
                   {row.adjusted(5, 5, 0, -5), row.topLeft() + QPoint(5, 101), row.topLeft() + QPoint(86, 35)},
                   pixmap_play);

    paintTexts(painter, row, QPoint(240, 34), columns.text, data);
    // The texts start at 240, so an offset of columns.text + 260 leaves a gap of 20 before the
    // duration.
    drawText(painter, row.adjusted(columns.text + 260, 0, 0, 0), columns.duration, data.value("duration").toString(),
             COLOR_TEXT_SUB, Qt::AlignHCenter | Qt::AlignVCenter, false);

    const QVector<ButtonArea> areas = buttonAreas(row);
    painter->drawPixmap(areas.at(0).rect, pixmap_addPlayList);
    paintHeartAndMenu(painter, areas.at(1).rect, areas.at(2).rect, data);
    painter->restore();
}
