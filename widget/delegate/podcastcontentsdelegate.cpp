/*
 * Paints a podcast episode as two lines of text and a duration, with no buttons of its own beyond
 * the row code BtnRow.
 */
#include "widget/delegate/podcastcontentsdelegate.h"

#include <QPainter>

using namespace DelegateUtil;

PodcastContentsDelegate::PodcastContentsDelegate(QObject *parent) : AbstractRowDelegate(BtnRow, parent)
{
}

void PodcastContentsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const QRect row = option.rect;
    const int base = row.width() - 240;
    // Text and duration share what remains after 240 pixels are set aside; title and date both use
    // the text width.
    const TextColumns columns = textAndDuration(base, 1262, 1380);
    const int textWidth = columns.text;

    painter->save();
    paintRowBase(painter, option);
    const QVariantMap data = rowData(index);
    drawText(painter, row.adjusted(0, 12, 0, -5), textWidth, data.value("title").toString(), COLOR_TEXT_MAIN,
             Qt::AlignLeft | Qt::AlignTop);
    drawText(painter, row.adjusted(0, 35, 0, 0), textWidth, data.value("date").toString(), COLOR_TEXT_SUB,
             Qt::AlignLeft | Qt::AlignTop);
    // The texts start at the row's left edge, so a text width of 1000 puts the duration at 1020.
    drawText(painter, row.adjusted(textWidth + 20, 0, 0, 0), columns.duration, data.value("duration").toString(),
             COLOR_TEXT_MAIN, Qt::AlignLeft | Qt::AlignVCenter, false);
    painter->restore();
}
