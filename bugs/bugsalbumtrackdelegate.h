#pragma once
// Track row inside a Bugs album: a play mark instead of the cover, title,
// artists, running time, then the base's button column.
#include "widget/delegate/abstracttidaltrackdelegate.h"

namespace bugs {

class BugsAlbumTrackDelegate : public tidal::AbstractTidalTrackDelegate {
    Q_OBJECT
public:
    BugsAlbumTrackDelegate(int p_section, int p_flags, QObject *parent = nullptr);

    // The columns of a row p_rowWidth wide; the texts begin at textLeft().
    Columns columns(int p_rowWidth) const;
    int textLeft() const { return 2 * margin + 30; }
    QRect playIconRect(const QRect &p_row) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPixmap pixmap_play;
};

} // namespace bugs
