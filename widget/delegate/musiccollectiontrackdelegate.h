#ifndef MUSICCOLLECTIONTRACKDELEGATE_H
#define MUSICCOLLECTIONTRACKDELEGATE_H

#include <QPixmap>

#include "widget/delegate/abstracttrackmenudelegate.h"

/** Track row of the music collection: cover, title and artist, album, duration, add-to-playlist, menu. */
class MusicCollectionTrackDelegate : public AbstractTrackMenuDelegate
{
    Q_OBJECT
public:
    /** The side button of this row; BtnMenu and BtnRow are the base's. */
    enum { BtnAddPlayList = BtnSide };

    explicit MusicCollectionTrackDelegate(QObject *parent = nullptr);

protected:
    QRect sideButtonRect(const QRect &p_row) const override;
    const QPixmap &sideButtonPixmap(const QModelIndex &p_index) const override;
    void paintBody(QPainter *p_painter, const QStyleOptionViewItem &p_option,
                   const QModelIndex &p_index) const override;

private:
    QPixmap pixmap_addPlayList;
    QPixmap pixmap_play;
};

#endif // MUSICCOLLECTIONTRACKDELEGATE_H
