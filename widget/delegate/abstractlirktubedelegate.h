#ifndef ABSTRACTLIRKTUBEDELEGATE_H
#define ABSTRACTLIRKTUBEDELEGATE_H

#include <QPixmap>

#include "widget/delegate/abstractrowdelegate.h"

/**
 * Common part of the LirkTube video rows: the thumbnail's play mark, the
 * three text lines (title, artist line, view count) and the heart and menu
 * buttons. Only the text "1" in "favorites" shows the heart on.
 */
class AbstractLirkTubeDelegate : public AbstractRowDelegate
{
    Q_OBJECT
protected:
    AbstractLirkTubeDelegate(int p_rowCode, QObject *parent, int p_rowHeight);

    /** Title, artist line and view count, 23 pixels apart, from the given left and top. */
    static void paintTexts(QPainter *p_painter, const QRect &p_row, const QPoint &p_at, int p_width,
                           const QVariantMap &p_data);
    void paintHeartAndMenu(QPainter *p_painter, const QRect &p_heart, const QRect &p_menu,
                           const QVariantMap &p_data) const;

    QPixmap pixmap_play;

private:
    QPixmap pixmap_fav;
    QPixmap pixmap_favOn;
    QPixmap pixmap_menu;
};

#endif // ABSTRACTLIRKTUBEDELEGATE_H
