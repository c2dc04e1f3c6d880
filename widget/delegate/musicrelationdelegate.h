#ifndef MUSICRELATIONDELEGATE_H
#define MUSICRELATIONDELEGATE_H

#include <QPixmap>
#include <QVector>

#include "widget/delegate/abstractrowdelegate.h"

/** Related-track row beside the full-screen now-playing view: cover, file name and author, heart, menu. */
class MusicRelationDelegate : public AbstractRowDelegate
{
    Q_OBJECT
public:
    enum BtnType { BtnFav = 1, BtnMenu = 2, BtnRow = 3 };

    explicit MusicRelationDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;


protected:
    QVector<DelegateUtil::ButtonArea> buttonAreas(const QRect &p_row) const override;

private:
    QPixmap pixmap_menu;
    QPixmap pixmap_fav;
    QPixmap pixmap_favOn;
    QPixmap pixmap_play;
};

#endif // MUSICRELATIONDELEGATE_H
