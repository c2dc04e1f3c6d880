/*
 * Decides which buttons a file or folder row offers and paints the parts that differ from the base
 * class. rowButtonAreas and paintFolderButtons both take their columns from area2 and area3 and
 * both follow getFlagRowButtons, so a change to one needs the same change in the other.
 */
#include "widget/delegate/filedelegate.h"

#include <QPainter>

using namespace DelegateUtil;

FileDelegate::FileDelegate(QObject *parent)
    : AbstractFileDelegate(BtnRow, parent), pixmap_folderAdd(":images/fol_add.png")
{
    setPressedRole(ROLE_PRESSED);
}

QVector<ButtonArea> FileDelegate::rowButtonAreas(const QRect &p_row, const QModelIndex &p_index) const
{
    const bool flagButtons = getFlagRowButtons();
    const bool flagFile = isFile(p_index);
    QVector<ButtonArea> areas;
    if (flagButtons)
        areas.append({BtnAddPlayList, area1(p_row)});
    // Without row buttons the heart still takes the press but reports nothing,
    // and the folder's bookmark column is dead.
    if (flagFile)
        areas.append({BtnFav, area2(p_row), flagButtons});
    else
        areas.append({flagButtons ? BtnBookmark : 0, area2(p_row)});
    // BtnMenu needs both a file and the row buttons; the other three combinations put BtnFolderAdd
    // in this column.
    areas.append({(flagFile && flagButtons) ? BtnMenu : BtnFolderAdd, area3(p_row)});
    return areas;
}

void FileDelegate::paintFileWithoutButtons(QPainter *p_painter, const QRect &p_row, int p_durationWidth,
                                           const QString &p_duration) const
{
    // The duration starts 100 pixels before the right edge, at 700 in an 800-pixel row.
    drawText(p_painter, p_row.adjusted(p_row.width() - 100, 0, 0, 0), p_durationWidth, p_duration, COLOR_TEXT_MAIN,
             Qt::AlignLeft | Qt::AlignVCenter, false);
}

void FileDelegate::paintFolderButtons(QPainter *p_painter, const QRect &p_row) const
{
    if (getFlagRowButtons())
        p_painter->drawPixmap(area2(p_row), pixmap_bookmark);
    p_painter->drawPixmap(area3(p_row), pixmap_folderAdd);
}
