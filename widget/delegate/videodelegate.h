#ifndef VIDEODELEGATE_H
#define VIDEODELEGATE_H

#include <QPixmap>

#include "widget/delegate/abstractrowdelegate.h"

/** Video row of the device's video library: thumbnail with its running time, title and duration; the whole row is one button. */
class VideoDelegate : public AbstractRowDelegate
{
    Q_OBJECT
public:
    enum BtnType { BtnRow = 3 };

    explicit VideoDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPixmap pixmap_play;
};

#endif // VIDEODELEGATE_H
