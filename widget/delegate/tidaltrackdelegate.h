#pragma once
// Track row of the TIDAL lists: thumbnail, title over artists, album,
// duration, then the button column of the base.
#include "widget/delegate/abstracttidaltrackdelegate.h"

namespace tidal {

class TidalTrackDelegate : public AbstractTidalTrackDelegate {
    Q_OBJECT
public:
    TidalTrackDelegate(int p_section, int p_options, QObject *parent = nullptr);

    // The columns of a row p_rowWidth wide.
    Columns columns(int p_rowWidth) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace tidal
