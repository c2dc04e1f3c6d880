#ifndef ABSTRACTTRACKMENUDELEGATE_H
#define ABSTRACTTRACKMENUDELEGATE_H

#include <QPixmap>
#include <QVector>

#include "widget/delegate/abstractrowdelegate.h"

/**
 * Track row with two buttons at its right end: a side button in the column
 * 120 to 60 pixels from the right, and the menu in the last 60 pixels.
 * Derived rows draw their cover and texts and name the side button's image.
 */
class AbstractTrackMenuDelegate : public AbstractRowDelegate
{
    Q_OBJECT
public:
    enum BtnType { BtnSide = 1, BtnMenu = 2, BtnRow = 3 };

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    explicit AbstractTrackMenuDelegate(QObject *parent);

    QVector<DelegateUtil::ButtonArea> buttonAreas(const QRect &p_row) const override;
    /** Where the side button is drawn and answers; the full-height column unless a row narrows it. */
    virtual QRect sideButtonRect(const QRect &p_row) const;
    virtual const QPixmap &sideButtonPixmap(const QModelIndex &p_index) const = 0;
    /** Cover and texts, after the row's background and separator. */
    virtual void paintBody(QPainter *p_painter, const QStyleOptionViewItem &p_option,
                           const QModelIndex &p_index) const = 0;

private:
    QPixmap pixmap_menu;
};

#endif // ABSTRACTTRACKMENUDELEGATE_H
