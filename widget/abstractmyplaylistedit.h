#pragma once
// The editor of one playlist the user created, over a service's page base
// PageBase and its track record Track: every track as a check row,
// "Select All", "Delete" for the checked rows and a trash button per row.
// The rows are those of one load of the playlist and a delete names their
// positions in it; after each delete, refused or not, the playlist is
// loaded again, so positions never refer to a changed list. The service
// page gives the header, the requests and the row of a track.
//
// PageBase derives from common::AbstractCommonSubWidget and gives
// beginNewLoad() and isReplyOfCurrentLoad() (the service's stale-reply
// guard of its loads).
#include "widget/abstractcommonsubwidget.h"
#include "widget/delegate/abstracteditlistdelegate.h"
#include "widget/editlistchecks.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QJsonArray>
#include <QList>
#include <QListWidget>
#include <QStringList>

template <typename PageBase, typename Track>
class AbstractMyPlaylistEdit : public PageBase {
public:
    // An explicit call (the router's or a test's) has no sender.
    void slot_applyResult_items_of_playlist(QList<Track> p_list, QJsonArray, bool) override
    {
        if (!this->isReplyOfCurrentLoad(this->sender()))
            return;
        flagReqMore = false;
        const int start = checks->rows().size();
        QList<AbstractEditListDelegate::ItemEditData> rows;
        for (const Track &track : qAsConst(p_list))
            rows.append(editRow(track));
        checks->appendRows(rows);
        this->fillEditListWidget(this, rows, listWidget_track, start, true);
    }

    void slot_editDelegate_thumbnailDownloaded_fotListWidget() override
    {
        this->applyThumbnail_forEditList(this->sender(), listWidget_track, checks->rows());
    }

    void slot_clickedDelete()
    {
        const QStringList positions = checks->checkedPositions();
        if (!positions.isEmpty())
            request_deleteItems(positions);
    }

    void slot_editDelegate_clickedItemTrack_inList(int p_index, AbstractEditListDelegate::ClickMode p_clickMode)
    {
        if (this->checkIndex(checks->rows().size(), p_index) < 0)
            return;
        if (p_clickMode == AbstractEditListDelegate::TrashBtn)
            request_deleteItems({QString::number(p_index)});
        else
            checks->toggleRow(p_index);
    }

    // p_flagOk: the service deleted the rows.
    void slot_completeReq_delete_items_in_myPlaylist(bool p_flagOk)
    {
        flagDeleting = false;
        if (!p_flagOk)
            this->showToastMsg(
                QCoreApplication::translate("AbstractMyPlaylistEdit", "The tracks could not be deleted from the playlist."));
        else
            proc_itemsDeleted();
        clearRows();
        startLoad();
    }

    void setActivePage() override
    {
        PageBase::setActivePage();
        if (!this->flagNeedReload)
            return;
        this->flagNeedReload = false;
        showPlaylistHeader();
        checks->setAllSelected(false);
        startLoad();
    }

protected:
    explicit AbstractMyPlaylistEdit(QWidget *parent)
        : PageBase(common::AbstractCommonSubWidget::VerticalScroll, parent)
    {
    }

    // Below the header the page placed (addDetailHeader): the check bar and
    // the rows of p_delegate.
    void addEditRows(AbstractEditListDelegate *p_delegate)
    {
        checks = new EditListChecks(this, this->box_contents);
        QObject::connect(checks, &EditListChecks::signal_deleteClicked, this,
                         &AbstractMyPlaylistEdit::slot_clickedDelete);
        QObject::connect(p_delegate, &AbstractEditListDelegate::clicked, this,
                         &AbstractMyPlaylistEdit::slot_editDelegate_clickedItemTrack_inList);
        listWidget_track = this->addListWidget(p_delegate);
        checks->setListWidget(listWidget_track);
        this->box_contents->setContentsMargins(0, 10, 33, 0);
    }

    void clearRows()
    {
        listWidget_track->clear();
        listWidget_track->setFixedHeight(EMPTY_LIST_HEIGHT);
        checks->clear();
    }

    // The playlist's tracks are on their way.
    bool isLoading() const { return flagReqMore; }

    // The playlist the page holds, for its header.
    virtual void showPlaylistHeader() = 0;
    // The playlist's key; nothing is asked for while it is empty.
    virtual QString playlistKey() const = 0;
    // Asks for every track; the reply comes to slot_applyResult_items_of_playlist
    // on a client of the current load.
    virtual void requestItems() = 0;
    // Asks to delete the rows at p_positions; the answer comes to
    // slot_completeReq_delete_items_in_myPlaylist.
    virtual void requestDelete(const QStringList &p_positions) = 0;
    virtual AbstractEditListDelegate::ItemEditData editRow(const Track &p_track) const = 0;
    // The service deleted rows of the playlist.
    virtual void proc_itemsDeleted() {}

private:
    static const int EMPTY_LIST_HEIGHT = 350;

    // What an earlier load still sends is dropped.
    void startLoad()
    {
        this->beginNewLoad();
        flagReqMore = false;
        if (playlistKey().isEmpty())
            return;
        flagReqMore = true;
        requestItems();
    }

    void request_deleteItems(const QStringList &p_positions)
    {
        // Positions name the rows of the current load only; a second delete
        // before the reload would hit other tracks.
        if (flagDeleting || flagReqMore)
            return;
        flagDeleting = true;
        requestDelete(p_positions);
    }

    // The one request asks for every track: no later pages.
    bool flagReqMore = false;
    // A delete is on its way: the rows are about to change.
    bool flagDeleting = false;

    EditListChecks *checks = nullptr;
    QListWidget *listWidget_track = nullptr;
};
