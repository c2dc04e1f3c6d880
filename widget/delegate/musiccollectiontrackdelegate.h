#ifndef MUSICCOLLECTIONTRACKDELEGATE_H
#define MUSICCOLLECTIONTRACKDELEGATE_H

#include <QPixmap>
#include <QVector>

#include "widget/delegate/abstractrowdelegate.h"

/** Track row of the music collection: cover, title and artist, album, duration, add-to-playlist, menu. */
class MusicCollectionTrackDelegate : public AbstractRowDelegate
{
    Q_OBJECT
public:
    enum BtnType { BtnAddPlayList = 1, BtnMenu = 2, BtnRow = 3 };

    explicit MusicCollectionTrackDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;


protected:
    QVector<DelegateUtil::ButtonArea> buttonAreas(const QRect &p_row) const override;

private:
    QPixmap pixmap_menu;
    QPixmap pixmap_addPlayList;
    QPixmap pixmap_play;
};

#endif // MUSICCOLLECTIONTRACKDELEGATE_H
