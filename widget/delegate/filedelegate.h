#ifndef FILEDELEGATE_H
#define FILEDELEGATE_H

#include <QPixmap>

#include "widget/delegate/abstractfiledelegate.h"

/**
 * File and folder rows of the library track lists and the media file tree.
 * A folder row offers the bookmark (with the row buttons on) and the add
 * button; without row buttons a file row shows its duration at the right.
 */
class FileDelegate : public AbstractFileDelegate
{
    Q_OBJECT
public:
    enum BtnType { BtnAddPlayList = 1, BtnFav = 2, BtnMenu = 3, BtnBookmark = 4, BtnFolderAdd = 5, BtnRow = 6 };

    /** The item role that keeps the pressed part of a row. */
    static const int ROLE_PRESSED = Qt::UserRole + 4;

    explicit FileDelegate(QObject *parent = nullptr);

protected:
    QVector<DelegateUtil::ButtonArea> rowButtonAreas(const QRect &p_row, const QModelIndex &p_index) const override;
    void paintFileWithoutButtons(QPainter *p_painter, const QRect &p_row, int p_durationWidth,
                                 const QString &p_duration) const override;
    void paintFolderButtons(QPainter *p_painter, const QRect &p_row) const override;

private:
    QPixmap pixmap_folderAdd;
};

#endif // FILEDELEGATE_H
