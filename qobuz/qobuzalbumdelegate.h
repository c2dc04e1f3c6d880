#pragma once
// Album row of the Qobuz explore and genre lists: cover, title over artists.
#include "widget/delegate/abstracttidaltrackdelegate.h"

namespace common {
class AbstractCommonSubWidget;
}

namespace qobuz {

class QobuzAlbumDelegate : public tidal::AbstractTidalTrackDelegate {
    Q_OBJECT
public:
    QobuzAlbumDelegate(int section, int flags, common::AbstractCommonSubWidget *parent);

    // Widths of the title and the artists column of a row p_rowWidth wide.
    QPair<int, int> columns(int p_rowWidth) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace qobuz
