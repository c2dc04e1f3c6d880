#ifndef SUGGESTIONDELEGATE_H
#define SUGGESTIONDELEGATE_H

#include <QPixmap>

#include "widget/delegate/abstractrowdelegate.h"

/** Search suggestion row: a magnifier and the suggested text; the whole row is one button. */
class SuggestionDelegate : public AbstractRowDelegate
{
    Q_OBJECT
public:
    enum BtnType { BtnRow = 1 };

    explicit SuggestionDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPixmap pixmap_search;
};

#endif // SUGGESTIONDELEGATE_H
