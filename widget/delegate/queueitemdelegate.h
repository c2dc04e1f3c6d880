#ifndef QUEUEITEMDELEGATE_H
#define QUEUEITEMDELEGATE_H

#include <QPixmap>
#include <QVector>

#include "widget/delegate/abstractrowdelegate.h"

/**
 * Row of the play-queue panel: cover with its network and playing marks,
 * title and artist; in edit mode also a check box at the left and a trash
 * button in the rightmost 50 pixels.
 */
class QueueItemDelegate : public AbstractRowDelegate
{
    Q_OBJECT
public:
    enum BtnType { BtnCheck = 1, BtnTrash = 4, BtnPlay = 6 };

    explicit QueueItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /** The rightmost 50 pixels of a row: where the trash is drawn and answers. */
    static QRect trashArea(const QRect &p_row);

protected:
    QVector<DelegateUtil::ButtonArea> rowButtonAreas(const QRect &p_row, const QModelIndex &p_index) const override;
    int reportedCode(int p_code, const QModelIndex &p_index) const override;

private:
    void paintMarks(QPainter *p_painter, const QRect &p_row, int p_left, const QVariantMap &p_data) const;
    void paintTexts(QPainter *p_painter, const QRect &p_row, int p_left, const QVariantMap &p_data) const;

    QPixmap pixmap_checkOff;
    QPixmap pixmap_checkOn;
    QPixmap pixmap_trash;
    QPixmap pixmap_net;
    QPixmap pixmap_share;
    QPixmap pixmap_playing;
};

#endif // QUEUEITEMDELEGATE_H
