#pragma once
// Base of the Bugs pages that list tracks 30 at a time (search results, an
// API sub-path, an artist's tracks): the rows of the Bugs track delegate,
// numbered on from page to page so that the n-th row always plays the n-th
// track of the page's array, their covers, clicks, "more" choices and likes
// for the page's one section.
#include "bugs/abstractbugslistall.h"

#include <QJsonArray>

class QListWidget;

namespace bugs {

class BugsTrackDelegate;

class AbstractBugsTrackListAll : public AbstractBugsListAll {
    Q_OBJECT
public:
    AbstractBugsTrackListAll(const QString &p_title, int p_section, QWidget *parent = nullptr);

    const QList<bugs::TrackItemData> &tracks() const { return list_track; }
    const QJsonArray &tracksToPlay() const { return jsonArr_tracks; }

public slots:
    void slot_applyResult_tracks(QList<bugs::TrackItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_delegate() override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    // The track list after whatever the page puts above it.
    void setUIControl() override;
    void updateFavorite_track(const bugs::ItemPositionData &p_position) override;
    int heldCount() const override { return list_track.size(); }
    void clearList() override;

    QListWidget *listWidget_track = nullptr;

private:
    BugsTrackDelegate *delegate = nullptr;
    QList<bugs::TrackItemData> list_track;
    QJsonArray jsonArr_tracks;
};

} // namespace bugs
