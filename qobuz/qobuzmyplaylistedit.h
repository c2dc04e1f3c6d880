#pragma once
// The editor of one Qobuz playlist the user created: every track as a
// check row, "Select All", "Delete" for the checked rows and a trash button
// per row. The rows are those of one load of the playlist and a delete
// names their positions in it; after each delete, refused or not, the
// playlist is loaded again, so positions never refer to a changed list.
#include "qobuz/abstractqobuzsubwidget.h"

#include <QStringList>

class EditListChecks;
class PlaylistImageDetailInfo_forQobuz;
class QListWidget;

namespace qobuz {

class QobuzEditTrackDelegate;

class QobuzMyPlaylistEdit : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzMyPlaylistEdit(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage() override;

public slots:
    void slot_applyResult_items_of_playlist(QList<qobuz::TrackItemData> list_data, QJsonArray jsonArr,
                                            bool flag_lastPage) override;
    void slot_detailInfo_btnClicked(AbstractImageDetailInfo_forQobuz::BtnClickMode clickMode) override;
    void slot_editDelegate_thumbnailDownloaded_fotListWidget() override;
    void slot_clickedDelete();
    void slot_editDelegate_clickedItemTrack_inList(int index, AbstractEditListDelegate::ClickMode clickMode);
    void slot_completeReq_delete_items_in_myPlaylist(bool flagOk);

private:
    void clearRows();
    void request_all();
    void request_deleteItems(const QStringList &p_positions);

    PlaylistItemData data_playlist;
    QList<TrackItemData> list_track;
    bool flagReqMore = false;
    bool flag_lastPage = false;
    // A delete is on its way: the rows are about to change.
    bool flagDeleting = false;

    PlaylistImageDetailInfo_forQobuz *playlistImageDetailInfo = nullptr;
    EditListChecks *checks = nullptr;
    QobuzEditTrackDelegate *delegate = nullptr;
    QListWidget *listWidget_track = nullptr;
};

} // namespace qobuz
