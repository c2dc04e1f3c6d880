#pragma once
// Row of the Qobuz "Add to Playlist" chooser: the chooser row of the shared
// delegate, read from a Qobuz playlist record.
#include "widget/delegate/dlgchooseplaylistdelegate.h"

namespace qobuz {

class DlgChoosePlaylistDelegate : public tidal::DlgChoosePlaylistDelegate {
    Q_OBJECT
public:
    explicit DlgChoosePlaylistDelegate(QObject *parent = nullptr);

protected:
    ChooserRow rowOf(const QModelIndex &p_index) const override;
};

} // namespace qobuz
