/*
 * Lays out, paints and hit-tests track rows, and gives derived delegates the helpers for their
 * texts. The option flags fixed in the constructor decide which button rectangles exist; painting
 * and hitAreas() both take them from moreRect(), favRect() and addRect(), so an icon and its click
 * area move together. paint() draws only the separator, the menu and the add icon, and leaves the
 * favourite, the texts and the duration to helpers for derived classes. editorEvent() turns a
 * completed press and release into clicked().
 */
#include "widget/delegate/abstracttidaltrackdelegate.h"

#include "widget/tidalrowjson.h"
#include "widget/uiutil.h"

#include <QPainter>

namespace tidal {

namespace {
const QColor TIDAL_ROW_SEPARATOR(77, 77, 77);
}

// Starts from room for three 60-pixel icons and 40 pixels of margin, 220 in all, and takes off 60
// for each button that is off: p_options 6 keeps 220, 2 or 4 gives 160, and 0 gives 100.
AbstractTidalTrackDelegate::AbstractTidalTrackDelegate(int p_section, int p_options, QObject *parent)
    : QAbstractItemDelegate(parent), section(p_section), options(p_options), flagAddBtn(p_options & 4),
      flagFavBtn(p_options & 2), btnAreaWidth(3 * 60 + 2 * 20),
      pixmap_favOn(":images/list_fav_icon_on.png"), pixmap_favOff(":images/list_fav_icon.png"),
      pixmap_add(":images/play_list_add_icon.png"), pixmap_more(":images/icon_menu.png")
{
    // Pages also take the click through queued and string connections.
    qRegisterMetaType<tidal::AbstractTidalTrackDelegate::ClickMode>("tidal::AbstractTidalTrackDelegate::ClickMode");
    if (!flagAddBtn)
        btnAreaWidth -= iconWidth;
    if (!flagFavBtn)
        btnAreaWidth -= iconWidth;
}

AbstractTidalTrackDelegate::Columns AbstractTidalTrackDelegate::splitColumns(int p_textWidth)
{
    // A width of 800 gives 80, 432 and 268; at 500 the tenth would be 50, so the minimum applies
    // and the split is 60, 264 and 156.
    const int duration = qMax(static_cast<int>(p_textWidth * 0.1), 60);
    const int title = static_cast<int>((p_textWidth - duration) * 0.6);
    return {duration, title, p_textWidth - duration - title - 20};
}

QRect AbstractTidalTrackDelegate::moreRect(const QRect &p_row) const
{
    return DelegateUtil::columnFromRight(p_row, iconWidth, iconWidth);
}

QRect AbstractTidalTrackDelegate::favRect(const QRect &p_row) const
{
    return flagFavBtn ? DelegateUtil::columnFromRight(p_row, 2 * iconWidth, iconWidth) : QRect();
}

QRect AbstractTidalTrackDelegate::addRect(const QRect &p_row) const
{
    if (!flagAddBtn)
        return QRect();
    // Without a favourite button the add button closes up, to 120 pixels from the right instead of
    // 180.
    const int fromRight = (flagFavBtn ? 3 : 2) * iconWidth;
    return DelegateUtil::columnFromRight(p_row, fromRight, iconWidth);
}

QVector<DelegateUtil::ButtonArea> AbstractTidalTrackDelegate::hitAreas(const QRect &p_row) const
{
    QVector<DelegateUtil::ButtonArea> areas{{MoreBtn, moreRect(p_row)}};
    int leftmost = moreRect(p_row).left();
    if (flagFavBtn) {
        areas.append({FavBtn, favRect(p_row)});
        leftmost = favRect(p_row).left();
    }
    if (flagAddBtn) {
        areas.append({AddCollectionBtn, addRect(p_row)});
        leftmost = addRect(p_row).left();
    }
    // The row's own area stops one pixel short of the leftmost button, so the areas do not
    // overlap. On a row from 0 to 799 with all buttons, they start at 740, 680 and 620, and this
    // area ends at 619.
    areas.append({AllBox, QRect(p_row.topLeft(), QPoint(leftmost - 1, p_row.bottom()))});
    return areas;
}

void AbstractTidalTrackDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &) const
{
    const QRect row = option.rect;
    painter->save();
    DelegateUtil::drawSeparator(painter, row.bottomLeft(), row.bottomRight(), TIDAL_ROW_SEPARATOR);
    painter->drawPixmap(moreRect(row), pixmap_more);
    if (flagAddBtn)
        painter->drawPixmap(addRect(row), pixmap_add);
    painter->restore();
}

QSize AbstractTidalTrackDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), 70);
}

bool AbstractTidalTrackDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                             const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Every part is an area of its own: a press on one part and a release
    // on another completes no click.
    const int part = DelegateUtil::clickedPart(event, model, index, hitAreas(option.rect), 0);
    // The area codes are ClickMode values from 1 up, so 0 is free to mean no click and the cast is
    // valid.
    if (part != 0)
        emit clicked(index.row(), static_cast<ClickMode>(part));
    return true;
}

TrackItemData AbstractTidalTrackDelegate::trackOf(const QModelIndex &p_index)
{
    return RowJson::trackData(p_index.data(Qt::UserRole).toJsonObject());
}

void AbstractTidalTrackDelegate::drawDuration(QPainter *p_painter, const QRect &p_row, int p_durationWidth,
                                              int p_seconds) const
{
    drawDuration(p_painter, p_row, p_durationWidth, UiUtil::formatDurationShort(p_seconds));
}

void AbstractTidalTrackDelegate::drawDuration(QPainter *p_painter, const QRect &p_row, int p_durationWidth,
                                              const QString &p_text) const
{
    // In a row 1100 wide with all buttons, right is 880, and an 80-wide column starts at 800. Of a
    // 70-high row the box keeps the middle 18 pixels.
    const int right = p_row.left() + p_row.width() - btnAreaWidth;
    const QRect box(right - p_durationWidth, p_row.top() + 26, p_durationWidth, p_row.height() - 52);
    p_painter->setPen(DelegateUtil::pen(DelegateUtil::COLOR_TEXT_MAIN));
    p_painter->drawText(box, Qt::AlignCenter, p_text);
}

// The album ends where the duration begins if the columns were split from the row width less
// btnAreaWidth less 80. A row of 1100 with 220 for buttons leaves 800: the album starts at 532, is
// 268 wide and ends at 800.
void AbstractTidalTrackDelegate::drawCoverRow(QPainter *p_painter, const QRect &p_row, const QModelIndex &p_index,
                                              const Columns &p_col, const RowTexts &p_texts) const
{
    using namespace DelegateUtil;
    p_painter->save();
    p_painter->setFont(rowFont());
    drawCover(p_painter, p_index, p_row.adjusted(5, 5, 0, -5));
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    drawText(p_painter, p_row.adjusted(80, 16, 0, 0), p_col.title, p_texts.title, COLOR_TEXT_MAIN, flags);
    drawText(p_painter, p_row.adjusted(80, 39, 0, 0), p_col.title, p_texts.artists, COLOR_TEXT_SUB, flags);
    drawText(p_painter, p_row.adjusted(p_col.title + 100, 26, 0, -26), p_col.third, p_texts.album, COLOR_TEXT_MAIN,
             flags);
    drawDuration(p_painter, p_row, p_col.duration, p_texts.seconds);
    p_painter->restore();
}

void AbstractTidalTrackDelegate::drawPlayMarkRow(QPainter *p_painter, const QRect &p_row, const Columns &p_col,
                                                 const QPixmap &p_mark, int p_textFlags, const RowTexts &p_texts) const
{
    using namespace DelegateUtil;
    p_painter->save();
    p_painter->setFont(rowFont());
    // In a 70-high row the mark is scaled into a 30 by 30 box. Texts start at 70 here, not 80, so
    // the matching split width is the row less btnAreaWidth less 70.
    p_painter->drawPixmap(QRect(p_row.left() + 20, p_row.top() + 20, 30, p_row.height() - 40), p_mark);
    drawText(p_painter, p_row.adjusted(70, 26, 0, -26), p_col.title, p_texts.title, COLOR_TEXT_MAIN, p_textFlags);
    drawText(p_painter, p_row.adjusted(p_col.title + 90, 26, 0, -26), p_col.third, p_texts.artists, COLOR_TEXT_MAIN,
             p_textFlags);
    drawDuration(p_painter, p_row, p_col.duration, p_texts.seconds);
    p_painter->restore();
}

void AbstractTidalTrackDelegate::drawFavorite(QPainter *p_painter, const QRect &p_row, bool flagFavorite) const
{
    if (flagFavBtn)
        p_painter->drawPixmap(favRect(p_row), flagFavorite ? pixmap_favOn : pixmap_favOff);
}

} // namespace tidal
