#ifndef USBFILEDELEGATE_H
#define USBFILEDELEGATE_H

#include "widget/delegate/abstractfiledelegate.h"

/**
 * File and folder rows of a USB drive attached to the device. A folder row
 * offers only the bookmark, in the rightmost column, with the row buttons on.
 */
class USBFileDelegate : public AbstractFileDelegate
{
    Q_OBJECT
public:
    enum BtnType { BtnAddPlayList = 1, BtnFav = 2, BtnMenu = 3, BtnBookmark = 4, BtnRow = 5 };

    explicit USBFileDelegate(QObject *parent = nullptr);

protected:
    QVector<DelegateUtil::ButtonArea> rowButtonAreas(const QRect &p_row, const QModelIndex &p_index) const override;
    void paintFileWithoutButtons(QPainter *p_painter, const QRect &p_row, int p_durationWidth,
                                 const QString &p_duration) const override;
    void paintFolderButtons(QPainter *p_painter, const QRect &p_row) const override;
};

#endif // USBFILEDELEGATE_H
