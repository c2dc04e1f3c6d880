/*
 * Draws the text lines and the heart and menu icons shared by the video rows. Derived delegates
 * supply the positions and the row's data map; pixmap_play is only loaded here for their use.
 */
#include "widget/delegate/abstractlirktubedelegate.h"

#include <QPainter>

using namespace DelegateUtil;

AbstractLirkTubeDelegate::AbstractLirkTubeDelegate(int p_rowCode, QObject *parent, int p_rowHeight)
    : AbstractRowDelegate(p_rowCode, parent, p_rowHeight),
      pixmap_play(":images/album_play_icon.png"),
      pixmap_fav(":images/list_fav_icon.png"),
      pixmap_favOn(":images/list_fav_icon_on.png"),
      pixmap_menu(":images/icon_menu.png")
{
}

void AbstractLirkTubeDelegate::paintTexts(QPainter *p_painter, const QRect &p_row, const QPoint &p_at, int p_width,
                                          const QVariantMap &p_data)
{
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    const int x = p_at.x();
    const int y = p_at.y();
    // With a top of 10 the three lines start at 10, 33 and 56; each is limited to the same width.
    drawText(p_painter, p_row.adjusted(x, y, 0, -5), p_width, p_data.value("title").toString(), COLOR_TEXT_MAIN,
             flags);
    drawText(p_painter, p_row.adjusted(x, y + 23, 0, 0), p_width, p_data.value("artist").toString(), COLOR_TEXT_SUB,
             flags);
    drawText(p_painter, p_row.adjusted(x, y + 46, 0, 0), p_width, p_data.value("viewCount").toString(),
             COLOR_TEXT_SUB, flags);
}

void AbstractLirkTubeDelegate::paintHeartAndMenu(QPainter *p_painter, const QRect &p_heart, const QRect &p_menu,
                                                 const QVariantMap &p_data) const
{
    // Compared as text: the number 1 also converts to "1", but a boolean true becomes "true" and
    // leaves the heart off.
    const bool flagFavorite = p_data.value("favorites").toString() == "1";
    p_painter->drawPixmap(p_heart, flagFavorite ? pixmap_favOn : pixmap_fav);
    p_painter->drawPixmap(p_menu, pixmap_menu);
}
