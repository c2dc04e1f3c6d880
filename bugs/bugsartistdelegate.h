#pragma once
// Artist row of the Bugs lists: photo, name over kind, gender and genres,
// then the base's button column.
#include "service/records/bugs/artistitemdata.h"
#include "widget/delegate/abstracttidaltrackdelegate.h"

namespace bugs {

class BugsArtistDelegate : public tidal::AbstractTidalTrackDelegate {
    Q_OBJECT
public:
    BugsArtistDelegate(int p_section, int p_flags, QObject *parent = nullptr);

    int textWidth(int p_rowWidth) const;
    // "<kind>(<gender>)   <genres>", built the same when parts are empty.
    static QString secondLine(const bugs::ArtistItemData &p_artist);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace bugs
