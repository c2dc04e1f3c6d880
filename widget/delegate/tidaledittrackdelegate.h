#pragma once
// Row of the own-playlist editor of TIDAL (and Qobuz): check box, cover,
// title over artist, album, trash button.
#include "widget/delegate/abstracteditlistdelegate.h"

namespace tidal {

class TidalEditTrackDelegate : public AbstractEditListDelegate {
    Q_OBJECT
public:
    explicit TidalEditTrackDelegate(QObject *parent = nullptr);

    struct Columns {
        int title;
        int album;
    };
    static Columns columns(int p_rowWidth);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace tidal
