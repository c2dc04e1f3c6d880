#pragma once
// The editor of one TIDAL playlist the member created: every item as a
// check row, "Select All", "Delete" for the checked rows and a trash
// button per row. The rows are those of one load of the playlist, and a
// delete names their positions in it; after each delete the playlist is
// loaded again, so positions never refer to a list that has changed.
#include "tidal/abstracttidalsubwidget.h"
#include "tidal/playlistitemdata.h"
#include "tidal/trackitemdata.h"

#include <QList>
#include <QStringList>

class EditListChecks;
class PlaylistImageDetailInfo;
class QListWidget;

namespace tidal {

class TidalEditTrackDelegate;

class TidalMyPlaylistEdit : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalMyPlaylistEdit(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage() override;

public slots:
    void slot_editDelegate_thumbnailDownloaded_fotListWidget() override;
    void slot_applyResult_items_of_playlist(QList<tidal::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                            bool flag_lastPage) override;
    void slot_detailInfo_btnClicked(AbstractImageDetailInfo::BtnClickMode clickMode) override;

private slots:
    void slot_clickedDelete();
    void slot_editDelegate_clickedItemTrack_inList(int index, AbstractEditListDelegate::ClickMode clickMode);
    void slot_completeReq_delete_items_in_myPlaylist(bool flagSuccess);

private:
    void clearRows();
    void request_allItems();
    void request_deleteItems(const QStringList &p_positions);

    PlaylistItemData data_playlist;
    QList<TrackItemData> list_track;
    bool flagReqMore = false;
    bool flag_lastPage = false;
    // A delete is on its way: the rows are about to change.
    bool flagDeleting = false;

    PlaylistImageDetailInfo *playlistImageDetailInfo = nullptr;
    EditListChecks *checks = nullptr;
    TidalEditTrackDelegate *delegate = nullptr;
    QListWidget *listWidget_track = nullptr;
};

} // namespace tidal
