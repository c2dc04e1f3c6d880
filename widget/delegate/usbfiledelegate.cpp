#include "widget/delegate/usbfiledelegate.h"

#include <QPainter>

using namespace DelegateUtil;

USBFileDelegate::USBFileDelegate(QObject *parent) : AbstractFileDelegate(BtnRow, parent)
{
}

QVector<ButtonArea> USBFileDelegate::rowButtonAreas(const QRect &p_row, const QModelIndex &p_index) const
{
    const bool flagButtons = getFlagRowButtons();
    const bool flagFile = isFile(p_index);
    QVector<ButtonArea> areas;
    if (flagButtons)
        areas.append({BtnAddPlayList, area1(p_row)});
    // The folder row's second column is dead; without row buttons the heart
    // still takes the press but reports nothing, and the last column is dead.
    areas.append({flagFile ? BtnFav : 0, area2(p_row), flagButtons});
    areas.append({flagButtons ? (flagFile ? BtnMenu : BtnBookmark) : 0, area3(p_row)});
    return areas;
}

void USBFileDelegate::paintFileWithoutButtons(QPainter *, const QRect &, int, const QString &) const
{
}

void USBFileDelegate::paintFolderButtons(QPainter *p_painter, const QRect &p_row) const
{
    if (getFlagRowButtons())
        p_painter->drawPixmap(area3(p_row), pixmap_bookmark);
}
