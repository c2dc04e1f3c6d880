#pragma once
// The editor of one TIDAL playlist the member created (see
// AbstractMyPlaylistEdit): the playlist's header over its check rows.
#include "tidal/abstracttidalsubwidget.h"
#include "service/records/tidal/playlistitemdata.h"
#include "service/records/tidal/trackitemdata.h"
#include "widget/abstractmyplaylistedit.h"

class PlaylistImageDetailInfo;

namespace tidal {

using TidalMyPlaylistEditBase = AbstractMyPlaylistEdit<AbstractTidalSubWidget, tidal::TrackItemData>;

class TidalMyPlaylistEdit : public TidalMyPlaylistEditBase {
    Q_OBJECT
public:
    explicit TidalMyPlaylistEdit(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;

public slots:
    void slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode clickMode) override;

protected:
    void showPlaylistHeader() override;
    QString playlistKey() const override { return data_playlist.uuid; }
    void requestItems() override;
    void requestDelete(const QStringList &p_positions) override;
    AbstractEditListDelegate::ItemEditData editRow(const TrackItemData &p_track) const override;
    // The playlist's page reads it again when opened next.
    void proc_itemsDeleted() override;

private:
    PlaylistItemData data_playlist;
    PlaylistImageDetailInfo *playlistImageDetailInfo = nullptr;
};

} // namespace tidal
