/*
 * Draws the rows of a playlist chooser and turns a click on a row into the clicked signal. paint
 * takes the row's content from the virtual rowOf, so a subclass can supply other data and keep the
 * layout. sizeHint fixes the height at 80 pixels, and editorEvent treats the whole row as one
 * button.
 */
#include "widget/delegate/dlgchooseplaylistdelegate.h"

#include "widget/delegate/delegateutil.h"
#include "widget/outsidetext.h"
#include "widget/tidalrowjson.h"

#include <QPainter>

using namespace DelegateUtil;

namespace tidal {

namespace {
const QColor CHOOSER_TITLE(204, 204, 204);
const QColor CHOOSER_COUNT(119, 119, 119);
const QColor CHOOSER_SEPARATOR(77, 77, 77);
const int CHOOSER_ROW_CLICK = 1;
} // namespace

DlgChoosePlaylistDelegate::DlgChoosePlaylistDelegate(QObject *parent)
    : QAbstractItemDelegate(parent), pixmap_add(":images/playlist_add_icon.png"),
      pixmap_default(":images/playlist-def.png")
{
}

void DlgChoosePlaylistDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const QRect row = option.rect;
    const int width = row.width();
    const ChooserRow data = rowOf(index);

    painter->save();
    painter->setFont(rowFont());
    drawSeparator(painter, row.bottomLeft() + QPoint(10, 0), row.bottomRight() - QPoint(10, 0), CHOOSER_SEPARATOR);
    drawCover(painter, index, row.adjusted(10, 10, 0, -10));

    // The text starts 90 pixels in, so it is elided to width - 90 to end at the row's edge: a
    // 400-pixel row leaves 310.
    const QString title = painter->fontMetrics().elidedText(OutsideText::cut(data.title), Qt::ElideRight, width - 90);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    painter->setPen(pen(CHOOSER_TITLE));
    if (!data.flagCount) {
        painter->drawText(QRect(row.left() + 90, row.top() + 31, width - 80, row.height() - 62), flags, title);
    } else {
        painter->drawText(QRect(row.left() + 90, row.top() + 18, width - 80, 25), flags, title);
        const QString count = painter->fontMetrics().elidedText(
            QStringLiteral("%1곡").arg(data.count), Qt::ElideRight, width - 90);
        painter->setPen(pen(CHOOSER_COUNT));
        painter->drawText(QRect(row.left() + 90, row.top() + 45, width - 80, 25), flags, count);
    }
    painter->restore();
}

DlgChoosePlaylistDelegate::ChooserRow DlgChoosePlaylistDelegate::rowOf(const QModelIndex &p_index) const
{
    // A row without playlist (the "new playlist" row) shows its title alone.
    const PlaylistItemData data = RowJson::playlistData(p_index.data(Qt::UserRole).toJsonObject());
    // The count depends on the uuid, not on the number, so a playlist with no tracks still shows a
    // count of 0.
    return {data.title, data.numberOfTracks, !data.uuid.isEmpty()};
}

QSize DlgChoosePlaylistDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), 80);
}

bool DlgChoosePlaylistDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                            const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // CHOOSER_ROW_CLICK must differ from the 0 passed as the last argument, or the comparison
    // could not tell a completed click from other events.
    if (clickedPart(event, model, index, {{CHOOSER_ROW_CLICK, option.rect}}, 0) == CHOOSER_ROW_CLICK)
        emit clicked(index.row());
    // Returning true marks the event as handled, so the view does not go on to open an editor.
    return true;
}

} // namespace tidal
