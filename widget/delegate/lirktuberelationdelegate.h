#ifndef LIRKTUBERELATIONDELEGATE_H
#define LIRKTUBERELATIONDELEGATE_H

#include <QVector>

#include "widget/delegate/abstractlirktubedelegate.h"

/** Related-video row beside the full-screen now-playing view: thumbnail, title, artist line, view count, heart, menu. */
class LirkTubeRelationDelegate : public AbstractLirkTubeDelegate
{
    Q_OBJECT
public:
    enum BtnType { BtnFav = 1, BtnMenu = 2, BtnRow = 3 };

    explicit LirkTubeRelationDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    QVector<DelegateUtil::ButtonArea> buttonAreas(const QRect &p_row) const override;
};

#endif // LIRKTUBERELATIONDELEGATE_H
