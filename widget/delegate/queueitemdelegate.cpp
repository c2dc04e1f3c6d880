/*
 * Paints the rows of the play queue and sorts out what a click on them means. The edit mode flag
 * in the row's own data steers both: it moves the content right, shows the check box and trash,
 * enables the trash area and turns a row click into a check. paint draws from back to front, first
 * the backgrounds, then the cover with its marks, the texts and the trash.
 */
#include "widget/delegate/queueitemdelegate.h"

#include "core/constants.h"

#include <QPainter>

using namespace DelegateUtil;

namespace {
const QColor COLOR_QUEUE_HOVER(77, 77, 77);
const QColor COLOR_QUEUE_SEPARATOR(73, 73, 73);
const QColor COLOR_QUEUE_CHECKED(33, 33, 33);
const QColor COLOR_PLAYING(177, 134, 88);
const QColor COLOR_MARK_SHADE(0, 0, 0, 180);
const int COVER_SIZE = 60;

bool isEditMode(const QVariantMap &p_data)
{
    // A row without the key reads as false and so counts as outside edit mode.
    return p_data.value(KEY_QUEUE_EDIT_MODE).toBool();
}

// Cover, marks and texts make room for the check box in edit mode.
int contentLeft(const QVariantMap &p_data)
{
    return isEditMode(p_data) ? 50 : 10;
}
}

QueueItemDelegate::QueueItemDelegate(QObject *parent)
    : AbstractRowDelegate(BtnPlay, parent),
      pixmap_checkOff(":images/playlist/list_check_off.png"),
      pixmap_checkOn(":images/playlist/list_check_on.png"),
      pixmap_trash(":images/playlist/fol_del_ico.png"),
      pixmap_net(":images/playBar/net_play_ico.png"),
      pixmap_share(":images/playBar/mus_play_ico_share.png"),
      pixmap_playing(":images/playing_icon.png")
{
    setIndexKey(KEY_QUEUE_INDEX);
}

QRect QueueItemDelegate::trashArea(const QRect &p_row)
{
    // paint and rowButtonAreas both use this rectangle, which keeps the drawn trash and the
    // answering one together.
    return columnFromRight(p_row, 50, 50);
}

QVector<ButtonArea> QueueItemDelegate::rowButtonAreas(const QRect &p_row, const QModelIndex &p_index) const
{
    // Outside edit mode the trash column is dead: its press is kept but reports nothing.
    return {{BtnTrash, trashArea(p_row), isEditMode(rowData(p_index))}};
}

int QueueItemDelegate::reportedCode(int p_code, const QModelIndex &p_index) const
{
    // The constructor gives BtnPlay to the base as the code of the row, so in edit mode a click
    // there must become BtnCheck, or it would ask for playback. BtnTrash passes unchanged.
    return (p_code == BtnPlay && isEditMode(rowData(p_index))) ? BtnCheck : p_code;
}

void QueueItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect row = option.rect;
    const QVariantMap data = rowData(index);
    const int left = contentLeft(data);

    painter->save();
    fillHover(painter, option, row, COLOR_QUEUE_HOVER);
    painter->setFont(rowFont());
    drawSeparator(painter, QPoint(row.left() + 10, row.bottom()), QPoint(row.right() - 10, row.bottom()),
                  COLOR_QUEUE_SEPARATOR);

    if (isEditMode(data)) {
        const bool flagChecked = data.value(KEY_QUEUE_CHECKED).toBool();
        // This fill comes after the hover colour and so hides it on a checked row, and before the
        // check box, which it would cover. It stops one pixel short to keep the separator visible.
        if (flagChecked)
            painter->fillRect(row.adjusted(0, 0, 0, -1), COLOR_QUEUE_CHECKED);
        painter->drawPixmap(QRect(row.left(), row.top() + 10, 50, 50), flagChecked ? pixmap_checkOn : pixmap_checkOff);
    }
    // Marks are painted only if drawCover reports true, and after it, since they lie on top of the
    // cover.
    if (drawCover(painter, index, row.adjusted(left + 5, 5, -10, -5)))
        paintMarks(painter, row, left, data);
    paintTexts(painter, row, left, data);

    if (isEditMode(data)) {
        const QRect trash = trashArea(row);
        painter->drawPixmap(QRect(trash.left(), row.top() + 15, 40, 40), pixmap_trash);
    }
    painter->restore();
}

void QueueItemDelegate::paintMarks(QPainter *p_painter, const QRect &p_row, int p_left, const QVariantMap &p_data) const
{
    // The marks sit over the 60-pixel cover, whatever the row's width.
    const QPoint cover = p_row.topLeft() + QPoint(p_left + 5, 5);
    if (p_data.value(KEY_QUEUE_DIRECT).toBool()) {
        // With p_left at 10 the cover spans 15 to 75 across and 5 to 65 down, so a badge at 45, 35
        // fills its lower right quarter.
        const QPoint at = p_row.topLeft() + QPoint(p_left + 35, 35);
        p_painter->fillRect(QRect(at, QSize(29, 29)), COLOR_MARK_SHADE);
        p_painter->drawPixmap(QRect(at, QSize(30, 30)),
                              p_data.value(KEY_QUEUE_SHARE).toBool() ? pixmap_share : pixmap_net);
    }
    if (p_data.value(KEY_QUEUE_PLAY).toBool()) {
        // A LirkTube thumbnail is 60 x 33: the band covers it alone.
        const bool flagWide = p_data.value(KEY_QUEUE_ITEM_TYPE).toInt() == 1;
        // A picture 33 high, centred in 60, spans 13.5 to 46.5, so a band from 13 to 47 covers it.
        // The band is painted after the network badge and darkens it where they overlap.
        const QRect band = flagWide ? QRect(cover + QPoint(0, 13), QSize(COVER_SIZE, 34))
                                    : QRect(cover, QSize(COVER_SIZE, COVER_SIZE));
        p_painter->fillRect(band, COLOR_MARK_SHADE);
        p_painter->drawPixmap(QRect(p_row.topLeft() + QPoint(p_left + 25, 20), QSize(24, 26)), pixmap_playing);
    }
}

void QueueItemDelegate::paintTexts(QPainter *p_painter, const QRect &p_row, int p_left, const QVariantMap &p_data) const
{
    const bool flagPlay = p_data.value(KEY_QUEUE_PLAY).toBool();
    const QColor main = flagPlay ? COLOR_PLAYING : COLOR_TEXT_MAIN;
    const QColor sub = flagPlay ? COLOR_PLAYING : COLOR_TEXT_SUB;
    const QString title = p_data.value(KEY_QUEUE_TITLE).toString();
    const QString artist = p_data.value(KEY_QUEUE_ARTIST).toString();
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    // Without an artist the title moves down to 25, between the two lines at 12 and 35, so the row
    // does not look half empty.
    if (artist.isEmpty()) {
        drawText(p_painter, p_row.adjusted(p_left + 80, 25, 0, 0), 330, title, main, flags);
        return;
    }
    drawText(p_painter, p_row.adjusted(p_left + 80, 12, 0, -5), 330, title, main, flags);
    drawText(p_painter, p_row.adjusted(p_left + 80, 35, 0, 0), 330, artist, sub, flags);
}
