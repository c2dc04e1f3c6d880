#ifndef PODCASTCONTENTSDELEGATE_H
#define PODCASTCONTENTSDELEGATE_H

#include "widget/delegate/abstractrowdelegate.h"

/** Episode row of a podcast channel: title, date and duration; the whole row is one button. */
class PodcastContentsDelegate : public AbstractRowDelegate
{
    Q_OBJECT
public:
    enum BtnType { BtnRow = 4 };

    explicit PodcastContentsDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

#endif // PODCASTCONTENTSDELEGATE_H
