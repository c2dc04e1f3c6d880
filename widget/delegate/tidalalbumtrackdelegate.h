#pragma once
// Track row of a TIDAL album: play mark, title, artists, duration, then the
// button column of the base; album rows show no cover.
#include "widget/delegate/abstracttidaltrackdelegate.h"

namespace tidal {

class TidalAlbumTrackDelegate : public AbstractTidalTrackDelegate {
    Q_OBJECT
public:
    TidalAlbumTrackDelegate(int p_section, int p_options, QObject *parent = nullptr);

    Columns columns(int p_rowWidth) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPixmap pixmap_play;
};

} // namespace tidal
