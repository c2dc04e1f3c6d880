#ifndef ABSTRACTFILEDELEGATE_H
#define ABSTRACTFILEDELEGATE_H

#include <QPixmap>

#include "widget/delegate/abstractrowdelegate.h"

/**
 * Rows of lists that mix media files and folders. A file row ("isFile" true)
 * shows the file name and author, the album and, with the row buttons on, the
 * duration, add-to-playlist, heart and menu; a folder row shows its title and
 * the folder buttons that the derived list offers.
 */
class AbstractFileDelegate : public AbstractRowDelegate
{
    Q_OBJECT
public:
    /** Turns the row buttons off for the rest of the delegate's life. */
    void disableRowButtons();
    bool getFlagRowButtons() const { return flagRowButtons; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /** The three right-hand columns: add to playlist, heart or bookmark, menu or folder button. */
    static QRect area1(const QRect &p_row);
    static QRect area2(const QRect &p_row);
    static QRect area3(const QRect &p_row);

protected:
    AbstractFileDelegate(int p_rowCode, QObject *parent);

    static bool isFile(const QModelIndex &p_index);

    /** File row without row buttons: whatever the list still shows at the right. */
    virtual void paintFileWithoutButtons(QPainter *p_painter, const QRect &p_row, int p_durationWidth,
                                         const QString &p_duration) const = 0;
    virtual void paintFolderButtons(QPainter *p_painter, const QRect &p_row) const = 0;

    QPixmap pixmap_bookmark;

private:
    void paintFile(QPainter *p_painter, const QRect &p_row, const QVariantMap &p_data) const;

    bool flagRowButtons = true;
    QPixmap pixmap_addPlayList;
    QPixmap pixmap_fav;
    QPixmap pixmap_favOn;
    QPixmap pixmap_menu;
};

#endif // ABSTRACTFILEDELEGATE_H
