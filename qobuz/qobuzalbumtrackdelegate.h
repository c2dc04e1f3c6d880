#pragma once
// Track row of a Qobuz album: a play mark, title, artists, duration; no cover.
#include "widget/delegate/abstracttidaltrackdelegate.h"

namespace qobuz {

class QobuzAlbumTrackDelegate : public tidal::AbstractTidalTrackDelegate {
    Q_OBJECT
public:
    QobuzAlbumTrackDelegate(int section, int flags, QObject *parent = nullptr);

    Columns columns(int p_rowWidth) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPixmap pixmap_play;
};

} // namespace qobuz
