#pragma once
// Track row of the Bugs lists: cover, an optional row number (flag 8),
// title over artists, album, running time, then the base's button column.
#include "widget/delegate/abstracttidaltrackdelegate.h"

namespace bugs {

class BugsTrackDelegate : public tidal::AbstractTidalTrackDelegate {
    Q_OBJECT
public:
    // Bit 8 of p_flags numbers the rows.
    BugsTrackDelegate(int p_section, int p_flags, QObject *parent = nullptr);

    bool isNumbered() const { return flagNumbered; }
    // The columns of a row p_rowWidth wide, and where the texts begin.
    Columns columns(int p_rowWidth) const;
    int textLeft() const;
    // The box of the row number, numbered rows only.
    QRect numberBox(const QRect &p_row) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    bool flagNumbered;
};

} // namespace bugs
