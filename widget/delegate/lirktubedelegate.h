#ifndef LIRKTUBEDELEGATE_H
#define LIRKTUBEDELEGATE_H

#include <QPixmap>
#include <QVector>

#include "widget/delegate/abstractlirktubedelegate.h"

/**
 * Video row of a LirkTube playlist: thumbnail with its running time, title,
 * artist line and view count, duration, add-to-playlist, heart and menu.
 */
class LirktubeDelegate : public AbstractLirkTubeDelegate
{
    Q_OBJECT
public:
    enum BtnType { BtnAddPlayList = 1, BtnFav = 2, BtnMenu = 3, BtnRow = 4 };

    explicit LirktubeDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    QVector<DelegateUtil::ButtonArea> buttonAreas(const QRect &p_row) const override;

private:
    QPixmap pixmap_addPlayList;
};

#endif // LIRKTUBEDELEGATE_H
