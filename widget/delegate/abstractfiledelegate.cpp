/*
 * Paints rows of a mixed list of files and folders. paint() draws the base and cover for both
 * kinds, then branches on "isFile": paintFile() lays out the texts and, with the row buttons on,
 * three icons in area1() to area3(), while folder rows leave their buttons to the derived class.
 * Text columns take their widths from MusicDelegate::trackColumns().
 */
#include "widget/delegate/abstractfiledelegate.h"

#include "widget/delegate/musicdelegate.h"

#include <QPainter>

using namespace DelegateUtil;

AbstractFileDelegate::AbstractFileDelegate(int p_rowCode, QObject *parent)
    : AbstractRowDelegate(p_rowCode, parent),
      pixmap_bookmark(":images/fol_bookmark.png"),
      pixmap_addPlayList(":images/play_list_add_icon.png"),
      pixmap_fav(":images/list_fav_icon.png"),
      pixmap_favOn(":images/list_fav_icon_on.png"),
      pixmap_menu(":images/icon_menu.png")
{
}

void AbstractFileDelegate::disableRowButtons()
{
    flagRowButtons = false;
}

QRect AbstractFileDelegate::area1(const QRect &p_row)
{
    return columnFromRight(p_row, 180, 60).adjusted(0, 5, 0, -5);
}

QRect AbstractFileDelegate::area2(const QRect &p_row)
{
    return columnFromRight(p_row, 120, 60);
}

QRect AbstractFileDelegate::area3(const QRect &p_row)
{
    return columnFromRight(p_row, 60, 60);
}

bool AbstractFileDelegate::isFile(const QModelIndex &p_index)
{
    // A row without this key converts to false and counts as a folder.
    return rowData(p_index).value("isFile").toBool();
}

void AbstractFileDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    const QRect row = option.rect;
    const QVariantMap data = rowData(index);
    painter->save();
    paintRowBase(painter, option);
    drawCover(painter, index, row.adjusted(0, 5, -10, -5));
    if (data.value("isFile").toBool()) {
        paintFile(painter, row, data);
    } else {
        // Folder titles run on past their column: they are not elided.
        drawText(painter, row.adjusted(80, 0, 0, 0), MusicDelegate::trackColumns(row.width()).title,
                 data.value("title").toString(), COLOR_TEXT_MAIN, Qt::AlignLeft | Qt::AlignVCenter, false);
        paintFolderButtons(painter, row);
    }
    painter->restore();
}

void AbstractFileDelegate::paintFile(QPainter *p_painter, const QRect &p_row, const QVariantMap &p_data) const
{
    const MusicDelegate::TrackColumns columns = MusicDelegate::trackColumns(p_row.width());
    const QString author = p_data.value("author").toString();
    const QString fileName = p_data.value("fileName").toString();
    const int top = Qt::AlignLeft | Qt::AlignTop;
    // Without an author the single line starts at 25, between the 12 and 35 of the two-line
    // layout.
    if (author.isEmpty()) {
        drawText(p_painter, p_row.adjusted(80, 25, 0, 0), columns.title, fileName, COLOR_TEXT_MAIN, top);
    } else {
        drawText(p_painter, p_row.adjusted(80, 12, 0, -5), columns.title, fileName, COLOR_TEXT_MAIN, top);
        drawText(p_painter, p_row.adjusted(80, 35, 0, 0), columns.title, author, COLOR_TEXT_SUB, top);
    }
    // The title starts at 80, so title + 100 leaves a gap of 20: with a title width of 300 it ends
    // at 380 and the album starts at 400.
    drawText(p_painter, p_row.adjusted(columns.title + 100, 0, 0, 0), columns.album,
             p_data.value("albumTitle").toString(), COLOR_TEXT_MAIN, Qt::AlignLeft | Qt::AlignVCenter);

    const int durationColumn = durationWidth(columns.duration);
    const QString duration = p_data.value("duration").toString();
    // Without row buttons the derived class decides what to draw at the right, and the three icons
    // are skipped.
    if (!flagRowButtons) {
        paintFileWithoutButtons(p_painter, p_row, durationColumn, duration);
        return;
    }
    // One more gap of 20: a title of 300 and an album of 200 put the duration at 620.
    drawText(p_painter, p_row.adjusted(columns.title + columns.album + 120, 0, 0, 0), durationColumn, duration,
             COLOR_TEXT_MAIN, Qt::AlignLeft | Qt::AlignVCenter, false);
    p_painter->drawPixmap(area1(p_row), pixmap_addPlayList);
    // As text, "0", "false" and an empty string leave the heart off; other text turns it on.
    p_painter->drawPixmap(area2(p_row), p_data.value("favorites").toBool() ? pixmap_favOn : pixmap_fav);
    p_painter->drawPixmap(area3(p_row), pixmap_menu);
}
