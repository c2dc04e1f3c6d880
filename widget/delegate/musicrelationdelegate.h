#ifndef MUSICRELATIONDELEGATE_H
#define MUSICRELATIONDELEGATE_H

#include <QPixmap>

#include "widget/delegate/abstracttrackmenudelegate.h"

/** Related-track row beside the full-screen now-playing view: cover, file name and author, heart, menu. */
class MusicRelationDelegate : public AbstractTrackMenuDelegate
{
    Q_OBJECT
public:
    /** The side button of this row; BtnMenu and BtnRow are the base's. */
    enum { BtnFav = BtnSide };

    explicit MusicRelationDelegate(QObject *parent = nullptr);

protected:
    const QPixmap &sideButtonPixmap(const QModelIndex &p_index) const override;
    void paintBody(QPainter *p_painter, const QStyleOptionViewItem &p_option,
                   const QModelIndex &p_index) const override;

private:
    QPixmap pixmap_fav;
    QPixmap pixmap_favOn;
    QPixmap pixmap_play;
};

#endif // MUSICRELATIONDELEGATE_H
