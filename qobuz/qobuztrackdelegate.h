#pragma once
// Track row of the Qobuz lists: cover, title over artists, album,
// duration, then the button column of the base.
#include "widget/delegate/abstracttidaltrackdelegate.h"

namespace qobuz {

class AbstractQobuzSubWidget;

class QobuzTrackDelegate : public tidal::AbstractTidalTrackDelegate {
    Q_OBJECT
public:
    QobuzTrackDelegate(int section, int flags, AbstractQobuzSubWidget *parent);

    // The columns of a row p_rowWidth wide.
    Columns columns(int p_rowWidth) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace qobuz
