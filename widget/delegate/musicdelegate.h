#ifndef MUSICDELEGATE_H
#define MUSICDELEGATE_H

#include <QPixmap>
#include <QVariantMap>
#include <QVector>

#include "widget/delegate/abstractrowdelegate.h"

/** Track row of a cloud playlist: cover, title and artist, album, favourite heart, menu. */
class MusicDelegate : public AbstractRowDelegate
{
    Q_OBJECT
public:
    enum BtnType { BtnBlank = 1, BtnFav = 2, BtnMenu = 3, BtnRow = 6 };

    explicit MusicDelegate(QObject *parent = nullptr);

    void setFlagOption(bool flagOption);
    bool getFlagOption() const { return flagOption; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /** Title and album widths of a music track row W pixels wide, and its duration share G. */
    struct TrackColumns {
        int title;
        int album;
        int duration;
    };
    static TrackColumns trackColumns(int p_width);
    /** Cover with its hover mark, title, artist and album, as the music track rows share them. */
    static void paintTrackBody(QPainter *p_painter, const QStyleOptionViewItem &p_option,
                               const QModelIndex &p_index, const TrackColumns &p_columns,
                               const QPixmap &p_playMark);

protected:
    QVector<DelegateUtil::ButtonArea> buttonAreas(const QRect &p_row) const override;

private:
    bool flagOption = true;
    QPixmap pixmap_menu;
    QPixmap pixmap_fav;
    QPixmap pixmap_favOn;
    QPixmap pixmap_play;
};

#endif // MUSICDELEGATE_H
